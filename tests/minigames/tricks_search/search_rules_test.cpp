// The rules behind the word search and the auction.

#include <gmock/gmock.h>

#include "base/xml/simple_xml.h"
#include "minigames/tricks_search/auction/auction_book.h"
#include "minigames/tricks_search/seek_texts/highlighter.h"
#include "minigames/tricks_search/seek_texts/page_blur.h"
#include "minigames/tricks_search/seek_texts/word_layout.h"
#include "support/fake_game.h"

namespace {

using Lark::Rect;
using testing::ElementsAre;

TEST(WordLayout, BoxesEveryWordWhereItIsDrawn) {
    test::BlockFont font;
    WordBoxMap words = LayOutWords(font, u"Rose, ^FF0000^my^oldclr^ ^^ROSE\nroses", {100, 50, 80, 0}, -1);
    EXPECT_THAT(words[u"rose"], ElementsAre(Rect(100, 50, 32, 12), Rect(108, 62, 32, 12)));
    EXPECT_THAT(words[u"my"], ElementsAre(Rect(148, 50, 16, 12)));
    EXPECT_THAT(words[u"roses"], ElementsAre(Rect(100, 74, 40, 12)));

    EXPECT_EQ(LayOutWords(font, u"ab cdefg", {0, 0, 48, 0}, 0)[u"ab"].at(0).x, 16);
    EXPECT_EQ(LayOutWords(font, u"ab cdefg", {0, 0, 48, 0}, 1)[u"cdefg"].at(0).x, 8);
    EXPECT_EQ(LayOutWords(font, u"abc", {0, 0, 1, 0}, -1).size(), 3u) << "too narrow for one letter";
}

TEST(WordLayout, ColoursWholeWordsAndNeverACode) {
    const std::u16string once = ColourWord(u"Rose roses", u"rose", {255, 0, 16, 255});
    EXPECT_EQ(once, u"^FF0010^Rose^oldclr^ roses");
    EXPECT_EQ(ColourWord(once, u"oldclr", Lark::Color::White), once);
}

TEST(PageBlur, PassesItsLimitAtTheThirdMissAndClears) {
    PageBlur blur;
    const auto run = [&blur](int steps) {
        while (steps-- > 0) blur.Update(0.01f);
    };
    blur.AddWrongClick();
    run(50);
    EXPECT_FALSE(blur.IsOverLimit());
    blur.AddWrongClick();
    blur.AddWrongClick();
    run(190);
    EXPECT_TRUE(blur.IsOverLimit());
    run(11);
    EXPECT_TRUE(blur.IsClear());
}

TEST(Highlighter, StrokesWithoutSpeedStillTakeTheirTurns) {
    test::FakeGame game;
    Highlighter pen;
    pen.Load(game.Element("Selection", R"(<Selection delay="0.5"><Color value="FF0000FF"/></Selection>)"));
    pen.Strike(std::vector<Rect>{{10, 10, 40, 20}, {10, 40, 40, 20}}, {});
    pen.Update(1.2f);
    pen.Draw(game.BeginFrame());
    EXPECT_GT(game.Pixel(30, 20), 0xF00000u);
    EXPECT_EQ(game.Pixel(30, 50), 0u);
    EXPECT_TRUE(pen.IsBusy());
    pen.Update(0.4f);
    EXPECT_FALSE(pen.IsBusy());
}

TEST(AuctionBook, IsWonOnlyWithinTheBudgetAndHintsTheWayThere) {
    AuctionBook book(50);
    book.AddClass("clock", 1);
    book.AddClass("gold", 1);
    book.AddLot(30, {"clock"});
    book.AddLot(50, {"clock", "gold"});
    book.AddLot(5, {"junk"});
    EXPECT_EQ(book.PickHintLot(), 1u) << "25 for each gap that it fills";

    book.Toggle(0);
    book.Toggle(1);
    EXPECT_EQ(book.GetMoneyLeft(), -30);
    EXPECT_FALSE(book.IsWon());
    EXPECT_EQ(book.PickHintLot(), 0u) << "the spare clock";
    book.Toggle(0);
    EXPECT_TRUE(book.IsWon());
}

}  // namespace
