// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include "main.h"
#include "shell/testing/lesson_test.h"
#include "ui/core/dispatch.h"

using RgbMixer = LessonTest<TFrm_Main>;

namespace {
// The cast is unchecked and relies on a TScrollBar being shown by a QScrollBar. Tests set values
// on that widget to act as the user does, past the control's own SetPosition.
QScrollBar* BarOf(TScrollBar* s)
{
    return static_cast<QScrollBar*>(s->Widget());
}

// The place of a part of a scroll bar (an arrow, the thumb) as its style draws it; the style
// mirrors the parts of a right-to-left bar itself.
QRect PartOf(TScrollBar* s, QStyle::SubControl part)
{
    QScrollBar* bar = BarOf(s);
    QStyleOptionSlider opt;
    // Copies the widget's size, state and layout direction; the direction is what makes the style
    // mirror the parts. The slider fields are not covered by this call and are filled in below.
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    // Both fields get the same value because no drag is under way; the style places the thumb from
    // sliderPosition.
    opt.sliderPosition = opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// The point is in the control's own coordinates, the same ones PartOf answers in, so its
// rectangles can be used directly.
void ClickAt(TControl* c, QPoint at)
{
    QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, at);
}

// How full the bar looks at a column, from its own pixels: true where the fill colour shows.
bool FilledAt(TProgressBar* prb, double fraction)
{
    const QImage image = prb->Widget()->grab().toImage();
    const QColor fill = prb->Widget()->palette().color(QPalette::Highlight);
    // The column is taken from the image's width, not the widget's, so the fraction still holds if
    // the screen scales the picture up.
    const QColor seen = image.pixelColor(int(image.width() * fraction), image.height() / 2);
    // Hue may differ by less than 20 to allow for shading in the drawn fill. The saturation test
    // rules out greys, whose hue says nothing.
    return std::abs(seen.hue() - fill.hue()) < 20 && seen.saturation() > 60;
}

// What the form showed at one Sleep of BtnClick. The defaulted comparison lets whole runs be
// checked as vectors.
struct Pause {
    int milliseconds;
    std::string edt;
    Integer position;
    bool operator==(const Pause&) const = default;
};
} // namespace

TEST_F(RgbMixer, StartsWithTheFaceColourBlankLabelsAndNoChange)
{
    // Had MixColour run while the window was being made, the panel would be black and the labels
    // would read 0.
    EXPECT_EQ(form->Pnl->Color(), clBtnFace);
    for (TLabel* l : {form->Lbl_RedV, form->Lbl_GreenV, form->Lbl_BlueV})
        EXPECT_EQ(l->Caption(), " ");
    // The first move mixes all three bars: red to 1 and back gives black.
    BarOf(form->Srl_Red)->setValue(1);
    BarOf(form->Srl_Red)->setValue(0);
    EXPECT_EQ(form->Pnl->Color(), clBlack);
    EXPECT_EQ(form->Lbl_RedV->Caption(), "0");
}

TEST_F(RgbMixer, MixesTheThreeBarsIntoThePanel)
{
    struct Mix {
        int red, green, blue;
        TColor colour;
        const char *r, *g, *b;
    };
    // The row 7, 128, 1 has three different values, so channels swapped in the mix would show; the
    // pure colours check each end of the range.
    const Mix cases[] = {
        {255, 0, 0, clRed, "255", "0", "0"},    {0, 255, 0, clLime, "0", "255", "0"},
        {0, 0, 255, clBlue, "0", "0", "255"},   {255, 255, 255, clWhite, "255", "255", "255"},
        {7, 128, 1, 0x018007, "7", "128", "1"}, {0, 0, 0, clBlack, "0", "0", "0"},
    };
    for (const Mix& m : cases) {
        SCOPED_TRACE(m.colour);
        // As a drag of each thumb sets it.
        BarOf(form->Srl_Red)->setValue(m.red);
        BarOf(form->Srl_Green)->setValue(m.green);
        BarOf(form->Srl_Blue)->setValue(m.blue);
        EXPECT_EQ(form->Pnl->Color(), m.colour);
        // TColor keeps red in the lowest byte while rgb() keeps it above green and blue, so the
        // expected colour is rebuilt byte by byte. The mask drops the alpha: 0x018007 becomes
        // 0x078001.
        EXPECT_EQ(form->Pnl->Widget()->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
                  QColor(m.colour & 0xFF, (m.colour >> 8) & 0xFF, m.colour >> 16).rgb() & 0xFFFFFF);
        EXPECT_EQ(form->Lbl_RedV->Caption(), m.r);
        EXPECT_EQ(form->Lbl_GreenV->Caption(), m.g);
        EXPECT_EQ(form->Lbl_BlueV->Caption(), m.b);
    }
}

TEST_F(RgbMixer, ValueLabelsGrowToTheLeft)
{
    BarOf(form->Srl_Red)->setValue(255);
    BarOf(form->Srl_Green)->setValue(7);
    for (TLabel* l : {form->Lbl_RedV, form->Lbl_GreenV, form->Lbl_BlueV}) {
        const QRect r = l->Widget()->geometry();
        // left() + width() is the first column past the label, one more than QRect's right(). It
        // stays at 345 whatever the text, so longer numbers push only the left edge.
        EXPECT_EQ(r.left() + r.width(), 345) << Utf8(l->Name());
        EXPECT_EQ(r.width(), l->Widget()->fontMetrics().horizontalAdvance(
                                 static_cast<QLabel*>(l->Widget())->text()));
    }
    EXPECT_GT(form->Lbl_RedV->Width(), form->Lbl_GreenV->Width());
}

TEST_F(RgbMixer, MirroredBarsRunFromTheRight)
{
    TScrollBar* red = form->Srl_Red;
    // The arrows are told apart by where they stand, not by their role, so the checks below
    // describe what the user sees.
    const QRect left = PartOf(red, QStyle::SC_ScrollBarSubLine).left() <
                               PartOf(red, QStyle::SC_ScrollBarAddLine).left()
                           ? PartOf(red, QStyle::SC_ScrollBarSubLine)
                           : PartOf(red, QStyle::SC_ScrollBarAddLine);
    const QRect right = left == PartOf(red, QStyle::SC_ScrollBarSubLine)
                            ? PartOf(red, QStyle::SC_ScrollBarAddLine)
                            : PartOf(red, QStyle::SC_ScrollBarSubLine);
    // At 0 the thumb stands at the right end.
    const QRect thumb = PartOf(red, QStyle::SC_ScrollBarSlider);
    // right() is the last column inside the thumb; one further must be where the arrow begins,
    // with no gap.
    EXPECT_EQ(thumb.right() + 1, right.left());
    // The left arrow raises the value, the right one lowers it, and 0 is the floor.
    ClickAt(red, left.center());
    ClickAt(red, left.center());
    EXPECT_EQ(red->Position(), 2);
    EXPECT_EQ(form->Lbl_RedV->Caption(), "2");
    ClickAt(red, right.center());
    EXPECT_EQ(red->Position(), 1);
    ClickAt(red, right.center());
    // The click before took 1 down to 0, so this one has nothing left to lower.
    ClickAt(red, right.center());
    EXPECT_EQ(red->Position(), 0);
    // A click in the track moves 10 towards the click: left of the thumb is up.
    ClickAt(red, QPoint(left.right() + 10, red->Height() / 2));
    EXPECT_EQ(red->Position(), 10);
    // At 255 the thumb stands at the left end.
    red->SetPosition(255);
    EXPECT_EQ(PartOf(red, QStyle::SC_ScrollBarSlider).left(), left.right() + 1);
    // The bar is already at its maximum, so the arrow must leave it at 255.
    ClickAt(red, left.center());
    EXPECT_EQ(red->Position(), 255);
}

TEST_F(RgbMixer, AScrollBarChangesOnlyOnARealChange)
{
    int changes = 0;
    // The form's own handler is kept and called from the counting one, so the colour is still
    // mixed; the black panel at the end depends on it.
    const TNotifyEvent mix = form->Srl_Blue->OnChange;
    form->Srl_Blue->OnChange = [&](TObject* s) { ++changes, mix(s); };
    form->Srl_Blue->SetPosition(0);
    EXPECT_EQ(changes, 0);
    form->Srl_Blue->SetPosition(300); // held at the maximum
    EXPECT_EQ(form->Srl_Blue->Position(), 255);
    EXPECT_EQ(changes, 1);
    // Neither way of setting the value already held may count as a change, whether through the
    // control or through the widget.
    form->Srl_Blue->SetPosition(255);
    BarOf(form->Srl_Blue)->setValue(255);
    EXPECT_EQ(changes, 1);
    form->Srl_Blue->SetPosition(-4);
    EXPECT_EQ(form->Srl_Blue->Position(), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form->Pnl->Color(), clBlack);
}

TEST_F(RgbMixer, AVerticalBarIsNeverMirrored)
{
    // The form is passed as owner, so the test does not delete the bar itself.
    auto* bar = new TScrollBar(form);
    bar->SetKind(sbVertical);
    bar->SetParent(form);
    bar->SetBounds(8, 300, 17, 100);
    // Without right-to-left alignment the checks below would hold for a bar that had no reason to
    // be mirrored.
    ASSERT_TRUE(bar->UseRightToLeftAlignment());
    EXPECT_EQ(PartOf(bar, QStyle::SC_ScrollBarSlider).top(),
              PartOf(bar, QStyle::SC_ScrollBarSubLine).bottom() + 1);
    // The add arrow is the lower one here, so downwards raises the value.
    ClickAt(bar, PartOf(bar, QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(bar->Position(), 1);
}

// Records the edit box and the progress bar at each Sleep in BtnClick, so a test can check the
// steps in between and not only the end.
class RgbMixerRun : public RgbMixer {
  protected:
    void SetUp() override
    {
        RgbMixer::SetUp();
        SetPauseHook([this](Integer ms) {
            pauses.push_back({ms, TextOf(form->Edt), form->Prb->Position()});
            return 1;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is taken away before the base is torn down.
        SetPauseHook(nullptr);
        RgbMixer::TearDown();
    }
    // Types the text, clicks the button and returns the pauses of that run alone. The bar is not
    // reset, so its position carries over from one run to the next. No message box may open on the
    // way.
    std::vector<Pause> Run(const char* typed)
    {
        pauses.clear();
        form->Edt->SetText(T(typed));
        EXPECT_TRUE(AnswerBoxes([&] { Click(form->Btn); }).empty()) << typed;
        return pauses;
    }
    std::vector<Pause> pauses;
};

TEST_F(RgbMixerRun, FillsInStepsOfTenWritingEachPosition)
{
    // BtnClick takes one step before its loop, from 0 to 10 without a pause, so the first pause
    // already shows 20.
    EXPECT_EQ(Run(" 50"), (std::vector<Pause>{
                              {200, "20", 20}, {200, "30", 30}, {200, "40", 40}, {200, "50", 50}}));
    EXPECT_EQ(TextOf(form->Edt), "Finish");
    EXPECT_EQ(form->Prb->Max(), 50);
    EXPECT_EQ(form->Prb->Position(), 50);
    // The bar fills from the right, so colour this close to the left end means that it is full.
    EXPECT_TRUE(FilledAt(form->Prb, 0.05));
    // A second run goes on from where the first ended.
    EXPECT_EQ(
        Run("100"),
        (std::vector<Pause>{{200, "70", 70}, {200, "80", 80}, {200, "90", 90}, {200, "100", 100}}));
    // The step before the loop went from 50 to 60 unseen, which is why the first pause showed 70.
    EXPECT_EQ(TextOf(form->Edt), "Finish");
    // A smaller maximum holds the bar full at once.
    EXPECT_TRUE(Run("30").empty());
    EXPECT_EQ(TextOf(form->Edt), "Finish");
    EXPECT_EQ(form->Prb->Position(), 30);
}

TEST_F(RgbMixerRun, EndsAtAMaximumTheStepsMiss)
{
    struct Case {
        const char* typed;
        size_t pauses;
        Integer end;
    };
    // For 55 the steps go 10, then 20, 30, 40, 50 and a last one held at 55, making five pauses.
    // For 5 the step before the loop already reaches the end, and for 11 a single step is left.
    for (const Case& c : {Case{"55", 5, 55}, Case{"0", 0, 0}, Case{"5", 0, 5}, Case{"11", 1, 11}}) {
        SCOPED_TRACE(c.typed);
        // Without this each case would start from the end of the one before it.
        form->Prb->SetPosition(0);
        const auto seen = Run(c.typed);
        EXPECT_EQ(seen.size(), c.pauses);
        // A run without pauses has no last element to look at.
        if (!seen.empty()) {
            EXPECT_EQ(seen.back(), (Pause{200, std::to_string(c.end), c.end}));
        }
        EXPECT_EQ(TextOf(form->Edt), "Finish");
        EXPECT_EQ(form->Prb->Position(), c.end);
    }
}

TEST_F(RgbMixerRun, AnyFailureWritesItsOwnText)
{
    // A good run first gives the bar a known maximum and position, which each failure below must
    // leave alone.
    Run(" 50");
    // "Finish" is what a good run leaves in the box, so clicking again without typing fails. "-5"
    // is a valid integer that SetMax refuses. A leading blank was accepted above, but the trailing
    // one in "50 " is not.
    for (const char* typed : {"Finish", "-5", "5.5", "", " ", "abc", "50 "}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(Run(typed).empty());
        EXPECT_EQ(TextOf(form->Edt), "Please Write Integer Number ");
        EXPECT_EQ(form->Prb->Max(), 50);
        EXPECT_EQ(form->Prb->Position(), 50);
    }
}

TEST_F(RgbMixer, TheProgressBarFillsFromTheRightOnlyWhenMirrored)
{
    // Half of the range is filled, so one sample lies well inside the fill and the other well
    // outside it.
    form->Prb->SetPosition(50);
    EXPECT_TRUE(FilledAt(form->Prb, 0.75));
    EXPECT_FALSE(FilledAt(form->Prb, 0.25));
    // A bar that is only right to left, not mirrored, fills from the left as it reads.
    auto* plain = new TProgressBar(form);
    plain->SetParent(form);
    plain->SetBounds(8, 340, 200, 20);
    plain->SetPosition(50);
    ASSERT_TRUE(plain->UseRightToLeftAlignment());
    EXPECT_TRUE(FilledAt(plain, 0.25));
    EXPECT_FALSE(FilledAt(plain, 0.75));
}

// At its minimum a bar is empty from end to end: inside its frame every pixel is the groove's.
TEST_F(RgbMixer, TheProgressBarIsEmptyAtItsMinimum)
{
    auto* plain = new TProgressBar(form);
    plain->SetParent(form);
    plain->SetBounds(8, 340, 200, 20);
    // The form's bar is mirrored and the plain one is not, so both drawing directions are covered.
    for (TProgressBar* prb : {form->Prb, plain}) {
        ASSERT_EQ(prb->Position(), 0);
        const QImage image = prb->Widget()->grab().toImage();
        const QColor groove = image.pixelColor(image.width() / 2, image.height() / 2);
        int marked = 0;
        // Three pixels are left out on each side to keep the frame from being counted.
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                marked += image.pixelColor(x, y) != groove;
        EXPECT_EQ(marked, 0) << (prb == plain ? "left to right" : "mirrored");
    }
}

TEST_F(RgbMixer, TheProgressBarHoldsItsPositionWithinItsRange)
{
    TProgressBar* prb = form->Prb;
    prb->SetStep(30);
    // Five steps of 30 would make 150; the position stops at 100.
    for (int i = 0; i < 5; ++i)
        prb->StepIt();
    EXPECT_EQ(prb->Position(), 100);
    prb->StepBy(-1000);
    EXPECT_EQ(prb->Position(), 0);
    prb->SetPosition(70);
    // Lowering the maximum below the position pulls the position down with it, from 70 to 40.
    prb->SetMax(40);
    EXPECT_EQ(prb->Position(), 40);
    EXPECT_THROW(prb->SetMax(-1), Exception);
    // The refused value must leave the old maximum in place.
    EXPECT_EQ(prb->Max(), 40);
    // An empty range shows an empty bar, not the toolkit's busy one.
    prb->SetMax(0);
    auto* bar = static_cast<QProgressBar*>(prb->Widget());
    // QProgressBar turns busy when both its ends are 0, so the widget's range has to stay wider
    // than the control's.
    EXPECT_LT(bar->minimum(), bar->maximum());
}

TEST_F(RgbMixer, ControlsStandAtTheirPlaces)
{
    ExpectPlaces({{form->Btn, 128, 304, 89, 25, true},
                  {form->Srl_Red, 56, 88, 233, 25, true},
                  {form->Srl_Green, 56, 128, 233, 25, true},
                  {form->Srl_Blue, 56, 168, 233, 25, true},
                  {form->Pnl, 8, 24, 337, 49, true},
                  {form->Prb, 8, 224, 337, 33, true},
                  {form->Edt, 104, 272, 145, 21, false}});
    EXPECT_EQ(TextOf(form->Edt), " 50");
    EXPECT_EQ(form->Widget()->focusWidget(), form->Btn->Widget());
}

TEST_F(RgbMixer, BarsShowTheirValuesToScreenReaders)
{
    // Qt keeps ownership of the returned interface, so it is not deleted here.
    QAccessibleInterface* red = QAccessible::queryAccessibleInterface(form->Srl_Red->Widget());
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->role(), QAccessible::ScrollBar);
    // Named by the label on its left, the bar's instance name its description.
    EXPECT_EQ(red->text(QAccessible::Name), "Red");
    EXPECT_EQ(red->text(QAccessible::Description), "Srl_Red");
    ASSERT_NE(red->valueInterface(), nullptr);
    // Setting the value through the screen reader moves the bar as a drag does.
    red->valueInterface()->setCurrentValue(200);
    EXPECT_EQ(form->Srl_Red->Position(), 200);
    // The label changes only through MixColour, so this shows that the form's handler ran as well.
    EXPECT_EQ(form->Lbl_RedV->Caption(), "200");
    EXPECT_EQ(red->valueInterface()->maximumValue().toInt(), 255);

    form->Prb->SetPosition(30);
    QAccessibleInterface* prb = QAccessible::queryAccessibleInterface(form->Prb->Widget());
    ASSERT_NE(prb, nullptr);
    EXPECT_EQ(prb->role(), QAccessible::ProgressBar);
    EXPECT_EQ(prb->text(QAccessible::Description), "Prb");
    ASSERT_NE(prb->valueInterface(), nullptr);
    EXPECT_EQ(prb->valueInterface()->currentValue().toInt(), 30);
}
