// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Every kind of the registry, with every setting and event the form compiler accepts for it:
// that the windows compiled at all is most of the test; here each is built, so that every
// setter also takes the value it was given.
#include <gtest/gtest.h>

#include "every_kind_windows.h"

namespace {

class EveryKind : public testing::TestWithParam<EveryKindWindow> {};

TEST_P(EveryKind, BuildsWithEverySettingAndEvent)
{
    TForm* window = GetParam().build(Application);
    ASSERT_NE(window, nullptr);
    if (GetParam().kind == "TForm") {
        EXPECT_EQ(window->Caption(), "a");
    } else {
        bool found = false;
        for (TComponent* c : window->Components())
            found = found || c->Name() == "Obj";
        EXPECT_TRUE(found) << "the window lost its " << GetParam().kind;
    }
    delete window;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, testing::ValuesIn(kEveryKindWindows),
                         [](const testing::TestParamInfo<EveryKindWindow>& info) {
                             return info.param.kind;
                         });

} // namespace
