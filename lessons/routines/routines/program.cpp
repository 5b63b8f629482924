/*
 * Creates the form before Run, whose result becomes the exit code.
 */
#include "shell/program.h"
#include "unit1.h"

int main(int argc, char** argv)
{
    Program program(argc, argv, ProgramIcon::Window);
    program.CreateForm(Form1);
    return program.Run();
}
