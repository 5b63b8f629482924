// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "shell/testing/driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "ui/private/qtbridge.h"

namespace {
// Drives real Qt windows from the thread that shows them. A modal window or context menu holds its
// caller in a nested event loop, so the answering functions start a polling timer before they run
// the action, and the timer's ticks do the reading and clicking from inside that loop. Steps that
// cannot be done go through one handler shared by the whole process. That handler may return, so
// the code after a failure still closes the window or leaves the function.
DriverFailure& Failure()
{
    static DriverFailure handler = [](const std::string& reason) {
        std::fprintf(stderr, "driver: %s\n", reason.c_str());
        std::exit(2);
    };
    return handler;
}

void Fail(const std::string& reason)
{
    Failure()(reason);
}

// How often the driver looks for a window to answer, in milliseconds: short, so that a run of
// many boxes does not wait on the clock.
constexpr int kPoll = 1;

// The text as the box shows it: a text the box takes for markup reads without its tags.
std::string ShownText(const QMessageBox* box)
{
    const QString text = box->text();
    // AutoText is judged by Qt's own guess, as the box does: "<b>Hi</b>" reads as "Hi", while
    // plain text stays as it is.
    const bool markup = box->textFormat() == Qt::RichText ||
                        (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return ShownBoxText(markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text)
        .toStdString();
}
} // namespace

DriverFailure SetDriverFailure(DriverFailure handler)
{
    // The old handler is handed back so that a caller can put it back later. The new one must not
    // be empty, because calling an empty std::function throws.
    return std::exchange(Failure(), std::move(handler));
}

std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action)
{
    std::vector<SeenBox> seen;
    QTimer timer;
    timer.setInterval(kPoll);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Read everything before the click: the click ends the box's loop, and the box may be gone
        // afterwards.
        seen.push_back({box->windowTitle().toStdString(), ShownText(box),
                        box->icon() == QMessageBox::Critical});
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer.start();
    action();
    return seen;
}

int AnswerModals(const std::vector<ModalAnswer>& answers, const std::function<void()>& action)
{
    int opened = 0;
    // Keeps a window that stays open over several ticks from using up a second answer. QPointer
    // turns null when the window is deleted, so a later window at the same address still counts as
    // new.
    QPointer<QWidget> last;
    QTimer timer;
    timer.setInterval(kPoll);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last)
            return;
        last = modal;
        // With two answers, the windows get index 0, 1, 2: the third finds no answer and fails,
        // but is still counted. Too few windows is no failure here; the caller compares the
        // returned count.
        const int index = opened++;
        if (index < static_cast<int>(answers.size())) {
            answers[static_cast<size_t>(index)](modal);
        } else {
            Fail("a modal window \"" + modal->windowTitle().toStdString() +
                 "\" opened that nobody expected");
            modal->close();
        }
    });
    timer.start();
    action();
    return opened;
}

ModalAnswer PressButton(const std::string& buttonText)
{
    return [buttonText](QWidget* modal) {
        const QString wanted = QString::fromStdString(buttonText);
        // Both sides lose their mnemonic marks, so "Yes" finds a button labelled "&Yes".
        const auto plain = [](QString t) { return t.remove('&'); };
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
            if (b->isVisible() && plain(b->text()) == plain(wanted)) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        // Dialogs whose buttons carry the desktop's own words: by their role.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // Any word outside these four rejects the dialog, a misspelt caption included; only a
            // modal window that is no QDialog reaches the failure below.
            const QString w = plain(wanted).toLower();
            if (w == "ok" || w == "yes" || w == "open" || w == "save")
                dialog->accept();
            else
                dialog->reject();
            return;
        }
        Fail("no button \"" + buttonText + "\" in the modal window");
        modal->close();
    };
}

ModalAnswer Dismiss()
{
    return [](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    };
}

void Click(TControl* control)
{
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
}

void Type(TControl* control, const std::string& utf8)
{
    QTest::keyClicks(control->Widget(), QString::fromStdString(utf8));
}

std::string Utf8(const Text& text)
{
    return Utf8FromCp1256(text);
}

std::string TextOf(TEdit* edit)
{
    return Utf8(edit->Text());
}

std::vector<std::string> LinesOf(const TListBox* list)
{
    std::vector<std::string> lines;
    for (Integer i = 0; i < list->Items().Count(); ++i)
        lines.push_back(Utf8(list->Items()[i]));
    return lines;
}

Text T(const std::string& utf8)
{
    return Cp1256FromUtf8(utf8);
}

bool EndsProgram(const std::function<void()>& action)
{
    // A program end leaves every running loop; the test's own loop tells it apart from a
    // fallback exit once the action has returned and the events it left have run.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    QTimer::singleShot(0, &fallback, [&] {
        action();
        // Started only after the action returns, so a slow action does not count against the 50
        // ms. If the program has already asked to end, exec returns and the timer dies with this
        // function.
        fallback.start(50);
    });
    // 0 comes from the program's own end, 1 from the fallback.
    return QCoreApplication::exec() == 0;
}

namespace {
QString Plain(const QAction* a)
{
    // Only the doubled mark is folded: "A && B" reads "A & B", but "&File" keeps its mark, so menu
    // captions must be given with it.
    return a->text().replace("&&", "&");
}

// Clicks the action where the menu bar or menu shows it.
void ClickAction(QWidget* holder, const QRect& where)
{
    QTest::mouseClick(holder, Qt::LeftButton, Qt::NoModifier, where.center());
}
} // namespace

void ChooseFromMenuBar(TForm* form, const std::vector<std::string>& captions)
{
    // Direct children only, so that the menu bar of a window nested inside this one is not taken
    // by mistake.
    auto* bar = form->Widget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return Fail("the window has no menu bar");
    if (captions.empty())
        return Fail("no menu item named");
    QWidget* holder = bar;
    QMenu* open = nullptr;
    for (const std::string& caption : captions) {
        const auto actions = open ? open->actions() : bar->actions();
        const auto it = std::find_if(actions.begin(), actions.end(), [&](QAction* a) {
            return Plain(a) == QString::fromStdString(caption);
        });
        if (it == actions.end())
            return Fail("no menu item \"" + caption + "\"");
        const QRect where = open ? open->actionGeometry(*it) : bar->actionGeometry(*it);
        ClickAction(holder, where);
        // Null for a command, which ends the walk: captions after it are ignored, and nothing is
        // left to close below.
        open = (*it)->menu();
        if (!open)
            break;
        // The next click needs the menu laid out on screen; the wait keeps events running for up
        // to a second.
        if (!QTest::qWaitFor([&] { return open->isVisible(); }, 1000))
            return Fail("the menu of \"" + caption + "\" did not open");
        holder = open;
    }
    if (open) {
        // The last caption opened a menu instead of choosing a command: close what is open.
        open->close();
        bar->setActiveAction(nullptr);
    }
}

std::vector<std::string> MenuBarCaptions(TForm* form)
{
    std::vector<std::pair<int, std::string>> placed;
    auto* bar = form->Widget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || bar->isHidden())
        return {};
    for (QAction* a : bar->actions())
        placed.push_back({bar->actionGeometry(a).left(), Plain(a).toStdString()});
    // Orders by left edge, since in a right-to-left bar the first action stands rightmost.
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> captions;
    for (const auto& p : placed)
        captions.push_back(p.second);
    return captions;
}

std::vector<std::string> ChooseFromContextMenu(QWidget* widget, const std::string& caption)
{
    std::vector<std::string> shown;
    bool chosen = false;
    QTimer timer;
    timer.setInterval(kPoll);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || chosen)
            return;
        // Set before the click and even when the caption is missing, so the items are recorded
        // once and the check at the end reports only a menu that never opened.
        chosen = true;
        QAction* wanted = nullptr;
        for (QAction* a : menu->actions()) {
            shown.push_back(a->isSeparator() ? "-" : Plain(a).toStdString());
            // When two items share the caption, the lower one is chosen.
            if (Plain(a) == QString::fromStdString(caption) && !a->isSeparator())
                wanted = a;
        }
        if (!wanted) {
            Fail("no item \"" + caption + "\" in the context menu");
            menu->close();
            return;
        }
        ClickAction(menu, menu->actionGeometry(wanted));
    });
    timer.start();
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    // The widget must run its menu inside this call, because the timer ticks only in the menu's
    // own loop.
    QApplication::sendEvent(widget, &event);
    if (!chosen)
        Fail("no context menu opened");
    return shown;
}
