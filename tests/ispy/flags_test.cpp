#include "ispy/flags.h"

#include <gtest/gtest.h>

#include <string>

namespace ispy {
namespace {

TEST(Flags, OnlyRealChangesCount) {
    Flags flags;
    EXPECT_TRUE(flags.AddFlags(" y ; x,,"));
    EXPECT_EQ(flags.ToText(), "x , y , ");
    EXPECT_FALSE(flags.HasFlag(" x"));
    EXPECT_FALSE(flags.HasFlag("X"));
    EXPECT_TRUE(flags.changed);

    flags.changed = false;
    EXPECT_FALSE(flags.AddFlags("x,y"));
    EXPECT_FALSE(flags.RemoveFlags("z"));
    EXPECT_FALSE(flags.changed);
    EXPECT_TRUE(flags.RemoveFlags("z;x"));
    EXPECT_TRUE(flags.changed);
}

TEST(Flags, Expressions) {
    Flags flags;
    flags.AddFlags("yes,[task_done]");
    for (const char* holds : {"", "[task_done]", "!no", "!!yes", "yes | no & no", "!no & yes", "!(no | no)",
                              "yes&&yes", "yes * yes", "yes AND yes", "no||yes", "no or yes", "no yes",
                              "no | yes) & yes", "((yes) & (no | !(no)))"}) {
        EXPECT_TRUE(flags.Evaluate(holds)) << holds;
    }
    for (const char* fails : {"no", "true", "1", "!yes & no", "(yes | no) & no", "yes no", "yes | no) & no",
                              " ", "yes &", "| yes", "yes &| yes", "(yes", "!", "()", ")("}) {
        EXPECT_FALSE(flags.Evaluate(fails)) << fails;
    }
    std::string deep(100'000, '(');
    EXPECT_TRUE(flags.Evaluate(deep.append("yes").append(100'000, ')')));
}

}  // namespace
}  // namespace ispy
