// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "main.h"
#include "shell/testing/lesson_test.h"
#include "ui/system/clipboard.h"
#include "ui/system/screen.h"

// The window is active, as a started program's is, so that its boxes take the focus.
class ClipboardLists : public LessonTest<TForm1> {
  protected:
    // The base goes first because form is used right after it. A failed wait is fatal, and a fatal
    // failure in SetUp keeps the test body from running without the focus it relies on.
    void SetUp() override
    {
        LessonTest::SetUp();
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
};

namespace {
QLineEdit* LineOf(TEdit* edit)
{
    // The cast is unchecked: it holds only as long as the widget behind a TEdit is a QLineEdit.
    return static_cast<QLineEdit*>(edit->Widget());
}

// The top-left corner of each item of the list view as it is shown now.
std::vector<QPoint> Corners(TListView* view)
{
    auto* list = static_cast<QListWidget*>(view->Widget());
    // Qt may put off laying out a list until it is next painted, so the layout is forced here;
    // without it the corners could still be those of the style before.
    list->doItemsLayout();
    std::vector<QPoint> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->visualItemRect(list->item(i)).topLeft());
    return out;
}
} // namespace

TEST_F(ClipboardLists, CopyAndPasteThroughTheClipboard)
{
    // At start the first box has the focus with its whole text selected.
    EXPECT_EQ(form->ActiveControl(), form->Edit1);
    EXPECT_EQ(LineOf(form->Edit1)->selectedText(), "Edit1");
    Clipboard()->SetAsText("old");
    Click(form->Button1);
    EXPECT_EQ(Clipboard()->AsText(), "Edit1") << "the selection outlives the focus";
    EXPECT_EQ(TextOf(form->Edit1), "Edit1");

    // Paste goes in at the caret, in place of what is selected; twice goes in twice.
    LineOf(form->Edit2)->setSelection(1, 3); // "dit"
    Click(form->Button3);
    // "Edit1" takes the place of "dit" in "Edit2": "E" + "Edit1" + "2". The caret is then before
    // the "2", where the second paste goes in.
    EXPECT_EQ(TextOf(form->Edit2), "EEdit12");
    Click(form->Button3);
    EXPECT_EQ(TextOf(form->Edit2), "EEdit1Edit12");
}

TEST_F(ClipboardLists, CutTakesTheSelectionAndEmptiesTheBox)
{
    // A part, nothing and the whole of "Edit1". Only the selected part reaches the clipboard, yet
    // the box ends empty in all three cases, so after {1, 3} the "E" and the "1" are gone from
    // both.
    const struct {
        int start, length;
        const char* clipboard;
    } cases[] = {{1, 3, "dit"}, {0, 0, "kept"}, {0, 5, "Edit1"}};
    for (const auto& c : cases) {
        // Clipboard and box are filled again for each case, as the cut before changed them. "kept"
        // is the marker: finding it after the {0, 0} case shows that a cut without a selection
        // writes nothing, not even an empty text.
        Clipboard()->SetAsText("kept");
        form->Edit1->SetText("Edit1");
        // The focus comes before the selection, because a box can have its whole text selected
        // when it gets the focus, as Edit1 has at start. The calls below must have the last word.
        form->Edit1->SetFocus();
        if (c.length == 0)
            LineOf(form->Edit1)->deselect(); // the caret alone, as a click leaves it
        else
            LineOf(form->Edit1)->setSelection(c.start, c.length);
        Click(form->Button2);
        EXPECT_EQ(Clipboard()->AsText(), c.clipboard) << c.start << "," << c.length;
        EXPECT_EQ(TextOf(form->Edit1), "");
    }
    // Copy with nothing selected leaves the clipboard alone too.
    Clipboard()->SetAsText("kept");
    form->Edit1->SetText("Edit1");
    Click(form->Button1);
    EXPECT_EQ(Clipboard()->AsText(), "kept");
}

TEST_F(ClipboardLists, PasteOfAnEmptyClipboardChangesNothing)
{
    Clipboard()->Clear();
    // The whole text is selected so that a wrong paste would show: replacing the selection with an
    // empty text would leave the box empty instead of "Edit2".
    LineOf(form->Edit2)->setSelection(0, 5);
    Click(form->Button3);
    EXPECT_EQ(TextOf(form->Edit2), "Edit2");
    // Text the code page lacks arrives as "?", as typed text does.
    Clipboard()->SetAsText("a");
    // Set through Qt and not through SetAsText, so the character outside the code page is really
    // on the clipboard and is met on the way into the box. Had the "a" stayed there, the result
    // would begin with it.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("b\u4e2d"));
    // Moving the caret also drops the selection made above. With it still in place the paste would
    // replace "Edit2" and leave just "b?".
    LineOf(form->Edit2)->setCursorPosition(0);
    Click(form->Button3);
    EXPECT_EQ(TextOf(form->Edit2), "b?Edit2");
}

TEST_F(ClipboardLists, ListViewStylesRearrangeTheItems)
{
    auto* list = static_cast<QListWidget*>(form->ListView1->Widget());
    // Fatal, because the loop below reads at[1] and item(1) without checking that they exist.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(form->ListView1->ViewStyle(), vsIcon);
    // The steps leave the starting style and come back to it, then choose vsIcon a second time,
    // which must change nothing.
    const struct {
        TButton* button;
        TViewStyle style;
        bool sideBySide; // the second item to the right of the first, else below it
    } steps[] = {{form->Button5, vsSmallIcon, true},
                 {form->Button6, vsList, false},
                 {form->Button4, vsIcon, true},
                 {form->Button4, vsIcon, true}};
    for (const auto& s : steps) {
        Click(s.button);
        EXPECT_EQ(form->ListView1->ViewStyle(), s.style);
        const auto at = Corners(form->ListView1);
        EXPECT_LT(at[0].y(), 12) << "along the top edge";
        if (s.sideBySide) {
            EXPECT_EQ(at[0].y(), at[1].y()) << s.style;
            EXPECT_GT(at[1].x(), at[0].x()) << s.style;
        } else {
            EXPECT_EQ(at[0].x(), at[1].x()) << s.style;
            EXPECT_GT(at[1].y(), at[0].y()) << s.style;
        }
        // vsSmallIcon and vsList share ListMode, so the view mode cannot tell them apart; the
        // corners above do that, side by side for the one and stacked for the other.
        EXPECT_EQ(list->viewMode(), s.style == vsIcon ? QListView::IconMode : QListView::ListMode);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(list->item(i)->icon().isNull()) << "item " << i << " keeps its picture";
            EXPECT_EQ(list->item(i)->text(), i == 0 ? "no1" : "no2");
        }
        // Checked after each step, so the pictures stay 16 by 16 in vsIcon too.
        EXPECT_EQ(list->iconSize(), QSize(16, 16));
    }
    EXPECT_EQ(form->ListView1->Items()[0]->ImageIndex(), 0);
    EXPECT_EQ(form->ListView1->Items()[1]->ImageIndex(), 1);
    EXPECT_EQ(form->ListView1->ColumnCount(), 2);
}

TEST_F(ClipboardLists, ComboWithPicturesAndTheMenu)
{
    auto* combo = static_cast<QComboBox*>(form->ComboBoxEx1->Widget());
    ASSERT_EQ(combo->count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(combo->itemText(i), "????");
        EXPECT_FALSE(combo->itemIcon(i).isNull());
        EXPECT_EQ(form->ComboBoxEx1->ImageIndex(i), i);
    }
    // Having items does not select one: the index is -1 and the edit field is empty until a choice
    // is made.
    EXPECT_EQ(form->ComboBoxEx1->ItemIndex(), -1);
    EXPECT_EQ(combo->currentText(), "");
    EXPECT_TRUE(combo->isEditable());

    // "File" holds "new" and "close" with their pictures; choosing them does nothing.
    auto* bar = form->Widget()->findChild<QMenuBar*>();
    // The checks on pointers and sizes are fatal, since each following line dereferences or
    // indexes what they have just confirmed.
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "File");
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 2);
    EXPECT_EQ(file->actions()[0]->text(), "new");
    EXPECT_EQ(file->actions()[1]->text(), "close");
    for (QAction* a : file->actions())
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    EXPECT_TRUE(AnswerBoxes([&] {
                    form->new1->Click();
                    form->close1->Click();
                }).empty());
    EXPECT_TRUE(form->Widget()->isVisible()) << "close does not close the window";
}

TEST_F(ClipboardLists, NoCursorResourceLeavesTheArrow)
{
    EXPECT_EQ(Screen->Cursors(5), nullptr);
    // The form keeps the number 5 although the screen has no cursor under it; only the shape shown
    // falls back to the arrow.
    EXPECT_EQ(form->Cursor(), 5);
    EXPECT_EQ(form->ClientWidget()->cursor().shape(), Qt::ArrowCursor);
    // A program that carries the resource gets its picture under the number it enters it at.
    static const char xpm[] = "/* XPM */\nstatic char* c[] = {\"2 2 1 1\", \"a c #000000\", "
                              "\"aa\", \"aa\"};\n";
    // The size leaves out the string's closing null, which is no part of the picture. The array is
    // static, so its bytes stay valid after this test ends.
    AddCursorResource("Cur002",
                      {reinterpret_cast<const unsigned char*>(xpm), sizeof xpm - 1, "xpm"}, 0, 0);
    // Entered as "Cur002" and found as "cur002" and "CUR002": case does not matter in the name. A
    // name that was not entered gives null.
    ASSERT_NE(LoadCursor(HInstance, "cur002"), nullptr);
    EXPECT_EQ(LoadCursor(HInstance, "cur001"), nullptr);
    // The cursor is entered under 6 before the form asks for 6; the other way round there would be
    // no picture to find at that moment.
    Screen->SetCursors(6, LoadCursor(HInstance, "CUR002"));
    form->SetCursor(6);
    EXPECT_EQ(form->ClientWidget()->cursor().shape(), Qt::BitmapCursor);
    Screen->SetCursors(6, nullptr);
    EXPECT_EQ(Screen->Cursors(6), nullptr) << "the null cursor removes the entry";
    // The form already has the number 6, but it is set again so that the number is looked up anew,
    // now without an entry.
    form->SetCursor(6);
    EXPECT_EQ(form->ClientWidget()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ClipboardLists, PlacesLeftToRightAndWhatScreenReadersHear)
{
    // Each row gives left, top, width and height, and last whether the control runs right to left.
    // Button1, for example, spans 160 to 235 and so ends before Button2 at 256.
    ExpectPlaces({{form->Edit1, 240, 64, 121, 21, false},
                  {form->Edit2, 240, 96, 121, 21, false},
                  {form->Button1, 160, 136, 75, 25, false},
                  {form->Button2, 256, 136, 75, 25, false},
                  {form->Button3, 352, 136, 75, 25, false},
                  {form->ComboBoxEx1, 280, 232, 145, 22, false},
                  {form->ListView1, 504, 32, 145, 121, false},
                  {form->Button4, 520, 168, 75, 25, false},
                  {form->Button5, 520, 200, 75, 25, false},
                  {form->Button6, 520, 232, 75, 25, false}});
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(form->ListView1->Widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::List);
    EXPECT_EQ(view->text(QAccessible::Description), "ListView1");
    ASSERT_EQ(view->childCount(), 2);
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), "no1");
    // The program's own selection must reach the screen reader as well: index 1 is the second
    // child, as the children follow the order of the items.
    form->ListView1->SetItemIndex(1);
    EXPECT_TRUE(view->child(1)->state().selected);
    QAccessibleInterface* combo =
        QAccessible::queryAccessibleInterface(form->ComboBoxEx1->Widget());
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Description), "ComboBoxEx1");
}
