// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <chrono>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "fixture.h"
#include "shell/testing/lesson_test.h"
#include "ui/core/handler_report.h"

// The handler reports as a program started by the course window sends them: over one end of a
// socket pair, read here from the other.
class ReportChannel : public LessonTest<TFrm_Fixture> {
  protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends_), 0);
        SetReportChannel(ends_[0]);
    }
    void TearDown() override
    {
        SetReportChannel(-1);
        close(ends_[0]);
        if (ends_[1] >= 0)
            close(ends_[1]);
        LessonTest::TearDown();
    }
    // What arrives until nothing more has come for a quarter of a second.
    std::vector<std::string> Received()
    {
        std::vector<std::string> reports;
        char buffer[4096];
        pollfd p{ends_[1], POLLIN, 0};
        while (poll(&p, 1, 250) > 0) {
            const ssize_t n = recv(ends_[1], buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0)
                break;
            reports.emplace_back(buffer, static_cast<size_t>(n));
        }
        return reports;
    }
    int ends_[2] = {-1, -1};
};

TEST_F(ReportChannel, EachHandlerRunIsNamedWithItsBindingAndAnEscapedErrorWithItsText)
{
    const auto boxes = AnswerBoxes([&] { form->Btn_Fail->Click(); });
    ASSERT_EQ(boxes.size(), 1u);
    form->Btn_Show->Click();
    const std::vector<std::string> expected = {
        "handler\tBtn_Fail\tOnClick\tBtn_FailClick\tTFrm_Fixture\tfixture.form:10",
        "error\tstopped here",
        "handler\tBtn_Show\tOnClick\tBtn_ShowClick\tTFrm_Fixture\tfixture.form:12",
    };
    EXPECT_EQ(Received(), expected);
}

TEST_F(ReportChannel, AFullChannelDropsReportsAndTheHandlersGoOn)
{
    // Nobody reads: the socket fills, and further presses still run at once.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20000; ++i)
        form->Btn_Show->Click();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    const size_t delivered = Received().size();
    EXPECT_GT(delivered, 0u);
    EXPECT_LT(delivered, 20000u);
    // Once read, the channel carries reports again.
    form->Btn_Show->Click();
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(ReportChannel, AReaderThatHasGoneClosesTheChannelWithoutEndingTheProgram)
{
    close(ends_[1]);
    ends_[1] = -1;
    form->Btn_Show->Click(); // the send meets no reader: no SIGPIPE
    EXPECT_TRUE(QTest::qWaitFor([] { return !ReportChannelOpen(); }, 2000));
    form->Btn_Show->Click();
}
