# Reads the core client's link map (MAP) and fails when an object of the
# application's models, managers beyond the engine, or windows was linked.
file(STRINGS ${MAP} loaded REGEX "\\.a\\([^)]*\\.o\\)")
if(NOT loaded)
    message(FATAL_ERROR "no archive members in ${MAP}")
endif()
set(required "libvek_tarncommon_core\\.a\\(tr4cManagerProtocolTcp\\.cpp\\.o\\)"
             "libvek_tarn40_telegrams\\.a\\(tr40Telegram_Preset_Load\\.cpp\\.o\\)"
             "libvek_wnip\\.a\\(wnipTelegramTcp_Control\\.cpp\\.o\\)")
foreach(pattern ${required})
    string(REGEX MATCH "${pattern}" found "${loaded}")
    if(NOT found)
        message(FATAL_ERROR "the core client did not link ${pattern}")
    endif()
endforeach()
# Libraries outside the core, and the classes that must stay out of it.
set(forbidden "libvek_tarncommon\\.a" "libvek_tarn40\\.a" "widgets"
              "tr4cModel" "tr4cData" "tr4cDialog" "tr4cControl" "tr4cManagerCommunicator"
              "tr4cUtilsApplication" "tcTrackerGui" "tcUtilsMessageBox\\.")
foreach(pattern ${forbidden})
    string(REGEX MATCH "[^ \t]*${pattern}[^ \t]*" found "${loaded}")
    if(found)
        message(FATAL_ERROR "the core client linked ${found}")
    endif()
endforeach()
message(STATUS "link map clean: ${MAP}")
