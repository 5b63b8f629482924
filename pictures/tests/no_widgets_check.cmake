# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# Fails when PROGRAM, or any shared library it loads, needs QtWidgets.
#   cmake -DPROGRAM=path -P no_widgets_check.cmake
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE loads
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed: ${errors}")
endif()
if(NOT loads MATCHES "libQt6Gui")
  message(FATAL_ERROR "ldd listed no QtGui for ${PROGRAM}; the check reads nothing:\n${loads}")
endif()
if(loads MATCHES "libQt6Widgets")
  message(FATAL_ERROR "${PROGRAM} loads QtWidgets:\n${loads}")
endif()
