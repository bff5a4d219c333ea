# Layers and sub-layers
# ---------------------
# A layer (common, wnip, Tarn-40, Tarn-Common) or a sub-layer (common/widgets,
# Tarn-Common/widgets/dialogs, ...) is one static library, declared with one
# call in its own folder's CMakeLists.txt:
#
#   vek_add_layer(<target> FOLDERS <sub-folders> LIBS <targets it uses> [WIDGETS])
#
# (FILES adds and EXCLUDE removes single files, for a core carved out of a
# folder; use them sparingly.)
# Its sources are the .cpp/.h files directly inside the listed sub-folders of
# that folder ("." for the folder itself); nothing is collected recursively,
# so a deeper folder with its own target never leaks into its parent's.
#  - new sub-folder of an existing layer: add its name to FOLDERS;
#  - new sub-layer: add_subdirectory(<folder>) in the parent's CMakeLists and
#    one vek_add_layer() call in the new folder's CMakeLists.txt.
# Only a target declared WIDGETS may reach Qt5::Widgets; every other layer is
# headless, and vek_check_headless() (end of the top-level CMakeLists) stops
# the configuration when one of them links Qt5::Widgets, even indirectly.
# Target names: vek_<layer>[_<sub-layer>], e.g. vek_tarncommon_widgets_dialogs.
#
# PLUGIN adds a twin <target>_plugin for the device plug-ins: the same
# sources, position-independent and with hidden symbols, linking the twins of
# the vek_ layers it uses. A plug-in links these, so that its registries,
# trace file and meta types never resolve to the program's copies.
function(vek_add_layer target)
    cmake_parse_arguments(ARG "WIDGETS;PLUGIN" "" "FOLDERS;FILES;EXCLUDE;LIBS" ${ARGN})
    set(sources)
    foreach(folder ${ARG_FOLDERS})
        file(GLOB found CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
        list(APPEND sources ${found})
    endforeach()
    foreach(file ${ARG_FILES})
        list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
    foreach(file ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY VEK_LAYERS ${target})
    set_property(GLOBAL PROPERTY VEK_LAYER_SOURCES_${target} ${sources})
    if(NOT ARG_WIDGETS)
        set_property(GLOBAL APPEND PROPERTY VEK_HEADLESS_TARGETS ${target})
    endif()
    if(ARG_PLUGIN)
        set(plugin_libs)
        foreach(lib ${ARG_LIBS})
            if(lib MATCHES "^vek_")
                list(APPEND plugin_libs ${lib}_plugin)
            else()
                list(APPEND plugin_libs ${lib})
            endif()
        endforeach()
        add_library(${target}_plugin STATIC ${sources})
        target_include_directories(${target}_plugin PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target}_plugin PUBLIC ${plugin_libs})
        vek_hide_symbols(${target}_plugin)
        # moc's output does not depend on the compile flags: the twin compiles
        # what moc wrote for the layer instead of running moc again on the
        # same headers.
        set(autogen ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
        set_source_files_properties(${autogen}/mocs_compilation.cpp PROPERTIES GENERATED ON)
        set_target_properties(${target}_plugin PROPERTIES AUTOMOC OFF)
        target_sources(${target}_plugin PRIVATE ${autogen}/mocs_compilation.cpp)
        target_include_directories(${target}_plugin PRIVATE ${autogen}/include)
        add_dependencies(${target}_plugin ${target}_autogen)
        if(NOT ARG_WIDGETS)
            set_property(GLOBAL APPEND PROPERTY VEK_HEADLESS_TARGETS ${target}_plugin)
        endif()
    endif()
endfunction()

# Position-independent code whose symbols stay inside the shared object it
# is linked into.
function(vek_hide_symbols target)
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# Every target that target links, directly or through others (cycles allowed).
function(vek_link_closure target out)
    set(seen)
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link ${links})
            # $<LINK_ONLY:x> and friends: keep the target name inside.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(TARGET ${link})
                list(APPEND todo ${link})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_ITEM seen ${target})
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when a headless layer or test reaches Qt5::Widgets.
function(vek_check_headless)
    get_property(targets GLOBAL PROPERTY VEK_HEADLESS_TARGETS)
    foreach(target ${targets})
        vek_link_closure(${target} closure)
        if("Qt5::Widgets" IN_LIST closure)
            message(FATAL_ERROR "${target} is headless but links Qt5::Widgets "
                                "(through: ${closure}); widget code belongs in a WIDGETS layer")
        endif()
    endforeach()
endfunction()

# Fails the configuration when target links any of the listed targets.
function(vek_check_links_none target)
    vek_link_closure(${target} closure)
    foreach(forbidden ${ARGN})
        if(forbidden IN_LIST closure)
            message(FATAL_ERROR "${target} must not link ${forbidden} (links: ${closure})")
        endif()
    endforeach()
endfunction()

# Writes the table the include check reads (tests/vekLayerCheck.cpp): each
# layer with the layers it links, directly or not, and each file with its
# layer, so that the layers declared above are the only map of folders to
# layers.
function(vek_write_layer_table path)
    get_property(layers GLOBAL PROPERTY VEK_LAYERS)
    set(text "# Written by vek_write_layer_table (cmake/VekLayer.cmake).\n")
    foreach(layer ${layers})
        vek_link_closure(${layer} closure)
        set(links)
        foreach(link ${closure})
            if(link IN_LIST layers)
                list(APPEND links ${link})
            endif()
        endforeach()
        list(SORT links)
        list(JOIN links " " links)
        string(APPEND text "layer ${layer} ${links}\n")
    endforeach()
    foreach(layer ${layers})
        get_property(sources GLOBAL PROPERTY VEK_LAYER_SOURCES_${layer})
        foreach(source ${sources})
            file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
            string(APPEND text "file ${layer} ${relative}\n")
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
endfunction()

# Every tst_*.cpp of a test folder is one Qt Test executable and one ctest
# test named <folder>/<tst_name>, run through the isolation wrapper (own
# loopback-only network namespace, own working directory and home):
#
#   vek_add_tests(<folder> LIBS <layer and test support> [FILES|EXCLUDE <tst_*.cpp>] [HEADLESS])
#
# A test links the layer it tests and the test-support libraries it uses.
# FILES takes only the named sources and EXCLUDE leaves them out, for the
# tests of a layer carved out of a folder (as vek_add_layer's FILES). A
# HEADLESS test is checked like a headless layer: the configuration stops
# when it reaches Qt5::Widgets.
function(vek_add_tests folder)
    cmake_parse_arguments(ARG "HEADLESS" "" "FILES;EXCLUDE;LIBS" ${ARGN})
    if(ARG_FILES)
        list(TRANSFORM ARG_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE tests)
    else()
        file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    endif()
    foreach(file ${ARG_EXCLUDE})
        list(REMOVE_ITEM tests ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        # The list of slow functions must match the test (VekSlowFunctions.cmake).
        vek_slow_function_problems(${source} "${VEK_SLOW_FUNCTIONS_${name}}" problems)
        if(problems)
            list(JOIN problems "\n" problems)
            message(FATAL_ERROR "The slow test functions (VEK_SLOW_FUNCTIONS_${name}) do not match the test:\n${problems}")
        endif()
        set_property(GLOBAL APPEND PROPERTY VEK_TEST_TARGETS ${name})
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt5::Test)
        vek_register_test(${folder}/${name} $<TARGET_FILE:${name}>)
        vek_split_slow_functions(${folder}/${name} ${name})
        if(ARG_HEADLESS)
            set_property(GLOBAL APPEND PROPERTY VEK_HEADLESS_TARGETS ${name})
        endif()
    endforeach()
endfunction()

# A test function that mostly waits out real intervals runs in a ctest entry
# of its own, <folder>/<tst_name>:<function>, beside the rest of its test:
#
#   set(VEK_SLOW_FUNCTIONS_<tst_name> <function or function:row>...)
#
# before the test's folder is added (tests/CMakeLists.txt). The main entry
# skips them, each where VEK_SLOW_FUNCTION() stands (tests/vekSlowFunction.h).
# The configuration stops where a list and its test disagree (an entry
# without a marked function or row, a marked function not listed, a list
# without a test).
function(vek_split_slow_functions name target)
    set(functions ${VEK_SLOW_FUNCTIONS_${target}})
    if(NOT functions)
        return()
    endif()
    list(JOIN functions "," skipped)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "VEK_SKIP_SLOW=${skipped}")
    foreach(function ${functions})
        vek_register_test("${name}:${function}" $<TARGET_FILE:${target}> "${function}")
        # Started first: each is among the longest of the suite.
        set_tests_properties("${name}:${function}" PROPERTIES COST 1000)
    endforeach()
endfunction()

# A test named in VEK_LONG_TESTS starts before the short ones in a parallel
# run: a fresh build folder has no timings for ctest to order by, and a long
# test started last runs on alone at the end.
function(vek_register_test name)
    add_test(NAME ${name} COMMAND sh ${CMAKE_SOURCE_DIR}/tests/isolate.sh $<TARGET_FILE:vek-isolate> ${ARGN})
    if(name IN_LIST VEK_LONG_TESTS)
        set_tests_properties(${name} PROPERTIES COST 1000)
    endif()
endfunction()
