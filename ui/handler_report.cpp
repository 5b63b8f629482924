#include "ui/handler_report.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/cp1256.h"

namespace {
// The channel is taken from the environment once, before main(), and the variable is removed so
// that nothing the program starts writes to it. Only a socket is taken: a number that names a
// terminal or a file is ignored.
int OpenFromEnvironment()
{
    const char* value = std::getenv("LESSONS_REPORT_FD");
    if (!value)
        return -1;
    char* end = nullptr;
    const long fd = std::strtol(value, &end, 10);
    unsetenv("LESSONS_REPORT_FD");
    struct stat st {};
    if (end == value || *end != '\0' || fd < 3 || fd > 1 << 20 ||
        fstat(static_cast<int>(fd), &st) != 0 || !S_ISSOCK(st.st_mode))
        return -1;
    fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    return static_cast<int>(fd);
}

// One report, one datagram: it arrives whole or not at all.
void SendLine(std::string line)
{
    constexpr std::size_t kLimit = 2048;
    if (line.size() > kLimit)
        line.resize(kLimit);
    int& fd = handler_report_detail::channel;
    const ssize_t sent = send(fd, line.data(), line.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // A full queue drops the report; a reader that has gone closes the channel for good.
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        close(fd);
        fd = -1;
    }
}

// Fields are separated by tabs; a tab or line break inside an error's text becomes a space.
std::string Flattened(std::string s)
{
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return s;
}
} // namespace

int handler_report_detail::channel = OpenFromEnvironment();

void handler_report_detail::Send(const THandlerPlace& p)
{
    std::string line = "handler\t";
    line.append(p.object).append("\t").append(p.event).append("\t").append(p.handler);
    line.append("\t").append(p.window).append("\t").append(p.description);
    line.append(":").append(std::to_string(p.line));
    SendLine(std::move(line));
}

void handler_report_detail::SendError(const Text& message)
{
    SendLine("error\t" + Flattened(Utf8FromCp1256(message)));
}

void SetReportChannel(int fd)
{
    handler_report_detail::channel = fd;
}
