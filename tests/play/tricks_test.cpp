// The tricks that are staged on a scene.

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "base/diag/warning.h"
#include "base/paths.h"
#include "boards/dialogs/board_dialog.h"
#include "graphic/geometry_helpers.h"
#include "minigames/tricks_search/cabinets/qv_items_ring_trick.h"
#include "minigames/tricks_search/magic_face/qv_trick18.h"
#include "minigames/tricks_search/parrots/qv_parrot_trick.h"
#include "minigames/tricks_search/pillows/ring_trick.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "play/on_screen.h"
#include "play/scene_play.h"
#include "story/dialog_sequence.h"
#include "story/tutorial_sequence.h"
#include "support/plain_board.h"
#include "ui/widgets/widget_manager.h"

namespace {

using testing::HasSubstr;

/// Reads the closing dialog up to its question, and returns the button of the answer.
const Lark::Widget& AwaitQuestion(test::AppDriver& driver, Tallis2App& app, const std::string& answer) {
    for (int round = 0; round < 200; ++round) {
        for (const Lark::Widget* widget : app.GetWidgetManager()->children) {
            const auto* button = dynamic_cast<const Lark::ButtonWidget*>(widget);
            if (button && button->label == answer) return *button;
        }
        driver.Click({2, 2});
        driver.FastForward(250);
    }
    throw std::runtime_error("the question was never asked");
}

/// Whether the player's file on disk has the level among those completed.
bool IsSavedCompleted(Tallis2App& app, const std::string& level) {
    app.FinishSavingProfile();
    return platform::ReadWholeFile(Lark::GetAppDataFolder() + "0.profile")
               .value_or("")
               .find('"' + level + '"') != std::string::npos;
}

}  // namespace

TEST_F(Play, QvTrickParrots) {
    const Lark::WarningCapture warnings;
    // Whichever parrot the player follows is the one that is shown big; the last choice is played to the end.
    for (const std::string parrot : {"0", "7"}) {
        SCOPED_TRACE(parrot);
        Enter<QvParrotTrick>("GARDEN_PARROTS");
        FollowParrot(parrot);
    }
    Enter<QvParrotTrick>("GARDEN_PARROTS");
    WinGardenParrots();
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
    LeaveWon();
}

void Play::FollowParrot(const std::string& parrot) {
    auto& board = Current<QvParrotTrick>();
    Snap("start");
    for (int deal = 0; deal < 3; ++deal) {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.AreParrotsFlying(); }));
        EXPECT_FALSE(board.panel.Scrolls()) << "the seer's words do not fit: " << board.panel.GetText();
        driver.Click(PlaceOf(board, "parrot" + parrot));
        driver.Advance(600);
        if (deal == 1) Snap("middle");
        driver.Click({100, 300});  // Too early to count.
    }
    ASSERT_NE(board.GetRevealLayer(), nullptr);
    EXPECT_EQ(board.GetRevealLayer()->GetName(), "big" + parrot);
}

void Play::WinGardenParrots() {
    FollowParrot("13");
    driver.Advance(3500);
    Snap("end");
    EXPECT_THAT(Current<QvParrotTrick>().panel.GetText(),
                testing::HasSubstr("the parrot you were thinking of"));
}

TEST_F(Play, TheSeersWordsWipeInOnlyWhileTheTrickPlays) {
    Open("GARDEN_PARROTS");
    auto& board = Current<QvParrotTrick>();
    const QvTrickPanel& panel = board.panel;
    driver.FastForward(3000);
    EXPECT_TRUE(panel.IsWiping()) << "the first words wait for the opening story";
    ReadOn();
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !panel.IsWiping(); }, 5000));

    // The first deal brings the next words, which stand still while the menu is open.
    driver.Click(PlaceOf(board, "parrot0"));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return panel.IsWiping(); }, 5000));
    driver.PressKey(platform::kKeyReturn);
    driver.FastForward(5000);
    EXPECT_TRUE(panel.IsWiping()) << "the menu holds the wipe";
    const auto* menu = test::FindWidget<BoardDialog>(*app.GetWidgetManager());
    ASSERT_NE(menu, nullptr);
    driver.Click(test::MiddleOf(*menu->FindControl("resume_button")));
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !panel.IsWiping(); }, 5000));
}

TEST_F(Play, TheSeersLongWordsScrollAndAShortOneStandsStill) {
    auto& board = Enter<QvParrotTrick>("GARDEN_PARROTS");
    board.panel.SetText(test::kWordsLongerThanThePanel);
    const QvTrickPanel& panel = board.panel;
    const auto arrow = [&](int id) -> const Lark::Widget& {
        for (const Lark::Widget* child : panel.children) {
            const auto* button = dynamic_cast<const Lark::ButtonWidget*>(child);
            if (button && button->id == id) return *button;
        }
        throw std::runtime_error("the panel has no arrow " + std::to_string(id));
    };
    const Lark::Widget& up = arrow(QvTrickPanel::kScrollUp);
    const Lark::Widget& down = arrow(QvTrickPanel::kScrollDown);
    EXPECT_TRUE(up.disabled);
    ASSERT_FALSE(down.disabled);

    const int top = panel.GetTextTop();
    for (int press = 0; press < 10 && !down.disabled; ++press) Click(down);
    EXPECT_TRUE(down.disabled);
    EXPECT_LT(panel.GetTextTop(), top);
    EXPECT_FALSE(up.disabled);
    Snap("scrolled");
    for (int press = 0; press < 10 && !up.disabled; ++press) Click(up);
    EXPECT_EQ(panel.GetTextTop(), top);

    // The next words fit, and start from the top of the panel again.
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !panel.IsWiping(); }));
    driver.Click(PlaceOf(board, "parrot0"));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.AreParrotsFlying(); }));
    driver.Advance(100);
    EXPECT_TRUE(up.disabled);
    EXPECT_TRUE(down.disabled);
}

TEST_F(Play, QvTrickGroup3Items) {
    const Lark::WarningCapture warnings;
    // Whichever item the player follows is the one left standing in the middle.
    for (const std::string item : {"owl", "teapot"}) {
        SCOPED_TRACE(item);
        Enter<QvItemsRingTrick>("THEATRE_CABINETS");
        FollowItem(item);
    }
    Enter<QvItemsRingTrick>("THEATRE_CABINETS");
    WinTheatreCabinets();
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
    LeaveWon();
}

void Play::FollowItem(const std::string& item) {
    using State = QvItemsTrick::State;
    auto& board = Current<QvItemsRingTrick>();
    const auto reach = [&](State state) {
        return driver.AdvanceUntil([&] { return board.GetState() == state; });
    };
    ASSERT_TRUE(reach(State::AwaitingClick));
    Snap("start");
    driver.Click(kCorner);
    for (int deal = 0; deal < 3; ++deal) {
        ASSERT_TRUE(reach(State::Choosing));
        driver.MoveMouse(PlaceOf(board, item));
        driver.Advance(400);
        if (deal == 1) Snap("middle");
        driver.Click(PlaceOf(board, item));
        driver.Advance(1600);
        driver.Click({700, 200});  // Too early to count.
    }
    ASSERT_TRUE(reach(State::AwaitingClick));
    driver.Advance(400);
    Snap("end");
    for (const std::string other : {"owl", "teapot", "rabbit"})
        EXPECT_EQ(board.GetScene()->FindLayer(other)->visible, other == item) << other;
    EXPECT_EQ(PlaceOf(board, item), (Lark::Point{512, 216}));
}

void Play::WinTheatreCabinets() {
    FollowItem("rabbit");
    Click(AwaitQuestion(driver, app, "No"));
}

TEST_F(Play, ATrickSeenOnceMoreStaysWon) {
    auto& board = Enter<QvItemsRingTrick>("THEATRE_CABINETS");
    FollowItem("owl");
    Click(AwaitQuestion(driver, app, "Yes"));
    AwaitLevelStart(&board);
    ASSERT_EQ(app.GetCurrentLevelName(), "THEATRE_CABINETS");
    EXPECT_TRUE(app.GetProfile().IsLevelCompleted(level)) << "seeing it again loses the win";
    EXPECT_TRUE(IsSavedCompleted(app, level)) << "the win is saved as it is won";
    ReadOn();
    WinTheatreCabinets();
    LeaveWon();
}

TEST_F(Play, QvTrickRingMove) {
    Open("THEATRE_PILLOWS");
    WinTheatrePillows();
    LeaveWon();
}

// A player who clicks a pillow that the seer did not name sees it refused; when the trick closes, the seer's
// last words stand whole in the panel while his help is read.
TEST_F(Play, PillowsShowARefusedClickAndTheSeersLastWords) {
    auto& board = Enter<RingTrick>("THEATRE_PILLOWS");
    const PillowRow& row = board.GetRow();
    driver.Click(PlaceOf(board, "pillow2"));
    int refused = 0;
    for (int step = 0; step < 40 && !row.HaveAllStarted(); ++step) {
        ReadOn(250);
        const PillowRow::Instruction& instruction = row.GetInstruction();
        // Any pillow still there that is not the one to take: the ring's own, or one the arrows lead to.
        int wrong = -1;
        for (int pillow = 0; pillow < PillowRow::kPillows && wrong < 0; ++pillow) {
            if (row.Has(pillow) &&
                !(instruction.action == PillowRow::Action::TakeAway && pillow == instruction.value))
                wrong = pillow;
        }
        ASSERT_GE(wrong, 0);
        const Lark::Point place = PlaceOf(board, "pillow" + std::to_string(wrong + 1));
        driver.Click(place);
        driver.Advance(100);
        ASSERT_TRUE(row.Has(wrong)) << "a pillow that the seer did not name is taken";
        ASSERT_TRUE(board.GetRefusedPillow())
            << "step " << step << ": a click on pillow " << wrong + 1 << " does nothing and shows nothing";
        EXPECT_LT(Distance(ToPointF(*board.GetRefusedPillow()), ToPointF(place)), 40.0f);
        if (refused++ == 0) Snap("refused");
        driver.FastForward(1000);
        EXPECT_FALSE(board.GetRefusedPillow()) << "the mark stays";
        if (instruction.action == PillowRow::Action::Move) {
            driver.Click(PlaceOf(board, row.CanMove(1) ? "right_normal" : "left_normal"));
        } else {
            driver.Click(PlaceOf(board, "pillow" + std::to_string(instruction.value + 1)));
        }
    }
    ASSERT_TRUE(row.HaveAllStarted());
    const std::string closing = row.GetInstruction().text;
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryOrTutorialShowing(); }, 5000));
    driver.FastForward(500);
    Snap("closing");
    EXPECT_EQ(board.panel.GetText(), closing);
    EXPECT_TRUE(board.panel.IsTextShown()) << "the panel still shows the instruction that was done";
}

void Play::PerformTheatrePillows(const std::string& firstPillow) {
    driver.Advance(100);
    ReadOn();
    auto& board = dynamic_cast<RingTrick&>(*app.GetCurrentBoard());
    const PillowRow& row = board.GetRow();
    ASSERT_EQ(row.GetStartedCount(), 1u);
    Snap("start");
    driver.Click(PlaceOf(board, firstPillow));
    for (int step = 0; step < 40 && !row.HaveAllStarted(); ++step) {
        ReadOn(250);
        if (step == 8) Snap("half way");
        const bool goLeft = row.CanMove(-1) && (step % 3 == 0 || !row.CanMove(1));
        if (row.GetInstruction().action == PillowRow::Action::Move) {
            driver.Click(PlaceOf(board, goLeft ? "left_normal" : "right_normal"));
        } else {
            EXPECT_NE(row.GetInstruction().value, row.GetRingPillow());
            driver.Click(PlaceOf(board, "pillow" + std::to_string(row.GetInstruction().value + 1)));
        }
    }
    EXPECT_EQ(PlaceOf(board, "ring").x, PlaceOf(board, "pillow5").x);
    driver.Advance(1200);
    Snap("end");
}

void Play::AskToSeeARingTrickAgain(const std::string& name) {
    if (name == "THEATRE_PILLOWS") {
        PerformTheatrePillows("pillow1");
    } else {
        FollowItem("owl");
    }
    Click(AwaitQuestion(driver, app, "Yes"));
}

void Play::WinTheatrePillows() {
    const Lark::WarningCapture warnings;
    // The first time, the player asks to do it again.
    for (const auto& [firstPillow, answer] : {std::pair{"pillow1", "Yes"}, {"pillow4", "No"}}) {
        PerformTheatrePillows(firstPillow);
        const Lark::Widget* board = app.GetCurrentBoard();
        EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
        Click(AwaitQuestion(driver, app, answer));
        if (std::string_view(answer) != "Yes") continue;
        AwaitLevelStart(board);
        EXPECT_TRUE(app.GetProfile().IsLevelCompleted(level)) << "doing it again loses the win";
        EXPECT_TRUE(IsSavedCompleted(app, level)) << "the win is saved as it is won";
    }
}

TEST_F(Play, QvTrickMagicFace) {
    const Lark::WarningCapture warnings;
    Enter<QvTrick18>("ATTIC_FACE");
    WinAtticFace();
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
    LeaveWon();
}

void Play::WinAtticFace() {
    auto& board = Current<QvTrick18>();
    EXPECT_EQ(board.GetFoundCountText(), "0");
    Snap("start");
    for (int y = 70; y < 540; y += 35) {
        for (int x = 340; x < 700; x += 30) {
            driver.MoveMouse({x, y});
            driver.FastForward(30);
        }
        if (y == 245) Snap("half way");
    }
    EXPECT_TRUE(board.GetScene()->FindLayer("tobren_")->visible);

    // The second stage opens its help topic, and waits for a click on the glass.
    const TutorialSequence* help = nullptr;
    ASSERT_TRUE(driver.AdvanceUntil([&] {
        help = test::FindWidget<TutorialSequence>(*app.GetWidgetManager());
        return help && help->IsShowing();
    }));
    EXPECT_EQ(help->GetSequenceIndex(), help->FindSequence("hand"));
    driver.Advance(800);
    Snap("help");
    ReadOn();
    driver.FastForward(10'000);
    EXPECT_THAT(board.panel.GetText(), HasSubstr("click the glass")) << "this stage waits";

    // The third plays a story dialog.
    driver.Click({512, 300});
    const DialogSequence* dialog = nullptr;
    ASSERT_TRUE(driver.AdvanceUntil([&] {
        dialog = test::FindWidget<DialogSequence>(*app.GetWidgetManager());
        return dialog && dialog->GetCurrentFrame();
    }));
    EXPECT_THAT(dialog->GetCurrentFrame()->text, HasSubstr("warm"));
    driver.Advance(600);
    Snap("end");
    ReadOn();
}
TEST_F(Play, TheParrotsWaitUntilTheSeerHasToldHowTheTrickGoes) {
    Open("GARDEN_PARROTS");
    auto& board = Current<QvParrotTrick>();
    const QvTrickPanel& panel = board.panel;
    const std::string instructions = panel.GetText();
    for (int clicks = 0; !panel.IsWiping() || app.GetCurrentBoard()->IsStoryOrTutorialShowing(); ++clicks) {
        ASSERT_LT(clicks, 100) << "the seer never speaks";
        if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) driver.Click(kCorner);
        driver.FastForward(100);
    }
    // A player who clicks a tree at once, while the words still come.
    driver.Click(PlaceOf(board, "parrot0"));
    driver.FastForward(3000);
    EXPECT_FALSE(panel.IsWiping());
    EXPECT_EQ(panel.GetText(), instructions) << "the words gave way before they were read";
    // Once they stand whole, a click on the tree deals, even from where the pointer already rests.
    driver.Click(PlaceOf(board, "parrot0"));
    EXPECT_TRUE(board.AreParrotsFlying());
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.AreParrotsFlying(); }));
    EXPECT_NE(panel.GetText(), instructions);
}

// A player who clicks a tree as soon as the first words stand has not read them; the words that take their
// place after each deal still tell the rule: keep to the one parrot chosen, known by its colour and hat, and
// click the tree it sits in. They stand whole, with nothing to scroll.
TEST_F(Play, TheParrotsWordsAfterEachDealStillTellTheRule) {
    auto& board = Enter<QvParrotTrick>("GARDEN_PARROTS");
    const QvTrickPanel& panel = board.panel;
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !panel.IsWiping(); }, 10000));
    for (int deal = 1; deal < 3; ++deal) {
        SCOPED_TRACE(deal);
        driver.Click(PlaceOf(board, "parrot0"));
        ASSERT_TRUE(board.AreParrotsFlying());
        ASSERT_TRUE(
            driver.AdvanceUntil([&] { return !board.AreParrotsFlying() && !panel.IsWiping(); }, 10000));
        Snap("after deal " + std::to_string(deal));
        std::string words = panel.GetText();
        std::ranges::transform(words, words.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* part : {"parrot", "chose", "colour", "hat", "click the tree"})
            EXPECT_THAT(words, HasSubstr(part));
        EXPECT_FALSE(panel.Scrolls()) << words;
    }
}

// The goal asks for a click on the cabinet that holds the thing: a player who does so while the first words
// still stand has named the cabinet, and is not left to click it again.
TEST_F(Play, CabinetsTakeTheFirstClickOnACabinetAsTheChoice) {
    using State = QvItemsTrick::State;
    auto& board = Enter<QvItemsRingTrick>("THEATRE_CABINETS");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetState() == State::AwaitingClick; }));
    driver.MoveMouse(PlaceOf(board, "owl"));
    driver.Advance(200);
    driver.Click(PlaceOf(board, "owl"));
    driver.Advance(100);
    Snap("first click");
    EXPECT_EQ(board.GetState(), State::Dealing) << "the click on the cabinet only closed the words";
    for (int deal = 1; deal < 3; ++deal) {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetState() == State::Choosing; }));
        driver.MoveMouse(PlaceOf(board, "owl"));
        driver.Advance(200);
        driver.Click(PlaceOf(board, "owl"));
        driver.Advance(100);
    }
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetState() == State::AwaitingClick; }));
    for (const std::string item : {"owl", "teapot", "rabbit"})
        EXPECT_EQ(board.GetScene()->FindLayer(item)->visible, item == "owl") << item;
}
