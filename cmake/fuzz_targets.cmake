# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# Fuzz targets: libFuzzer programs with AddressSanitizer and UndefinedBehaviorSanitizer, built
# only in the fuzz configuration (clang, -DLESSONS_FUZZ=ON; `./course fuzz` sets it up).
#
#   add_fuzz_target(NAME SOURCE LIBS...)
#
# builds NAME from SOURCE, which defines LLVMFuzzerTestOneInput, linked against LIBS. Its seed
# corpus is corpus/NAME/ beside the CMakeLists.txt that declares it; the global property
# FUZZ_TARGETS lists every target.
include_guard(GLOBAL)
function(add_fuzz_target NAME SOURCE)
  add_executable(${NAME} ${SOURCE})
  target_link_libraries(${NAME} PRIVATE ${ARGN})
  target_link_options(${NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${NAME})
    message(FATAL_ERROR "fuzz target ${NAME} has no seed corpus in ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${NAME}/")
  endif()
  set_property(GLOBAL APPEND PROPERTY FUZZ_TARGETS ${NAME})
endfunction()
