# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# `./course list` names every program the build makes, so that `./course run NAME` finds it.
# cmake -DCOURSE=... -DPROGRAMS="a;b;c" -P course_list_check.cmake
execute_process(COMMAND bash ${COURSE} list OUTPUT_VARIABLE listed RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "./course list failed with ${code}")
endif()
foreach(program IN LISTS PROGRAMS)
  if(NOT listed MATCHES "(^|\n)${program} +\"")
    message(FATAL_ERROR "./course list does not name ${program}:\n${listed}")
  endif()
endforeach()
list(LENGTH PROGRAMS count)
message(STATUS "./course list names all ${count} programs")
