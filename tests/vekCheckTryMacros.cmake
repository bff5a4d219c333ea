# Fails when a test source uses Qt's QTRY_* macros, which poll every 50 ms:
# the suite's tests wait with VEK_TRY_* (tests/vekTestWait.h), which wake
# for the event they wait for.
#
#   cmake -DTESTS=<tests folder> -P vekCheckTryMacros.cmake
file(GLOB_RECURSE sources ${TESTS}/*.cpp ${TESTS}/*.h)
list(REMOVE_ITEM sources ${TESTS}/vekTestWait.h)
set(found)
foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "QTRY_")
    if(lines)
        file(RELATIVE_PATH relative ${TESTS} ${source})
        list(APPEND found "${relative}")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            message("${relative}: ${line}")
        endforeach()
    endif()
endforeach()
if(found)
    message(FATAL_ERROR "Qt's QTRY_* in the tests above: use VEK_TRY_* and include \"tests/vekTestWait.h\"")
endif()
