# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# What add_lesson writes for a program: the windows created in the order of FORMS, main() with
# its row's icon, and a clear stop where a description cannot give its window.
# cmake -DSOURCES_CMAKE=.../cmake/lesson_sources.cmake -DWORK=FOLDER -P lesson_sources_check.cmake

cmake_minimum_required(VERSION 3.25)

if(DEFINED CASE)
  # One case, in its own FOLDER: the descriptions and headers it writes there are the lesson's.
  include(${SOURCES_CMAKE})
  set(CMAKE_CURRENT_SOURCE_DIR ${FOLDER})
  set(gen ${FOLDER}/gen)
  file(WRITE ${FOLDER}/Chld.form "# a child\n\nfrm_mdi: Tfrm_mdi  Left 1\n  btn: TButton  Left 2\n")
  file(WRITE ${FOLDER}/Chld.h "")
  file(WRITE ${FOLDER}/Main.form "frm_main: Tfrm_main  Caption \"x\"\n")
  file(WRITE ${FOLDER}/Main.h "")
  file(WRITE ${FOLDER}/Bare.form "frm_bare: Tfrm_bare\n")
  file(WRITE ${FOLDER}/Nameless.form "# only a comment\n  Caption \"x\"\n")
  file(WRITE ${FOLDER}/Nameless.h "")
  if(CASE STREQUAL "order")
    lesson_windows(${gen} Main.form Chld.form)
    file(READ ${gen}/windows.cpp text)
    message("${text}")
  elseif(CASE STREQUAL "no-header")
    lesson_windows(${gen} Main.form Bare.form)
  elseif(CASE STREQUAL "no-name")
    lesson_windows(${gen} Nameless.form)
  elseif(CASE STREQUAL "icon")
    lesson_program(even-odd Numbers ${gen})
    file(READ ${gen}/program.cpp text)
    message("${text}")
  elseif(CASE STREQUAL "bad-icon")
    lesson_program(even-odd Gears ${gen})
  else()
    message(FATAL_ERROR "no case ${CASE}")
  endif()
  return()
endif()

# case, whether it fails, and a pattern its output must match (no ";": it would split the list)
set(cases
  "order|0|shell/program.h\"\n#include \"Main.h\"\n#include \"Chld.h\"\n.*CreateForm\\(frm_main\\).\n *Application->CreateForm\\(frm_mdi\\).\n}"
  "icon|0|#include \"shell/run.h\".*RunProgram\\(argc, argv, ProgramIcon::Numbers\\)."
  "no-header|1|Bare.form has no header Bare.h beside it"
  "no-name|1|Nameless.form does not open with its window's name"
  "bad-icon|1|gives even-odd the icon Gears, not Numbers or Window")
foreach(entry IN LISTS cases)
  if(NOT entry MATCHES "^([a-z-]+)\\|([01])\\|(.+)$")
    message(FATAL_ERROR "a case of this check is malformed: ${entry}")
  endif()
  set(case ${CMAKE_MATCH_1})
  set(fails ${CMAKE_MATCH_2})
  set(expected "${CMAKE_MATCH_3}")
  set(folder ${WORK}/${case})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${CMAKE_COMMAND} -DCASE=${case} -DSOURCES_CMAKE=${SOURCES_CMAKE}
                          -DFOLDER=${folder} -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(fails AND code EQUAL 0)
    message(FATAL_ERROR "${case}: add_lesson went on where it should stop:\n${out}")
  elseif(NOT fails AND NOT code EQUAL 0)
    message(FATAL_ERROR "${case}: add_lesson stopped:\n${out}")
  endif()
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "${case}: the output does not match ${expected}:\n${out}")
  endif()
endforeach()
message(STATUS "add_lesson's sources: every case as expected")
