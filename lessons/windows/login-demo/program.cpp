/*
 * Hands the command line to RunProgram and returns its result.
 */
#include "shell/run.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, ProgramIcon::Window);
}
