// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The driver that lesson tests, benchmarks and soaks share: boxes read as a user reads them, and
// a step it cannot do reaches the failure handler instead of passing unseen.
#include "fixture.h"
#include "shell/testing/lesson_test.h"
#include "structures.h"
#include "ui/dialogs/dialogs.h"

namespace {
using Driver = LessonTest<TFrm_Fixture>;

// Collects the driver's failures for the length of one check, then hands them back to the test.
class Failures {
  public:
    Failures()
        : previous_(SetDriverFailure([this](const std::string& r) { reasons.push_back(r); }))
    {
    }
    ~Failures() { SetDriverFailure(previous_); }
    std::vector<std::string> reasons;

  private:
    DriverFailure previous_;
};

TEST_F(Driver, ReadsABoxAsItIsShownWithoutItsInvisibleMarks)
{
    const std::string longWord(400, 'w');
    const struct {
        std::function<void()> show;
        std::string text;
        bool error;
    } cases[] = {
        {[] { ShowErrorBox(T("خطأ في العدد")); }, "خطأ في العدد", true},
        {[&] { ShowMessage(T(longWord)); }, longWord, false},
    };
    for (const auto& c : cases) {
        const std::vector<SeenBox> seen = AnswerBoxes(c.show);
        ASSERT_EQ(seen.size(), 1u) << c.text;
        EXPECT_EQ(seen[0].text, c.text);
        EXPECT_EQ(seen[0].error, c.error);
    }
}

TEST_F(Driver, AStepItCannotDoReachesTheFailureHandler)
{
    Failures failures;
    EXPECT_EQ(AnswerModals({}, [] { ShowMessage(T("x")); }), 1);
    auto* win = new TFrm_Structures(Application);
    win->Show();
    ChooseFromMenuBar(win, {"ملف", "لا شيء"});
    ASSERT_EQ(failures.reasons.size(), 2u);
    EXPECT_NE(failures.reasons[0].find("opened that nobody expected"), std::string::npos)
        << failures.reasons[0];
    EXPECT_EQ(failures.reasons[1], "no menu item \"لا شيء\"");
}
} // namespace
