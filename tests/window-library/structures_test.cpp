// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Menus, context menus, group boxes, timers, image lists, glyphs, windows made at run time and
// multiple-document windows, each built from a description of its own.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "fixture.h"
#include "shell/testing/lesson_test.h"
#include "structures.h"
#include "ui/buttons/bitmap_button.h"
#include "ui/containers/containers.h"
#include "ui/dialogs/dialogs.h"
#include "ui/drawing/imagelist.h"
#include "ui/menus/menus.h"

namespace {
// Drives live windows with Qt events and with the controls' own calls, then compares the Qt
// widgets with what the control classes report. The Structures fixture opens a TFrm_Structures
// beside the form that LessonTest sets up, and its handlers leave their traces in public fields
// that the tests read. The Documents fixture stands apart from LessonTest because its host has to
// be the main window. Error boxes are modal, so the tests that raise one pass the raising code to
// AnswerBoxes or AnswerModals, which deal with the box while that code is still running.
class Structures : public LessonTest<TFrm_Fixture> {
  protected:
    void SetUp() override
    {
        // The base comes first, so that the lesson's own form exists before this window.
        // Application is passed as the owner, and no TearDown here deletes the window.
        LessonTest<TFrm_Fixture>::SetUp();
        win = new TFrm_Structures(Application);
        win->Show();
        // Runs the event loop briefly, so that the show and layout events are handled before a
        // test reads any geometry.
        QTest::qWait(20);
    }
    TFrm_Structures* win = nullptr;
};

QMenuBar* BarOf(TForm* form)
{
    // Searches the whole widget tree under the form and gives null when there is no bar. Callers
    // that go straight on to actions() depend on the window having one.
    return form->Widget()->findChild<QMenuBar*>();
}
} // namespace

TEST_F(Structures, AControlAtTheOriginStandsRightUnderTheMenuBar)
{
    QMenuBar* bar = BarOf(win);
    ASSERT_NE(bar, nullptr);
    // A bar that was never laid out could have no height, and the sums below would then hold
    // without proving anything.
    EXPECT_GT(bar->height(), 10);
    EXPECT_EQ(win->Btn_Top->Widget()->geometry(), QRect(0, 0, 75, 25));
    // geometry() counts from the parent widget, mapTo() from the window. With a bar 22 pixels high
    // the button is at (0, 0) in its parent and at (0, 22) in the window.
    const QPoint onFrame = win->Btn_Top->Widget()->mapTo(win->Widget(), QPoint(0, 0));
    EXPECT_EQ(onFrame, QPoint(0, bar->height()));
    EXPECT_EQ(win->ClientHeight() + bar->height(), win->Widget()->height());
    // The menu bar reads from the right in a right-to-left window.
    EXPECT_EQ(bar->layoutDirection(), Qt::RightToLeft);
}

// A bitmap of its own is decoded when the menu first shows it; it must then be the picture, in
// every size and state the menu asks for.
TEST_F(Structures, AMenuItemShowsItsOwnBitmap)
{
    // Index 2 is the item after the separator, the one with both a bitmap and a submenu. Its
    // bitmap must equal the second picture of the image list.
    QAction* item = BarOf(win)->actions().front()->menu()->actions()[2];
    const QImage globe = win->ImageList1->Picture(1).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(globe.isNull());
    const QIcon icon = item->icon();
    // actualSize() never gives more than it is asked for, so asking for 64 x 64 shows the
    // picture's natural size.
    EXPECT_EQ(icon.actualSize(QSize(64, 64)), globe.size());
    // QImage's comparison also fails when the pixel formats differ, so both sides are converted to
    // the same one.
    EXPECT_EQ(icon.pixmap(globe.size()).toImage().convertToFormat(QImage::Format_ARGB32), globe);
    EXPECT_FALSE(icon.pixmap(globe.size(), QIcon::Disabled).isNull());
    // the open menu draws it
    QMenu* menu = BarOf(win)->actions().front()->menu();
    // popup() returns at once, unlike exec(), so the wait after it is what gives the menu time to
    // paint.
    menu->popup(QPoint(0, 0));
    QTest::qWait(20);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(Structures, MenuItemsNestWithTheirCaptionsPicturesAndHandlers)
{
    QMenuBar* bar = BarOf(win);
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* file = bar->actions().front();
    EXPECT_EQ(Utf8(FromQString(file->text())), "ملف");
    ASSERT_NE(file->menu(), nullptr);
    const auto items = file->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(items[0]->icon().isNull()) << "picture 0 of the image list";
    EXPECT_EQ(items[0]->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_FALSE(items[2]->icon().isNull()) << "a bitmap of its own";
    ASSERT_NE(items[2]->menu(), nullptr);
    ASSERT_EQ(items[2]->menu()->actions().size(), 1);
    // The menus that open from the right-to-left bar read from the right, the nested one too:
    // their captions, submenu arrows and shortcuts are laid out from the right.
    EXPECT_EQ(file->menu()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(items[2]->menu()->layoutDirection(), Qt::RightToLeft);

    // Both items lead to N2Click, which overwrites clickedBy, so the sender is checked after each
    // trigger. The count of 2 then shows that neither ran the handler twice.
    items[2]->menu()->actions().front()->trigger();
    EXPECT_EQ(win->clickedBy, win->N5);
    items[0]->trigger();
    EXPECT_EQ(win->clickedBy, win->N2);
    EXPECT_EQ(win->clicks, 2);
    EXPECT_EQ(win->ImageList1->Count(), 2);
}

TEST_F(Structures, ARightClickOpensTheContextMenu)
{
    // Set before the event is sent, because sendEvent() below returns only after the menu has been
    // dealt with. The timer fires while the menu is open. A failed ASSERT leaves this lambda only,
    // not the test.
    QTimer::singleShot(50, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(Utf8(FromQString(menu->actions().front()->text())), "جديد");
        menu->actions().front()->trigger();
        // trigger() runs the action but does not close the popup.
        menu->close();
    });
    QWidget* client = win->ClientWidget();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(300, 250),
                        client->mapToGlobal(QPoint(300, 250)));
    QApplication::sendEvent(client, &e);
    EXPECT_EQ(win->clickedBy, win->N6);
}

TEST_F(Structures, TheFreeSurfaceGetsMousePressesInClientCoordinatesAndControlsKeepTheirs)
{
    QTest::mouseClick(win->ClientWidget(), Qt::LeftButton, {}, QPoint(150, 230));
    EXPECT_EQ(win->downX, 150);
    EXPECT_EQ(win->downY, 230);
    // Clears the first press, so that a -1 after the click on the button means the form's handler
    // did not run.
    win->downX = win->downY = -1;
    Click(win->Btn_Top);
    EXPECT_EQ(win->downX, -1) << "a press on a button is the button's";
}

TEST_F(Structures, AGroupBoxHoldsItsChildrenInItsClientWithItsDirectionAndFont)
{
    QWidget* edit = win->Edt_InGroup->Widget();
    EXPECT_EQ(edit->parentWidget(), win->Grp_Box->Widget());
    // Places are never mirrored, also in a right-to-left group.
    EXPECT_EQ(edit->geometry(), QRect(0, 0, 100, 24));
    EXPECT_EQ(win->Btn_InGroup->Widget()->geometry(), QRect(16, 40, 75, 25));
    EXPECT_TRUE(win->Edt_InGroup->UseRightToLeftAlignment());
    // The two heights differ on purpose: -16 comes from the group, while a button directly on the
    // window has -11.
    EXPECT_EQ(win->Btn_InGroup->Font().Height(), -16);
    EXPECT_EQ(win->Btn_Top->Font().Height(), -11);
}

TEST_F(Structures, AQuotedParenthesisEndsNoLine)
{
    // The caption is itself an unpaired parenthesis. The other control's Top of 160 shows that the
    // description was still read correctly around it.
    EXPECT_EQ(Utf8(win->Lbl_Sad->Caption()), ":(");
    ASSERT_NE(win->Btn_Glyph, nullptr);
    EXPECT_EQ(win->Btn_Glyph->Top(), 160);
}

TEST_F(Structures, AGlyphIsDrawnAtItsOwnSize)
{
    auto* button = static_cast<QPushButton*>(win->Btn_Glyph->Widget());
    EXPECT_TRUE(win->Btn_Glyph->HasGlyph());
    // Without a size of its own a Qt button uses the style's icon size and shrinks a larger
    // picture to it.
    EXPECT_EQ(button->iconSize(), QSize(40, 40));
}

TEST_F(Structures, ATimerHandlerThatFailsShowsOneErrorBoxAndTheTimerGoesOn)
{
    std::vector<SeenBox> boxes = AnswerBoxes([&] {
        // The first tick throws and the later ones only count. The wait ends at the fifth tick or
        // after 3 seconds; its result is dropped because the tick count is checked below.
        win->Tmr_Fail->SetEnabled(true);
        (void)QTest::qWaitFor([&] { return win->ticks >= 5; }, 3000);
    });
    ASSERT_EQ(boxes.size(), 1u);
    // The exception's text has no full stop; the box adds it.
    EXPECT_EQ(boxes[0].text, "the timer failed.");
    EXPECT_TRUE(boxes[0].error);
    EXPECT_GE(win->ticks, 5);
    win->Tmr_Fail->SetEnabled(false);
}

TEST_F(Structures, AWindowMadeAtRunTimeAppearsWithThePlatformDefaults)
{
    auto* bare = new TForm(Application);
    bare->SetCaption("hi"_t);
    EXPECT_FALSE(bare->Widget()->isVisible());
    bare->Show();
    EXPECT_TRUE(bare->Widget()->isVisible());
    EXPECT_EQ(bare->Width(), 320);
    EXPECT_EQ(bare->Height(), 240);
    EXPECT_EQ(bare->Color(), clWindow);
    EXPECT_NE(Application->MainForm(), bare);
    bare->SetPosition(poScreenCenter);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::center() rounds to whole pixels: a width of 320 starting at 0 has its centre at 159.
    // Hence the tolerance of 2.
    EXPECT_NEAR(bare->Widget()->frameGeometry().center().x(), screen.center().x(), 2);

    // A button made by a handler stands at 0,0 with its default size and no caption.
    auto* button = new TButton(win);
    // The constructor's argument does not place the button; SetParent() does, and it puts the
    // widget into the client area rather than straight into the window.
    button->SetParent(win);
    EXPECT_TRUE(button->Widget()->isVisible());
    EXPECT_EQ(button->Widget()->geometry(), QRect(0, 0, 75, 25));
    EXPECT_EQ(button->Widget()->parentWidget(), win->ClientWidget());
    EXPECT_TRUE(button->Caption().empty());
    // It reads in its window's direction, in its window's font.
    EXPECT_TRUE(button->UseRightToLeftAlignment());
    EXPECT_EQ(button->Widget()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(button->Widget()->font().pixelSize(), win->Btn_Top->Widget()->font().pixelSize());
}

// The multiple-document windows need a main window of their own.
class Documents : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The host has to be created first, as it must become the main window that takes doc in.
        // CreateForm stores the new window in the pointer it is given.
        Application->CreateForm(host);
        Application->CreateForm(doc);
        host->Show();
        QTest::qWait(20);
    }
    void TearDown() override
    {
        Application->DestroyForms();
        // Handles what the destroyed windows left in the event queue before the next test creates
        // its own.
        QCoreApplication::processEvents();
    }
    TFrm_Host* host = nullptr;
    TFrm_Doc* doc = nullptr;
};

TEST_F(Documents, AChildWindowLivesInsideTheMainWindowsClientAndFreesItselfOnClose)
{
    ASSERT_EQ(host->MDIChildCount(), 1);
    EXPECT_EQ(host->MDIChildren(0), doc);
    auto* area = host->Widget()->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isAncestorOf(doc->Widget()));
    // Only the host was shown by the fixture; the child is visible without a Show() of its own.
    EXPECT_TRUE(doc->Widget()->isVisible());
    EXPECT_EQ(area->background().color(), QColor(64, 128, 128));
    // the child keeps the desktop's colour of its own, not the main window's
    EXPECT_EQ(doc->Widget()->grab().toImage().pixelColor(150, 100),
              QApplication::palette().color(QPalette::Window));

    TFrm_Doc* second = nullptr;
    Application->CreateForm(second);
    EXPECT_EQ(host->MDIChildCount(), 2);
    EXPECT_EQ(host->MDIChildren(0), second) << "the newest stands in front";

    // The click runs Btn_CloseClick, then Close(), then FormClose, which answers caFree. The
    // window may go a little later, hence the wait, and second must not be used from here on.
    Click(second->Btn_Close);
    (void)QTest::qWaitFor([&] { return host->MDIChildCount() == 1; }, 1000);
    EXPECT_EQ(host->MDIChildCount(), 1);
    EXPECT_EQ(host->MDIChildren(0), doc);
    EXPECT_EQ(Application->MainForm(), host);
}

TEST_F(Structures, AVeryLongErrorTextKeepsItsSentenceAndLosesTheMiddleOfWhatItQuotes)
{
    Text value;
    // Each round adds four letters and a space, one byte each in code page 1256, so 20000 rounds
    // give 100000 bytes. The value ends in a space, which is why the expected endings have one
    // before the quote and the exclamation mark.
    while (value.size() < 100000)
        value += Cp1256FromUtf8("سلام ");
    const Text sentence = Cp1256FromUtf8(" is not a valid integer value.");
    const struct {
        Text message;
        std::string begins, ends;
    } cases[] = {
        {"'" + value + "'" + sentence, "'سلام سلام", "سلام ' is not a valid integer value."},
        {value + "!", "سلام سلام", "سلام !"},
    };
    for (const auto& c : cases) {
        QString shown, details;
        AnswerModals({[&](QWidget* modal) {
                         auto* box = qobject_cast<QMessageBox*>(modal);
                         ASSERT_NE(box, nullptr);
                         // Copied out before the click on Ok ends the box.
                         shown = box->text(), details = box->detailedText();
                         box->button(QMessageBox::Ok)->click();
                     }},
                     [&] { ShowErrorBox(c.message); });
        // Drops the left-to-right mark and the zero-width space, which are invisible but would
        // break the comparisons below.
        shown.remove(QChar(0x200E)).remove(QChar(0x200B));
        details.remove('\n');
        EXPECT_TRUE(shown.startsWith(QString::fromStdString(c.begins)))
            << shown.left(40).toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromStdString(c.ends)))
            << shown.right(40).toStdString();
        // U+2026 is the ellipsis; exactly one stands where the middle was cut out.
        EXPECT_EQ(shown.count(QChar(0x2026)), 1);
        EXPECT_LT(shown.size(), 1100);
        EXPECT_EQ(FromQString(details), c.message);
    }
}

TEST_F(Structures, AVeryLongErrorTextShowsItsBeginningAndKeepsTheWholeTextInItsDetails)
{
    Text message;
    // A digit at every seventh place, starting with the first, and no space anywhere, so the text
    // offers no word boundary to cut or wrap at.
    for (int i = 0; i < 5000; ++i)
        message += i % 7 ? Cp1256FromUtf8("س") : Text("7");
    int seen = AnswerModals({[&](QWidget* modal) {
                                auto* box = qobject_cast<QMessageBox*>(modal);
                                ASSERT_NE(box, nullptr);
                                QString details = box->detailedText();
                                details.remove('\n');
                                EXPECT_EQ(FromQString(details), message);
                                EXPECT_LT(box->text().size(), 1100);
                                box->button(QMessageBox::Ok)->click();
                            }},
                            [&] { ShowErrorBox(message); });
    // The checks above run only if a box appears, so the count proves that they ran, and once.
    EXPECT_EQ(seen, 1);
}
