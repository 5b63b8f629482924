// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The teacher's tool login-demo-set-login: a new pair, read from standard input and stored.

#include "shell/login/set_login.h"

#include "runtime/cp1256.h"
#include "shell/login/settings.h"

#include <sodium.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kSystemOption = "--system";
constexpr std::size_t kMaxPasswordBytes = 4096;

// Echo is restored even when the teacher presses Ctrl+C at the prompt.
termios savedTerminal;
volatile std::sig_atomic_t echoOff = 0;

void RestoreEchoAndDie(int sig)
{
    if (echoOff)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

class NoEcho {
  public:
    NoEcho()
    {
        if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
            return;
        for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            std::signal(sig, RestoreEchoAndDie);
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        echoOff = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~NoEcho()
    {
        if (echoOff)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        echoOff = 0;
        for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            std::signal(sig, SIG_DFL);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;
};

// One line of standard input without its line end, read byte by byte so that nothing after it
// is taken. Nullopt at once at the end of input, or when the line is far too long.
std::optional<std::string> ReadLine(bool& tooLong)
{
    // Room for the longest line, so that no shorter copy of the password is left behind in memory
    // as the line grows.
    std::string line;
    line.reserve(kMaxPasswordBytes + 1);
    bool any = false;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        any = true;
        if (c == '\n')
            break;
        if (line.size() == kMaxPasswordBytes) {
            tooLong = true;
            sodium_memzero(line.data(), line.size());
            return std::nullopt;
        }
        line += c;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (!any)
        return std::nullopt;
    return line;
}

void Wipe(std::string& s)
{
    if (!s.empty())
        sodium_memzero(s.data(), s.size());
    s.clear();
}

// The password in Windows-1256, made in one buffer of its final size; nullopt when a character is
// not in the code page (which is not named: a password must not be echoed, even in part).
std::optional<std::string> SecretCp1256(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto step = cp1256_detail::DecodeUtf8(utf8, i);
        const int b = step.size == 0 ? -1 : UnicodeToCp1256(step.code);
        if (b < 0) {
            Wipe(out);
            return std::nullopt;
        }
        out += static_cast<char>(b);
        i += step.size;
    }
    return out;
}

constexpr const char* kToolName = "login-demo-set-login";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kToolName, message.c_str());
    return 1;
}

// The password as Windows-1256 bytes, asked twice on a terminal; an error message otherwise.
std::optional<std::string> ReadPassword(const std::string& name, std::string& error)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    bool tooLong = false;
    std::optional<std::string> first, second;
    {
        std::optional<NoEcho> quiet;
        if (terminal) {
            quiet.emplace();
            std::fprintf(stderr, "New password for %s: ", name.c_str());
        }
        first = ReadLine(tooLong);
        if (terminal) {
            std::fprintf(stderr, "\nThe same password again: ");
            if (first)
                second = ReadLine(tooLong);
            std::fprintf(stderr, "\n");
        }
    }
    if (!first) {
        error = tooLong ? "the password is longer than 4096 bytes"
                        : "no password on standard input (give it as one line)";
        return std::nullopt;
    }
    if (terminal && (!second || *second != *first)) {
        Wipe(*first);
        if (second)
            Wipe(*second);
        error = "the two passwords differ; nothing was changed";
        return std::nullopt;
    }
    if (second)
        Wipe(*second);
    std::optional<std::string> bytes = SecretCp1256(*first);
    Wipe(*first);
    if (!bytes)
        error = "the password holds a character that Windows-1256 lacks";
    return bytes;
}

} // namespace

int SetLoginMain(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::printf("Usage: %s NAME [--system]\n"
                    "Sets the user name and password that login-demo lets in; the password is "
                    "read from standard input.\n"
                    "With --system, as root: the pair of every learner who has none of their "
                    "own.\n"
                    "The programs and their lessons: man lesson-suite\n",
                    kToolName);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("%s (lesson suite) %s\n", kToolName, LESSONS_VERSION);
        return 0;
    }
    const bool system = args.size() == 2 && args[1] == kSystemOption;
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !system) ||
        args[0].starts_with("-"))
        return Fail("usage: login-demo-set-login NAME [--system]   (the password is read from "
                    "standard input; --system, as root, sets the pair of every learner who has "
                    "none)");
    const std::filesystem::path file =
        system ? SystemLoginSettingsPaths().front() : LoginSettingsPath();
    if (system && ::geteuid() != 0)
        return Fail("only root may write " + file.string() + ": run it with sudo");
    const std::string nameUtf8(args[0]);
    Text name;
    try {
        name = Cp1256FromUtf8(nameUtf8);
    } catch (const std::invalid_argument& e) {
        return Fail(std::string("the user name cannot be written in Windows-1256: ") + e.what());
    }
    std::string error;
    std::optional<std::string> password = ReadPassword(nameUtf8, error);
    if (!password)
        return Fail(error);
    const std::optional<Text> problem = SaveLoginSettings(file, name, *password, system);
    Wipe(*password);
    if (problem)
        return Fail(Utf8FromCp1256(*problem) + " Nothing was changed.");
    std::printf("%s: the accepted user name%s is now \"%s\"; the new password is kept "
                "as a salted hash in %s\n",
                kToolName, system ? " of every learner without a pair of their own" : "",
                nameUtf8.c_str(),
                file.c_str());
    return 0;
}
