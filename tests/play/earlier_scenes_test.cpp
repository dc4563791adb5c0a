// The earlier scene modes, which list the finds in a row of slots, each played to its end with the mouse.

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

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

/// The mean brightness of the frame over a slot, from 0 to 255.
double Brightness(const ImageLib::Image& frame, Lark::Rect slot) {
    double sum = 0;
    for (int y = slot.y; y < slot.y + slot.height; ++y) {
        for (int x = slot.x; x < slot.x + slot.width; ++x) {
            const uint32_t pixel = frame.pixels[static_cast<size_t>(y) * frame.width + x];
            sum += ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3.0;
        }
    }
    return sum / (slot.width * slot.height);
}

/// Returns how many things it clicked; `halfWay` is called once the first round of the list is found.
int FindAllListed(test::AppDriver& driver, const EarlierISpyBoard& board,
                  const std::function<void()>& halfWay = {}) {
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
        if (round == 0 && halfWay) halfWay();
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
    EXPECT_EQ(FindAllListed(driver, board, [this] { Snap("half way"); }), 15);
}

TEST_F(Play, ISpyContour) {
    Enter<ISpyContourBoard>("ATTIC_SHADOWS");
    WinAtticShadows();
    LeaveWon();
}

/// What a picture list shows in its slots for each thing to find fits in the slot: a long thing drawn at its
/// size in life in the room names a smaller picture of itself for the list.
static void ExpectEveryListPictureFitsItsSlot(const EarlierISpyBoard& board) {
    constexpr int kSlotWidth = 120;  // The picture slots of the earlier interface.
    constexpr int kSlotHeight = 96;
    for (const ispy::Object* object : board.GetScene().GetObjects()) {
        if (!object->clicker) continue;
        const ImageHandle picture =
            object->contour
                ? object->contour
                : (object->GetCurrentLayer() ? object->GetCurrentLayer()->GetImage() : ImageHandle());
        ASSERT_TRUE(picture) << object->name;
        EXPECT_LE(picture->GetWidth(), kSlotWidth) << object->name;
        EXPECT_LE(picture->GetHeight(), kSlotHeight) << object->name;
    }
}

void Play::WinAtticShadows() {
    auto& board = Current<ISpyContourBoard>();
    Snap("start");
    ExpectEveryListPictureFitsItsSlot(board);
    EXPECT_EQ(FindAllListed(driver, board, [this] { Snap("half way"); }), 12);
}

TEST_F(Play, ISpyRiddle) {
    Enter<ISpyRiddleBoard>("STUDY_RIDDLES");
    WinStudyRiddles();
    LeaveWon();
}

void Play::WinStudyRiddles() {
    auto& board = Current<ISpyRiddleBoard>();
    const ISpyObjectShower& list = board.GetFindList();
    driver.MoveMouse(SlotCenter(board, 0));
    EXPECT_TRUE(board.IsRiddleShown());
    const double chosen = Brightness(driver.Frame(), list.GetSlotRect(0));
    driver.Click(SlotCenter(board, 2), test::AppDriver::Button::Right);
    EXPECT_FALSE(board.IsRiddleShown()) << "the slot stays locked";
    driver.Click(SlotCenter(board, 2));
    EXPECT_TRUE(board.IsRiddleShown());
    driver.Advance(1500);
    Snap("riddle");
    driver.MoveMouse(SlotCenter(board, 0));
    EXPECT_FALSE(board.IsRiddleShown()) << "the first slot is locked now";
    // The riddles not chosen stand dimmed under the veil, whose picture is see-through all over: any of them
    // can be chosen, so nothing on them looks locked.
    EXPECT_LT(Brightness(driver.Frame(), list.GetSlotRect(0)), 0.75 * chosen);
    const std::unique_ptr<Lark::MemoryImage> veil =
        GameServices::Instance().LoadImageForDisplay("interface/earlier/veil", false);
    ASSERT_TRUE(veil);
    const std::span bits(veil->ReadBits(), static_cast<size_t>(veil->GetWidth() * veil->GetHeight()));
    EXPECT_TRUE(std::ranges::none_of(bits, [](uint32_t pixel) { return pixel >> 24 > 0xC0; }))
        << "the veil draws nothing solid, such as a padlock";

    EXPECT_EQ(FindAllListed(driver, board, [this] { Snap("half way"); }), 12);
    // The slots of the riddles solved stand empty, not under the veil of those not chosen: locked or not,
    // they look alike.
    driver.FastForward(500);
    Snap("solved");
    EXPECT_TRUE(list.IsLocked(1));
    const ImageLib::Image frame = driver.Frame();
    std::vector<double> brightness;
    bool oneUnlocked = false;
    for (int slot = 0; slot < list.GetSlotCount(); ++slot) {
        brightness.push_back(Brightness(frame, list.GetSlotRect(slot)));
        oneUnlocked = oneUnlocked || !list.IsLocked(slot);
    }
    ASSERT_TRUE(oneUnlocked) << "the riddle chosen last stays unlocked, to compare the others with";
    EXPECT_GT(std::ranges::min(brightness), 0.9 * std::ranges::max(brightness));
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
    ExpectEveryListPictureFitsItsSlot(board);
    EXPECT_EQ(FindAllListed(driver, board, [this] { Snap("half way"); }), 12);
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
