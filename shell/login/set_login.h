// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

// `login-demo-set-login NAME [--system]`: reads the new password from standard input (one line,
// not echoed on a terminal, where it is asked twice), stores NAME and the password's salted
// hash in the learner's settings file, or with --system (as root) in the classroom's, and
// prints a short confirmation. Returns the exit code: 0 done, 1 failed, the reason on standard
// error.
int SetLoginMain(int argc, char** argv);
