// The study's curiosities: things off the list that answer a click with the scene's scripts and effects.

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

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
    /// With the key from the satchel, as a player opens it.
    void OpenTrunk() {
        ClickOn("key");
        driver.FastForward(1500);
        TakeFromSatchel();
        ClickOn("lock");
        driver.FastForward(2000);
    }
    void TakeFromSatchel() {
        Click(*board->inventory->GetTab());
        driver.Click(kFirstSatchelCell);
    }
    [[nodiscard]] std::string Remark() const { return board->GetController().smallHints->GetText(); }
    [[nodiscard]] std::string Text(const char* id) const { return app.GetTexts().GetText(id); }

    static constexpr Lark::Point kFirstSatchelCell{300, 714};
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

TEST_F(StudyScripts, CloudsDriftPastTheWindowButNotTheWall) {
    // A row above the sash's middle bar: through the window, and across the curtains and the wall beside it.
    constexpr int kRow = 130;
    struct Look {
        std::vector<uint32_t> window, wall;
    };
    const auto look = [&] {
        const ImageLib::Image frame = driver.Frame();
        const auto at = [&](int x) { return frame.pixels.at(static_cast<size_t>(kRow) * frame.width + x); };
        Look seen;
        for (int x = 320; x < 440; ++x) seen.window.push_back(at(x));
        for (int x = 240; x < 300; ++x) seen.wall.push_back(at(x));
        for (int x = 470; x < 600; ++x) seen.wall.push_back(at(x));
        return seen;
    };
    const Look before = look();
    int changes = 0;
    for (int step = 0; step < 8; ++step) {
        driver.FastForward(2500);
        const Look now = look();
        changes += now.window != before.window;
        EXPECT_EQ(now.wall, before.wall);
    }
    EXPECT_GE(changes, 6) << "the sky through the window moves";
    Snap("clouds");
}

TEST_F(StudyScripts, TheSpectaclesComeOutOfTheBookOnce) {
    const int remaining = board->taskPanel->CountRemaining();
    ClickOn("book");
    driver.FastForward(2000);
    EXPECT_TRUE(Named("spectacles").found);
    EXPECT_EQ(board->taskPanel->CountRemaining(), remaining - 1);
    EXPECT_FALSE(Named("spectacles").GetCurrentLayer()->visible) << "they have flown to the list";

    ClickOn("book");
    driver.FastForward(2000);
    EXPECT_EQ(board->taskPanel->CountRemaining(), remaining - 1) << "found things stay found";
}

TEST_F(StudyScripts, TheAlarmClockRattlesUntilItIsSilenced) {
    const graphic::Graphic& alarm = PictureOf("alarm");
    ClickOn("alarm");
    float widest = 0;
    for (int step = 0; step < 30; ++step) {
        driver.FastForward(100);
        widest = std::max(widest, std::abs(alarm.rotation));
    }
    EXPECT_GT(widest, 0.03f) << "still rattling after three seconds";
    Snap("rattling");

    ClickOn("alarm");
    driver.FastForward(300);
    EXPECT_EQ(alarm.rotation, 0) << "upright";
    driver.FastForward(1000);
    EXPECT_EQ(alarm.rotation, 0) << "and quiet";

    ClickOn("alarm");
    driver.FastForward(500);
    EXPECT_NE(alarm.rotation, 0) << "wound again";
}

TEST_F(StudyScripts, TheCompassPointsOutThePanelOnce) {
    app.GetProfile().disableTips = false;
    ClickOn("compass");
    driver.FastForward(1000);
    EXPECT_TRUE(board->IsStoryOrTutorialShowing());
    Snap("panel help");
    ReadOn();
    ASSERT_FALSE(board->IsStoryOrTutorialShowing());

    ClickOn("compass");
    driver.FastForward(100);
    EXPECT_FALSE(board->IsStoryOrTutorialShowing()) << "a topic seen is not forced on the player";
}

TEST_F(StudyScripts, OrlosSpareWandSetsThePawnDancing) {
    OpenTrunk();
    ASSERT_NE(board->GetController().TopSubLocation(), nullptr);
    const int remaining = board->taskPanel->CountRemaining();
    ClickOn("wand");
    driver.FastForward(1000);
    EXPECT_EQ(board->inventory->GetCellCount(), 1);
    EXPECT_FALSE(Named("wand").GetCurrentLayer()->visible);
    EXPECT_EQ(board->taskPanel->CountRemaining(), remaining) << "the wand is on no list";
    Click(*board->FindPanelButton(kCloseId));
    driver.FastForward(2000);

    TakeFromSatchel();
    ASSERT_EQ(board->inventory->GetHeldItem(), &Named("wand"));
    const float home = PictureOf("pawn").GetDrawPosition().y;
    ClickOn("pawn");
    driver.FastForward(200);
    EXPECT_LT(PictureOf("pawn").GetDrawPosition().y, home - 15) << "a hop";
    EXPECT_EQ(Remark(), Text("STUDY_PAWN"));
    Snap("pawn");
    driver.FastForward(500);
    EXPECT_EQ(PictureOf("pawn").GetDrawPosition().y, home);
    EXPECT_EQ(board->inventory->GetCellCount(), 0) << "the wand is spent";
}

TEST_F(Play, TheAtticsRockingHorseRocksFromOnePushToTheNext) {
    app.GetProfile().disableTips = true;
    auto& board = Enter<QvISpyBoard>("ATTIC_PAIRS");
    ispy::Object& horse = *board.GetScene().FindObject("horse");
    const auto& rocking =
        dynamic_cast<const graphic::AnimatedImageGraphic&>(*horse.GetCurrentLayer()->picture);
    const auto framesOverASecond = [&] {
        std::set<int> frames;
        for (int step = 0; step < 10; ++step) {
            driver.FastForward(100);
            frames.insert(rocking.GetCurrentFrameIndex());
        }
        return frames.size();
    };
    EXPECT_EQ(framesOverASecond(), 1u) << "it stands still until pushed";
    driver.Click(PointOn(board.GetController(), horse));
    EXPECT_EQ(framesOverASecond(), 4u);
    Snap("rocking");
    driver.Click(PointOn(board.GetController(), horse));
    EXPECT_EQ(framesOverASecond(), 1u);
}

}  // namespace
