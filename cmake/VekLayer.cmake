# A layer is one folder and one static library. Its sources are every
# .cpp/.h below the folder; include paths are relative to the repository.
function(vek_add_layer target folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
        ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# Every tst_*.cpp of a test folder is one Qt Test executable and one ctest
# test, run through the isolation wrapper (own loopback-only network
# namespace, own working directory and home).
function(vek_add_tests folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt5::Test)
        vek_register_test(${folder}/${name} $<TARGET_FILE:${name}>)
    endforeach()
endfunction()

function(vek_register_test name)
    add_test(NAME ${name} COMMAND sh ${CMAKE_SOURCE_DIR}/tests/isolate.sh ${ARGN})
endfunction()
