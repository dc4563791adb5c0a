#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "base/text.h"
#include "display/font.h"
#include "display/graphics.h"

namespace Lark {
namespace {

using testing::ElementsAre;

/// Every character is 10 wide, the first baseline lies at 6, and lines are 12 apart.
struct NotingFont : Font {
    NotingFont() {
        ascent = 8;
        ascentPadding = 2;
        height = 11;
        lineSpacingOffset = 1;
    }
    int StringWidth(std::u16string_view text) override { return 10 * static_cast<int>(text.size()); }
    void DrawString(Graphics*, int x, int y, std::u16string_view text, const Color& color,
                    const Rect&) override {
        if (text.empty()) return;
        std::ostringstream line;
        line << WideToUtf8(text) << '@' << x << ',' << y;
        if (color != Color::Black) line << '#' << std::hex << color.ToInt();
        drawn.push_back(line.str());
    }
    std::unique_ptr<Font> Duplicate() const override { return std::make_unique<NotingFont>(); }

    std::vector<std::string> drawn;
};

struct GraphicsText : testing::Test {
    GraphicsText() {
        g.SetFont(&font);
        g.clipRect = {0, 0, 500, 500};
    }
    std::vector<std::string> Drawn() { return std::exchange(font.drawn, {}); }

    NotingFont font;
    Graphics g;
};

TEST_F(GraphicsText, ColourCodesSwitchTheColourAndKeepTheAlpha) {
    g.SetColor({1, 2, 3, 0x80});
    EXPECT_EQ(g.DrawJustifiedText("a^Ff0000^b^^^oldclr^c^o12345^d^FF00", 0, 0, 0, kJustifyLeft), 50);
    EXPECT_THAT(Drawn(),
                ElementsAre("a@0,0#80010203", "b^@10,0#80ff0000", "c@30,0#80010203", "d@40,0#80000000"));

    g.colorCodes = false;
    EXPECT_EQ(g.DrawJustifiedText("a^FF0000^b", 0, 0, 0, kJustifyLeft, false), 100);
}

TEST_F(GraphicsText, JustifiesWithinTheWidth) {
    g.DrawJustifiedText("é", 100, 0, 19, kJustifyCenter);
    g.DrawJustifiedText("abcd", 100, 0, 29, kJustifyRight, true, 1, 2);
    g.DrawJustifiedText("ab", 100, 0, -1, kJustifyCenter);
    EXPECT_THAT(Drawn(), ElementsAre("é@104,0", "bc@109,0", "ab@90,0"));
    EXPECT_EQ(g.DrawJustifiedText("ab", 0, 0, 0, kJustifyLeft, true, 5), 0);
}

TEST_F(GraphicsText, WrapsAtSpacesAtNewlinesAndInsideLongWords) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
        int height;
        int widest;
    } cases[] = {
        {"one", {"one@0,6"}, 9, 30},
        {"ab cd   efg", {"ab cd@0,6", "efg@0,18"}, 21, 50},
        {"a\n b\n", {"a@0,6", " b@0,18"}, 33, 20},
        {"abcdefg", {"abcde@0,6", "fg@0,18"}, 21, 50},
        {"abcde^^f", {"abcde@0,6", "^f@0,18"}, 21, 50},
        {"^FF0000^abc de^oldclr^f", {"abc@0,6#ffff0000", "de@0,18#ffff0000", "f@20,18"}, 21, 30},
    };
    for (const auto& c : cases) {
        int widest = -1;
        EXPECT_EQ(g.MeasureWordWrappedHeight(c.text, 50, -1, &widest), c.height) << c.text;
        EXPECT_EQ(widest, c.widest) << c.text;
        Drawn();
        EXPECT_EQ(g.DrawWordWrappedText(c.text, {0, 0, 50, 0}), c.height) << c.text;
        EXPECT_EQ(Drawn(), c.lines);
    }
}

TEST_F(GraphicsText, WrappingContinuesALineStopsAtTheLimitAndRestoresTheColour) {
    int lastLineWidth = 20;
    g.DrawWordWrappedText("ab cd ef", {0, 0, 50, 0}, 20, kJustifyLeft, nullptr, 7, &lastLineWidth);
    EXPECT_THAT(Drawn(), ElementsAre("ab@20,6", "cd e@0,26"));
    EXPECT_EQ(lastLineWidth, 40);

    g.DrawWordWrappedText("ab^00FF00^", {0, 0, 3, 0});
    EXPECT_THAT(Drawn(), ElementsAre("a@0,6", "b@0,18"));
    EXPECT_EQ(g.GetColor(), Color::Black);
}

}  // namespace
}  // namespace Lark
