#include "story/story_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace {

using Lark::Point;
using story::DialogLine;

TEST(StoryTexts, BlankLinesEndBlocksAndCommentsDoNot) {
    const test::TempFolder folder;
    const std::string longText(5000, 'x');
    story::Texts texts;
    texts.Load(
        folder.Write("lines.txt",
                     "\xEF\xBB\xBF# note\r\nONE\r\nA: dropped\r\n \t\r\nTWO\nA: first\n  # note\nno colon\n"
                     "\nONE\nB:" +
                         longText));
    texts.Load("missing.txt");

    ASSERT_NE(texts.Find(" TWO "), nullptr);
    ASSERT_EQ(texts.Find("TWO")->size(), 2u);
    EXPECT_EQ(texts.Find("TWO")->front().text, " first");
    EXPECT_EQ(texts.Find("two"), nullptr);
    ASSERT_EQ(texts.Find("ONE")->size(), 1u);
    EXPECT_EQ(texts.Find("ONE")->front().text, longText);
}

TEST(StoryTexts, AnyNumberOfByteOrderMarksIsBlank) {
    const test::TempFolder folder;
    std::string marks;
    for (int count = 0; count < 200'000; ++count) marks += "\xEF\xBB\xBF ";
    story::Texts texts;
    texts.Load(folder.Write("lines.txt", marks + "ONE" + marks));
    EXPECT_NE(texts.Find("ONE"), nullptr);
}

TEST(StoryTexts, TagsAreReadOnlyBeforeTheFirstColon) {
    const DialogLine line =
        DialogLine::Parse("Ann [next][yesno][mirror_h][no_mirror_v][mirror_v]: Hi [solo]: you");
    EXPECT_EQ(line.character, "Ann ");
    EXPECT_EQ(line.text, " Hi [solo]: you");
    EXPECT_EQ(line.buttons, "next");
    EXPECT_EQ(line.mirrorH, true);
    EXPECT_EQ(line.mirrorV, false);
    EXPECT_FALSE(line.solo || line.position || line.width);

    const DialogLine cut = DialogLine::Parse("Ann[solo][next:]");
    EXPECT_TRUE(cut.solo);
    EXPECT_EQ(cut.buttons, "");
}

TEST(StoryTexts, OneTagCanBePositionWidthAndSwap) {
    EXPECT_EQ(DialogLine::Parse("A[120,300]:").position, (Point{120, 300}));
    EXPECT_EQ(DialogLine::Parse("A[120,300]:").width, 120);
    EXPECT_EQ(DialogLine::Parse("A[400][120,300]:").width, 400);

    const DialogLine swap = DialogLine::Parse(R"(A[swapnext, "puff.ps"][120,300]:)");
    EXPECT_TRUE(swap.swapNext);
    EXPECT_EQ(swap.swapName, "puff.ps");
    EXPECT_EQ(swap.swapValue, 1);
    EXPECT_EQ(swap.position, (Point{0, 0}));
    EXPECT_EQ(DialogLine::Parse(R"(A[swapnext;"p";2.5]:)").swapValue, 2.5f);
    EXPECT_EQ(DialogLine::Parse(R"(A[swapnext;"p";soon]:)").swapValue, 1);
}

}  // namespace
