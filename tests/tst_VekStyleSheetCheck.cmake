# The style sheet source check against sources written here, one case a
# row. Run as a script in a scratch working directory:
#   cmake -DCHECK=<VekStyleSheetCheck.cmake> -P tst_VekStyleSheetCheck.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT CHECK)
    message(FATAL_ERROR "CHECK (the check script) is required")
endif()

# name | source text ("\n" parts lines) | what the check must report
set(cases
    "call on a pointer|    m_button->setStyleSheet(sheet)|src/case.cpp:1"
    "call on itself, on the third line|int a\nint b\n    setStyleSheet(sheet)|src/case.cpp:3"
    "call on the application|    qApp->setStyleSheet(sheet)|src/case.cpp:1"
    "member pointer|    auto set = &QWidget::setStyleSheet|src/case.cpp:1"
    "two on one line|a.setStyleSheet(x) b.setStyleSheet(y)|src/case.cpp:1|src/case.cpp:1"
    "through the one class|    tcUtilsStyleSheetWidget::set(m_button, sheet)|"
    "a longer name|    resetStyleSheet(sheet) setStyleSheetLater()|"
    "the allowed file|    m_button->setStyleSheet(sheet)|")

set(failures 0)
foreach(row IN LISTS cases)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 text)
    list(LENGTH fields length)
    set(expected)
    if(length GREATER 2)
        list(SUBLIST fields 2 -1 expected)
    endif()

    set(root "${CMAKE_CURRENT_BINARY_DIR}/case")
    file(REMOVE_RECURSE "${root}")
    file(WRITE "${root}/src/case.cpp" "${text}\n")
    file(WRITE "${root}/src/clean.h" "// nothing here\n")
    file(WRITE "${root}/more/clean.cpp" "// nor here\n")
    set(allowed "")
    if(name STREQUAL "the allowed file")
        set(allowed "src/case.cpp")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -DVEK_ROOT=${root} -DVEK_FOLDERS=more,src -DVEK_ALLOWED=more/clean.cpp,${allowed}
                            -P "${CHECK}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

    set(reported)
    string(REGEX MATCHALL "src/[a-z]+\\.(cpp|h):[0-9]+" reported "${output}")
    if(expected)
        set(ok FALSE)
        if(NOT result EQUAL 0 AND reported STREQUAL expected)
            set(ok TRUE)
        endif()
    else()
        set(ok FALSE)
        if(result EQUAL 0 AND NOT reported)
            set(ok TRUE)
        endif()
    endif()
    if(ok)
        message(STATUS "PASS ${name}")
    else()
        message(STATUS "FAIL ${name}: exit ${result}, reported '${reported}', expected '${expected}'\n${output}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

# A folder that does not exist is an error, not a clean result.
execute_process(COMMAND "${CMAKE_COMMAND}" -DVEK_ROOT=${CMAKE_CURRENT_BINARY_DIR} -DVEK_FOLDERS=missing -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
    message(STATUS "FAIL a missing folder passed")
    math(EXPR failures "${failures} + 1")
else()
    message(STATUS "PASS a missing folder")
endif()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
