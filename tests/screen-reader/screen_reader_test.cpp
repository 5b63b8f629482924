// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <functional>

#include "reader.h"
#include "shell/testing/lesson_test.h"
#include "ui/core/announce.h"
#include "ui/core/dispatch.h"

// The window is active, so that the focus is where a learner would have it.
class ScreenReader : public LessonTest<TFrm_Reader> {
  protected:
    void SetUp() override
    {
        LessonTest<TFrm_Reader>::SetUp();
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
};

namespace {
std::vector<std::string> Announced(TForm* form)
{
    std::vector<std::string> out;
    for (const Text& t : AnnouncementsIn(form->Widget()))
        out.push_back(Utf8(t));
    return out;
}

std::string NameOf(QWidget* w, QAccessible::Text which = QAccessible::Name)
{
    return QAccessible::queryAccessibleInterface(w)->text(which).toStdString();
}
} // namespace

TEST_F(ScreenReader, AHandlerIsHeardOncePerControlItChangedWithTheWholeNewText)
{
    form->Btn_Go->SetFocus();
    QTest::keyClick(form->Btn_Go->Widget(), Qt::Key_Space);
    // All that the handler changed is one notification: a screen reader reads a notification's
    // text when it comes to it, and would read a second one shown at once for both.
    using L = std::vector<std::string>;
    EXPECT_EQ(Announced(form), (L{"3\ndone\na\nb\nc\n(3)"}));

    // The announcement is a notification that carries the text, shown anew each time.
    QWidget* announcer = form->Widget()->findChild<QWidget*>("announcement");
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(announcer);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "3\ndone\na\nb\nc\n(3)");
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
}

TEST_F(ScreenReader, TheFocusedControlAndChangesOutsideHandlersAreNotAnnounced)
{
    form->Edt_City->SetText("outside");
    Dispatch([&] {
        form->Edt_City->SetFocus();
        form->Edt_City->SetText("typed");
        // An inner dispatch (a handler that runs another) waits for the outermost to end.
        Dispatch([&] { form->Lbl_Result->SetCaption(T("الناتج 8")); });
        EXPECT_TRUE(Announced(form).empty());
    });
    EXPECT_EQ(Announced(form), std::vector<std::string>{"الناتج 8"});
}

// Nothing is heard that says nothing or that the screen reader already says: an emptied box, the
// focused scroll bar's position shown beside it, while the bar has the focus a text left as it
// was. The focused button's new caption is heard, another button's is not.
TEST_F(ScreenReader, OnlyNewWordsAreHeard)
{
    struct Case {
        const char* what;
        std::function<void()> handler;
        std::vector<std::string> heard;
    } cases[] = {
        {"an emptied box", [&] { form->Edt_City->SetText(""); }, {}},
        {"a blank label", [&] { form->Lbl_Result->SetCaption(" "); }, {}},
        {"the focused position",
         [&] {
             form->Srl_Level->SetFocus();
             form->Srl_Level->SetPosition(7);
             form->Lbl_Level->SetCaption("7");
             form->Lbl_Result->SetCaption(form->Lbl_Result->Caption()); // as it was
         },
         {}},
        {"the focused button's caption",
         [&] {
             form->Btn_Go->SetFocus();
             form->Btn_Go->SetCaption(T("توقف"));
             form->Btn_Taken->SetCaption("other");
         },
         {"توقف"}},
        {"an empty box beside a result",
         [&] {
             form->Btn_Go->SetFocus();
             form->Edt_City->SetText("");
             form->Lbl_Result->SetCaption("8");
         },
         {"8"}},
    };
    for (const Case& c : cases) {
        const std::size_t before = Announced(form).size();
        Dispatch(c.handler);
        const std::vector<std::string> all = Announced(form);
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()), c.heard)
            << c.what;
    }
}

TEST_F(ScreenReader, AListLongerThanAScreenfulIsHeardByItsFirstLinesAndItsCount)
{
    Dispatch([&] {
        for (int i = 0; i < 100; ++i)
            form->Lst_Out->Items().Add("x");
        form->Lst_Out->Items().Delete(0);
    });
    const std::string spoken = Announced(form).back();
    EXPECT_EQ(spoken.substr(spoken.size() - 10), "x\n...\n(99)");
}

TEST_F(ScreenReader, EnterPressesTheFocusedButtonUnlessItsHandlerTakesTheKey)
{
    form->Btn_Go->SetFocus();
    QTest::keyClick(form->Btn_Go->Widget(), Qt::Key_Return);
    EXPECT_EQ(form->Lbl_Result->Caption(), "done");
    EXPECT_TRUE(form->Btn_Go->Focused());

    form->Btn_Taken->SetFocus();
    QTest::keyClick(form->Btn_Taken->Widget(), Qt::Key_Return);
    QTest::keyClick(form->Btn_Taken->Widget(), Qt::Key_Enter);
    EXPECT_EQ(form->takenClicks, 0);
    QTest::keyClick(form->Btn_Taken->Widget(), Qt::Key_Space);
    EXPECT_EQ(form->takenClicks, 1);

    // Enter in an edit box stays the box's own.
    form->Edt_Name->SetFocus();
    QTest::keyClick(form->Edt_Name->Widget(), Qt::Key_Return);
    EXPECT_EQ(form->takenClicks, 1);
}

TEST_F(ScreenReader, BoxesAreNamedByTheLabelThatDescribesThem)
{
    struct Case {
        TControl* box;
        std::string name;
    } cases[] = {
        {form->Edt_Name, "الاسم"},      // the label just above
        {form->Edt_City, "المدينة"},    // beside it, where its reading starts
        {form->Edt_Code, "الرمز"},      // beside it, on the other side
        {form->Lst_Out, "القائمة"},     // far away, by FocusControl
        {form->Edt_Plain, "Edt_Plain"}, // no label describes it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameOf(c.box->Widget()), c.name) << Utf8(c.box->Name());
        EXPECT_EQ(NameOf(c.box->Widget(), QAccessible::Description), Utf8(c.box->Name()));
    }
    EXPECT_EQ(form->Lbl_Wrong->NamedControl(), nullptr);

    // A new caption renames the box.
    form->Lbl_City->SetCaption(T("البلد"));
    EXPECT_EQ(NameOf(form->Edt_City->Widget()), "البلد");
}

// A screen reader reads a box by its runs of text attributes: the whole text is one run, so that
// nothing of it (a one-character "0") is lost; the text is what the box holds (a control character
// as itself, not as the space drawn for it), and it can be edited through the reader.
TEST_F(ScreenReader, AnEditBoxReadsAsOneRunOfItsWholeText)
{
    struct Case {
        const char* text;
        int length;
    } cases[] = {{"0", 1}, {"", 0}, {"\x05", 1}, {"سعدون 12", 8}};
    for (const Case& c : cases) {
        form->Edt_Plain->SetText(T(c.text));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->Edt_Plain->Widget());
        ASSERT_NE(a, nullptr);
        QAccessibleTextInterface* text = a->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.text);
        for (int offset : {0, c.length / 2, c.length}) {
            int start = -2, end = -2;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << c.text << " at " << offset;
            EXPECT_EQ(end, c.length) << c.text << " at " << offset;
        }
        int start = 0, end = 0;
        text->attributes(c.length + 1, &start, &end);
        EXPECT_EQ(start, -1) << "past the end of " << c.text;
        EXPECT_EQ(a->text(QAccessible::Value).toStdString(), c.text);
        EXPECT_TRUE(a->state().editable);
        EXPECT_EQ(a->role(), QAccessible::EditableText);
    }
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->Edt_Plain->Widget());
    a->editableTextInterface()->insertText(0, "ab");
    a->editableTextInterface()->replaceText(1, 2, "x");
    EXPECT_EQ(Utf8(form->Edt_Plain->Text()), "axسعدون 12");
    // A character has its place inside the box.
    const QRect box(form->Edt_Plain->Widget()->mapToGlobal(QPoint(0, 0)),
                    form->Edt_Plain->Widget()->size());
    EXPECT_TRUE(box.contains(a->textInterface()->characterRect(0))) << "the first character";
    EXPECT_FALSE(a->textInterface()->characterRect(99).isValid());
}
