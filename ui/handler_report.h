#pragma once
// Handler reports: which handler runs, and which error escaped one. They leave the program only
// through a channel that whoever started it opened (the course window does): a socket named by
// LESSONS_REPORT_FD. Without one a report costs a test of one number; with one it is a single
// non-blocking send, dropped when the reader lags behind, so that a handler never waits on it.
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
extern int channel; // -1 when closed
void Send(const THandlerPlace& place);
void SendError(const Text& message);
} // namespace handler_report_detail

inline void ReportHandler(const THandlerPlace& place)
{
    if (handler_report_detail::channel >= 0)
        handler_report_detail::Send(place);
}

inline void ReportEscapedError(const Text& message)
{
    if (handler_report_detail::channel >= 0)
        handler_report_detail::SendError(message);
}

// For tests: opens the channel on this socket (or closes it with -1), as LESSONS_REPORT_FD does.
void SetReportChannel(int fd);
