# The check of the slow test functions' lists against test sources written
# here, one case a row. Run as a script in a scratch working directory:
#   cmake -DCHECK=<VekSlowFunctions.cmake> -P tst_VekSlowFunctions.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT CHECK)
    message(FATAL_ERROR "CHECK (the check script) is required")
endif()
include("${CHECK}")

set(slow "    void waits()\n    {\n        VEK_SLOW_FUNCTION()@S@\n        QFETCH(int, a)@S@\n    }\n")
set(rows "    void waits_data()\n    {\n        QTest::newRow(\"long\") << 1@S@\n    }\n")
set(plain "    void quick()\n    {\n        QVERIFY(true)@S@\n    }\n")
set(late "    void late()\n    {\n        QVERIFY(true)@S@\n        VEK_SLOW_FUNCTION()@S@\n    }\n")

# name | source parts | listed entries (comma-separated) | problems the check must report
set(cases
    "listed and marked|slow,plain|waits|0"
    "nothing slow|plain|-|0"
    "marked, not listed|slow,plain|-|1"
    "listed, not marked|plain|quick|1"
    "listed, no such function|slow|waits,gone|1"
    "a row that is made|rows,slow|waits:long|0"
    "a row that is not made|rows,slow|waits:short|1"
    "marker not first|slow,late|waits|1")

set(failures 0)
foreach(row IN LISTS cases)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 parts)
    list(GET fields 2 listed)
    list(GET fields 3 expected)
    string(REPLACE "," ";" parts "${parts}")
    string(REPLACE "," ";" listed "${listed}")
    if(listed STREQUAL "-")
        set(listed "")
    endif()
    set(text "class tst_case : public QObject\n{\nprivate slots:\n")
    foreach(part IN LISTS parts)
        string(APPEND text "${${part}}")
    endforeach()
    string(APPEND text "}@S@\n")
    # Semicolons stand as @S@ above, where they would split the lists.
    string(REPLACE "@S@" ";" text "${text}")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/tst_case.cpp")
    file(WRITE "${source}" "${text}")
    vek_slow_function_problems("${source}" "${listed}" problems)
    list(LENGTH problems count)
    if(count EQUAL expected)
        message(STATUS "PASS ${name}")
    else()
        message(STATUS "FAIL ${name}: ${count} problems reported, ${expected} expected: ${problems}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
