# The slow test functions (see vek_split_slow_functions) checked against a
# test's source: every entry of the list names a test function that starts
# with VEK_SLOW_FUNCTION() (and, as "function:row", one of its rows), and
# every such function is listed.
#
#   vek_slow_function_problems(<source> "<listed entries>" <variable>)
#
# sets <variable> to the problems found, one text each; empty when none.
function(vek_slow_function_problems source listed variable)
    file(READ "${source}" text)
    # A semicolon would split the matches into list items.
    string(REPLACE ";" "<semicolon>" text "${text}")
    get_filename_component(file "${source}" NAME)
    # A marked function: "void name()" with the marker first in its body.
    set(ws "[ \t\r\n]*")
    string(REGEX MATCHALL "void${ws}[A-Za-z_][A-Za-z_0-9]*${ws}\\(${ws}\\)${ws}{${ws}VEK_SLOW_FUNCTION${ws}\\(${ws}\\)"
           heads "${text}")
    set(marked)
    foreach(head IN LISTS heads)
        string(REGEX REPLACE "^void${ws}([A-Za-z_][A-Za-z_0-9]*).*" "\\1" name "${head}")
        list(APPEND marked ${name})
    endforeach()
    string(REGEX MATCHALL "VEK_SLOW_FUNCTION${ws}\\(${ws}\\)${ws}<semicolon>" markers "${text}")
    list(LENGTH markers markerCount)
    list(LENGTH marked markedCount)

    set(problems)
    if(NOT markerCount EQUAL markedCount)
        list(APPEND problems "${file}: VEK_SLOW_FUNCTION() stands elsewhere than first in a test function")
    endif()
    set(listedFunctions)
    foreach(entry IN LISTS listed)
        string(FIND "${entry}" ":" colon)
        if(colon LESS 0)
            set(function "${entry}")
            set(row "")
        else()
            string(SUBSTRING "${entry}" 0 ${colon} function)
            math(EXPR rowStart "${colon} + 1")
            string(SUBSTRING "${entry}" ${rowStart} -1 row)
        endif()
        list(APPEND listedFunctions ${function})
        if(NOT function IN_LIST marked)
            list(APPEND problems "${file}: '${entry}' is listed as slow, but no test function ${function}() starts with VEK_SLOW_FUNCTION()")
        elseif(NOT row STREQUAL "")
            string(FIND "${text}" "newRow(\"${row}\")" at)
            if(at LESS 0)
                list(APPEND problems "${file}: '${entry}' is listed as slow, but no row \"${row}\" is made")
            endif()
        endif()
    endforeach()
    foreach(function IN LISTS marked)
        if(NOT function IN_LIST listedFunctions)
            list(APPEND problems "${file}: ${function}() starts with VEK_SLOW_FUNCTION() but is not listed as slow")
        endif()
    endforeach()
    set(${variable} "${problems}" PARENT_SCOPE)
endfunction()
