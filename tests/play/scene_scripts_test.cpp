// The study's curiosities: things off the list that answer a click with the scene's scripts and effects.

#include <cmath>
#include <set>

#include "graphic/animated_image_graphic.h"
#include "hidden_object_boards/controller/small_hint_shower.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "ispy/sublocations/sub_location.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "services/texts.h"

namespace {

using test::PointOn;

class StudyScripts : public Play {
protected:
    void SetUp() override {
        app.GetProfile().disableTips = true;
        board = &Enter<QvISpyBoard>("STUDY");
    }

    [[nodiscard]] ispy::Object& Named(const char* name) const { return *board->GetScene().FindObject(name); }
    [[nodiscard]] graphic::Graphic& PictureOf(const char* name) const {
        return *Named(name).GetCurrentLayer()->picture;
    }
    void ClickOn(const char* name) { driver.Click(PointOn(board->GetController(), Named(name))); }
    [[nodiscard]] std::string Remark() const { return board->GetController().smallHints->GetText(); }
    [[nodiscard]] std::string Text(const char* id) const { return app.GetTexts().GetText(id); }

    QvISpyBoard* board = nullptr;
};

TEST_F(StudyScripts, TheBellSwingsAndTheDieRollsBackUpright) {
    ClickOn("bell");
    ClickOn("die");
    driver.FastForward(250);
    EXPECT_NE(PictureOf("bell").rotation, 0);
    EXPECT_GT(PictureOf("die").rotation, 3) << "half a turn in a quarter of a second";
    driver.FastForward(1500);
    EXPECT_NEAR(std::sin(PictureOf("bell").rotation), 0, 0.01) << "the swing dies away";
    EXPECT_NEAR(std::sin(PictureOf("die").rotation), 0, 0.01) << "one whole turn";
}

TEST_F(StudyScripts, TheJokerRisesToThePointerAndTheFireFlickers) {
    driver.MoveMouse(PointOn(board->GetController(), Named("joker")));
    driver.FastForward(150);
    EXPECT_GT(PictureOf("joker").scale.x, 1.15f);
    driver.FastForward(400);
    EXPECT_EQ(PictureOf("joker").scale.x, 1);

    const auto& fire =
        dynamic_cast<const graphic::AnimatedImageGraphic&>(*board->GetScene().FindLayer("fire")->picture);
    std::set<int> frames;
    for (int step = 0; step < 10; ++step) {
        driver.FastForward(100);
        frames.insert(fire.GetCurrentFrameIndex());
    }
    EXPECT_EQ(frames.size(), 4u);
    Snap("fire");
}

TEST_F(StudyScripts, TheSpiderLetsItselfDownNowAndThenAndClimbsBack) {
    const graphic::Graphic& spider = PictureOf("spider");
    const float home = spider.GetCenterWithOffset().y;
    ASSERT_TRUE(driver.AdvanceUntil([&] { return spider.GetCenterWithOffset().y > home + 40; }, 20'000));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return spider.GetCenterWithOffset().y == home; }, 10'000));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return spider.GetCenterWithOffset().y > home + 40; }, 20'000))
        << "and again";
}

TEST_F(StudyScripts, TheMouseSqueaksAndRunsAway) {
    const float home = PictureOf("mouse").GetDrawPosition().x;
    ClickOn("mouse");
    EXPECT_EQ(Remark(), Text("STUDY_MOUSE"));
    EXPECT_FALSE(Named("mouse").active);
    driver.FastForward(500);
    EXPECT_LT(PictureOf("mouse").GetDrawPosition().x, home - 120) << "off to the left";
    EXPECT_TRUE(Named("mouse").GetCurrentLayer()->visible);
    driver.FastForward(300);
    EXPECT_FALSE(Named("mouse").GetCurrentLayer()->visible) << "and gone";
}

TEST_F(StudyScripts, TheTelescopeLooksAtTheMoon) {
    ClickOn("telescope");
    driver.FastForward(4000);
    EXPECT_TRUE(board->IsZooming()) << "it waits for a look at the moon";
    Snap("moon");
    driver.Click({420, 300});
    driver.FastForward(500);
    EXPECT_TRUE(board->IsZooming()) << "beside the moon";
    driver.Click({505, 305});
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board->IsZooming(); }, 5000));
    EXPECT_EQ(Remark(), Text("STUDY_MOON")) << "once the view is back";
}

TEST_F(StudyScripts, TheGlassRingsWhenThePointerFirstTouchesIt) {
    EXPECT_FALSE(board->GetScene().flags.HasFlag("glass_rung"));
    driver.MoveMouse(PointOn(board->GetController(), Named("wine")));
    driver.FastForward(100);
    EXPECT_TRUE(board->GetScene().flags.HasFlag("glass_rung"));
}

TEST_F(StudyScripts, TheMapOpensTheJournal) {
    ClickOn("map");
    driver.FastForward(600);
    EXPECT_TRUE(app.IsJournalOpen());
}

TEST_F(StudyScripts, TheScrollIsANoteFromOrlo) {
    ClickOn("scroll");
    driver.FastForward(1500);
    const ispy::SubLocationBase* note = board->GetController().TopSubLocation();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetName(), "note");
    Snap("note");

    Click(*board->FindPanelButton(kCloseId));
    driver.FastForward(1500);
    EXPECT_EQ(board->GetController().TopSubLocation(), nullptr);
}

}  // namespace
