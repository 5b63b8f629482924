# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# A program built in a folder outside its source tree names neither folder: not in __FILE__, not
# in its debug information (file names and the compile folder).
#   cmake -DSOURCE=... -DWORK=... -P paths_check.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/tests/build/paths/ DESTINATION ${WORK}/source)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/elsewhere -G Ninja
          -DLESSONS_SOURCE=${SOURCE}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(status)
  message(FATAL_ERROR "configure failed")
endif()
execute_process(COMMAND ninja -C ${WORK}/elsewhere RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(status)
  message(FATAL_ERROR "build failed:\n${out}")
endif()
file(STRINGS ${WORK}/elsewhere/paths strings)
string(JOIN "\n" text ${strings})
foreach(folder ${WORK}/source ${WORK}/elsewhere)
  string(FIND "${text}" "${folder}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the program names ${folder}")
  endif()
endforeach()
