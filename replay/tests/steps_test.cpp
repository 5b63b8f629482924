// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "steps.h"

#include <gtest/gtest.h>

// Checks ParseSteps on scripts held in strings, so no file or running program is needed. The first
// test parses one valid script and looks at the groups, labels, arguments and line numbers that
// come out. The second feeds it a table of faulty scripts and compares the message of the
// BadScript each one must raise.
TEST(Steps, GroupsLabelsAndArguments)
{
    const auto groups = ParseSteps("# add-numbers\n"
                                   "step 3 + 5\n"
                                   "click Edt_No1\n"
                                   "  type 3  \n"
                                   "\n"
                                   "step Max 1 | الاكبر 1\n"
                                   "type ' '\n"
                                   "type a b\n"
                                   "set Srl_Red 128\n"
                                   "choose ملف جديد\n"
                                   "box\n",
                                   "t.steps");
    // ASSERT stops the test here, so the indexing below cannot run past the end of a shorter
    // result.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].label, "3 + 5");
    // Without a bar the Arabic label repeats the first one.
    EXPECT_EQ(groups[0].arabic, "3 + 5");
    ASSERT_EQ(groups[0].steps.size(), 2u);
    EXPECT_EQ(groups[0].steps[1].args, std::vector<std::string>{"3"});
    EXPECT_EQ(groups[0].steps[1].line, 4);
    EXPECT_EQ(groups[1].arabic, "الاكبر 1");
    const auto& s = groups[1].steps;
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].args, std::vector<std::string>{" "});  // a lone space, written so it shows
    EXPECT_EQ(s[1].args, std::vector<std::string>{"a b"}); // typed as it stands
    EXPECT_EQ(s[2].args, (std::vector<std::string>{"Srl_Red", "128"}));
    EXPECT_EQ(s[3].args, std::vector<std::string>{"ملف جديد"});
    EXPECT_TRUE(s[4].args.empty());
}

// Each fault is named with its file and line, before any program is started.
TEST(Steps, FaultsNameTheLine)
{
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"step a\nclik X\n", "t.steps:2: unknown action \"clik\""},
        {"click X\n", "t.steps:1: an action before the first step label"},
        {"step a\nclick\n", "t.steps:2: click takes 1 word(s), not 0"},
        {"step a\nclick A B\n", "t.steps:2: click takes 1 word(s), not 2"},
        {"step a\ntype\n", "t.steps:2: type needs a text"},
        {"step a\nwait soon\n", "t.steps:2: wait needs a whole number"},
        {"step a\nwait 999999\n", "t.steps:2: a wait is at most 20000 ms"},
        {"step\n", "t.steps:1: a step needs a label"},
        {"# nothing\n", "t.steps: no steps"},
    };
    for (const auto& c : cases) {
        try {
            ParseSteps(c.script, "t.steps");
            // Reached only when ParseSteps returned without throwing.
            ADD_FAILURE() << c.script << " was taken";
        } catch (const BadScript& e) {
            // Looks for a part of the message, so a row may leave out its end: the "wait soon" row
            // stops before the quoted word.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << e.what() << " does not say " << c.says;
        }
    }
}
