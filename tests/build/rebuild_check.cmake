# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# A build right after a build has no work, and a changed picture builds its window again and
# nothing else.
#   cmake -DSOURCE=... -DFORMC=... -DWORK=... -P rebuild_check.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/tests/window-library/ DESTINATION ${WORK}/src FILES_MATCHING
     PATTERN "*.form" PATTERN "*.xpm")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/build/rebuild -B ${WORK}/build -G Ninja
          -DLESSONS_SOURCE=${SOURCE} -DFORMS=${WORK}/src -DLESSONS_FORMC=${FORMC}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(status)
  message(FATAL_ERROR "configure failed")
endif()

function(build expected)
  execute_process(COMMAND ninja -C ${WORK}/build -d explain RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE explained)
  if(status)
    message(FATAL_ERROR "ninja failed:\n${out}")
  endif()
  string(REGEX MATCHALL "Window description [^\n]*" ran "${out}")
  list(TRANSFORM ran REPLACE ".*/" "")
  list(SORT ran)
  if(NOT "${ran}" STREQUAL "${expected}")
    message(FATAL_ERROR "expected to build [${expected}], built [${ran}]:\n${explained}")
  endif()
endfunction()

build("other.form;structures.form")
build("")
file(TOUCH ${WORK}/src/ok.xpm)
build("structures.form")
build("")
