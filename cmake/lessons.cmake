# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/forms.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/lesson_sources.cmake)

# Every program is installed with a menu entry of its own, under the project id LESSONS_ID. The
# programs themselves go to a folder of the suite's own, where their short names clash with no
# other package's; /usr/bin holds a lesson-NAME starter for each (packaging/lesson.sh.in), which
# gives the lesson its working folder with its sample files.
set(LESSONS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(LESSONS_PROGRAM_DIR lib/lesson-suite CACHE STRING
    "Folder below the prefix for the lesson programs themselves")
set(LESSONS_SAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/lesson-suite/samples)

# packaging/programs.tsv: one row a program, read once; a program built without a row stops the
# build, so that no program goes missing from the menu.
# Its order is the course's: a lesson's number is its row's.
file(STRINGS ${LESSONS_PACKAGING}/programs.tsv rows ENCODING UTF-8 REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LESSONS_PACKAGING}/programs.tsv)
set(number 0)
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(LENGTH fields count)
  list(GET fields 0 program)
  if(NOT count EQUAL 10)
    message(FATAL_ERROR "packaging/programs.tsv: the row of ${program} has ${count} fields, not 10")
  endif()
  math(EXPR number "${number} + 1")
  if(number LESS 10)
    set(number "0${number}")
  endif()
  set_property(GLOBAL PROPERTY LESSON_DESKTOP_${program} "${fields}")
  set_property(GLOBAL PROPERTY LESSON_NUMBER_${program} ${number})
endforeach()

# lesson_row(NAME FIELDS): the fields of NAME's row of packaging/programs.tsv, in the list FIELDS;
# a program without a row stops the build.
function(lesson_row NAME fields)
  get_property(row GLOBAL PROPERTY LESSON_DESKTOP_${NAME})
  if(NOT row)
    message(FATAL_ERROR "${NAME} has no row in packaging/programs.tsv")
  endif()
  set(${fields} "${row}" PARENT_SCOPE)
endfunction()

# lesson_desktop_entry(NAME FORM): the program, its menu entry and the icon the entry names. The
# row must agree with the program: the caption of its main window (FORM).
function(lesson_desktop_entry NAME FORM)
  lesson_row(${NAME} fields)
  list(GET fields 1 icon)
  list(GET fields 2 english)
  list(GET fields 3 caption_ar)
  list(GET fields 4 comment_en)
  list(GET fields 5 comment_ar)
  list(GET fields 6 title_en)
  list(GET fields 7 title_ar)

  file(STRINGS ${FORM} caption ENCODING UTF-8 REGEX "Caption \"[^\"]*\"")
  string(REGEX MATCH "Caption \"([^\"]*)\"" caption "${caption}")
  string(STRIP "${CMAKE_MATCH_1}" caption)
  if(NOT caption STREQUAL caption_ar)
    message(FATAL_ERROR "packaging/programs.tsv names ${NAME} \"${caption_ar}\", "
                        "its window is captioned \"${caption}\"")
  endif()
  # "02 · Adding two numbers": a menu tells the lessons apart and sorts them in course order;
  # the program's own name and its window's caption are keywords to find it by.
  get_property(number GLOBAL PROPERTY LESSON_NUMBER_${NAME})
  set(name_en "${number} · ${title_en}")
  set(name_ar "${number} · ${title_ar}")
  set(keywords "${english};${NAME};lesson;${number};")
  set(keywords_ar "${caption_ar};درس;${number};")
  # The entry's icon is the lesson's window (packaging/lesson_icons.cpp); the running program
  # keeps the icon its row names (lesson_program).
  set(icon ${LESSONS_ID}.${NAME})
  set(program ${NAME})
  string(REPLACE "-" "_" id "${LESSONS_ID}.${NAME}")
  set(entry ${CMAKE_BINARY_DIR}/desktop/${id}.desktop)
  configure_file(${LESSONS_PACKAGING}/program.desktop.in ${entry} @ONLY)
  install(TARGETS ${NAME} RUNTIME DESTINATION ${LESSONS_PROGRAM_DIR})
  # the command that starts it, as installed in bin/ (the manual page names it)
  set_property(GLOBAL APPEND PROPERTY LESSON_COMMANDS lesson-${NAME})
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  lesson_starters(${NAME})
  set_property(GLOBAL APPEND PROPERTY LESSON_DESKTOP_IDS ${id})
endfunction()

# lesson_starters(NAME): build/bin/lesson-NAME, which starts the program of the build, and the
# installed bin/lesson-NAME; each finds the program and the sample files from its own place, so
# that any prefix works.
function(lesson_starters NAME)
  set(program ${NAME})
  set(program_dir .)
  set(samples_dir ../samples)
  configure_file(${LESSONS_PACKAGING}/lesson.sh.in ${CMAKE_BINARY_DIR}/bin/lesson-${NAME} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  file(RELATIVE_PATH program_dir /${CMAKE_INSTALL_BINDIR} /${LESSONS_PROGRAM_DIR})
  file(RELATIVE_PATH samples_dir /${CMAKE_INSTALL_BINDIR} /${LESSONS_SAMPLES_DIR})
  configure_file(${LESSONS_PACKAGING}/lesson.sh.in ${CMAKE_BINARY_DIR}/starters/lesson-${NAME}
                 @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/starters/lesson-${NAME} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# add_lesson(NAME [NO_PROGRAM] FORMS a.form [b.form ...] SOURCES ... [TESTS ...])
#
# Builds the program NAME from its window descriptions and code modules. Each description is
# turned by formc into DESCRIPTION_form.h/.cpp (lesson_form). The windows are created in the
# order of FORMS (lesson_windows), unless SOURCES brings a windows.cpp of its own; the program's
# main() is written from its row of packaging/programs.tsv (lesson_program). The lesson's windows
# form a library of their own, which both the program and its test link.
function(add_lesson NAME)
  cmake_parse_arguments(L "NO_PROGRAM" "" "FORMS;SOURCES;TESTS" ${ARGN})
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
  target_link_libraries(${windows} PUBLIC shell)
  # A lesson's code modules and generated windows compile as one unit: they read the same
  # window-library headers.
  set_target_properties(${windows} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  # A handler names every parameter of its event (Sender, Shift, X, Y) whether it uses it or not,
  # as a lesson's handler reads. Integers wrap on overflow, as the lessons' 32-bit integers do.
  target_compile_options(${windows} PRIVATE -Wno-unused-parameter -fwrapv
                         ${LESSONS_PROGRAM_COMPILE_FLAGS})

  if(NOT L_NO_PROGRAM)
    set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAMS ${NAME})
    set_property(GLOBAL PROPERTY LESSON_FOLDER_${NAME} ${CMAKE_CURRENT_SOURCE_DIR})
    lesson_row(${NAME} fields)
    list(GET fields 1 icon)
    lesson_program(${NAME} ${icon} ${gen})
    add_executable(${NAME} ${gen}/program.cpp)
    target_link_libraries(${NAME} PRIVATE ${windows})
    # only what the program reaches (the top level's CMakeLists.txt)
    target_compile_options(${NAME} PRIVATE ${LESSONS_PROGRAM_COMPILE_FLAGS})
    target_link_options(${NAME} PRIVATE ${LESSONS_PROGRAM_LINK_FLAGS})
    set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    list(GET L_FORMS 0 main_form)
    lesson_desktop_entry(${NAME} ${CMAKE_CURRENT_SOURCE_DIR}/${main_form})
  endif()

  if(L_TESTS AND BUILD_TESTING)
    add_executable(${NAME}_test ${L_TESTS})
    target_link_libraries(${NAME}_test PRIVATE lesson_testing ${windows})
    target_precompile_headers(${NAME}_test REUSE_FROM lesson_testing)
    set_target_properties(${NAME}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME lesson.${NAME} COMMAND ${NAME}_test)
    set_tests_properties(lesson.${NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS lesson)
  endif()
endfunction()
