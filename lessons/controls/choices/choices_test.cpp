// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "main.h"
#include "shell/testing/lesson_test.h"

using Choices = LessonTest<TFrm_Main>;

namespace {
std::vector<std::string> ItemsOf(TComboBox* combo)
{
    std::vector<std::string> out;
    for (Integer i = 0; i < combo->Items().Count(); ++i)
        out.push_back(Utf8(combo->Items()[i]));
    return out;
}

QRadioButton* ItemButton(TRadioGroup* group, int index)
{
    return group->Widget()->findChildren<QRadioButton*>().at(index);
}

// Chooses an item of the combo box as a user does, with the arrow keys.
void ChooseItem(TComboBox* combo, int index)
{
    auto* box = static_cast<QComboBox*>(combo->Widget());
    box->setFocus();
    for (int i = 0; i < 10 && box->currentIndex() != index; ++i)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}
} // namespace

TEST_F(Choices, QuizIsRightOnlyForTheFirstThree)
{
    struct Case {
        bool oop, rad, faster, ms;
        const char* answer;
    };
    const Case cases[] = {
        {false, false, false, false, "اجابة خاطئه"}, {true, true, true, false, "اجابة صحيحه"},
        {true, true, true, true, "اجابة خاطئه"},     {true, true, false, false, "اجابة خاطئه"},
        {false, true, true, false, "اجابة خاطئه"},   {true, false, true, false, "اجابة خاطئه"},
        {false, false, false, true, "اجابة خاطئه"},
    };
    TCheckBox* boxes[] = {form->ChB_OOP, form->ChB_Rad, form->ChB_Faster, form->ChB_MS};
    for (const Case& c : cases) {
        const bool want[] = {c.oop, c.rad, c.faster, c.ms};
        for (int i = 0; i < 4; ++i)
            if (boxes[i]->Checked() != want[i])
                Click(boxes[i]); // each click of a two-state box flips it
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(boxes[i]->Checked(), want[i]);
        Click(form->Btn_Adv);
        EXPECT_EQ(TextOf(form->Edt_Adv), c.answer) << c.oop << c.rad << c.faster << c.ms;
    }
}

TEST_F(Choices, MaritalStatusStartsUnchosenAndRemarksOnEachState)
{
    EXPECT_EQ(form->RG_MS->ItemIndex(), -1);
    Click(form->Btn_MS);
    EXPECT_EQ(TextOf(form->Edt_MS), "حدد الموقف");
    const char* remarks[] = {"عازب يا رحمتاه", "متزوج الله يعينه", "مطلق الله يستره"};
    for (int i : {1, 0, 2, 2}) {
        QTest::mouseClick(ItemButton(form->RG_MS, i), Qt::LeftButton);
        EXPECT_EQ(form->RG_MS->ItemIndex(), i);
        Click(form->Btn_MS);
        EXPECT_EQ(TextOf(form->Edt_MS), remarks[i]);
    }
}

// How many of the group's items show as checked, on the screen and to a screen reader.
int CheckedItems(TRadioGroup* group)
{
    int shown = 0, heard = 0;
    for (int i = 0; i < 3; ++i) {
        QRadioButton* b = ItemButton(group, i);
        shown += b->isChecked();
        heard += QAccessible::queryAccessibleInterface(b)->state().checked;
    }
    EXPECT_EQ(shown, heard);
    return shown;
}

TEST_F(Choices, RadioGroupChecksOneItemWhicheverWayItIsChosen)
{
    const char* remarks[] = {"عازب يا رحمتاه", "متزوج الله يعينه", "مطلق الله يستره"};
    for (int i : {0, 1, 0, 2}) {
        QTest::mouseClick(ItemButton(form->RG_MS, i), Qt::LeftButton);
        EXPECT_EQ(CheckedItems(form->RG_MS), 1) << "after a click on item " << i;
        Click(form->Btn_MS);
        EXPECT_EQ(TextOf(form->Edt_MS), remarks[i]);
    }
    // The arrows act on the item that has the focus of the active window.
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    // A click on the chosen item keeps it; from there the arrows move the choice within the
    // group, one item at a time, and stop at its ends.
    QTest::mouseClick(ItemButton(form->RG_MS, 2), Qt::LeftButton);
    EXPECT_EQ(CheckedItems(form->RG_MS), 1);
    const struct {
        Qt::Key key;
        int chosen;
    } keys[] = {{Qt::Key_Up, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}};
    for (const auto& k : keys) {
        QTest::keyClick(form->Widget()->focusWidget(), k.key);
        EXPECT_EQ(CheckedItems(form->RG_MS), 1);
        EXPECT_EQ(form->RG_MS->ItemIndex(), k.chosen);
        EXPECT_EQ(form->Widget()->focusWidget(), ItemButton(form->RG_MS, k.chosen));
    }
}

// The group's place in the tab order is after the quiz's boxes and before ChB_CS; Tab enters it
// on its chosen item, or on its first while none is chosen, and leaves it at the next Tab.
TEST_F(Choices, TabEntersTheRadioGroupOnItsChosenItem)
{
    const auto tab = [this](Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(form->Widget()->focusWidget(), Qt::Key_Tab, mods);
        return form->Widget()->focusWidget();
    };
    form->ChB_MS->SetFocus();
    EXPECT_EQ(tab(), ItemButton(form->RG_MS, 0));
    EXPECT_EQ(tab(), form->ChB_CS->Widget());

    form->RG_MS->SetItemIndex(2);
    EXPECT_EQ(tab(Qt::ShiftModifier), ItemButton(form->RG_MS, 2));
    EXPECT_EQ(tab(Qt::ShiftModifier), form->ChB_MS->Widget());
    EXPECT_EQ(tab(), ItemButton(form->RG_MS, 2));
}

TEST_F(Choices, RadioGroupItemsFillTheBoxRightToLeft)
{
    QWidget* box = form->RG_MS->Widget();
    int lastTop = 0;
    for (int i = 0; i < 3; ++i) {
        QRadioButton* b = ItemButton(form->RG_MS, i);
        EXPECT_EQ(b->layoutDirection(), Qt::RightToLeft);
        EXPECT_GT(b->geometry().top(), lastTop) << "item " << i << " below the one before";
        EXPECT_LE(b->geometry().bottom(), box->height());
        EXPECT_EQ(b->geometry().right(), box->width() - 6) << "the circles stand at the right";
        lastTop = b->geometry().top();
    }
    form->RG_MS->SetItemIndex(1);
    form->RG_MS->SetItemIndex(-1);
    EXPECT_EQ(form->RG_MS->ItemIndex(), -1) << "the program can choose none again";
}

// The frame of a group box runs through the middle of its caption, above the first child
// (ChB_OOP at 8,16; the group's first item), never through it.
TEST_F(Choices, GroupFramesRunAboveTheirFirstChild)
{
    const struct {
        TControl* box;
        int firstChildTop;
    } boxes[] = {{form->GpB_Adv, form->ChB_OOP->Top()},
                 {form->RG_MS, ItemButton(form->RG_MS, 0)->geometry().top()}};
    for (const auto& b : boxes) {
        const QImage image = b.box->Widget()->grab().toImage();
        // Left of every child, the first row that is not the window's ground is the frame's.
        const QColor ground = image.pixelColor(4, 0);
        int line = 0;
        while (line < image.height() && image.pixelColor(4, line) == ground)
            ++line;
        EXPECT_LT(line, b.firstChildTop) << Utf8(b.box->Name());
        EXPECT_GT(line, 0) << Utf8(b.box->Name());
    }
}

TEST_F(Choices, ThreeStateBoxCyclesThroughGrayed)
{
    const char* texts[] = {"التخصص غير معروف", "التخصص غير مؤكد", "التخصص علوم حاسوب",
                           "التخصص غير معروف", "التخصص غير مؤكد"};
    const TCheckBoxState states[] = {cbUnchecked, cbGrayed, cbChecked, cbUnchecked, cbGrayed};
    for (int clicks = 0; clicks < 5; ++clicks) {
        if (clicks == 4) { // the Space key steps as a click does
            form->ChB_CS->SetFocus();
            QTest::keyClick(form->ChB_CS->Widget(), Qt::Key_Space);
        } else if (clicks > 0) {
            Click(form->ChB_CS);
        }
        EXPECT_EQ(form->ChB_CS->State(), states[clicks]) << clicks << " clicks";
        Click(form->Btn_CS);
        EXPECT_EQ(TextOf(form->Edt_CS), texts[clicks]) << clicks << " clicks";
    }
}

TEST_F(Choices, TheLonelyRadioButtonStaysCheckedOnceClicked)
{
    Click(form->Btn_IS);
    EXPECT_EQ(TextOf(form->Edt_IS), "التخصص غير معروف");
    for (int i = 0; i < 3; ++i) {
        Click(form->Rb_IS);
        Click(form->Btn_IS);
        EXPECT_EQ(TextOf(form->Edt_IS), "التخصص نظم معلومات");
    }
}

TEST_F(Choices, ComboKeepsItsItemsSortedAndAddsTheWholeText)
{
    EXPECT_EQ(ItemsOf(form->CbB), (std::vector<std::string>{"الاول", "الثالث", "الثاني"}));
    EXPECT_EQ(form->CbB->ItemIndex(), -1);
    EXPECT_EQ(Utf8(form->CbB->Text()), "");

    form->Edt_Add->SetText(T("الثانية"));
    Click(form->Btn_Add);
    form->Edt_Add->SetText(T(" b a "));
    Click(form->Btn_Add);
    form->Edt_Add->SetText(T("A"));
    Click(form->Btn_Add);
    form->Edt_Add->Clear();
    Click(form->Btn_Add);
    EXPECT_EQ(ItemsOf(form->CbB),
              (std::vector<std::string>{"", " b a ", "A", "الاول", "الثالث", "الثاني", "الثانية"}));
    EXPECT_EQ(form->CbB->ItemIndex(), -1) << "adding selects nothing";
    EXPECT_EQ(TextOf(form->Edt_Add), "") << "the box keeps its text";
}

TEST_F(Choices, SelectAndDeleteActOnTheSelectedItemOnly)
{
    Click(form->Btn_Sel);
    EXPECT_EQ(TextOf(form->Edt_Sel), "") << "nothing selected empties the box";
    Click(form->Btn_Del);
    EXPECT_EQ(form->CbB->Items().Count(), 3);

    ChooseItem(form->CbB, 1);
    EXPECT_EQ(form->CbB->ItemIndex(), 1);
    Click(form->Btn_Sel);
    EXPECT_EQ(TextOf(form->Edt_Sel), "الثالث");

    // A selection survives an added item, which takes its sorted place before it.
    form->Edt_Add->SetText(T("ا"));
    Click(form->Btn_Add);
    EXPECT_EQ(form->CbB->ItemIndex(), 2);
    Click(form->Btn_Del);
    EXPECT_EQ(ItemsOf(form->CbB), (std::vector<std::string>{"ا", "الاول", "الثاني"}));
    EXPECT_EQ(form->CbB->ItemIndex(), -1) << "deleting selects no other item";
    Click(form->Btn_Sel);
    EXPECT_EQ(TextOf(form->Edt_Sel), "");

    // Typed text that is no item selects none; the exact text of an item selects it.
    form->Edt_Add->SetText(T("abc"));
    Click(form->Btn_Add);
    auto* edit = static_cast<QComboBox*>(form->CbB->Widget())->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(form->CbB->ItemIndex(), -1);
    edit->selectAll();
    QTest::keyClicks(edit, "abcd");
    EXPECT_EQ(form->CbB->ItemIndex(), -1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form->CbB->ItemIndex(), 0);
    EXPECT_EQ(Utf8(form->CbB->Text()), "abc");
}

// The combo box's edit field is one line: of a pasted text it keeps what comes before the first
// line break, and selects the item that text names. An item the program added with a line break
// keeps it when chosen from the list.
TEST_F(Choices, NoPastedLineBreakEntersTheComboBoxsField)
{
    for (const char* item : {"abc", "x\ny"}) {
        form->Edt_Add->SetText(T(item));
        Click(form->Btn_Add);
    }
    auto* edit = static_cast<QComboBox*>(form->CbB->Widget())->lineEdit();
    for (const char* pasted : {"abc\n", "abc\r\nz", "abc\rz\n"}) {
        edit->setFocus();
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Utf8(form->CbB->Text()), "abc") << pasted;
        EXPECT_EQ(form->CbB->ItemIndex(), 0) << pasted;
    }
    ChooseItem(form->CbB, 1);
    EXPECT_EQ(Utf8(form->CbB->Text()), "x\ny");
    form->CbB->SetText(T("p\nq"));
    EXPECT_EQ(Utf8(form->CbB->Text()), "p\nq") << "the program's own text stands";
}

TEST_F(Choices, EveryControlAtItsPlaceAndRightToLeft)
{
    ExpectPlaces({
        {form->CbB, 8, 512, 153, 21, true},       {form->GpB_Adv, 16, 32, 185, 105, true},
        {form->ChB_OOP, 8, 16, 145, 17, true},    {form->ChB_Rad, 8, 32, 153, 17, true},
        {form->ChB_Faster, 8, 48, 169, 17, true}, {form->ChB_MS, 8, 64, 169, 17, true},
        {form->RG_MS, 16, 152, 185, 105, true},   {form->ChB_CS, 32, 360, 97, 17, true},
        {form->Rb_IS, 32, 288, 113, 17, true},    {form->Btn_Adv, 232, 80, 81, 25, true},
        {form->Btn_MS, 232, 192, 81, 25, true},   {form->Btn_IS, 160, 304, 75, 25, true},
        {form->Btn_CS, 160, 376, 75, 25, true},   {form->Edt_Add, 24, 480, 137, 21, true},
        {form->Btn_Add, 176, 480, 75, 25, true},  {form->Btn_Del, 176, 512, 75, 25, true},
        {form->Edt_Adv, 208, 40, 121, 21, true},  {form->Edt_MS, 208, 160, 121, 21, true},
        {form->Edt_IS, 32, 312, 121, 21, true},   {form->Edt_CS, 32, 384, 121, 21, true},
        {form->Btn_Sel, 176, 448, 75, 25, true},  {form->Edt_Sel, 24, 448, 137, 21, true},
    });
    EXPECT_EQ(TextOf(form->Edt_Sel), " ");
    auto* edit = static_cast<QComboBox*>(form->CbB->Widget())->lineEdit();
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(form->ActiveControl(), form->CbB) << "the combo box is first in tab order";
}

TEST_F(Choices, ScreenReadersHearStatesAndItems)
{
    Click(form->ChB_CS); // grayed
    Click(form->ChB_OOP);
    QAccessibleInterface* cs = QAccessible::queryAccessibleInterface(form->ChB_CS->Widget());
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->role(), QAccessible::CheckBox);
    EXPECT_EQ(cs->text(QAccessible::Name), QString::fromUtf8("علوم حاسوب"));
    EXPECT_EQ(cs->text(QAccessible::Description), "ChB_CS");
    EXPECT_TRUE(cs->state().checkStateMixed);
    QAccessibleInterface* oop = QAccessible::queryAccessibleInterface(form->ChB_OOP->Widget());
    EXPECT_TRUE(oop->state().checked);

    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(form->RG_MS->Widget());
    EXPECT_EQ(group->text(QAccessible::Description), "RG_MS");
    int radios = 0;
    for (int i = 0; i < group->childCount(); ++i)
        radios += group->child(i)->role() == QAccessible::RadioButton;
    EXPECT_EQ(radios, 3);

    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(form->CbB->Widget());
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Name), "CbB");
    QAccessibleInterface* rb = QAccessible::queryAccessibleInterface(form->Rb_IS->Widget());
    EXPECT_EQ(rb->role(), QAccessible::RadioButton);
    EXPECT_FALSE(rb->state().checked);
}
