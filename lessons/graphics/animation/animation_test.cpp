// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <fstream>

#include "Main.h"
#include "shell/testing/lesson_test.h"
#include "ui/core/dispatch.h"

namespace {
// The program reads Pics/ below the current folder: each test runs in a folder of its own.
class Animation : public LessonTest<TFrm_Main> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        LessonTest<TFrm_Main>::SetUp();
    }
    void TearDown() override
    {
        LessonTest<TFrm_Main>::TearDown();
        QDir::setCurrent(previous_);
    }
    // Solid pictures of a size of their own, none of the box's.
    void WritePictures(std::initializer_list<QColor> colours)
    {
        QDir(folder_.path()).mkpath("Pics");
        int n = 1;
        for (const QColor& c : colours) {
            QImage image(40 + 10 * n, 20, QImage::Format_RGB32);
            image.fill(c);
            ASSERT_TRUE(image.save(Name(n++), "JPEG", 95));
        }
    }
    QString Name(int n) const { return folder_.path() + QString("/Pics/img0%1.jpg").arg(n); }
    // One tick as the timer runs it: an error goes to the error box.
    void Tick()
    {
        Dispatch([&] { form->Tmr->OnTimer(form->Tmr); });
    }
    // The colour at the box's middle and at its far corners, if all three agree.
    QColor Shown() const
    {
        const QImage shot = form->img->Widget()->grab().toImage();
        const QColor mid = shot.pixelColor(228, 92);
        for (QPoint corner : {QPoint(1, 1), QPoint(455, 183)})
            if (!Near(shot.pixelColor(corner), mid))
                return Qt::transparent;
        return mid;
    }
    static bool Near(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
               std::abs(a.blue() - b.blue()) < 12 && a.alpha() == b.alpha();
    }

    QTemporaryDir folder_;
    QString previous_;
};

std::string Playing(TFrm_Main* form)
{
    return Utf8(form->Btn_Play->Caption());
}
} // namespace

TEST_F(Animation, WindowAtItsPlacesWithAnEmptyBox)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 15");
    ExpectPlaces({{form->Btn_Play, 184, 224, 97, 41, true}, {form->img, 16, 24, 457, 185, true}});
    EXPECT_TRUE(form->img->Stretch());
    EXPECT_EQ(form->Tmr->Interval(), 200);
    EXPECT_FALSE(form->Tmr->Enabled());
    // Nothing is read before the first press: no folder, and still no error.
    EXPECT_TRUE(AnswerBoxes([] { QTest::qWait(450); }).empty());
    EXPECT_TRUE(form->img->Picture().Empty());
    EXPECT_EQ(form->FrameNo, 1);
    EXPECT_TRUE(form->StartNext);
}

TEST_F(Animation, ThreePicturesInACycleOfFourTicksStretchedOverTheBox)
{
    WritePictures({Qt::red, Qt::green, Qt::blue});
    const struct {
        QColor shown;
        Integer next;
    } ticks[] = {{Qt::red, 2},  {Qt::green, 3}, {Qt::blue, 4},
                 {Qt::blue, 1}, {Qt::red, 2},   {Qt::green, 3}};
    for (const auto& t : ticks) {
        Tick();
        EXPECT_TRUE(Near(Shown(), t.shown)) << Shown().name().toStdString();
        EXPECT_EQ(form->FrameNo, t.next);
    }
    EXPECT_EQ(form->img->Picture().Width(), 60);
}

TEST_F(Animation, PlayAndStopKeepThePictureAndThePlaceInTheCycle)
{
    WritePictures({Qt::red, Qt::green, Qt::blue});
    Click(form->Btn_Play);
    EXPECT_EQ(Playing(form), "ايقاف");
    EXPECT_TRUE(form->Tmr->Enabled());
    QTest::qWait(1000);
    Click(form->Btn_Play);
    EXPECT_EQ(Playing(form), "تشغيل");
    EXPECT_FALSE(form->Tmr->Enabled());
    EXPECT_FALSE(form->img->Picture().Empty());
    const Integer stoppedAt = form->FrameNo;
    const QColor kept = Shown();
    QTest::qWait(450);
    EXPECT_EQ(form->FrameNo, stoppedAt);
    EXPECT_TRUE(Near(Shown(), kept));

    // Playing again goes on from there, not from the first picture.
    Click(form->Btn_Play);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->FrameNo != stoppedAt; }, 1000));
    EXPECT_EQ(form->FrameNo, stoppedAt == 4 ? 1 : stoppedAt + 1);
    Click(form->Btn_Play);
}

TEST_F(Animation, AMissingOrBrokenFileIsReportedAndTheCycleWaits)
{
    const std::string full = QDir(folder_.path()).absolutePath().toStdString() + "/Pics/img01.jpg";
    auto boxes = AnswerBoxes([&] { Tick(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot open file \"" + full + "\". No such file or directory.");
    EXPECT_TRUE(boxes[0].error);
    EXPECT_EQ(form->FrameNo, 1);

    WritePictures({Qt::red});
    std::ofstream(Name(2).toStdString()) << "no picture at all";
    Tick();
    boxes = AnswerBoxes([&] { Tick(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("JPEG error #", 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[0].text.back(), '.');
    EXPECT_EQ(form->FrameNo, 2);
    EXPECT_TRUE(Near(Shown(), Qt::red));
}

TEST_F(Animation, AFailedLoadStopsThePlayAndTheKeyboardCanStartItAgain)
{
    // Without pictures: the box is closed with Return, and the focus is back on the button, which
    // reads "play" again; nothing comes back until Space starts the play once more.
    int open = 0, mostOpen = 0;
    auto enter = [&](QWidget* box) {
        for (QWidget* w : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(w) && w->isVisible();
        mostOpen = std::max(mostOpen, open);
        open = 0;
        QTest::qWait(450);
        QTest::keyClick(box, Qt::Key_Return);
    };
    const int shown = AnswerModals({enter, enter}, [&] {
        Click(form->Btn_Play);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Tmr->Enabled(); }, 1000));
        for (int press = 0; press < 2; ++press) {
            QTest::qWait(300);
            EXPECT_EQ(Playing(form), "تشغيل");
            EXPECT_TRUE(form->StartNext);
            EXPECT_FALSE(form->Tmr->Enabled());
            ASSERT_EQ(QApplication::focusWidget(), form->Btn_Play->Widget());
            if (press == 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Tmr->Enabled(); }, 1000));
        }
    });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(mostOpen, 1);
    EXPECT_EQ(form->FrameNo, 1);
}
