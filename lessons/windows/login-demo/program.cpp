#include "shell/run.h"
#include "set_login.h"

int main(int argc, char** argv)
{
    // `login-demo --set-login NAME` changes the accepted pair and starts no window.
    const int code = SetLoginFromCommandLine(argc, argv);
    if (code >= 0)
        return code;
    return RunProgram(argc, argv, ProgramIcon::Window);
}
