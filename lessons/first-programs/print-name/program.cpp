#include "shell/program.h"
#include "main.h"

int main(int argc, char** argv)
{
    Program program(argc, argv, ProgramIcon::Numbers);
    program.CreateForm(Frm_Main);
    return program.Run();
}
