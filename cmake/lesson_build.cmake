# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# How a lesson program is built, the same in the source tree (cmake/lessons.cmake) and in a
# learner's copy built against the installed kit (LessonSuiteConfig.cmake): the table of
# programs, the window descriptions, the generated sources and the compile options.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/forms.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/lesson_sources.cmake)

# lesson_fast_linker(): everything linked from here on links with lld where the compiler can: in a
# fraction of the time of the default linker (half a second less for each lesson program).
macro(lesson_fast_linker)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld LESSONS_HAVE_LLD)
  if(LESSONS_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endmacro()

# lesson_table(TSV): reads the table of programs (packaging/programs.tsv, installed as
# share/lesson-suite/programs.tsv), one row a program, in the course's order: a lesson's number is
# its row's. Each row is kept in LESSON_DESKTOP_NAME, its number in LESSON_NUMBER_NAME.
function(lesson_table tsv)
  file(STRINGS ${tsv} rows ENCODING UTF-8 REGEX "^[^#]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tsv})
  set_property(GLOBAL PROPERTY LESSON_TABLE ${tsv})
  set(number 0)
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(LENGTH fields count)
    list(GET fields 0 program)
    if(NOT count EQUAL 10)
      message(FATAL_ERROR "${tsv}: the row of ${program} has ${count} fields, not 10")
    endif()
    math(EXPR number "${number} + 1")
    if(number LESS 10)
      set(number "0${number}")
    endif()
    set_property(GLOBAL PROPERTY LESSON_DESKTOP_${program} "${fields}")
    set_property(GLOBAL PROPERTY LESSON_NUMBER_${program} ${number})
  endforeach()
endfunction()

# lesson_row(NAME FIELDS): the fields of NAME's row of the table, in the list FIELDS; a program
# without a row stops the build, so that no program goes missing from the menu.
function(lesson_row NAME fields)
  get_property(row GLOBAL PROPERTY LESSON_DESKTOP_${NAME})
  if(NOT row)
    get_property(tsv GLOBAL PROPERTY LESSON_TABLE)
    message(FATAL_ERROR "${NAME} has no row in ${tsv}")
  endif()
  set(${fields} "${row}" PARENT_SCOPE)
endfunction()

# lesson_build(NAME SHELL target OUTPUT_DIR dir [NO_PROGRAM] FORMS a.form [b.form ...]
#              SOURCES ... [LIBRARIES ...])
#
# The lesson's windows as the library NAME_windows, linking SHELL (the shell library) and
# LIBRARIES, and unless NO_PROGRAM the program NAME in OUTPUT_DIR. Each description is turned by
# formc into DESCRIPTION_form.h/.cpp (lesson_form). The windows are created in the order of FORMS
# (lesson_windows), unless SOURCES brings a windows.cpp of its own; the program's main() is
# written from its row of the table (lesson_program).
function(lesson_build NAME)
  cmake_parse_arguments(L "NO_PROGRAM" "SHELL;OUTPUT_DIR" "FORMS;SOURCES;LIBRARIES" ${ARGN})
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${gen})
  set(generated)
  foreach(form IN LISTS L_FORMS)
    lesson_form(${CMAKE_CURRENT_SOURCE_DIR}/${form} ${gen} generated)
  endforeach()
  if(NOT "windows.cpp" IN_LIST L_SOURCES)
    lesson_windows(${gen} ${L_FORMS})
    list(APPEND generated ${gen}/windows.cpp)
  endif()

  set(windows ${NAME}_windows)
  add_library(${windows} STATIC ${L_SOURCES} ${generated})
  target_include_directories(${windows} PUBLIC ${gen} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${windows} PUBLIC ${L_SHELL} ${L_LIBRARIES})
  # A lesson's code modules and generated windows compile as one unit: they read the same
  # window-library headers.
  set_target_properties(${windows} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  # A handler names every parameter of its event (Sender, Shift, X, Y) whether it uses it or not,
  # as a lesson's handler reads. Integers wrap on overflow, as the lessons' 32-bit integers do.
  target_compile_options(${windows} PRIVATE -Wall -Wextra -Wno-unused-parameter -fwrapv)
  set_target_properties(${windows} PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
                                              CXX_EXTENSIONS OFF)

  if(NOT L_NO_PROGRAM)
    lesson_row(${NAME} fields)
    list(GET fields 1 icon)
    lesson_program(${NAME} ${icon} ${gen})
    add_executable(${NAME} ${gen}/program.cpp)
    target_link_libraries(${NAME} PRIVATE ${windows})
    # The dynamic loader looks a function up in the loaded libraries in the order the program
    # names them, for the program and for each library alike. Qt's, the C++ and the C libraries
    # come first, so that the lookups of their functions, most of the ten thousand of a start,
    # find them before a library of the program's own (libsodium, login-demo), which it named
    # first otherwise (libjpeg, which animation named so, cost it 2% of its instructions to the
    # map; it is loaded when first used now, pictures/jpeg.cpp).
    target_link_options(${NAME} PRIVATE "LINKER:--no-as-needed"
      "$<TARGET_LINKER_FILE:Qt6::Widgets>" "$<TARGET_LINKER_FILE:Qt6::Gui>"
      "$<TARGET_LINKER_FILE:Qt6::Core>" -lstdc++ -l:libm.so.6 -l:libc.so.6 -l:libgcc_s.so.1
      "LINKER:--as-needed")
    set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${L_OUTPUT_DIR}
                          CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
  endif()
endfunction()
