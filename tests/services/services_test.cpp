// Texts, colours, mana and the player's profile.

#include <gmock/gmock.h>

#include "base/diag/warning.h"
#include "services/xml_values.h"
#include "support/fake_game.h"

namespace {

using Lark::Color;

TEST(Texts, FillInTheFirstPlayerNameAndTellOfMissingIds) {
    test::FakeGame game;
    game.profile.name = "Ada";
    game.LoadTexts(R"(<text id="A" value="old"/><text id="A" value="%PLAYERNAME% and %PLAYERNAME%"/>
                      <text id="L" value="text wins"/><level id="L" name="level"/><level id="M" name="Attic"/>
                      <text id="AN_INCORRECT_APPLY" value="no"/><text id="INCORRECT_APPLY2" value="Not there."/>)");

    EXPECT_EQ(game.ResolveText("A"), "Ada and %PLAYERNAME%");
    EXPECT_EQ(game.ResolveText("a"), "Undefined text: a");
    EXPECT_EQ(game.ResolveText(":lvl:A"), "A");
    EXPECT_EQ(game.ResolveText(":loc_lvl:L"), "text wins");
    EXPECT_EQ(game.ResolveText(":loc_lvl:M"), "Attic");
    EXPECT_EQ(game.ResolveText(":loc_lvl:N"), "N");
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(game.GetTexts().GetRandomIncorrectApplyText(), "Not there.");

    Texts texts("test_texts.xml");
    texts.SetText("A", "new");
    texts.SetText("B", "new");
    EXPECT_EQ(texts.FindText("A"), "new");
    EXPECT_EQ(texts.FindText("B"), "");
}

TEST(Colors, AreEightHexadecimalDigits) {
    EXPECT_EQ(ParseColorRGBA("FF8000"), Color(0, 0, 0, 255));
    EXPECT_EQ(ParseColorRGBA("ff8000ZZ"), Color(255, 128, 0, 0));
    EXPECT_EQ(ParseColorRGBA("FF800080AB"), Color(255, 128, 0, 128));
}

TEST(Mana, StaysWithinItsBoundsAndKnowsTheCostOfHints) {
    SimpleXml xml;
    xml.Parse(R"(<Mana start="40" max="100"/><HintCost hint="SphereObject" cost="15" delay="1"/>)");
    Mana mana;
    mana.Load(xml);
    mana.AddMana(70);
    EXPECT_EQ(mana.current, 100);
    mana.AddMana(-130);
    EXPECT_EQ(mana.current, 0);
    EXPECT_THAT(mana.GetHintCost("SphereObject"), testing::FieldsAre(15, 0.5f, 1, 2));
    EXPECT_EQ(mana.GetHintCost("MagicWand").cost, 0);
}

TEST(PlayerProfile, SurvivesSavingAndNoPartOfItsFilePassesForTheWhole) {
    const test::TempFolder folder;
    PlayerProfile saved;
    saved.name = "Zoë <&>";
    saved.relaxed = true;
    saved.hints.wand = 4;
    saved.journalValue = 2.5f;
    saved.SetLevelCompleted("STUDY");
    saved.SetHelpSeen("ispyhint", true);
    EXPECT_FALSE(saved.IsHelpSeen("asked about"));
    folder.Write("whole", saved.ToText());

    PlayerProfile loaded;
    ASSERT_TRUE(loaded.Load(folder / "whole"));
    EXPECT_EQ(loaded.name, saved.name);
    EXPECT_TRUE(loaded.relaxed && loaded.IsLevelCompleted("STUDY") && loaded.IsHelpSeen("ispyhint"));
    EXPECT_FALSE(loaded.IsHelpSeen("asked about"));
    EXPECT_EQ(loaded.hints.wand, 4);
    EXPECT_EQ(loaded.journalValue, 2.5f);

    const Lark::WarningCapture quiet;
    const std::string bytes = folder.Read("whole");
    for (size_t length = 0; length < bytes.find("<End"); ++length) {
        EXPECT_FALSE(loaded.Load(folder.Write("cut", bytes.substr(0, length)))) << length;
    }
}

}  // namespace
