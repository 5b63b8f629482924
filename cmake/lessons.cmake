# add_lesson(NAME [NO_PROGRAM] FORMS a.form [b.form ...] SOURCES ... [TESTS ...])
#
# Builds the program NAME from its window descriptions and code modules. Each description is
# turned by formc into DESCRIPTION_form.h/.cpp, and DESCRIPTION_form.d that names the pictures it
# embeds; the program's main() lives in program.cpp. The lesson's windows form a library of their
# own, which both the program and its test link.
function(add_lesson NAME)
  cmake_parse_arguments(L "NO_PROGRAM" "" "FORMS;SOURCES;TESTS" ${ARGN})
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${gen})
  set(generated)
  foreach(form IN LISTS L_FORMS)
    get_filename_component(stem ${form} NAME_WE)
    add_custom_command(
      OUTPUT ${gen}/${stem}_form.h ${gen}/${stem}_form.cpp
      COMMAND formc ${CMAKE_CURRENT_SOURCE_DIR}/${form} ${gen}
      DEPENDS formc ${CMAKE_CURRENT_SOURCE_DIR}/${form}
      # the pictures the description embeds: a changed picture builds the window again
      DEPFILE ${gen}/${stem}_form.d
      COMMENT "Window description ${form}"
      VERBATIM)
    list(APPEND generated ${gen}/${stem}_form.h ${gen}/${stem}_form.cpp)
  endforeach()

  set(windows ${NAME}_windows)
  add_library(${windows} STATIC ${L_SOURCES} ${generated})
  target_include_directories(${windows} PUBLIC ${gen} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${windows} PUBLIC shell)

  if(NOT L_NO_PROGRAM)
    set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAMS ${NAME})
    add_executable(${NAME} program.cpp)
    target_link_libraries(${NAME} PRIVATE ${windows})
    set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  endif()

  if(L_TESTS)
    add_executable(${NAME}_test ${L_TESTS})
    target_link_libraries(${NAME}_test PRIVATE lesson_testing ${windows})
    target_precompile_headers(${NAME}_test REUSE_FROM lesson_testing)
    set_target_properties(${NAME}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME lesson.${NAME} COMMAND ${NAME}_test)
    set_tests_properties(lesson.${NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS lesson)
  endif()
endfunction()
