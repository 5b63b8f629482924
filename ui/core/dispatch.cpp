// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/core/dispatch.h"

#include <algorithm>

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <new>
#include <vector>

#include "runtime/errors.h"
#include "ui/core/announce.h"
#include "ui/core/handler_report.h"

namespace {
TErrorReporter& Reporter()
{
    static TErrorReporter reporter;
    return reporter;
}
int depth = 0;
int holding = 0;
std::vector<std::function<void()>>& Waiting()
{
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

TPauseHook& PauseHook()
{
    static TPauseHook hook;
    return hook;
}

std::vector<TParkedWrite*>& Parked()
{
    static std::vector<TParkedWrite*> parked;
    return parked;
}

void ShowAllParked()
{
    std::vector<TParkedWrite*> now;
    now.swap(Parked());
    for (TParkedWrite* write : now)
        write->ShowParked();
}

void Report(const Text& message)
{
    ReportEscapedError(message);
    // A pressed mouse button must not stay captured by a control while the box shows.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (Reporter()) {
        Reporter()(message);
    } else {
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fputc('\n', stderr);
    }
}

void RunWaiting()
{
    if (holding > 0 || Waiting().empty())
        return;
    // Posted, so that the waiting events run from the event loop, after the pausing handler.
    QTimer::singleShot(0, [] {
        std::vector<std::function<void()>> now;
        now.swap(Waiting());
        for (auto& action : now)
            action();
    });
}
bool Run(const std::function<void()>& handler)
{
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } guard;
    try {
        handler();
        return true;
    } catch (const Exception& e) {
        Report(e.Message);
    } catch (const std::bad_alloc&) {
        Report("Out of memory");
    } catch (const std::exception& e) {
        Report(e.what());
    }
    return false;
}

// Work to do before the next handler runs (see BeforeNextHandler).
std::function<void()>& NextHandlerWork()
{
    static std::function<void()> work;
    return work;
}
} // namespace

void SetErrorReporter(TErrorReporter reporter)
{
    Reporter() = std::move(reporter);
}

bool InHandler()
{
    return depth > 0;
}

bool Holding()
{
    return holding > 0;
}


void BeforeNextHandler(std::function<void()> work)
{
    NextHandlerWork() = std::move(work);
}

bool Dispatch(const std::function<void()>& handler)
{
    if (!handler)
        return true;
    if (holding > 0)
        return false;
    if (NextHandlerWork()) {
        const std::function<void()> work = std::move(NextHandlerWork());
        NextHandlerWork() = nullptr;
        work();
    }
    const bool ok = Run(handler);
    // What the handler wrote reaches the screen, and is spoken, once it is over, not at every
    // write.
    if (depth == 0) {
        ShowAllParked();
        AnnounceNotedChanges();
    }
    return ok;
}

void ShowParkedSoon(TParkedWrite* write)
{
    auto& parked = Parked();
    if (std::find(parked.begin(), parked.end(), write) != parked.end())
        return;
    parked.push_back(write);
    // One posted turn shows them all if the event loop runs before the handler returns.
    if (parked.size() == 1)
        QTimer::singleShot(0, [] { ShowAllParked(); });
}

void ForgetParked(TParkedWrite* write)
{
    auto& parked = Parked();
    parked.erase(std::remove(parked.begin(), parked.end(), write), parked.end());
}

void SetPauseHook(TPauseHook hook)
{
    PauseHook() = std::move(hook);
}

void Sleep(Integer milliseconds)
{
    ++holding;
    if (PauseHook())
        milliseconds = PauseHook()(milliseconds);
    // Paint and timer events are taken from the queue; input stays in it until the handler ends.
    QEventLoop loop;
    QTimer::singleShot(std::max<Integer>(0, milliseconds), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --holding;
    RunWaiting();
}

void WhenReleased(std::function<void()> action)
{
    Waiting().push_back(std::move(action));
    RunWaiting();
}
