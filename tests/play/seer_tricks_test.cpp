// The seer's tricks on their own boards, each performed to its end with the mouse.

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "base/diag/warning.h"
#include "base/paths.h"
#include "base/xml/simple_xml.h"
#include "boards/dialogs/focus_restart_dialog.h"
#include "boards/dialogs/game_menu_board.h"
#include "boards/general_hint.h"
#include "boards/minigame_interface_hint.h"
#include "display/geometry_readers.h"
#include "game/screens/level_map.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_canvas.h"
#include "minigames/tricks_search/card_groups/cards_cf_trick_board.h"
#include "minigames/tricks_search/card_illusion/focus_board.h"
#include "minigames/tricks_search/illusions/optical_illusion_board.h"
#include "minigames/tricks_search/runes/runes_trick_board.h"
#include "minigames/tricks_search/timed_differences/find_difference_board.h"
#include "minigames/tricks_search/vanishing_items/trick3_board.h"
#include "minigames/tricks_search/word_tables/trick5_board.h"
#include "platform/files.h"
#include "play/hint_tab.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "services/player_profile.h"
#include "services/texts.h"
#include "sound/abstract_sound_system.h"
#include "story/bubble.h"
#include "story/story_texts.h"
#include "story/tool_tip_shadow.h"
#include "support/plain_board.h"
#include "ui/widgets/widget_manager.h"

namespace {

void ClickUntil(test::AppDriver& driver, const std::function<bool()>& done) {
    for (int clicks = 0; !done(); ++clicks) {
        ASSERT_LT(clicks, 200);
        driver.Click({2, 2});
        driver.FastForward(400);
    }
}

}  // namespace

TEST_F(Play, CardsIllusion) {
    Enter<FocusBoard>("PARLOUR_SCROLL");
    WinParlourScroll();
    LeaveWon();
}

void Play::WinParlourScroll() {
    auto& board = Current<FocusBoard>();
    Snap("start");
    ClickUntil(driver, [&] { return board.GetSpread().size() == 6; });
    const std::vector<int> first = board.GetSpread();
    driver.FastForward(500);
    Snap("six");
    ClickUntil(driver, [&] { return board.GetSpread().size() == 5; });
    std::set<int> seen(first.begin(), first.end());
    for (const int card : board.GetSpread()) seen.insert(card);
    EXPECT_EQ(seen.size(), 11u);
    ClickUntil(driver, [&] { return board.IsPaused(); });
    driver.FastForward(1000);
    Snap("end");
}

TEST_F(Play, CardsIllusionShowsWhereItTakesNoClick) {
    auto& board = Enter<FocusBoard>("PARLOUR_SCROLL");
    ClickUntil(driver, [&] { return board.GetSpread().size() == 6; });
    driver.FastForward(4000);
    // Over the cards, where a click could point at one, the pointer says that it will not count.
    driver.MoveMouse({300, 310});
    driver.FastForward(50);
    EXPECT_EQ(driver.desktop.cursor, platform::Cursor::Forbidden);
    driver.Click({300, 310});
    driver.FastForward(3000);
    EXPECT_EQ(board.GetSpread().size(), 6u) << "the click on a card is not taken";
    // Beside the scroll, just below it, the pointer is free.
    driver.MoveMouse({460, 450});
    driver.FastForward(50);
    EXPECT_NE(driver.desktop.cursor, platform::Cursor::Forbidden);
    // A quick hand leaves the cards and clicks the felt below the scroll before the game has drawn a
    // frame: the click goes on all the same.
    driver.MoveMouse({300, 310});
    driver.FastForward(50);
    ASSERT_EQ(driver.desktop.cursor, platform::Cursor::Forbidden);
    for (const platform::EventType type :
         {platform::EventType::MouseMove, platform::EventType::MouseDown, platform::EventType::MouseUp}) {
        driver.desktop.Post({.type = type, .x = 460, .y = 450});
    }
    EXPECT_TRUE(driver.AdvanceUntil([&] { return board.GetSpread().size() == 5; }, 10'000))
        << "the click beside the scroll was not taken";
}

// While he tells the story in person, the seer's mirror on the stage is empty: the curtain shows where its
// blue glass stood, above his portrait.
TEST_F(Play, SeerBoardsShowOneSeerWhileTheStoryIsTold) {
    // Where the glass of the board's own mirror shows beside the seer who speaks.
    const struct {
        const char* level;
        Lark::Rect mirrorTop;
    } boards[] = {{"PARLOUR_SCROLL", {815, 190, 175, 75}},
                  {"PARLOUR_RUNES", {870, 262, 80, 30}},
                  {"PARLOUR_GROUPS", {815, 190, 175, 75}}};
    for (const auto& [level, top] : boards) {
        SCOPED_TRACE(level);
        const Lark::Rect mirrorTop = top;
        const auto glass = [&] {
            const ImageLib::Image frame = driver.Frame();
            int blue = 0;
            for (int y = mirrorTop.y; y < mirrorTop.Bottom(); ++y) {
                for (int x = mirrorTop.x; x < mirrorTop.Right(); ++x) {
                    const uint32_t pixel = frame.pixels[y * frame.width + x];
                    blue +=
                        static_cast<int>(pixel & 0xFF) > static_cast<int>((pixel >> 16) & 0xFF) + 10 ? 1 : 0;
                }
            }
            return blue;
        };
        Open(level);
        ASSERT_TRUE(driver.AdvanceUntil([&] { return app.GetCurrentBoard()->IsStoryDialogRunning(); }));
        driver.FastForward(1500);
        Snap(std::string("story ") + level);
        EXPECT_LT(glass(), 50) << "a second seer stands in the mirror behind the one who speaks";
        ReadOn();
        driver.FastForward(1000);
        EXPECT_GT(glass(), 1000) << "the mirror is empty in play";
    }
}

TEST_F(Play, Trick3) {
    Enter<Trick3Board>("PARLOUR_VANISHING");
    WinParlourVanishing();
    LeaveWon();
}

void Play::WinParlourVanishing() {
    auto& board = Current<Trick3Board>();
    const auto& items = board.GetItems();
    const auto shown = [&] {
        return std::ranges::count_if(items, [](auto& item) { return item.picture->color.alpha > 0; });
    };
    // The table is five things wide and three deep; a move goes to a neighbour that still stands.
    const auto cellOf = [&](size_t item) {
        const Lark::PointF center = items[item].picture->GetCenterWithOffset();
        return std::pair{std::lround((center.x - 116) / 140), std::lround((center.y - 126) / 150)};
    };
    using Cells = std::set<std::pair<long, long>>;
    const auto standing = [&] {
        Cells cells;
        for (size_t item = 0; item < items.size(); ++item) {
            if (items[item].picture->color.alpha > 0) cells.insert(cellOf(item));
        }
        return cells;
    };
    const auto walk = [&](Cells from, int moves) {
        for (; moves > 0; --moves) {
            Cells to;
            for (const auto& cell : standing()) {
                for (const auto& at : from) {
                    if (std::abs(cell.first - at.first) + std::abs(cell.second - at.second) == 1)
                        to.insert(cell);
                }
            }
            from = to;
        }
        return from;
    };

    // Wherever the player's eye can have come to rest still stands, and at the end only one place is left.
    Cells reached = {{0, 0}, {4, 0}, {0, 2}, {4, 2}};
    const auto reachStep = [&](int left) {
        ClickUntil(driver, [&] { return shown() == left && board.GetDialogs().IsInProgress(); });
        driver.FastForward(600);
        Snap(std::to_string(left));
    };
    for (const auto& [left, moves] : {std::pair{15, 4}, {12, 3}, {8, 3}, {5, 1}}) {
        reachStep(left);
        EXPECT_TRUE(std::ranges::includes(standing(), reached)) << left;
        reached = walk(reached, moves);
    }
    EXPECT_EQ(reached, Cells{cellOf(5)}) << "the big picture takes the last one's place";
    reachStep(0);
    ClickUntil(driver, [&] { return board.IsPaused(); });
}

TEST_F(Play, Trick3StepsAlsoEndByTheirNextButton) {
    auto& board = Enter<Trick3Board>("PARLOUR_VANISHING");
    const DialogSequence& dialogs = board.GetDialogs();
    // Pressed on the last step, "next" must lead on to the reveal as a click does, not to a bubble past the
    // end.
    for (int presses = 0; !board.IsPaused(); ++presses) {
        ASSERT_LT(presses, 100) << "the trick stays in its steps";
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsPaused() || dialogs.IsInProgress(); }, 5000));
        if (board.IsPaused()) break;
        driver.FastForward(1500);
        board.OnDialogNext();
    }
    LeaveWon();
}

TEST_F(Play, RunesTrick) {
    Enter<runesTrick::RunesTrickBoard>("PARLOUR_RUNES");
    WinParlourRunes();
    LeaveWon();
}

void Play::WinParlourRunes() {
    auto& board = Current<runesTrick::RunesTrickBoard>();
    Snap("start");
    const auto& grid = board.GetGrid();
    for (int number = 10; number < 100; ++number)
        EXPECT_EQ(grid.cells[number - number / 10 - number % 10].runePath + "_big", grid.bigRunePath);
    for (int click = 0; click < 4; ++click) driver.Click(kCorner);
    driver.FastForward(600);
    Snap("steps");
    ClickUntil(driver, [&] { return board.IsOver(); });
    driver.FastForward(800);
    Snap("end");
    // Every line of the notes lies in their panel, clear of the skip button; no number touches its rune.
    const TextArea& notes = board.GetNotes().textArea;
    ImageCanvas measure(1, 1);
    measure.graphics.SetFont(notes.font);
    EXPECT_LE(measure.graphics.MeasureWordWrappedHeight(notes.text, notes.rect.width), notes.rect.height);
    EXPECT_FALSE(notes.rect.Intersects(test::OnScreen(*board.GetDialogs().skipButton)));
    for (const runesTrick::RunesGrid::Cell& cell : grid.cells) {
        const int gap = cell.rune->GetScreenRect().x - cell.number->GetScreenRect().Right();
        EXPECT_GE(gap, 2) << cell.number->GetText();
    }
    driver.Click(kCorner);
}

TEST_F(Play, Trick5) {
    Enter<Trick5Board>("PARLOUR_WORDS");
    EXPECT_TRUE(app.GetSoundSystem().IsLoaded("magic")) << "the trick plays it when a table clears";
    WinParlourWords();
    LeaveWon();
}

void Play::WinParlourWords() {
    auto& board = Current<Trick5Board>();
    const auto& cells = board.GetGrid().cells;
    const auto standing = [&] {
        std::set<int> places;
        for (int index = 0; index < 9; ++index) {
            if (cells[index].table->color.alpha > 0) places.insert(index);
        }
        return places;
    };
    const auto waitFor = [&](size_t count) {
        ClickUntil(driver, [&] { return standing().size() == count; });
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetGrid().IsIdle(); }));
        Snap(std::to_string(count));
    };
    const auto walk = [&](std::set<int> places, size_t moves) {
        for (; moves > 0; --moves) {
            const std::set<int> from = std::exchange(places, {});
            for (const int to : standing()) {
                for (const int at : from) {
                    if (std::abs(to / 3 - at / 3) + std::abs(to % 3 - at % 3) == 1) places.insert(to);
                }
            }
        }
        return places;
    };

    // Every place that any player can have reached is still standing.
    waitFor(9);
    std::set<int> reached;
    for (int start = 0; start < 9; ++start) reached.merge(walk({start}, cells[start].word->GetText().size()));
    for (const auto& [left, moves] : {std::pair{7, 3}, {5, 5}, {3, 1}, {1, 0}}) {
        waitFor(left);
        EXPECT_TRUE(std::ranges::includes(standing(), reached)) << left;
        reached = walk(reached, moves);
    }
    EXPECT_EQ(reached.size(), 1u);
    // The seer's last line stays beside the one table left until the player moves on.
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsOver(); }, 10000));
    driver.FastForward(3000);
    Snap("rest");
    std::string said;
    for (const Bubble* bubble : test::Shown<Bubble>(*board.widgetManager)) said += bubble->GetText();
    EXPECT_EQ(said, app.GetTexts().GetText("WORDS_6"));
    ClickUntil(driver, [&] { return board.IsPaused(); });
}

TEST_F(Play, CardsCFTrickBoard) {
    // Whichever card of the middle group the player keeps in mind is the one the seer turns up.
    for (const int place : {0, 4}) {
        SCOPED_TRACE(place);
        Enter<cards_cf_trick::CardsCFTrickBoard>("PARLOUR_GROUPS");
        KeepCardInMind(place);
    }
    Enter<cards_cf_trick::CardsCFTrickBoard>("PARLOUR_GROUPS");
    WinParlourGroups();
    LeaveWon();
}

void Play::KeepCardInMind(int place) {
    auto& board = Current<cards_cf_trick::CardsCFTrickBoard>();
    const auto& table = board.GetTable();
    const CardGraphic* mine = table.GetGroup(1)[place];
    for (int deal = 0; deal < 3; ++deal) {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsExplaining(); }));
        driver.FastForward(800);
        Snap(deal == 0 ? "start" : "deal" + std::to_string(deal));
        ClickUntil(driver, [&] { return !board.IsExplaining(); });
        EXPECT_TRUE(mine->IsFaceUp());
        for (int group = 0; group < 3; ++group) {
            if (std::ranges::count(table.GetGroup(group), mine) > 0) Click(board.GetGroupButton(group));
        }
    }
    ClickUntil(driver, [&] { return table.IsWaiting(); });
    EXPECT_EQ(table.GetChosenCard(), mine);
}

// Once the card is shown, the board asks for the click that goes on, with the sign that the story shows.
TEST_F(Play, CardGroupsAskForTheClickAfterTheirReveal) {
    const SimpleXml dialogs(test::BinaryDir() + "/game/interface/dialogs.xml");
    const SimpleXmlNode place = dialogs.GetRoot("click_anywhere");
    const Lark::Rect sign{place.GetInt("x") + 30, place.GetInt("y") + 8, 160, 24};
    const auto signPixels = [&] {
        const ImageLib::Image frame = driver.Frame();
        std::vector<uint32_t> pixels;
        for (int y = sign.y; y < sign.Bottom(); ++y) {
            for (int x = sign.x; x < sign.Right(); ++x) pixels.push_back(frame.pixels[(y * frame.width) + x]);
        }
        return pixels;
    };
    const auto alike = [](const std::vector<uint32_t>& first, const std::vector<uint32_t>& second) {
        int same = 0;
        for (size_t at = 0; at < first.size(); ++at) {
            int most = 0;
            for (const int shift : {0, 8, 16})
                most = std::max(most, std::abs(static_cast<int>((first[at] >> shift) & 0xFF) -
                                               static_cast<int>((second[at] >> shift) & 0xFF)));
            same += most <= 24 ? 1 : 0;
        }
        return same * 100 / static_cast<int>(first.size());
    };
    Open("PARLOUR_GROUPS");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return app.GetCurrentBoard()->IsStoryDialogRunning(); }));
    driver.FastForward(1500);
    const std::vector<uint32_t> asking = signPixels();
    ReadOn();
    auto& board = Current<cards_cf_trick::CardsCFTrickBoard>();
    KeepCardInMind(2);
    driver.FastForward(1500);
    Snap("shown");
    EXPECT_GT(alike(asking, signPixels()), 80) << "nothing asks for a click once the card is shown";
    driver.Click(kCorner);
    EXPECT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }, 3000));
}

void Play::WinParlourGroups() {
    KeepCardInMind(7);
    Snap("end");
    driver.Click(kCorner);
}

TEST_F(Play, OpticalIllusion) {
    Enter<OpticalIllusionBoard>("PARLOUR_ILLUSIONS");
    WinParlourIllusions();
    LeaveWon();
}

void Play::WinParlourIllusions() {
    auto& board = Current<OpticalIllusionBoard>();
    Snap("start");
    const DialogSequence& dialogs = board.GetDialogs();
    for (int illusion = 0; illusion < 3; ++illusion) {
        ClickUntil(driver, [&] { return dialogs.yesButton->parent != nullptr; });
        EXPECT_EQ(board.GetActiveSlider(), nullptr);
        Snap("question" + std::to_string(illusion));
        Click(illusion == 1 ? *dialogs.noButton : *dialogs.yesButton);
    }
    int moved = 0;
    for (const char* answer : {"yes.", "no.", "yes."}) {
        Lark::Slider& slider = board.GetActiveSlider()->slider;
        driver.FastForward(3000);
        EXPECT_NEAR(slider.value, 0.45, 0.001);
        Snap("moved by itself " + std::to_string(++moved));
        ClickUntil(driver, [&] { return dialogs.nextButton->parent && !dialogs.IsBubbleTyping(); });
        EXPECT_TRUE(dialogs.GetCurrentFrame()->text.ends_with(answer));
        driver.Drag(CenterOf(slider.GetRect()), {700, slider.y});
        EXPECT_EQ(slider.value, 1);
        Snap("slid");
        Click(*dialogs.nextButton);
    }
    driver.FastForward(1000);
    Snap("end");
}

// The player who has answered every question and is shown the last illusion has seen the show: leaving it
// then by the menu leaves it won.
TEST_F(Play, IllusionsLeftByTheMenuDuringTheirLastExplanationStayWon) {
    auto& board = Enter<OpticalIllusionBoard>("PARLOUR_ILLUSIONS");
    const DialogSequence& dialogs = board.GetDialogs();
    for (int illusion = 0; illusion < 3; ++illusion) {
        ClickUntil(driver, [&] { return dialogs.yesButton->parent != nullptr; });
        Click(*dialogs.noButton);
    }
    for (int slid = 0; slid < 2; ++slid) {
        ClickUntil(driver, [&] { return dialogs.nextButton->parent && !dialogs.IsBubbleTyping(); });
        Click(*dialogs.nextButton);
    }
    ClickUntil(driver, [&] { return dialogs.nextButton->parent && !dialogs.IsBubbleTyping(); });
    EXPECT_TRUE(dialogs.GetCurrentFrame()->text.ends_with("no.")) << "the last explanation quotes the answer";
    Press("BUTTON_MENU");
    driver.FastForward(1000);
    Press("BUTTON_MAP");
    driver.FastForward(1000);
    Press("BUTTON_OK");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 5000));
    EXPECT_TRUE(app.GetProfile().IsLevelCompleted("PARLOUR_ILLUSIONS"));
}

TEST_F(Play, FindDifference) {
    const auto& board = Enter<FindDifferenceBoard>("PARLOUR_DRESSERS");
    // Orlo, the goal and the counter tell the same number of places.
    const DifferenceSet& set = board.GetDifferences();
    ASSERT_EQ(set.differences.size(), 16);
    const auto* opening = story::Texts::Instance().Find("PARLOUR_DRESSERS_BEGIN");
    ASSERT_TRUE(opening);
    EXPECT_THAT(opening->front().text, testing::HasSubstr("sixteen places"));
    EXPECT_THAT(app.GetTexts().GetText("DRESSERS_TASK"), testing::HasSubstr("sixteen places"));

    // The copies differ inside every place that a click finds, and nowhere else. The picture is a JPEG whose
    // blocks fall differently on the two copies, so a pixel counts as different only well above its noise.
    driver.MoveMouse({512, 700});
    driver.Advance(50);
    const ImageLib::Image frame = driver.Frame();
    const auto& copies = set.copies;
    ASSERT_EQ(copies.size(), 2);
    const auto differs = [&](int x, int y, int by) {
        const auto at = [&](int left, int top) {
            return frame.pixels[(static_cast<size_t>(top + y) * frame.width) + left + x];
        };
        const uint32_t first = at(copies[0].x, copies[0].y);
        const uint32_t second = at(copies[1].x, copies[1].y);
        int most = 0;
        for (const int shift : {0, 8, 16})
            most = std::max(most, std::abs(static_cast<int>((first >> shift) & 0xFF) -
                                           static_cast<int>((second >> shift) & 0xFF)));
        return most > by;
    };
    // A place differs by more than a speck: a player leaning in sees a patch of it change, not a faint dot.
    std::vector<int> differing(set.differences.size());
    std::vector<int> seen(set.differences.size());
    int astray = 0;
    // Where a place differs plainly: the middle of its differing pixels, and in which copy they look more
    // like the bare back of the dresser, which is where the thing is missing or smaller. The back is what
    // shows just under the top shelf's board, where nothing stands.
    std::vector<Lark::PointF> middles(set.differences.size());
    std::vector<std::array<int64_t, 2>> unlikeTheBack(set.differences.size());
    const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
    std::array<int64_t, 3> backSum{};
    int backCount = 0;
    for (int y = 103; y < 110; ++y) {
        for (int x = 20; x < copies[0].width - 20; ++x, ++backCount) {
            const uint32_t pixel =
                frame.pixels[(static_cast<size_t>(copies[0].y + y) * frame.width) + copies[0].x + x];
            for (int part = 0; part < 3; ++part) backSum[part] += channel(pixel, 8 * part);
        }
    }
    const auto fromTheBack = [&](uint32_t pixel) {
        int distance = 0;
        for (int part = 0; part < 3; ++part)
            distance += std::abs(channel(pixel, 8 * part) - static_cast<int>(backSum[part] / backCount));
        return distance;
    };
    for (int y = 14; y < copies[0].height - 14; ++y) {
        for (int x = 14; x < copies[0].width - 14; ++x) {
            const bool plainly = differs(x, y, 70);
            if (!plainly && !differs(x, y, 36)) continue;
            const Lark::Point at{copies[0].x + x, copies[0].y + y};
            const auto place = std::ranges::find_if(
                set.differences, [&](const auto& difference) { return difference.area.Contains(at); });
            if (place == set.differences.end()) {
                astray += plainly ? 1 : 0;
                continue;
            }
            const auto index = static_cast<size_t>(place - set.differences.begin());
            ++seen[index];
            if (!plainly) continue;
            ++differing[index];
            middles[index] = {middles[index].x + static_cast<float>(x),
                              middles[index].y + static_cast<float>(y)};
            for (size_t copy = 0; copy < 2; ++copy) {
                unlikeTheBack[index][copy] +=
                    fromTheBack(frame.pixels[(static_cast<size_t>(copies[copy].y + y) * frame.width) +
                                             copies[copy].x + x]);
            }
        }
    }
    EXPECT_EQ(astray, 0) << "the copies differ outside every place";

    // The pointer's twin in the other copy is centred on the point that matches the pointer.
    const Lark::Point pointer{copies[1].x + 240, copies[1].y + 130};
    driver.MoveMouse(pointer);
    driver.Advance(50);
    const ImageLib::Image withTwin = driver.Frame();
    const Lark::Point twin{copies[0].x + 240, copies[0].y + 130};
    Lark::PointF sum{};
    int changed = 0;
    for (int y = twin.y - 24; y <= twin.y + 24; ++y) {
        for (int x = twin.x - 24; x <= twin.x + 24; ++x) {
            const size_t at = (static_cast<size_t>(y) * frame.width) + x;
            if (withTwin.pixels[at] == frame.pixels[at]) continue;
            sum = {sum.x + static_cast<float>(x), sum.y + static_cast<float>(y)};
            ++changed;
        }
    }
    ASSERT_GT(changed, 20) << "no twin of the pointer is drawn";
    EXPECT_NEAR(sum.x / static_cast<float>(changed), twin.x, 1.5);
    EXPECT_NEAR(sum.y / static_cast<float>(changed), twin.y, 1.5);
    driver.MoveMouse({512, 700});
    driver.Advance(50);
    for (size_t place = 0; place < differing.size(); ++place) {
        EXPECT_GT(differing[place], 10) << "the copies are alike in place " << place;
        EXPECT_GT(seen[place], 80) << "place " << place << " differs too little to be seen";
    }

    // Each place counts when clicked in the middle of where the copies differ, in the copy where the thing is
    // missing or smaller: the bare spot that a player takes for the difference.
    for (size_t index = 0; index < set.differences.size(); ++index) {
        if (differing[index] == 0) continue;
        const size_t emptier = unlikeTheBack[index][0] < unlikeTheBack[index][1] ? 0 : 1;
        const Lark::Point middle{
            copies[emptier].x + static_cast<int>(middles[index].x / static_cast<float>(differing[index])),
            copies[emptier].y + static_cast<int>(middles[index].y / static_cast<float>(differing[index]))};
        driver.Click(middle);
        driver.FastForward(400);
        EXPECT_TRUE(set.differences[index].found)
            << "place " << index << " at " << middle.x << ", " << middle.y << " in copy " << emptier;
        EXPECT_EQ(set.CountFound(), static_cast<int>(index) + 1) << "a click found more than its place";
    }
    driver.FastForward(1000);
    Snap("found in the other copies");
    LeaveWon();
}

void Play::WinParlourDressers() {
    auto& board = Current<FindDifferenceBoard>();
    Snap("start");
    const DifferenceSet& set = board.GetDifferences();
    const GeneralHint& spotlight = board.GetGeneralHint();
    // The button tells how many hints are left at every step, in the middle of its tab.
    int hintsLeft = 3;
    Lark::Font* digits = board.GetMinigameHint()->GetCount().GetFont();
    const auto expectCount = [&] {
        const HintTab tab = ReadHintTab(FrameForHintTab(driver, *app.GetWidgetManager(), app.GetProfile()));
        ASSERT_FALSE(tab.ink.empty()) << "the tab is blank with " << hintsLeft << " hints left";
        // The digits stand in the middle of what shows of the tab, right of the medallion.
        const Lark::Rect box = tab.InkBox();
        EXPECT_NEAR(box.y + box.height / 2.0, tab.inside.y + tab.inside.height / 2.0, 2)
            << test::Describe(box);
        EXPECT_NEAR(box.x + box.width / 2.0, tab.inside.x + tab.inside.width / 2.0, 2) << test::Describe(box);
        // They read the number of hints left, as the font draws it.
        std::set<std::pair<int, int>> shown;
        for (const Lark::Point at : tab.ink) shown.emplace(at.x - box.x, at.y - box.y);
        const std::set<std::pair<int, int>> expected = InkOf(digits, std::to_string(hintsLeft));
        EXPECT_LT(CountApart(shown, expected) + CountApart(expected, shown), expected.size() / 5)
            << "the tab does not show " << hintsLeft;
    };
    expectCount();
    // The hint lights the first difference still open, in both copies; it is used once at a time.
    const auto expectHintOn = [&](size_t index) {
        for (int click = 0; click < 3; ++click) driver.Click({215, 560});
        --hintsLeft;
        EXPECT_EQ(spotlight.rectangles, set.InEveryCopy(set.differences[index].area));
        driver.Advance(100);
        Snap("hint " + std::to_string(index));
        expectCount();
        ASSERT_TRUE(driver.AdvanceUntil([&] { return !spotlight.IsShown(); }));
        driver.FastForward(600);
        expectCount();
    };
    expectHintOn(0);
    EXPECT_EQ(board.statistics.hintsUsed, 1);
    EXPECT_EQ(board.statistics.penaltyCount, 0);
    for (size_t index = 0; index < set.differences.size(); ++index) {
        driver.Click(CenterOf(set.InEveryCopy(set.differences[index].area)[index % 2]));
        driver.FastForward(400);
        if (index == 3) Snap("middle");
        // The last hint too, which leaves the count at none.
        if (index == 1 || index == 3) expectHintOn(index + 1);
    }
    EXPECT_EQ(hintsLeft, 0);
    EXPECT_EQ(board.statistics.hintsUsed, 3);
    driver.FastForward(1000);
    Snap("end");
}

TEST_F(Play, FindDifferenceClockStandsWhileHelpIsRead) {
    auto& board = Enter<FindDifferenceBoard>("PARLOUR_DRESSERS");
    driver.FastForward(2000);
    ASSERT_FALSE(board.IsStoryOrTutorialShowing());
    ASSERT_GT(board.GetTimer().elapsed, 0) << "the clock runs in play";
    Press("BUTTON_HELP");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryOrTutorialShowing(); }, 1000));
    const float opened = board.GetTimer().elapsed;
    driver.Advance(5000);
    EXPECT_NEAR(board.GetTimer().elapsed, opened, 0.05) << "the clock ran while Help was read";
    ClickUntil(driver, [&] { return !board.IsStoryOrTutorialShowing(); });
    driver.FastForward(2000);
    EXPECT_GT(board.GetTimer().elapsed, opened + 1) << "and runs again after";
    // So does the tip on hints that comes up by itself after half a minute of play.
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryOrTutorialShowing(); }, 40000));
    const float tipped = board.GetTimer().elapsed;
    driver.Advance(5000);
    EXPECT_NEAR(board.GetTimer().elapsed, tipped, 0.05) << "the clock ran while the tip was read";
}

// A click that finds nothing is marked where it landed, long enough to be seen, on a new player's board; the
// mark then goes and leaves the dresser as it was.
TEST_F(Play, FindDifferenceMissIsMarkedAtTheClick) {
    Enter<FindDifferenceBoard>("PARLOUR_DRESSERS");
    app.GetProfile().disableTips = true;
    ASSERT_FALSE(app.GetProfile().relaxed) << "a new player plays against the clock";
    const Lark::Point miss{262, 150};
    driver.MoveMouse({512, 700});
    driver.Advance(100);
    const ImageLib::Image before = driver.Frame();
    // The red of the mark round the click: pixels that turned plainly redder than they were.
    const auto marked = [&](const ImageLib::Image& frame) {
        int count = 0;
        for (int y = miss.y - 24; y <= miss.y + 24; ++y) {
            for (int x = miss.x - 24; x <= miss.x + 24; ++x) {
                const size_t at = (static_cast<size_t>(y) * frame.width) + x;
                const auto redness = [](uint32_t pixel) {
                    return static_cast<int>((pixel >> 16) & 0xFF) - static_cast<int>((pixel >> 8) & 0xFF);
                };
                count += redness(frame.pixels[at]) > redness(before.pixels[at]) + 80 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(marked(before), 0);
    driver.MoveMouse(miss);
    driver.Click(miss);
    driver.Advance(100);
    Snap("missed");
    EXPECT_GT(marked(driver.Frame()), 100) << "a miss shows nothing at the click";
    driver.Advance(400);
    EXPECT_GT(marked(driver.Frame()), 60) << "the mark of a miss is gone before a player looks";
    driver.Advance(1500);
    EXPECT_LT(marked(driver.Frame()), 5) << "the mark of a miss stays";
}

TEST_F(Play, FindDifferenceIsLostByQuickMisses) {
    auto& board = Enter<FindDifferenceBoard>("PARLOUR_DRESSERS");
    app.GetProfile().disableTips = true;
    const float before = board.GetTimer().GetRemaining();
    driver.Click({262, 150});
    driver.Advance(150);
    Snap("a miss");
    for (int click = 0; click < 2; ++click) driver.Click(kCorner);
    EXPECT_NEAR(board.GetTimer().GetRemaining(), before - 30, 1);
    ClickUntil(driver, [&] { return HasLeftLevel(); });
    EXPECT_FALSE(app.GetProfile().IsLevelCompleted(level));
}

TEST_F(Play, FindDifferenceWithoutItsTimeCanBePlayed) {
    Enter<FindDifferenceBoard>("PARLOUR_DRESSERS");
    const Lark::WarningCapture warnings;
    SimpleXml config;
    config.Parse(R"(<OffsetLayer x="22" y="20" w="480" h="480"/><OffsetLayer x="522" y="20" w="480" h="480"/>
                    <Difference x1="134" y1="58" x2="214" y2="138"/>)");
    FindDifferenceBoard board(app, config, "interface/minigames.xml");
    board.ResizeTo(app.GetScreenRect());
    app.GetWidgetManager()->AddWidget(&board);
    driver.FastForward(3000);
    EXPECT_FALSE(board.IsTimeUp());
    EXPECT_GT(board.GetTimer().GetRemaining(), 60);
    EXPECT_TRUE(warnings.Mentions("no level time"));
    app.GetWidgetManager()->RemoveWidget(&board);
}

TEST_F(Play, SeerTrickIsSkipped) {
    // The skip button asks at once whether to continue, and asks only once.
    const auto skip = [&](const SpokenTrickBoard& board) {
        Click(*board.GetDialogs().skipButton);
        driver.FastForward(3000);
        const auto& top = app.GetWidgetManager()->children;
        EXPECT_EQ(std::ranges::count_if(top,
                                        [](const Lark::Widget* widget) {
                                            return dynamic_cast<const FocusRestartDialog*>(widget) != nullptr;
                                        }),
                  1);
        LeaveWon();
    };
    skip(Enter<Trick5Board>("PARLOUR_WORDS"));
    skip(Enter<Trick3Board>("PARLOUR_VANISHING"));
}

TEST_F(Play, CardGroupsSkipTips) {
    // The tips' skip button takes its press, however short, over the tip's darkening, and offers at once to
    // end the trick, as the spoken tricks' skip button does: no later tip shows.
    Open("PARLOUR_GROUPS");
    auto& board = Current<cards_cf_trick::CardsCFTrickBoard>();
    ClickUntil(driver, [&] { return board.IsExplaining(); });
    driver.FastForward(1500);
    const SimpleXml config(test::BinaryDir() + "/game/minigames/seer/card_groups.xml");
    const Lark::Point place = ReadXmlPoint(config.GetRoot("skip_button"));
    const std::vector<const FourStateButton*> shown = test::Shown<FourStateButton>(*board.widgetManager);
    const auto skip = std::ranges::find_if(
        shown, [&](const FourStateButton* button) { return button->GetAbsPos() == place; });
    ASSERT_NE(skip, shown.end()) << "no skip button beside the first tip";
    Snap("tip");
    Click(**skip);
    driver.FastForward(1500);
    EXPECT_FALSE(board.IsExplaining());
    EXPECT_NE(test::FindWidget<FocusRestartDialog>(*app.GetWidgetManager()), nullptr)
        << "the press went to the tip";
    Snap("skipped");
    LeaveWon();
}

TEST_F(Play, TryAgainRestartsASeerTrick) {
    auto& finished = Enter<Trick5Board>("PARLOUR_WORDS");
    ClickUntil(driver, [&] { return finished.IsPaused(); });
    ASSERT_TRUE(finished.IsOver());
    driver.FastForward(1500);
    const auto* dialog = test::FindWidget<FocusRestartDialog>(*app.GetWidgetManager());
    ASSERT_NE(dialog, nullptr);
    Click(*dialog->FindControl("try_again_button"));
    AwaitLevelStart(&finished);
    driver.FastForward(2000);
    EXPECT_FALSE(HasLeftLevel());

    auto& fresh = dynamic_cast<Trick5Board&>(*app.GetCurrentBoard());
    EXPECT_FALSE(fresh.IsOver());
    ClickUntil(driver, [&] { return fresh.IsPaused(); });
    LeaveWon();
}

namespace {

/// How much greener than red and blue the ring of a stop's medallion is, round its picture: a done stop's is
/// green, an open one's red, a locked one's grey.
int Greenness(const ImageLib::Image& frame, Lark::Point stop) {
    int sum = 0;
    int count = 0;
    for (int y = stop.y - 30; y <= stop.y + 30; ++y) {
        for (int x = stop.x - 30; x <= stop.x + 30; ++x) {
            const int distance = (x - stop.x) * (x - stop.x) + (y - stop.y) * (y - stop.y);
            if (distance < 23 * 23 || distance > 27 * 27) continue;
            const uint32_t pixel = frame.pixels[y * frame.width + x];
            const int red = static_cast<int>((pixel >> 16) & 0xFF);
            const int blue = static_cast<int>(pixel & 0xFF);
            sum += static_cast<int>((pixel >> 8) & 0xFF) - (red + blue) / 2;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace

TEST_F(Play, ATrickPerformedStaysWonWhenTriedAgain) {
    // Every board that ends by offering to try again, each by its own way to the end: the dialog of
    // "Continue" or "Try again", or the ring tricks' own question.
    for (const std::string name :
         {"PARLOUR_SCROLL", "PARLOUR_VANISHING", "PARLOUR_RUNES", "PARLOUR_WORDS", "PARLOUR_GROUPS",
          "PARLOUR_ILLUSIONS", "THEATRE_PILLOWS", "THEATRE_CABINETS"}) {
        SCOPED_TRACE(name);
        Open(name);
        ReadOn();
        const Lark::Widget* performed = app.GetCurrentScreen();
        if (name.starts_with("THEATRE_")) {
            AskToSeeARingTrickAgain(name);
        } else {
            (this->*Solutions().at(name))();
            const FocusRestartDialog* dialog = nullptr;
            for (int rounds = 0; rounds < 40 && !dialog; ++rounds) {
                // Some end with a word from the seer first.
                if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) driver.Click(kCorner);
                driver.FastForward(250);
                dialog = test::FindWidget<FocusRestartDialog>(*app.GetWidgetManager());
            }
            ASSERT_NE(dialog, nullptr);
            driver.FastForward(1500);  // The dialog slides in.
            Snap(name + " asks");
            // Only the question's buttons go on from here.
            for (const auto* spotlight : test::Shown<ToolTipShadowWidget>(*app.GetWidgetManager()))
                EXPECT_FALSE(spotlight->showClickPicture) << "a spotlight still says to click anywhere";
            Click(*dialog->FindControl("try_again_button"));
        }
        AwaitLevelStart(performed);
        ASSERT_EQ(app.GetCurrentLevelName(), name);
        EXPECT_TRUE(app.GetProfile().IsLevelCompleted(name));
        app.FinishSavingProfile();
        EXPECT_THAT(platform::ReadWholeFile(Lark::GetAppDataFolder() + "0.profile").value_or(""),
                    testing::HasSubstr('"' + name + '"'))
            << "the win is saved as it is won";
        // The player leaves the second try for the map, which shows the trick done.
        ReadOn();
        // A trick's own tip may still ask for a click to go on.
        for (int tries = 0; tries < 3 && !test::FindWidget<GameMenuBoard>(*app.GetWidgetManager()); ++tries) {
            Press("BUTTON_MENU");
            driver.FastForward(1000);
        }
        Press("BUTTON_MAP");
        driver.FastForward(1000);
        Press("BUTTON_OK");
        ASSERT_TRUE(
            driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 5000));
        driver.FastForward(1000);
        Snap(name + " on the map");
        // The first stop is open and not done, the last not reached yet.
        const ImageLib::Image map = driver.Frame();
        const int notDone = std::max(Greenness(map, test::StopOnTheMap("STUDY")),
                                     Greenness(map, test::StopOnTheMap(test::SampleLevels().back())));
        EXPECT_GT(Greenness(map, test::StopOnTheMap(name)), notDone + 10) << "its stop does not look done";
    }
}

TEST_F(Play, SeerTricksBearAMissingFile) {
    Enter<Trick5Board>("PARLOUR_WORDS");
    const SimpleXml none("no such file.xml");
    const std::unique_ptr<BaseBoard> boards[] = {
        std::make_unique<FocusBoard>(app, none),
        std::make_unique<Trick3Board>(app, none),
        std::make_unique<runesTrick::RunesTrickBoard>(app, none),
        std::make_unique<Trick5Board>(app, none),
        std::make_unique<cards_cf_trick::CardsCFTrickBoard>(app, none),
        std::make_unique<OpticalIllusionBoard>(app, none),
        std::make_unique<FindDifferenceBoard>(app, none, "interface/minigames.xml")};
    for (const auto& board : boards) {
        board->ResizeTo(app.GetScreenRect());
        app.GetWidgetManager()->AddWidget(board.get());
        for (int click = 0; click < 3; ++click) {
            driver.FastForward(200);
            driver.Click(kCorner);
        }
        EXPECT_GT(board->updateCount, 0);
        app.GetWidgetManager()->RemoveWidget(board.get());
    }
}

TEST_F(Play, AClickJustAfterTheStoryEndsCountsOnTheBoard) {
    Open("PARLOUR_DRESSERS");
    auto& board = Current<FindDifferenceBoard>();
    const DifferenceSet& set = board.GetDifferences();
    const Lark::Point difference = CenterOf(set.InEveryCopy(set.differences[1].area)[1]);
    // The player reads each of the two lines to its end and clicks it away, then at once clicks a difference.
    for (int line = 0; line < 2; ++line) {
        driver.FastForward(3000);
        driver.Click(kCorner);
    }
    driver.FastForward(150);
    ASSERT_TRUE(board.IsStoryOrTutorialShowing()) << "the story is on its way out";
    Snap("closing");
    driver.Click(difference);
    driver.Advance(50);
    EXPECT_EQ(set.CountFound(), 1) << "the click after the last line finds what it hits";
    EXPECT_TRUE(board.IsPlayAllowed());
}

TEST_F(Play, WordTablesEndWithTheirClosingWords) {
    // Once the player goes on from the word tables, the story's closing words for them show before the level
    // is left.
    auto& board = Enter<Trick5Board>("PARLOUR_WORDS");
    ClickUntil(driver, [&] { return board.IsPaused(); });
    driver.FastForward(1500);
    const auto* dialog = test::FindWidget<FocusRestartDialog>(*app.GetWidgetManager());
    ASSERT_NE(dialog, nullptr);
    Click(*dialog->FindControl("continue_button"));
    const auto said = [&] {
        std::string text;
        for (const Bubble* bubble : test::Shown<Bubble>(*app.GetWidgetManager())) text += bubble->GetText();
        return text;
    };
    ASSERT_TRUE(driver.AdvanceUntil([&] { return HasLeftLevel() || !said().empty(); }, 5000));
    ASSERT_FALSE(HasLeftLevel()) << "left with no closing words";
    driver.FastForward(2000);
    Snap("closing");
    EXPECT_THAT(said(), testing::HasSubstr("Only my table is left standing"));
    ClickUntil(driver, [&] { return HasLeftLevel(); });
}
