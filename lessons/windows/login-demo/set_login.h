#pragma once

// `login-demo --set-login NAME`: reads the new password from standard input (one line, not
// echoed on a terminal, where it is asked twice), stores NAME and the password's salted hash
// in the log-in settings file and prints a short confirmation. Returns the program's exit code
// (0 done, 1 failed, the reason on standard error), or -1 when the option is not given, so
// that main() goes on to start the windows.
int SetLoginFromCommandLine(int argc, char** argv);
