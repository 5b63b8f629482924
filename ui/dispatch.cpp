/*
 * Runs handlers, turns the errors it catches into reports, and counts the runs under way.
 */
#include "ui/dispatch.h"

#include <QWidget>
#include <iostream>
#include <new>

#include "runtime/errors.h"

namespace {
TErrorReporter& Reporter()
{
    // Built on first use, so a reporter can be set even during static initialisation.
    static TErrorReporter reporter;
    return reporter;
}
// A count, not a flag: when a nested handler ends, the outer one still counts.
int depth = 0;

void Report(const Text& message)
{
    // A pressed mouse button must not stay captured by a control while the box shows.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (Reporter())
        Reporter()(message);
    else
        std::cerr << message << '\n';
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

bool Dispatch(const std::function<void()>& handler)
{
    if (!handler)
        return true;
    // Declared outside the try, so the count still includes this handler while Report runs.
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
