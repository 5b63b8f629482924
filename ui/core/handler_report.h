// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Handler reports: which handler runs, and which error escaped one. They leave the program only
// through a channel that whoever started it opened (the course window does): a socket named by
// LESSONS_REPORT_FD. Without one a report costs the test of one flag. With one, the handler only
// queues the report; a thread of the channel's own sends the queue every few milliseconds, without
// waiting, so that no handler waits on the reader nor pays for a send. A report that finds the
// queue or the socket full is dropped.
#include <atomic>

#include "runtime/types.h"

// Where a handler is bound: the object and event, the handler and the window class it belongs
// to, and the line of the window description that binds them.
struct THandlerPlace {
    const char* object;
    const char* event;
    const char* handler;
    const char* window;
    const char* description;
    int line;
};

namespace handler_report_detail {
extern std::atomic<bool> open;
void Queue(const THandlerPlace& place);
void QueueError(const Text& message);
} // namespace handler_report_detail

inline void ReportHandler(const THandlerPlace& place)
{
    if (handler_report_detail::open.load(std::memory_order_relaxed))
        handler_report_detail::Queue(place);
}

inline void ReportEscapedError(const Text& message)
{
    if (handler_report_detail::open.load(std::memory_order_relaxed))
        handler_report_detail::QueueError(message);
}

// For tests and benchmarks: sends the reports to this socket from now on (-1 closes the channel),
// as LESSONS_REPORT_FD does at start. The socket stays the caller's.
void SetReportChannel(int fd);
// True while the channel is open; a channel whose reader has gone closes itself.
bool ReportChannelOpen();
