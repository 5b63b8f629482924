# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# The two sources add_lesson writes for every program, so that a lesson's folder holds only its
# windows and their code: the function that creates the windows, and main().

# lesson_windows(GEN FORMS...): GEN/windows.cpp, whose CreateLessonWindows() creates the window
# of each description (a path in the current source folder) in the order given, the first the
# main one. Each description's window is declared by the lesson's header beside it (main.form,
# main.h); its name opens the description ("Form1: TForm1 ...").
function(lesson_windows gen)
  set(includes "#include \"shell/program.h\"\n")
  set(creates)
  foreach(form IN LISTS ARGN)
    get_filename_component(stem ${form} NAME_WE)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${stem}.h)
      message(FATAL_ERROR "${form} has no header ${stem}.h beside it to declare its window")
    endif()
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${form} opening ENCODING UTF-8
         REGEX "^[A-Za-z_][A-Za-z0-9_]*:" LIMIT_COUNT 1)
    if(NOT opening MATCHES "^([A-Za-z_][A-Za-z0-9_]*):")
      message(FATAL_ERROR "${form} does not open with its window's name")
    endif()
    string(APPEND includes "#include \"${stem}.h\"\n")
    string(APPEND creates "    Application->CreateForm(${CMAKE_MATCH_1});\n")
  endforeach()
  file(CONFIGURE OUTPUT ${gen}/windows.cpp @ONLY CONTENT
"// The program's windows in their creation order; the first is the main window. Written by
// add_lesson from the lesson's FORMS.

@includes@
void CreateLessonWindows()
{
@creates@}
")
endfunction()

# lesson_program(NAME ICON GEN): GEN/program.cpp, the main() of the program NAME, whose running
# window shows ICON (Numbers or Window).
function(lesson_program NAME icon gen)
  if(NOT icon MATCHES "^(Numbers|Window)$")
    message(FATAL_ERROR "packaging/programs.tsv gives ${NAME} the icon ${icon}, "
                        "not Numbers or Window")
  endif()
  file(CONFIGURE OUTPUT ${gen}/program.cpp @ONLY CONTENT
"// The main() of ${NAME}. Written by add_lesson from its row of packaging/programs.tsv.

#include \"shell/run.h\"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, ProgramIcon::@icon@);
}
")
endfunction()
