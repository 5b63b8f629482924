include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/forms.cmake)

# Every program is installed with a menu entry of its own, under the project id LESSONS_ID.
set(LESSONS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

# packaging/programs.tsv: one row a program, read once; a program built without a row stops the
# build, so that no program goes missing from the menu.
file(STRINGS ${LESSONS_PACKAGING}/programs.tsv rows ENCODING UTF-8 REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LESSONS_PACKAGING}/programs.tsv)
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(LENGTH fields count)
  list(GET fields 0 program)
  if(NOT count EQUAL 6)
    message(FATAL_ERROR "packaging/programs.tsv: the row of ${program} has ${count} fields, not 6")
  endif()
  set_property(GLOBAL PROPERTY LESSON_DESKTOP_${program} "${fields}")
endforeach()

# lesson_desktop_entry(NAME FORM): the program, its menu entry and the icon the entry names. The
# row must agree with the program: the caption of its main window (FORM) and the icon its
# program.cpp asks for.
function(lesson_desktop_entry NAME FORM)
  get_property(fields GLOBAL PROPERTY LESSON_DESKTOP_${NAME})
  if(NOT fields)
    message(FATAL_ERROR "${NAME} has no row in packaging/programs.tsv")
  endif()
  list(GET fields 1 icon)
  list(GET fields 2 name_en)
  list(GET fields 3 name_ar)
  list(GET fields 4 comment_en)
  list(GET fields 5 comment_ar)

  file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/program.cpp used REGEX "ProgramIcon::[A-Za-z]+")
  string(REGEX MATCH "ProgramIcon::([A-Za-z]+)" used "${used}")
  if(NOT CMAKE_MATCH_1 STREQUAL icon)
    message(FATAL_ERROR "packaging/programs.tsv gives ${NAME} the icon ${icon}, "
                        "its program.cpp uses ${CMAKE_MATCH_1}")
  endif()
  file(STRINGS ${FORM} caption ENCODING UTF-8 REGEX "Caption \"[^\"]*\"")
  string(REGEX MATCH "Caption \"([^\"]*)\"" caption "${caption}")
  string(STRIP "${CMAKE_MATCH_1}" caption)
  if(NOT caption STREQUAL name_ar)
    message(FATAL_ERROR "packaging/programs.tsv names ${NAME} \"${name_ar}\", "
                        "its window is captioned \"${caption}\"")
  endif()
  string(TOLOWER "${LESSONS_ID}.${icon}" icon)
  set(program ${NAME})
  string(REPLACE "-" "_" id "${LESSONS_ID}.${NAME}")
  set(entry ${CMAKE_BINARY_DIR}/desktop/${id}.desktop)
  configure_file(${LESSONS_PACKAGING}/program.desktop.in ${entry} @ONLY)
  install(TARGETS ${NAME} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # the command that starts it, as installed in bin/ (the manual page names it)
  set_property(GLOBAL APPEND PROPERTY LESSON_COMMANDS ${NAME})
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  set_property(GLOBAL APPEND PROPERTY LESSON_DESKTOP_IDS ${id})
endfunction()

# add_lesson(NAME [NO_PROGRAM] FORMS a.form [b.form ...] SOURCES ... [TESTS ...])
#
# Builds the program NAME from its window descriptions and code modules. Each description is
# turned by formc into DESCRIPTION_form.h/.cpp (lesson_form); the program's main() lives in
# program.cpp. The lesson's windows form a library of their own, which both the program and its
# test link.
function(add_lesson NAME)
  cmake_parse_arguments(L "NO_PROGRAM" "" "FORMS;SOURCES;TESTS" ${ARGN})
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${gen})
  set(generated)
  foreach(form IN LISTS L_FORMS)
    lesson_form(${CMAKE_CURRENT_SOURCE_DIR}/${form} ${gen} generated)
  endforeach()

  set(windows ${NAME}_windows)
  add_library(${windows} STATIC ${L_SOURCES} ${generated})
  target_include_directories(${windows} PUBLIC ${gen} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${windows} PUBLIC shell)
  # A lesson's code modules and generated windows compile as one unit: they read the same
  # window-library headers.
  set_target_properties(${windows} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  # A handler names every parameter of its event (Sender, Shift, X, Y) whether it uses it or not,
  # as a lesson's handler reads. Integers wrap on overflow, as the lessons' 32-bit integers do.
  target_compile_options(${windows} PRIVATE -Wno-unused-parameter -fwrapv)

  if(NOT L_NO_PROGRAM)
    set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAMS ${NAME})
    add_executable(${NAME} program.cpp)
    target_link_libraries(${NAME} PRIVATE ${windows})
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
