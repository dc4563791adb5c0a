// The earlier scene modes, which list the finds in a row of slots, each played to its end with the mouse.

#include <memory>
#include <set>

#include "display/memory_image.h"
#include "hidden_object_boards/earlier/name_boards.h"
#include "hidden_object_boards/earlier/picture_boards.h"
#include "minigames/tricks_search/dog_scene/dog_board.h"
#include "play/play_driver.h"
#include "services/game_services.h"

namespace {

/// Long enough for a find to fly to its slot, and for the slot to flip.
constexpr int kFindTime = 3500;

Lark::Point PointOn(const ispy::Object& object) {
    const ispy::Layer* layer = object.GetCurrentLayer();
    const Lark::Rect box = layer->GetBounds();
    // From the middle down first, then the top: a find may show only its upper part above what stands before
    // it.
    for (int row = 0; row < box.height; ++row) {
        const int y = box.y + (box.height / 2 + row) % box.height;
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (object.level->LayerAt(x, y) == layer) return {x, y};
        }
    }
    ADD_FAILURE() << object.name << " cannot be clicked";
    return {};
}

Lark::Point SlotCenter(const EarlierISpyBoard& board, int slot) {
    return ToPoint(board.GetFindList().GetObjectCellCenter(board.GetFindList().GetObject(slot)));
}

/// The share of the padlock's solid pixels that the frame shows as they are over that slot.
double ShareOfPadlockShown(const ImageLib::Image& frame, Lark::MemoryImage& padlock, Lark::Rect slot) {
    const uint32_t* bits = padlock.ReadBits();
    int solid = 0;
    int shown = 0;
    for (int y = 0; y < padlock.GetHeight(); ++y) {
        for (int x = 0; x < padlock.GetWidth(); ++x) {
            const uint32_t own = bits[y * padlock.GetWidth() + x];
            if (own >> 24 != 0xFF) continue;
            ++solid;
            const uint32_t there = frame.pixels[static_cast<size_t>(slot.y + y) * frame.width + slot.x + x];
            shown += (own & 0xFFFFFF) == (there & 0xFFFFFF) ? 1 : 0;
        }
    }
    return solid > 0 ? static_cast<double>(shown) / solid : 0;
}

/// Returns how many things it clicked.
int FindAllListed(test::AppDriver& driver, const EarlierISpyBoard& board) {
    const ISpyObjectShower& list = board.GetFindList();
    std::set<const ispy::Object*> clicked;
    for (int round = 0; round < 3; ++round) {
        for (int slot = 0; slot < list.GetSlotCount(); ++slot) {
            if (!list.GetObject(slot)) continue;
            EXPECT_FALSE(board.IsLevelCompleted());
            clicked.insert(list.GetObject(slot));
            driver.Click(PointOn(*list.GetObject(slot)));
        }
        if (list.IsEverythingFound()) break;
        driver.FastForward(kFindTime);
    }
    return static_cast<int>(clicked.size());
}

}  // namespace

TEST_F(Play, ISpy) {
    Enter<ISpyClassicBoard>("LARDER_LIST");
    WinLarderList();
    LeaveWon();
}

void Play::WinLarderList() {
    auto& board = Current<ISpyClassicBoard>();
    Snap("start");
    const ispy::Object& seventh = *board.GetScene().FindObject("larder_fish");
    driver.Click(PointOn(seventh));
    EXPECT_FALSE(seventh.found) << "it is not on the list yet";

    driver.Click(PointOn(*board.GetFindList().GetObject(1)));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.GetFindList().IsIdle(); }));
    EXPECT_EQ(board.GetFindList().GetObject(1), &seventh);
    driver.Advance(280);
    Snap("flip");
    EXPECT_EQ(FindAllListed(driver, board), 11);
}

TEST_F(Play, ISpyContour) {
    Enter<ISpyContourBoard>("ATTIC_SHADOWS");
    WinAtticShadows();
    LeaveWon();
}

void Play::WinAtticShadows() {
    auto& board = Current<ISpyContourBoard>();
    Snap("start");
    EXPECT_EQ(FindAllListed(driver, board), 12);
}

TEST_F(Play, ISpyRiddle) {
    Enter<ISpyRiddleBoard>("STUDY_RIDDLES");
    WinStudyRiddles();
    LeaveWon();
}

void Play::WinStudyRiddles() {
    auto& board = Current<ISpyRiddleBoard>();
    driver.MoveMouse(SlotCenter(board, 0));
    EXPECT_TRUE(board.IsRiddleShown());
    driver.Click(SlotCenter(board, 2), test::AppDriver::Button::Right);
    EXPECT_FALSE(board.IsRiddleShown()) << "the slot stays locked";
    driver.Click(SlotCenter(board, 2));
    EXPECT_TRUE(board.IsRiddleShown());
    driver.Advance(1500);
    Snap("riddle");
    driver.MoveMouse(SlotCenter(board, 0));
    EXPECT_FALSE(board.IsRiddleShown()) << "the first slot is locked now";
    // The riddles not chosen stand under a padlock.
    const std::unique_ptr<Lark::MemoryImage> padlock =
        GameServices::Instance().LoadImageForDisplay("interface/earlier/veil", false);
    ASSERT_TRUE(padlock);
    EXPECT_GT(ShareOfPadlockShown(driver.Frame(), *padlock, board.GetFindList().GetSlotRect(0)), 0.8);

    EXPECT_EQ(FindAllListed(driver, board), 12);
    // The slots of the riddles solved stand empty, not under the lock of those not chosen.
    const ISpyObjectShower& list = board.GetFindList();
    driver.FastForward(500);
    Snap("solved");
    EXPECT_TRUE(list.IsLocked(1));
    const ImageLib::Image frame = driver.Frame();
    for (int slot = 0; slot < list.GetSlotCount(); ++slot)
        EXPECT_LT(ShareOfPadlockShown(frame, *padlock, list.GetSlotRect(slot)), 0.1) << slot;
}

TEST_F(Play, ISpySound) {
    Enter<ISpySoundBoard>("ATTIC_ECHOES");
    WinAtticEchoes();
    LeaveWon();
}

void Play::WinAtticEchoes() {
    auto& board = Current<ISpySoundBoard>();
    driver.Click(SlotCenter(board, 0));
    Snap("start");
    EXPECT_EQ(FindAllListed(driver, board), 12);
}

TEST_F(Play, ISpyDogBoard) {
    Enter<ISpyDogBoard>("CELLAR_DOG");
    WinCellarDog();
    LeaveWon();
}

void Play::WinCellarDog() {
    auto& board = Current<ISpyDogBoard>();
    Snap("start");
    // Help points at the lair.
    driver.Click({133, 24});  // The help button, on the ceiling beam.
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryOrTutorialShowing(); }));
    driver.Advance(800);
    Snap("help");
    ReadOn();
    for (int miss = 0; miss < 3; ++miss) driver.Click({400, 300});
    driver.Advance(300);
    Snap("missed");
    driver.FastForward(5000);
    EXPECT_TRUE(board.GetFigure().IsHidden());

    // A hand kept on the barrel, not still, brings him out.
    for (const Lark::Point on : {Lark::Point{760, 470}, {820, 540}, {790, 590}, {840, 480}}) {
        driver.MoveMouse(on);
        driver.FastForward(500);
    }
    EXPECT_EQ(board.GetFigure().GetState(), DogFigure::State::Appear);
    driver.FastForward(1000);
    EXPECT_EQ(board.GetFigure().GetState(), DogFigure::State::Idle);
    driver.Click({400, 300}, test::AppDriver::Button::Right);
    EXPECT_FALSE(board.IsLevelCompleted());
    Snap("out");
    const int scoreBefore = app.GetProfile().score;
    ASSERT_NE(board.GetNames().GetObject(0), nullptr) << "his name is on the list";
    driver.Click({200, 560});  // Anywhere: the coal pile.
    driver.FastForward(1500);
    Snap("end");
    // His slot shows him found, and the tally shows what the pat paid.
    EXPECT_TRUE(board.GetNames().IsEverythingFound());
    EXPECT_EQ(board.GetNames().GetObject(0), nullptr);
    EXPECT_GT(board.GetStatValue(0), scoreBefore) << "the tally's score";
    ASSERT_TRUE(driver.AdvanceUntil([&] { return FindButtonSaying("BUTTON_CONTINUE") != nullptr; }, 10000));
    driver.FastForward(3000);
    Snap("tally");
}
