// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/core/handler_report.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "runtime/cp1256.h"

std::atomic<bool> handler_report_detail::open{false};

namespace {
constexpr std::size_t kQueueLimit = 4096; // reports waiting; more are dropped
constexpr std::size_t kReportLimit = 2048;
constexpr auto kInterval = std::chrono::milliseconds(5);

// The queue and the thread that sends it. Made once and never destroyed: the thread may still be
// sending when the program ends.
struct Channel {
    std::mutex lock;
    std::condition_variable wake;
    std::vector<std::string> queue;
    int fd = -1;
    bool stop = false;
    std::thread sender;

    void Start(int socket)
    {
        fd = socket;
        stop = false;
        handler_report_detail::open = true;
        sender = std::thread([this] { Send(); });
    }

    void Stop()
    {
        if (!sender.joinable())
            return;
        {
            std::lock_guard<std::mutex> hold(lock);
            stop = true;
        }
        wake.notify_one();
        sender.join();
        handler_report_detail::open = false;
        queue.clear();
        fd = -1;
    }

    // Each report one datagram: it arrives whole or not at all.
    void Send()
    {
        std::vector<std::string> now;
        for (;;) {
            bool last;
            {
                std::unique_lock<std::mutex> hold(lock);
                wake.wait_for(hold, kInterval, [this] { return stop; });
                last = stop;
                now.swap(queue);
            }
            for (const std::string& report : now) {
                const ssize_t sent =
                    send(fd, report.data(), report.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                // A full socket drops the report; a reader that has gone ends the channel.
                if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    handler_report_detail::open = false;
                    return;
                }
            }
            now.clear();
            if (last)
                return;
        }
    }

    void Add(std::string report)
    {
        if (report.size() > kReportLimit)
            report.resize(kReportLimit);
        std::lock_guard<std::mutex> hold(lock);
        if (queue.size() < kQueueLimit)
            queue.push_back(std::move(report));
    }
};

Channel& TheChannel()
{
    static Channel* channel = new Channel;
    return *channel;
}

// The channel is taken from the environment once, before main(), and the variable is removed so
// that nothing the program starts writes to it. Only a socket is taken: a number that names a
// terminal or a file is ignored.
bool OpenFromEnvironment()
{
    const char* value = std::getenv("LESSONS_REPORT_FD");
    if (!value)
        return false;
    char* end = nullptr;
    const long fd = std::strtol(value, &end, 10);
    unsetenv("LESSONS_REPORT_FD");
    struct stat st {};
    if (end == value || *end != '\0' || fd < 3 || fd > 1 << 20 ||
        fstat(static_cast<int>(fd), &st) != 0 || !S_ISSOCK(st.st_mode))
        return false;
    fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    TheChannel().Start(static_cast<int>(fd));
    return true;
}
[[maybe_unused]] const bool openedAtStart = OpenFromEnvironment();

// Fields are separated by tabs; a tab or line break inside an error's text becomes a space.
std::string Flattened(std::string s)
{
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return s;
}
} // namespace

void handler_report_detail::Queue(const THandlerPlace& p)
{
    std::string report = "handler\t";
    report.append(p.object).append("\t").append(p.event).append("\t").append(p.handler);
    report.append("\t").append(p.window).append("\t").append(p.description);
    report.append(":").append(std::to_string(p.line));
    TheChannel().Add(std::move(report));
}

void handler_report_detail::QueueError(const Text& message)
{
    TheChannel().Add("error\t" + Flattened(Utf8FromCp1256(message)));
}

void SetReportChannel(int fd)
{
    TheChannel().Stop();
    if (fd >= 0)
        TheChannel().Start(fd);
}

bool ReportChannelOpen()
{
    return handler_report_detail::open;
}
