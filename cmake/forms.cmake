# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# lesson_form(FORM GEN OUTPUTS): the rule that turns the window description FORM into
# GEN/STEM_form.h and GEN/STEM_form.cpp, appended to the list named OUTPUTS. formc also writes
# GEN/STEM_form.d, which names the description and the pictures it embeds, so that a changed
# picture builds the window again and an unchanged tree builds nothing. LESSONS_FORMC is the
# compiler: the formc target of this project unless set.
function(lesson_form form gen outputs)
  if(NOT DEFINED LESSONS_FORMC)
    set(LESSONS_FORMC formc)
  endif()
  get_filename_component(stem ${form} NAME_WE)
  add_custom_command(
    OUTPUT ${gen}/${stem}_form.h ${gen}/${stem}_form.cpp
    COMMAND ${LESSONS_FORMC} ${form} ${gen}
    DEPENDS ${LESSONS_FORMC} ${form}
    DEPFILE ${gen}/${stem}_form.d
    COMMENT "Window description ${form}"
    VERBATIM)
  set(${outputs} ${${outputs}} ${gen}/${stem}_form.h ${gen}/${stem}_form.cpp PARENT_SCOPE)
endfunction()
