// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fixture.h"
#include "structures.h"
#include "shell/testing/lesson_test.h"
#include "ui/containers/containers.h"
#include "ui/private/events.h"

using WindowLibrary = LessonTest<TFrm_Fixture>;

TEST_F(WindowLibrary, TheFrameStandsAtTheStoredPlaceWithTheStoredOuterSize)
{
    // The offscreen platform draws a thin frame of its own, as a window manager would.
    QTest::qWait(700);
    EXPECT_EQ(form->Widget()->frameGeometry(), QRect(10, 20, 400, 300));
    const QMargins frame(form->Widget()->geometry().left() - 10,
                         form->Widget()->geometry().top() - 20, 0, 0);
    EXPECT_EQ(form->ClientWidth(), 400 - 2 * frame.left());
    EXPECT_EQ(form->Btn_Fail->Widget()->geometry(), QRect(10, 100, 75, 25));
}

TEST_F(WindowLibrary, ControlsInheritTheWindowsDirectionUnlessTheyHaveTheirOwn)
{
    EXPECT_TRUE(form->Edt_Inherit->UseRightToLeftAlignment());
    EXPECT_FALSE(form->Edt_Own->UseRightToLeftAlignment());
    auto align = [](TEdit* e) {
        return static_cast<QLineEdit*>(e->Widget())->alignment() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(align(form->Edt_Inherit), Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(align(form->Edt_Own), Qt::AlignLeft | Qt::AlignAbsolute);
    EXPECT_EQ(form->Edt_Inherit->Widget()->layoutDirection(), Qt::RightToLeft);

    // A later change of the window's direction reaches only the controls that follow it.
    form->SetBiDiMode(bdLeftToRight);
    EXPECT_FALSE(form->Edt_Inherit->UseRightToLeftAlignment());
    form->Edt_Own->SetBiDiMode(bdRightToLeft);
    form->SetBiDiMode(bdRightToLeft);
    EXPECT_TRUE(form->Edt_Inherit->UseRightToLeftAlignment());
}

// A one-line box keeps, of what the user puts in, the part before the first line break, whether
// pasted by the keys or by the program's PasteFromClipboard. What the program writes itself stays
// as it is.
TEST_F(WindowLibrary, NoLineBreakEntersAOneLineBoxFromTheUser)
{
    TEdit* box = form->Edt_Own;
    auto* edit = static_cast<QLineEdit*>(box->Widget());
    const std::function<void(const QString&)> ways[] = {
        [&](const QString& t) {
            QGuiApplication::clipboard()->setText(t);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        },
        [&](const QString& t) {
            QGuiApplication::clipboard()->setText(t);
            box->PasteFromClipboard();
        },
    };
    const struct {
        const char *start, *added, *result;
    } cases[] = {
        {"", "2.5\n", "2.5"}, {"", "2.5\r\n", "2.5"},  {"", "12\n34", "12"},
        {"ab", "\nx", "ab"},  {"ab", "x\ry\n", "abx"}, {"a\rb", "c", "a\rbc"},
    };
    for (const auto& c : cases)
        for (int way = 0; way < 2; ++way) {
            box->SetText(c.start);
            box->SetSelStart(Integer(std::string(c.start).size()));
            ways[way](QString::fromUtf8(c.added));
            EXPECT_EQ(box->Text(), c.result) << "way " << way << ", " << c.added;
        }
}

TEST_F(WindowLibrary, LabelsFitTheirCaptionAndKeepTheEdgeTheirDirectionAnchors)
{
    const int right = form->Lbl_Right->Left() + form->Lbl_Right->Width();
    EXPECT_EQ(right, 250);
    form->Lbl_Right->SetCaption("اسم أطول بكثير من الأول"_t);
    EXPECT_EQ(form->Lbl_Right->Left() + form->Lbl_Right->Width(), 250);
    EXPECT_GT(form->Lbl_Right->Width(), 50);
    EXPECT_EQ(form->Lbl_Right->Widget()->geometry().right() + 1, 250);

    form->Lbl_Left->SetCaption("A much longer caption"_t);
    EXPECT_EQ(form->Lbl_Left->Left(), 20);
    EXPECT_EQ(form->Lbl_Left->Widget()->width(), form->Lbl_Left->Width());
    EXPECT_EQ(static_cast<QLabel*>(form->Lbl_Right->Widget())->alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight | Qt::AlignAbsolute);
}

TEST_F(WindowLibrary, TabOrderDecidesTheFirstFocus)
{
    EXPECT_EQ(form->Widget()->focusWidget(), form->Edt_Own->Widget());
    EXPECT_EQ(form->Edt_Own->Widget()->nextInFocusChain(), form->Edt_Inherit->Widget());
    EXPECT_EQ(form->Lbl_Right->Widget()->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowLibrary, EveryControlIsNamedToTheAccessibilityBus)
{
    struct Expected {
        TControl* control;
        QAccessible::Role role;
        const char* name;
    };
    for (const Expected& e : {Expected{form, QAccessible::Window, "نافذة التجربة"},
                              Expected{form->Lbl_Right, QAccessible::StaticText, "الاسم"},
                              Expected{form->Btn_Fail, QAccessible::Button, "فشل"},
                              Expected{form->Edt_Own, QAccessible::EditableText, "Edt_Own"}}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.control->Widget());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), e.role) << Utf8(e.control->Name());
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), e.name);
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), Utf8(e.control->Name()));
        EXPECT_TRUE(a->rect().isValid());
    }
    // An "&" in a caption is shown as it is, not taken as the mark of a shortcut letter.
    form->Btn_Show->SetCaption("Save & go"_t);
    EXPECT_EQ(static_cast<QPushButton*>(form->Btn_Show->Widget())->text(), "Save && go");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Btn_Show->Widget())
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Save & go");
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(form->Edt_Own->Widget());
    EXPECT_EQ(edit->text(QAccessible::Value).toStdString(), "12");

    // A box a handler makes is named too, whether it is named before it joins the window or after.
    auto* before = new TEdit(form);
    before->SetName("Edt_Before"_t);
    before->SetParent(form);
    auto* after = new TEdit(form);
    after->SetParent(form);
    after->SetName("Edt_After"_t);
    for (TEdit* box : {before, after}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box->Widget());
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), Utf8(box->Name()));
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), Utf8(box->Name()));
    }
}

TEST_F(WindowLibrary, AnErrorEndsOnlyItsHandlerAndTheBoxGivesTheFocusBack)
{
    form->Edt_Inherit->SetFocus();
    const auto boxes = AnswerBoxes([&] { form->Btn_Fail->Click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "stopped here.");
    EXPECT_EQ(boxes[0].title, "window-library");
    EXPECT_TRUE(boxes[0].error);
    EXPECT_EQ(TextOf(form->Edt_Inherit), "changed");
    EXPECT_EQ(form->Widget()->focusWidget(), form->Edt_Inherit->Widget());
}

class Closing : public WindowLibrary {
  protected:
    void SetUp() override
    {
        WindowLibrary::SetUp();
        Application->CreateForm(other);
        other->destroyed = &otherDestroyed;
        form->other = other;
    }
    void TearDown() override
    {
        if (!otherDestroyed)
            delete other;
        WindowLibrary::TearDown();
    }
    // True when closing the window ended the event loop, as closing the main window does.
    static bool CloseEndsTheLoop(TForm* window)
    {
        QEventLoop loop;
        bool ended = true;
        // Both timers belong to the loop: once it is gone, neither fires.
        QTimer::singleShot(0, &loop, [&] { window->Close(); });
        QTimer::singleShot(300, &loop, [&] {
            ended = false;
            loop.quit();
        });
        loop.exec();
        return ended;
    }
    TFrm_Other* other = nullptr;
    bool otherDestroyed = false;
};

TEST_F(Closing, ASecondWindowIsCreatedHiddenWithItsClientSizeAndNeverBecomesMain)
{
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_FALSE(other->Widget()->isVisible());
    Click(form->Btn_Show);
    EXPECT_TRUE(other->Widget()->isVisible());
    EXPECT_EQ(other->Widget()->size(), QSize(200, 100));
    EXPECT_EQ(other->Widget()->minimumSize(), other->Widget()->maximumSize()) << "a dialog border";
}

// At the program's start a second window that runs nothing when made waits for the main window
// to be shown; the first handler to run, or a window that runs something when made, finds it made.
TEST_F(WindowLibrary, AtTheStartAWindowNobodySeesBeingMadeWaitsUntilSomethingCouldSeeIt)
{
    static_assert(TFrm_Other::kQuietWhenMade && !TFrm_Structures::kQuietWhenMade);
    TFrm_Other* later = nullptr;
    TFrm_Structures* before = nullptr;
    Application->MakeQuietFormsLater();
    Application->CreateForm(before); // runs something, with nothing waiting
    Application->CreateForm(later);
    EXPECT_NE(before, nullptr);
    EXPECT_EQ(later, nullptr);
    TFrm_Other* seen = nullptr;
    Dispatch([&] { seen = later; });
    ASSERT_NE(seen, nullptr) << "made before the first handler";
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_FALSE(later->Widget()->isVisible());

    // a window whose timer starts when it is made comes after the waiting ones, as written
    TFrm_Other* waiting = nullptr;
    TFrm_Structures* runs = nullptr;
    Application->MakeQuietFormsLater();
    Application->CreateForm(waiting);
    Application->CreateForm(runs);
    ASSERT_NE(waiting, nullptr);
    ASSERT_NE(runs, nullptr);
    const auto& made = Application->Components();
    EXPECT_LT(std::find(made.begin(), made.end(), waiting), std::find(made.begin(), made.end(), runs));

    // once the main window is shown, a window is made at once again
    TFrm_Other* now = nullptr;
    QTimer::singleShot(0, [] { Application->Terminate(); });
    Application->Run();
    Application->CreateForm(now);
    EXPECT_NE(now, nullptr);
    for (TForm* f : std::initializer_list<TForm*>{before, later, waiting, runs, now})
        delete f;
}

TEST_F(Closing, AnotherWindowObeysItsCloseAction)
{
    other->Show();
    other->canClose = false;
    EXPECT_FALSE(CloseEndsTheLoop(other));
    EXPECT_TRUE(other->Widget()->isVisible()) << "refused by OnCloseQuery";

    other->canClose = true;
    other->action = caNone;
    EXPECT_FALSE(CloseEndsTheLoop(other));
    EXPECT_TRUE(other->Widget()->isVisible()) << "caNone";

    other->action = caHide;
    EXPECT_FALSE(CloseEndsTheLoop(other));
    EXPECT_FALSE(other->Widget()->isVisible());
    EXPECT_FALSE(other->Visible());
    EXPECT_TRUE(form->Widget()->isVisible());

    other->Show();
    other->action = caFree;
    EXPECT_FALSE(CloseEndsTheLoop(other));
    EXPECT_TRUE(otherDestroyed);
}

TEST_F(Closing, ClosingTheMainWindowEndsTheProgramWhateverElseIsOpen)
{
    other->Show();
    EXPECT_TRUE(CloseEndsTheLoop(form));
}

// Run once more by ctest with QT_FONT_DPI=120, where the window font's line is 16 pixels high.
TEST_F(WindowLibrary, PlacesAndSizesFollowTheLineHeightOfTheWindowFont)
{
    const int line = ScreenLineHeight();
    if (const char* dpi = std::getenv("QT_FONT_DPI"); dpi && std::string(dpi) == "120") {
        EXPECT_EQ(line, 16);
    }
    auto scaled = [&](int v) { return (v * line + 6) / 13; };
    EXPECT_EQ(form->Btn_Fail->Widget()->geometry(),
              QRect(scaled(10), scaled(100), scaled(75), scaled(25)));
    EXPECT_EQ(form->Width(), scaled(400));
    EXPECT_EQ(form->Btn_Fail->Widget()->font().pixelSize(), std::lround(11.0 * line / 13));
}

// What a handler makes follows the same rule as what a description holds: the platform's
// defaults for a new control or window, pixels at 96 dpi, are scaled to the screen once.
TEST_F(WindowLibrary, WhatAHandlerMakesFollowsTheLineHeightAsTheDescriptionsDo)
{
    const int line = ScreenLineHeight();
    auto scaled = [&](int v) { return (v * line + 6) / 13; };
    auto* button = new TButton(form);
    button->SetParent(form);
    EXPECT_EQ(button->Widget()->geometry(), QRect(0, 0, scaled(75), scaled(25)));
    EXPECT_EQ(button->Widget()->size(), form->Btn_Fail->Widget()->size()) << "both 75 x 25";

    // A button put on a panel before the panel joins the window is scaled once, with it.
    auto* panel = new TPanel(form);
    auto* inner = new TButton(form);
    inner->SetParent(panel);
    panel->SetParent(form);
    EXPECT_EQ(panel->Widget()->size(), QSize(scaled(185), scaled(41)));
    EXPECT_EQ(inner->Widget()->size(), QSize(scaled(75), scaled(25)));
    // Moving it to another parent keeps its size.
    inner->SetParent(form);
    EXPECT_EQ(inner->Widget()->size(), QSize(scaled(75), scaled(25)));

    auto* window = new TForm(Application);
    EXPECT_EQ(window->Width(), scaled(320));
    EXPECT_EQ(window->Height(), scaled(240));
}

// A box a handler makes takes its size and colour when it joins a window, whatever was set on it
// before; a box that never had a colour of its own and one set back to the window colour both show
// the desktop's, and a box in its window's font follows that font when the window's changes.
TEST_F(WindowLibrary, AHandlersBoxShowsItsSizeColourAndFontOnceItJoinsTheWindow)
{
    const int line = ScreenLineHeight();
    auto scaled = [&](int v) { return (v * line + 6) / 13; };
    const QColor desktop = QApplication::palette().color(QPalette::Base);
    auto shown = [](TEdit* box) { return box->Widget()->palette().color(QPalette::Base); };

    auto* plain = new TEdit(form);
    plain->SetParent(form);
    EXPECT_EQ(plain->Widget()->geometry(), QRect(0, 0, scaled(121), scaled(21)));
    EXPECT_EQ(shown(plain), desktop);

    auto* yellow = new TEdit(form);
    yellow->SetColor(clYellow);
    yellow->SetBounds(5, 6, 50, 20);
    yellow->SetParent(form);
    EXPECT_EQ(shown(yellow), QColor(255, 255, 0));
    EXPECT_EQ(yellow->Widget()->geometry(), QRect(scaled(5), scaled(6), scaled(50), scaled(20)));
    yellow->SetColor(clWindow);
    EXPECT_EQ(shown(yellow), desktop);

    // A box given a font of its own, even one equal to its window's, keeps it.
    auto* own = new TEdit(form);
    own->SetParent(form);
    own->SetFont(TFont(own->Font()));
    const int before = own->Widget()->font().pixelSize();
    TFont bigger = form->Font();
    bigger.SetHeight(bigger.Height() * 2);
    form->SetFont(bigger);
    EXPECT_EQ(plain->Widget()->font(), form->Widget()->font());
    EXPECT_GT(plain->Widget()->font().pixelSize(), before);
    EXPECT_EQ(own->Widget()->font().pixelSize(), before);
}

TEST(ApplicationTitle, IsTheProgramFileNameCutAtTheFirstFullStopInLowerCaseAfterItsFirstLetter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/home/learner/build/bin/add-numbers", "add-numbers"},
        {"./Calculator", "Calculator"},
        {"/opt/Max-Of-Three.V2.exe", "Max-of-three"},
        {"C:\\course\\PRINT-NAME.EXE", "Print-name"},
        {"noext", "noext"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(ApplicationTitle(path), title) << path;
}

// What a handler writes to a box many times reaches the widget once: when the handler returns, or
// sooner, when it pauses. The program reads the last text at once, and OnChange runs at each write
// that changes the text, not again when the widget takes it.
TEST_F(WindowLibrary, AHandlersWritesReachTheBoxWhenItReturnsOrPauses)
{
    TEdit* box = form->Edt_Own;
    const auto shown = [box] {
        return static_cast<QLineEdit*>(box->Widget())->text().toStdString();
    };
    int changes = 0;
    box->OnChange = [&](TObject*) { ++changes; };
    std::vector<std::string> seen;
    Dispatch([&] {
        box->SetText("a"_t);
        box->SetText("ab"_t);
        box->SetText("ab"_t);
        seen.push_back(shown());
        seen.push_back(Utf8(box->Text()));
        Sleep(0);
        seen.push_back(shown());
        box->SetText("abc"_t);
        seen.push_back(shown());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "ab", "ab", "ab"}));
    // No turn of the event loop is needed after the handler.
    EXPECT_EQ(shown(), "abc");
    EXPECT_EQ(changes, 3);

    // The members that work on the widget's text, caret or selection see the last text.
    const struct {
        const char* what;
        std::function<std::string()> read;
        const char* result;
    } reads[] = {
        {"SelText after SelectAll", [&] { box->SelectAll(); return Utf8(box->SelText()); }, "xyz"},
        {"SelStart after SetSelStart",
         [&] { box->SetSelStart(2); return std::to_string(box->SelStart()); }, "2"},
        {"SelLength after SetSelLength",
         [&] { box->SetSelStart(1); box->SetSelLength(5);
               return std::to_string(box->SelLength()); }, "2"},
        // Entering the box selects the text it is about to show, not the one it showed.
        {"SelText after the focus comes",
         [&] { form->Edt_Inherit->SetFocus(); box->SetFocus(); return Utf8(box->SelText()); },
         "xyz"},
    };
    for (const auto& r : reads) {
        std::string got;
        Dispatch([&] {
            box->SetText("x"_t);
            box->SetText("xyz"_t);
            got = r.read();
        });
        EXPECT_EQ(got, r.result) << r.what;
    }
}

// A box that goes away while its last text waits for the screen is forgotten, not written.
TEST_F(WindowLibrary, ABoxDeletedByTheHandlerThatWroteItIsNotShownLater)
{
    QPointer<QWidget> widget;
    Dispatch([&] {
        auto* box = new TEdit(form);
        box->SetParent(form);
        widget = box->Widget();
        box->SetText("later"_t);
        delete box;
    });
    QTest::qWait(10);
    EXPECT_TRUE(widget.isNull());
}

// The library keeps a widget's control and a drawn widget's role for as long as the widget
// lives: a widget made later at the freed one's address is a plain one.
TEST_F(WindowLibrary, AWidgetsControlAndRoleLastAsLongAsTheWidget)
{
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    QWidget* w = panel->Widget();
    EXPECT_EQ(ControlOf(w), panel);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Pane);
    InstallEventRouter(w, form); // handed to another control: the last one holds
    EXPECT_EQ(ControlOf(w), form);
    const QObject* gone = w;
    delete panel;
    EXPECT_EQ(ControlOf(gone), nullptr); // looked up by address, never read
    std::vector<std::unique_ptr<QFrame>> made;
    for (int i = 0; i < 64 && (made.empty() || made.back().get() != gone); ++i)
        made.push_back(std::make_unique<QFrame>(form->Widget()));
    if (made.back().get() == gone) {
        EXPECT_EQ(ControlOf(made.back().get()), nullptr);
        EXPECT_NE(QAccessible::queryAccessibleInterface(made.back().get())->role(),
                  QAccessible::Pane);
    }
}
