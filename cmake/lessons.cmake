# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/lesson_build.cmake)

# Every program is installed with a menu entry of its own, under the project id LESSONS_ID. The
# programs themselves go to a folder of the suite's own, where their short names clash with no
# other package's; /usr/bin holds a lesson-NAME starter for each (packaging/lesson.sh.in), which
# gives the lesson its working folder with its sample files.
set(LESSONS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(LESSONS_PROGRAM_DIR lib/lesson-suite CACHE STRING
    "Folder below the prefix for the lesson programs themselves")
set(LESSONS_SAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/lesson-suite/samples)
# Each lesson's sources for a learner to copy, in the build tree and installed alike.
set(LESSONS_LESSONS_DIR ${CMAKE_INSTALL_DATADIR}/lesson-suite/lessons)

# packaging/programs.tsv: one row a program, read once; a program built without a row stops the
# build (lesson_row), so that no program goes missing from the menu.
lesson_table(${LESSONS_PACKAGING}/programs.tsv)

# lesson_desktop_entry(NAME FORM): the program, its menu entry and the icon the entry names. The
# row must agree with the program: the caption of its main window (FORM).
function(lesson_desktop_entry NAME FORM)
  lesson_row(${NAME} fields)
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
  file(RELATIVE_PATH samples_dir /bin /${LESSONS_SAMPLES_DIR})
  configure_file(${LESSONS_PACKAGING}/lesson.sh.in ${CMAKE_BINARY_DIR}/bin/lesson-${NAME} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  file(RELATIVE_PATH program_dir /${CMAKE_INSTALL_BINDIR} /${LESSONS_PROGRAM_DIR})
  file(RELATIVE_PATH samples_dir /${CMAKE_INSTALL_BINDIR} /${LESSONS_SAMPLES_DIR})
  configure_file(${LESSONS_PACKAGING}/lesson.sh.in ${CMAKE_BINARY_DIR}/starters/lesson-${NAME}
                 @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/starters/lesson-${NAME} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# add_lesson(NAME [NO_PROGRAM] FORMS a.form [b.form ...] SOURCES ... [LIBRARIES ...] [TESTS ...])
#
# Builds the program NAME from its window descriptions and code modules (lesson_build), into
# build/bin, with its menu entry. The lesson's windows form a library of their own, which both the
# program and its test link; LIBRARIES are the suite's libraries the windows use beyond the shell.
# Its sources are staged for learners to copy (lesson_copy_sources).
function(add_lesson NAME)
  cmake_parse_arguments(L "NO_PROGRAM" "" "FORMS;SOURCES;LIBRARIES;TESTS" ${ARGN})
  set(no_program)
  if(L_NO_PROGRAM)
    set(no_program NO_PROGRAM)
  endif()
  lesson_build(${NAME} ${no_program} SHELL shell OUTPUT_DIR ${CMAKE_BINARY_DIR}/bin
               FORMS ${L_FORMS} SOURCES ${L_SOURCES} LIBRARIES ${L_LIBRARIES})
  set(windows ${NAME}_windows)
  # The suite's own programs are built for the linker to leave out what they never reach (the
  # top level's CMakeLists.txt).
  target_compile_options(${windows} PRIVATE ${LESSONS_PROGRAM_COMPILE_FLAGS})

  if(NOT L_NO_PROGRAM)
    set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAMS ${NAME})
    set_property(GLOBAL PROPERTY LESSON_FOLDER_${NAME} ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${NAME} PRIVATE ${LESSONS_PROGRAM_COMPILE_FLAGS})
    target_link_options(${NAME} PRIVATE ${LESSONS_PROGRAM_LINK_FLAGS})
    list(GET L_FORMS 0 main_form)
    lesson_desktop_entry(${NAME} ${CMAKE_CURRENT_SOURCE_DIR}/${main_form})
    lesson_copy_sources(${NAME} FORMS ${L_FORMS} SOURCES ${L_SOURCES} LIBRARIES ${L_LIBRARIES}
                        TESTS ${L_TESTS})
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

# lesson_copy_sources(NAME FORMS ... SOURCES ... LIBRARIES ... TESTS ...): the lesson's folder as a
# learner copies it: every file of it but its tests and its CMakeLists.txt, and a CMakeLists.txt
# of its own that builds it against the installed kit with the same add_lesson call. Staged in
# build/share/lesson-suite/lessons/NAME and installed to share/lesson-suite/lessons/NAME.
function(lesson_copy_sources NAME)
  cmake_parse_arguments(L "" "" "FORMS;SOURCES;LIBRARIES;TESTS" ${ARGN})
  set(stage ${CMAKE_BINARY_DIR}/${LESSONS_LESSONS_DIR}/${NAME})
  file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(REMOVE_ITEM files CMakeLists.txt ${L_TESTS})
  set(staged ${stage}/CMakeLists.txt)
  foreach(file IN LISTS files)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${file} ${stage}/${file} COPYONLY)
    list(APPEND staged ${stage}/${file})
  endforeach()
  list(JOIN L_FORMS " " forms)
  list(JOIN L_SOURCES " " sources)
  set(libraries "")
  if(L_LIBRARIES)
    list(JOIN L_LIBRARIES " " libraries)
    set(libraries "\n  LIBRARIES ${libraries}")
  endif()
  file(CONFIGURE OUTPUT ${stage}/CMakeLists.txt @ONLY CONTENT
"# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# The lesson ${NAME} on its own: `cmake -S . -B build && cmake --build build` builds build/${NAME}.
cmake_minimum_required(VERSION 3.25)
project(${NAME} LANGUAGES CXX)
find_package(LessonSuite REQUIRED)
add_lesson(${NAME}
  FORMS ${forms}
  SOURCES ${sources}${libraries})
")
  install(FILES ${staged} DESTINATION ${LESSONS_LESSONS_DIR}/${NAME})
endfunction()
