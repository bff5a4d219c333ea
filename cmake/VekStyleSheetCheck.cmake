# Fails on a style sheet set on a widget other than through
# tcUtilsStyleSheetWidget, so that its hold and its carried sheets apply
# everywhere. Run as a script:
#   cmake -DVEK_ROOT=<folder> -DVEK_FOLDERS=<folders> -DVEK_ALLOWED=<files> -P VekStyleSheetCheck.cmake
# VEK_FOLDERS: the folders under VEK_ROOT whose sources (.cpp, .h) are
# scanned; VEK_ALLOWED: the files, relative to VEK_ROOT, that may set a
# sheet themselves; both separated by commas (a test's command line splits
# at semicolons). Any use of the name counts (a call, a member pointer),
# comments too: the check reads no C++.

cmake_minimum_required(VERSION 3.25)

if(NOT VEK_ROOT OR NOT VEK_FOLDERS)
    message(FATAL_ERROR "VekStyleSheetCheck: VEK_ROOT and VEK_FOLDERS are required")
endif()

string(REPLACE "," ";" VEK_FOLDERS "${VEK_FOLDERS}")
string(REPLACE "," ";" VEK_ALLOWED "${VEK_ALLOWED}")
set(sources)
foreach(folder ${VEK_FOLDERS})
    if(NOT IS_DIRECTORY "${VEK_ROOT}/${folder}")
        message(FATAL_ERROR "VekStyleSheetCheck: no folder ${VEK_ROOT}/${folder}")
    endif()
    file(GLOB_RECURSE found RELATIVE "${VEK_ROOT}" "${VEK_ROOT}/${folder}/*.cpp" "${VEK_ROOT}/${folder}/*.h")
    list(APPEND sources ${found})
endforeach()
if(NOT sources)
    message(FATAL_ERROR "VekStyleSheetCheck: no sources under ${VEK_FOLDERS}")
endif()

set(pattern "(^|[^A-Za-z0-9_])setStyleSheet([^A-Za-z0-9_]|$)")
set(offences)
foreach(source ${sources})
    if(source IN_LIST VEK_ALLOWED)
        continue()
    endif()
    file(READ "${VEK_ROOT}/${source}" rest)
    set(line 1)
    while(TRUE)
        string(REGEX MATCH "${pattern}" match "${rest}")
        if(match STREQUAL "")
            break()
        endif()
        # Where the name starts: after the character before it, if any.
        string(FIND "${rest}" "${match}" at)
        string(FIND "${match}" "setStyleSheet" offset)
        math(EXPR at "${at} + ${offset}")
        string(SUBSTRING "${rest}" 0 ${at} before)
        string(REGEX MATCHALL "\n" newlines "${before}")
        list(LENGTH newlines count)
        math(EXPR line "${line} + ${count}")
        list(APPEND offences "${source}:${line}")
        math(EXPR at "${at} + 13")
        string(SUBSTRING "${rest}" ${at} -1 rest)
    endwhile()
endforeach()

list(LENGTH sources scanned)
if(offences)
    string(REPLACE ";" "\n  " listed "${offences}")
    message(FATAL_ERROR "A style sheet set other than through tcUtilsStyleSheetWidget::set():\n  ${listed}")
endif()
message(STATUS "No direct style sheet call in ${scanned} sources")
