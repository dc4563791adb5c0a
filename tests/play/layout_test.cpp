// Every widget of every level stands whole on the screen while it rests, and nothing covers it: no other
// widget, and nothing that the board shows of its play.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "boards/dialogs/board_dialog.h"
#include "boards/dialogs/clue_dialog.h"
#include "boards/dialogs/focus_restart_dialog.h"
#include "boards/dialogs/game_menu_board.h"
#include "boards/dialogs/stats_dialog.h"
#include "game/cursor_widget.h"
#include "game/level_factory.h"
#include "game/screens/journal.h"
#include "game/screens/level_map.h"
#include "game/screens/loading_screen.h"
#include "game/screens/save_failed_notice.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_canvas.h"
#include "hidden_object_boards/mini_ispy_board.h"
#include "hidden_object_boards/panel/recharge_buttons.h"
#include "hidden_object_boards/panel/tab_button.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "minigames/puzzles/maze/maze_board.h"
#include "minigames/puzzles/timed_board/timed_board.h"
#include "minigames/puzzles/word_seek/word_seek_board.h"
#include "minigames/tricks_search/card_groups/cards_cf_trick_board.h"
#include "minigames/tricks_search/scrolling_map/qv_map28_board.h"
#include "minigames/tricks_search/timed_differences/find_difference_board.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "services/texts.h"
#include "story/bubble.h"
#include "story/tool_tip.h"
#include "story/tool_tip_shadow.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/widget_manager.h"

namespace {

using test::Describe;
using test::IsWithin;
using test::OnScreen;
using test::Shown;

std::string NameOf(const Lark::Widget& widget) {
    std::string name = typeid(widget).name();
    if (const auto* button = dynamic_cast<const Lark::ButtonWidget*>(&widget))
        name += " \"" + button->label + "\"";
    return name + " " + Describe(OnScreen(widget));
}

bool Differ(uint32_t one, uint32_t other) {
    constexpr int kNoticed = 24;
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((one >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF)) >
            kNoticed)
            return true;
    }
    return false;
}

/// The same colour in another light, as a dim or a spotlight leaves it.
bool IsShadeOf(uint32_t one, uint32_t other) {
    constexpr double kOffset = 16;  // Dark colours keep their ratios loosely.
    constexpr double kSameRatio = 0.2;
    double low = 1e9;
    double high = 0;
    for (const int shift : {0, 8, 16}) {
        const double ratio = (((one >> shift) & 0xFF) + kOffset) / (((other >> shift) & 0xFF) + kOffset);
        low = std::min(low, ratio);
        high = std::max(high, ratio);
    }
    return high - low < kSameRatio * high;
}

/// Where a widget's own picture is opaque, over the screen.
struct Footprint {
    Lark::Rect place;
    std::vector<bool> solid;
    int count = 0;
    [[nodiscard]] bool At(int x, int y) const {
        return place.Contains(x, y) && solid[(y - place.y) * place.width + x - place.x];
    }
};

/// `solidFrom` is the least opacity that counts: a dialog lays a see-through shade over the whole screen.
Footprint FootprintOf(Lark::Widget& widget, uint32_t solidFrom = 0x80) {
    Footprint footprint{OnScreen(widget), {}, 0};
    ImageCanvas canvas(footprint.place.width, footprint.place.height);
    canvas.graphics.IntersectClipRect(0, 0, widget.width, widget.height);
    widget.Draw(&canvas.graphics);
    const uint32_t* pixels = canvas.image->ReadBits();
    footprint.solid.resize(static_cast<size_t>(footprint.place.width) * footprint.place.height);
    for (size_t at = 0; at < footprint.solid.size(); ++at) {
        footprint.solid[at] = pixels[at] >> 24 >= solidFrom;
        footprint.count += footprint.solid[at];
    }
    return footprint;
}

/// Where both are drawn; an overlap only a pixel deep is the seam where two pieces join, as a tab joins its
/// page.
int Shared(const Footprint& one, const Footprint& other) {
    const Lark::Rect both = one.place.Intersection(other.place);
    if (both.width <= 1 || both.height <= 1) return 0;
    int shared = 0;
    for (int y = both.y; y < both.Bottom(); ++y) {
        for (int x = both.x; x < both.Right(); ++x) shared += one.At(x, y) && other.At(x, y);
    }
    return shared;
}

/// What a screen or a dialog shows stands whole on the screen, its buttons on its own background, and nothing
/// of one dialog lies over another or over another's buttons. Over a board, nothing of the board lies over a
/// dialog either, and a dialog hides what of the board it covers whole, or leaves it be.
class DialogLayout : public Play {
protected:
    void LookAtDialogs(const std::string& step, bool overTheBoard = false) {
        const std::vector<std::pair<Lark::Widget*, Lark::Rect>> before = Places(overTheBoard);
        driver.Advance(250);
        const Lark::Widget* ground = app.GetCurrentScreen();
        std::vector<Lark::Widget*> resting;  // Back-most first.
        for (const auto& [widget, place] : Places(overTheBoard)) {
            if (std::ranges::find(before, std::pair{widget, place}) != before.end())
                resting.push_back(widget);
        }
        const Lark::Rect screen = app.GetScreenRect();
        std::vector<Footprint> footprints;
        for (Lark::Widget* widget : resting) {
            if (!screen.Encloses(OnScreen(*widget)))
                ADD_FAILURE() << step << ": " << NameOf(*widget) << " leaves the screen";
            // A dialog's own footprint is its background, not the shade that it lays over the screen.
            footprints.push_back(dynamic_cast<const BoardDialog*>(widget) ? FootprintOf(*widget, 0xF0)
                                                                          : FootprintOf(*widget));
        }
        for (size_t index = 0; index < resting.size(); ++index) {
            const auto* dialog = dynamic_cast<const BoardDialog*>(resting[index]);
            if (!dialog || dialog == ground) continue;
            const Lark::Rect backing = SolidBounds(footprints[index]);
            for (const Lark::Widget* control : resting) {
                if (IsWithin(*control, *dialog) && !backing.Encloses(OnScreen(*control)))
                    ADD_FAILURE() << step << ": " << NameOf(*control)
                                  << " stands off its dialog's background " << Describe(backing);
            }
        }
        for (size_t below = 0; below < resting.size(); ++below) {
            for (size_t above = below + 1; above < resting.size(); ++above) {
                const Lark::Widget& one = *resting[below];
                const Lark::Widget& other = *resting[above];
                // The board's own widgets among themselves are held by the levels' test.
                if (&one == ground || IsWithin(one, other) || IsWithin(other, one) ||
                    (!OnADialog(one) && !OnADialog(other)))
                    continue;
                const int shared = Shared(footprints[below], footprints[above]);
                // A dialog laid over another screen hides what it covers whole, and what it holds lies over
                // that then; or it leaves it be. The controls of one screen stand apart.
                bool hidden = false;
                for (size_t over = below + 1; over <= above && !hidden; ++over) {
                    hidden = dynamic_cast<const BoardDialog*>(resting[over]) &&
                             (&other == resting[over] || IsWithin(other, *resting[over])) &&
                             Shared(footprints[below], footprints[over]) >= footprints[below].count - kSlack;
                }
                if (shared <= kSlack || hidden) continue;
                Snap("covered " + step);
                ADD_FAILURE() << step << ": " << NameOf(other) << " lies over " << shared << " of the "
                              << footprints[below].count << " pixels of " << NameOf(one);
            }
        }
        Snap(step);
    }

private:
    /// The screens and dialogs, and what is on them, where they stand, and over a board the board's widgets
    /// too; the board's own widgets and its story are otherwise held by the levels' test.
    [[nodiscard]] std::vector<std::pair<Lark::Widget*, Lark::Rect>> Places(bool overTheBoard) const {
        const Lark::Rect screen = app.GetScreenRect();
        std::vector<std::pair<Lark::Widget*, Lark::Rect>> places;
        for (const Lark::Widget* widget : Shown<Lark::Widget>(*app.GetWidgetManager())) {
            const Lark::Rect place = OnScreen(*widget);
            if (place.width <= 0 || place.height <= 0) continue;
            // A layer over the whole screen, as the board itself, lies over all by its nature.
            if (!OnADialog(*widget) && (!overTheBoard || place == screen)) continue;
            places.emplace_back(const_cast<Lark::Widget*>(widget), place);
        }
        return places;
    }

    static bool OnADialog(const Lark::Widget& widget) {
        if (dynamic_cast<const BoardDialog*>(&widget)) return true;
        for (const Lark::WidgetContainer* parent = widget.parent; parent; parent = parent->parent) {
            if (dynamic_cast<const BoardDialog*>(parent)) return true;
        }
        return false;
    }

    static Lark::Rect SolidBounds(const Footprint& footprint) {
        int left = footprint.place.Right();
        int top = footprint.place.Bottom();
        int right = footprint.place.x;
        int bottom = footprint.place.y;
        for (int y = footprint.place.y; y < footprint.place.Bottom(); ++y) {
            for (int x = footprint.place.x; x < footprint.place.Right(); ++x) {
                if (!footprint.At(x, y)) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        return {left, top, right - left, bottom - top};
    }

    static constexpr int kSlack = 4;
};

/// A level watched while it is played.
class LevelLayout : public DialogLayout {
protected:
    /// Looks at the screen every so often while the level is played.
    void Watch() {
        driver.ListenToFrames([this](double) {
            // The journal between levels is a screen of its own over the board, looked at by `ScreenLayout`.
            if (!watching || app.updateCount < nextLook || !app.GetCurrentBoard() || HasLeftLevel() ||
                app.IsJournalOpen())
                return;
            nextLook = app.updateCount + kLookEvery;
            Look();
            SnapDialogs();
        });
    }

    /// The pause menu over the board, and the options opened from it over both, looked at as the screens
    /// around the levels are; then play goes on.
    void LookAtThePause(const std::string& when, bool byKey = false) {
        watching = false;
        const size_t bubbles = Shown<Bubble>(*app.GetWidgetManager()).size();
        const size_t arrows = Shown<BubbleArrow>(*app.GetWidgetManager()).size();
        // The earlier boards show no Menu button: their bar tells of the space bar.
        if (!byKey && FindButtonSaying("BUTTON_MENU")) {
            Press("BUTTON_MENU");
        } else {
            driver.PressKey(platform::kKeySpace);
        }
        driver.FastForward(1000);  // It slides in.
        ASSERT_TRUE(app.GetCurrentBoard()->IsPaused());
        LookAtDialogs("pause menu " + when, true);
        Press("BUTTON_OPTIONS");
        driver.FastForward(1000);
        auto* options = dynamic_cast<MenuScreen*>(app.GetOverlay());
        ASSERT_TRUE(options) << "no options over the pause menu";
        LookAtDialogs("options over the pause menu " + when, true);
        Click(*options->FindControl("ok"));
        driver.FastForward(1000);
        Press("BUTTON_RESUME");
        driver.FastForward(1000);
        ASSERT_FALSE(app.GetCurrentBoard()->IsPaused());
        EXPECT_EQ(Shown<Bubble>(*app.GetWidgetManager()).size(), bubbles)
            << "what was said or tipped before the menu shows again after it";
        EXPECT_EQ(Shown<BubbleArrow>(*app.GetWidgetManager()).size(), arrows)
            << "the arrows of what was said or tipped before the menu show again after it";
        // What stood under the menu is looked at afresh.
        lastPlaces.clear();
        lastUnder.clear();
        lastRestingLooks.clear();
        lastBoard.clear();
        settling = kSettlingLooks;
        watching = true;
    }

    /// A frame of each dialog that ends the level, once it has come to rest.
    void SnapDialogs() {
        const auto snapOnce = [this](bool shown, const std::string& name) {
            int& looks = dialogLooks[name];
            looks = shown ? looks + 1 : std::min(looks, 0);
            if (looks == kDialogLooks) Snap(name);
        };
        snapOnce(!Shown<StatsDialog>(*app.GetWidgetManager()).empty(), "statistics");
        snapOnce(!Shown<ClueDialog>(*app.GetWidgetManager()).empty(), "clue");
    }

    void Look() {
        const Lark::Rect screen = app.GetScreenRect();
        const std::string when = std::to_string(app.updateCount / 100) + " s";
        std::vector<Lark::Widget*> resting;
        std::map<const Lark::Widget*, Lark::Rect> places;
        for (const Lark::Widget* shown : Shown<Lark::Widget>(*app.GetWidgetManager())) {
            auto* widget = const_cast<Lark::Widget*>(shown);
            const Lark::Rect place = OnScreen(*widget);
            // A layer over the whole screen, as the board itself, lies over all by its nature.
            if (place.width <= 0 || place.height <= 0 || place == screen) continue;
            places[widget] = place;
            const auto before = lastPlaces.find(widget);
            if (before == lastPlaces.end() || before->second != place) continue;  // It moves.
            resting.push_back(widget);
            if (!screen.Encloses(place) && complaints.insert(NameOf(*widget) + " out").second)
                ADD_FAILURE() << when << ": " << NameOf(*widget) << " leaves the screen";
        }
        lastPlaces = places;
        std::vector<Footprint> footprints;
        footprints.reserve(resting.size());
        for (Lark::Widget* widget : resting) footprints.push_back(FootprintOf(*widget));
        for (size_t below = 0; below < resting.size(); ++below) {
            for (size_t above = below + 1; above < resting.size(); ++above) {
                const Lark::Widget& one = *resting[below];
                const Lark::Widget& other = *resting[above];
                if (IsWithin(one, other) || IsWithin(other, one) || Belong(one, other) ||
                    Belong(other, one) || PointsAt(one, other) || PointsAt(other, one))
                    continue;
                const int shared = Shared(footprints[below], footprints[above]);
                if (shared <= kSlack || !complaints.insert(NameOf(one) + " under " + NameOf(other)).second)
                    continue;
                Snap("covered " + when);
                ADD_FAILURE() << when << ": " << NameOf(other) << " lies over " << shared << " pixels of "
                              << NameOf(one);
            }
        }
        ExpectNoPlayUnder(when, resting, footprints);
    }

    /// The board's own picture under a widget stays as it was while the widget rests there: the board shows
    /// nothing of its play under it.
    void ExpectNoPlayUnder(const std::string& when, const std::vector<Lark::Widget*>& resting,
                           const std::vector<Footprint>& footprints) {
        BaseBoard* board = app.GetCurrentBoard();
        // Where the play scrolls, the player brings any part of it out from under a widget.
        if (dynamic_cast<const QvMap28Board*>(board) || dynamic_cast<const MazeBoard*>(board)) return;
        ImageCanvas canvas(board->width, board->height);
        board->Draw(&canvas.graphics);
        const uint32_t* pixels = canvas.image->ReadBits();
        const size_t size = static_cast<size_t>(board->width) * board->height;
        std::vector<uint32_t> whole(pixels, pixels + size);
        int changedOnScreen = 0;
        for (size_t at = 0; at < size && lastBoard.size() == size; ++at)
            changedOnScreen += Differ(whole[at], lastBoard[at]);
        lastBoard = std::move(whole);
        // A story stands over the board, which it may dim; and a fade, a dim or a slide is judged once over.
        if (board->IsLevelCompleted() || board->IsStoryDialogRunning() || board->IsFinishEffectRunning() ||
            board->IsPaused()) {
            lastUnder.clear();
            lastRestingLooks.clear();
            settling = kSettlingLooks;
            return;
        }
        if (changedOnScreen > static_cast<int>(size / 12)) return;  // Until it comes to rest.
        if (settling > 0) {  // What the story dimmed comes back to its light.
            --settling;
            return;
        }
        std::map<const Lark::Widget*, Under> under;
        for (size_t index = 0; index < resting.size(); ++index) {
            const Lark::Widget* widget = resting[index];
            // The panel's tabs stand on the rim of the scene, which a close-up dims.
            if (dynamic_cast<const TabButton*>(widget)) continue;
            const Footprint& footprint = footprints[index];
            std::vector<uint32_t> seen;
            for (int y = footprint.place.y; y < footprint.place.Bottom(); ++y) {
                for (int x = footprint.place.x; x < footprint.place.Right(); ++x)
                    seen.push_back(y >= 0 && y < board->height && x >= 0 && x < board->width
                                       ? pixels[y * board->width + x]
                                       : 0);
            }
            // What was on its way out as the widget came, a pillow fading say, has gone once it has settled.
            const int looks = restingLooks[widget] = lastRestingLooks[widget] + 1;
            const auto before = lastUnder.find(widget);
            if (before == lastUnder.end() || before->second.first.size() != seen.size() ||
                looks <= kSettlingLooks) {
                under[widget] = {seen, seen};
                continue;
            }
            // What passes by, a spark or a card on its way, is gone by the next look, and a spotlight only
            // shades what lies there; what has come to stay is play that the widget hides.
            const auto& [first, last] = before->second;
            int changed = 0;
            for (size_t at = 0; at < seen.size(); ++at)
                changed += footprint.solid[at] && Differ(seen[at], first[at]) &&
                           !Differ(seen[at], last[at]) && !IsShadeOf(seen[at], first[at]);
            under[widget] = {first, seen};
            if (changed <= std::max(kSlack, footprint.count / 100) ||
                !complaints.insert(NameOf(*widget) + " over play").second)
                continue;
            Snap("play under " + when);
            ADD_FAILURE() << when << ": the board's play changes " << changed << " pixels under "
                          << NameOf(*widget);
        }
        lastUnder = std::move(under);
        lastRestingLooks = std::move(restingLooks);
        restingLooks.clear();
    }

    /// A tip's arrow belongs to its bubble, and so do the buttons that stand wholly on a bubble.
    static bool Belong(const Lark::Widget& part, const Lark::Widget& bubble) {
        if (!dynamic_cast<const Bubble*>(&bubble)) return false;
        return dynamic_cast<const BubbleArrow*>(&part) || OnScreen(bubble).Encloses(OnScreen(part));
    }
    /// An arrow may lie over what its tip explains.
    [[nodiscard]] bool PointsAt(const Lark::Widget& arrow, const Lark::Widget& target) const {
        if (!dynamic_cast<const BubbleArrow*>(&arrow)) return false;
        return std::ranges::any_of(Shown<ToolTipShadowWidget>(*app.GetWidgetManager()),
                                   [&](const ToolTipShadowWidget* shadow) {
                                       return shadow->GetSpotRect().Intersects(OnScreen(target));
                                   });
    }

    static constexpr int kLookEvery = 25;  // Updates, a quarter of a second.
    static constexpr int kSlack = 4;       // Pixels: antialiased rims may touch.
    bool watching = true;
    int nextLook = 0;
    std::map<const Lark::Widget*, Lark::Rect> lastPlaces;
    /// The board's picture under a widget when it came to rest there, and at the last look.
    using Under = std::pair<std::vector<uint32_t>, std::vector<uint32_t>>;
    std::map<const Lark::Widget*, Under> lastUnder;
    std::map<const Lark::Widget*, int> restingLooks;
    std::map<const Lark::Widget*, int> lastRestingLooks;
    std::vector<uint32_t> lastBoard;
    static constexpr int kSettlingLooks = 4;
    static constexpr int kDialogLooks = 12;  // A dialog has come in by then, three seconds.
    int settling = kSettlingLooks;
    std::set<std::string> complaints;
    std::map<std::string, int> dialogLooks;
};

class Layout : public LevelLayout, public testing::WithParamInterface<std::string> {};

class PausedLevelLayout : public LevelLayout {};

/// The screens around the levels: the menus, the map, the journal, the options, the pause menu and its
/// question, the level's end.
class ScreenLayout : public DialogLayout {
protected:
    void Look(const std::string& step) { LookAtDialogs(step); }
};

}  // namespace

TEST_F(ScreenLayout, EveryScreenShowsItsWidgetsWholeAndUncovered) {
    const auto press = [&](const char* control) {
        Lark::Widget* screen = app.GetOverlay() ? app.GetOverlay() : app.GetCurrentScreen();
        Click(*dynamic_cast<MenuScreen&>(*screen).FindControl(control));
        driver.FastForward(800);
    };
    driver.FastForward(800);
    Look("main menu");
    press("options");
    Look("options");
    press("ok");
    press("journal");
    ASSERT_TRUE(app.IsJournalOpen());
    Look("journal from the menu");
    press("close");
    press("map");
    Look("map");

    Enter<BaseBoard>("PARLOUR_WORDS");
    Press("BUTTON_MENU");
    driver.FastForward(1000);
    Look("pause menu");
    Press("BUTTON_MAP");
    driver.FastForward(1000);
    Look("leave question");
    Press("BUTTON_CANCEL");
    driver.FastForward(1000);
    Press("BUTTON_RESUME");
    driver.FastForward(1000);
    WinParlourWords();
    bool asked = false;
    for (int rounds = 0; rounds < 300 && !app.IsJournalOpen(); ++rounds) {
        const auto* asks = test::FindWidget<FocusRestartDialog>(*app.GetWidgetManager());
        if (asks && !asked) {
            asked = true;
            driver.FastForward(1500);  // It slides in.
            Look("level end");
            Click(*asks->FindControl("continue_button"));
        } else if (app.GetCurrentBoard() && app.GetCurrentBoard()->IsStoryOrTutorialShowing()) {
            driver.Click(kCorner);
        }
        driver.Advance(100);
    }
    ASSERT_TRUE(asked);
    ASSERT_TRUE(app.IsJournalOpen());
    driver.Advance(600);
    Look("journal between levels");
}

/// Whether no level before it in the story is played on a board of its kind. A list that cannot be read
/// fails the test, rather than leaving every level without its look at the pause.
bool IsFirstOfItsKind(const std::string& name) {
    std::set<std::string> kinds;
    const SimpleXml levels(test::BinaryDir() + "/game/levels.xml");
    EXPECT_TRUE(levels.IsOk()) << "the list of levels cannot be read";
    for (SimpleXmlNode level = levels.GetRoot("Level"); level; level.Next()) {
        const std::string kind = level.GetString("type");
        EXPECT_FALSE(kind.empty()) << level.GetString("name") << " names no kind of board";
        if (level.GetString("name") == name) return !kinds.contains(kind);
        kinds.insert(kind);
    }
    ADD_FAILURE() << name << " is not in the list of levels";
    return false;
}

TEST_P(Layout, EveryWidgetLiesWholeOnTheScreenAndUncovered) {
    Open(GetParam());
    Watch();
    ReadOn();
    // Each kind of board once is enough to show its furniture under the menus. The groups of cards teach
    // their trick to its end; the menu opens once the card is shown, before the click that ends the trick.
    if (GetParam() == "PARLOUR_GROUPS") {
        KeepCardInMind(7);
        driver.FastForward(1500);
        LookAtThePause("at the shown card");
        if (HasFatalFailure()) return;
        driver.Click(kCorner);
    } else {
        if (IsFirstOfItsKind(GetParam())) LookAtThePause("in play");
        if (HasFatalFailure()) return;
        (this->*Solutions().at(GetParam()))();
    }
    driver.FastForward(1500);
    Snap("won");
    // The statistics, the clue and the closing story come after the win: the watch stays until the level is
    // left, and looks at each dialog at rest before it is closed.
    const std::string continueLabel = app.GetTexts().GetText("BUTTON_CONTINUE");
    int dialogRounds = 0;
    for (int rounds = 0; rounds < 600 && !HasLeftLevel(); ++rounds) {
        const BaseBoard* board = app.GetCurrentBoard();
        const bool ending = board && (!Shown<StatsDialog>(*app.GetWidgetManager()).empty() ||
                                      !Shown<ClueDialog>(*app.GetWidgetManager()).empty());
        dialogRounds = ending ? dialogRounds + 1 : 0;
        if (ending && dialogRounds < kDialogLooks * kLookEvery / 10 + 10) {
            // Time for it to come in and be looked at at rest.
        } else if (board && board->IsStoryOrTutorialShowing()) {
            driver.Click(kCorner);
        } else if (const Lark::Widget* button = FindButton(*app.GetWidgetManager(), continueLabel)) {
            Click(*button);
        }
        driver.Advance(100);
    }
    LeaveWon();
}

INSTANTIATE_TEST_SUITE_P(Play, Layout, testing::ValuesIn(test::SampleLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The boards that play against the clock, once it has run out: the word that the time is up over the board,
// and the pause menu and the options over that.
class TimeUpLayout : public Layout {
protected:
    [[nodiscard]] const LevelTimer& Timer() {
        if (const auto* differences = dynamic_cast<const FindDifferenceBoard*>(app.GetCurrentBoard()))
            return differences->GetTimer();
        return dynamic_cast<const TimedBoard&>(*app.GetCurrentBoard()).GetTimer();
    }
};

TEST_P(TimeUpLayout, EveryWidgetLiesWholeOnTheScreenAndUncovered) {
    Open(GetParam());
    driver.FastForward(4000);
    ReadOn(4000);
    BaseBoard& board = *app.GetCurrentBoard();
    if (auto* seek = dynamic_cast<WordSeekBoard*>(&board)) {
        // Its clock starts with the lesson that follows the first word.
        const WordSeekField& field = seek->GetField();
        const LetterRun& run = field.GetFirstUnfound()->cells;
        driver.Drag(Lark::ToPoint(field.GetCellCenter(run.first, run.row)),
                    Lark::ToPoint(field.GetCellCenter(run.last, run.row)), 2);
        ReadOn();
    }
    const float limit = Timer().GetRemaining();
    ASSERT_GT(limit, 60) << "the clock has not started";
    // Help that comes up meanwhile stops the clock until it is read; the last seconds are watched.
    for (int read = 0; read < 5 && Timer().GetRemaining() > 3; ++read) {
        ASSERT_TRUE(driver.AdvanceUntil(
            [&] { return Timer().GetRemaining() <= 3 || board.IsStoryOrTutorialShowing(); },
            static_cast<int>(limit + 5) * 1000));
        ReadOn();
    }
    Watch();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsTimeUp(); }, 10000));
    driver.FastForward(4000);  // The word comes in and stays.
    LookAtDialogs("time up", true);
    LookAtThePause("after the time");
    if (HasFatalFailure()) return;
    driver.FastForward(1000);
    driver.Click(kCorner);
    EXPECT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 5000))
        << "a click after the time leads to the map";
    EXPECT_FALSE(app.GetProfile().IsLevelCompleted(GetParam()));
}

// The levels whose clock runs out, one of each kind.
INSTANTIATE_TEST_SUITE_P(Play, TimeUpLayout,
                         testing::Values("OWL_PICTURE", "FAIR_PICTURE", "CASTLE_TILES", "SPELL_BOOK",
                                         "WHISPERS", "PARLOUR_DRESSERS"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The screens that come between: the loading screen on the way from the map, a notice that the progress could
// not be saved, laid over the board that has just come, and the pause menu over a board with a panel.
TEST_F(ScreenLayout, TheWaysInAndOutOfAPanelBoardShowWholeAndUncovered) {
    // No file can replace a folder that stands where the profile belongs.
    const std::string profile = Lark::GetAppDataFolder() + "0.profile";
    app.GotoLevelMap();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 1000));
    driver.FastForward(800);
    platform::RemoveFile(profile);
    ASSERT_TRUE(platform::MakeFolders(profile + "/in the way"));
    level = app.GetLevelFactory().GetLevels().front().name;
    driver.Click({112, 186});  // The first stop of the road.
    ASSERT_TRUE(
        driver.AdvanceUntil([&] { return dynamic_cast<LoadingScreen*>(app.GetCurrentScreen()); }, 1000));
    Look("loading screen");
    // The notice comes over the board, which is built in real time.
    test::AwaitBuild(driver, app);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<SaveFailedNotice*>(app.GetOverlay()); }));
    driver.FastForward(1500);  // It slides in.
    Look("save failed");
    ASSERT_TRUE(platform::RemoveFolderTree(profile));
    Press("BUTTON_OK");
    driver.FastForward(1500);
    ReadOn();
    ASSERT_TRUE(dynamic_cast<QvISpyBoard*>(app.GetCurrentBoard()));
    Press("BUTTON_MENU");
    driver.FastForward(1000);
    ASSERT_TRUE(app.GetCurrentBoard()->IsPaused());
    Look("pause menu over the panel");
}

// A tip's arrow comes with every tip of a board, also after the menu came over an earlier tip: the player
// rests the pointer on a hint button until its tip shows, and opens the menu by a key without moving it.
TEST_F(ScreenLayout, TheMenuOverAHintTipLeavesTheNextTipItsArrow) {
    Enter<BaseBoard>("STUDY");
    const auto tipAndArrow = [&] {
        return std::pair{Shown<ToolTipFrameDialog>(*app.GetWidgetManager()).size(),
                         Shown<BubbleArrow>(*app.GetWidgetManager()).size()};
    };
    const auto buttons = Shown<HintButtonBase>(*app.GetWidgetManager());
    ASSERT_FALSE(buttons.empty());
    const HintButtonBase& button = *buttons.front();
    AwaitHint(button);
    driver.MoveMouse(CenterOf(OnScreen(button)));
    driver.FastForward(3500);
    ASSERT_EQ(tipAndArrow(), std::pair(size_t{1}, size_t{1})) << "the hint button's tip and its arrow";
    Snap("tip");
    driver.PressKey(platform::kKeySpace);
    driver.FastForward(1000);
    ASSERT_TRUE(app.GetCurrentBoard()->IsPaused());
    Look("pause menu over a tip");
    Press("BUTTON_OPTIONS");
    driver.FastForward(1000);
    auto* options = dynamic_cast<MenuScreen*>(app.GetOverlay());
    ASSERT_TRUE(options) << "no options over the pause menu";
    Look("options over the pause menu over a tip");
    Click(*options->FindControl("ok"));
    driver.FastForward(1000);
    Press("BUTTON_RESUME");
    driver.FastForward(1000);
    ASSERT_FALSE(app.GetCurrentBoard()->IsPaused());
    // The tip went as the menu came over its button, and none stands while the pointer rests on no button.
    driver.MoveMouse({500, 300});
    driver.FastForward(3500);
    EXPECT_EQ(tipAndArrow(), std::pair(size_t{0}, size_t{0})) << "a tip with the pointer on no button";
    for (const HintButtonBase* later : buttons) {
        driver.MoveMouse(CenterOf(OnScreen(*later)));
        driver.FastForward(3500);
        Snap("later tip " + later->hintType);
        EXPECT_EQ(tipAndArrow(), std::pair(size_t{1}, size_t{1}))
            << later->hintType << ": a tip after the menu and its arrow";
        driver.MoveMouse({500, 300});
        driver.FastForward(3500);
    }
}

// The pause menu and the options over an open close-up.
TEST_F(PausedLevelLayout, OverACloseUpShowsItsWidgetsWholeAndUncovered) {
    Open("ATTIC_LOCKS");
    Watch();
    ReadOn();
    driver.Click({505, 565});  // The toy box of tin cars.
    driver.FastForward(2500);
    ASSERT_TRUE(Current<QvMiniIspyBoard>().GetScene().flags.HasFlag("[sublocation_cars]"));
    LookAtThePause("over the close-up");
}

// Between the deals of the card groups the seer's lesson speaks, and the keys open the menu as in play: the
// menu and the options from it over the lesson are judged as everywhere, and the lesson goes on after them.
TEST_F(PausedLevelLayout, InTheLessonsBetweenTheDealsOfTheCardGroupsShowItsWidgetsWholeAndUncovered) {
    Open("PARLOUR_GROUPS");
    ReadOn();
    auto& board = Current<cards_cf_trick::CardsCFTrickBoard>();
    const auto& table = board.GetTable();
    const CardGraphic* mine = table.GetGroup(1)[7];
    for (int deal = 0; deal < 3; ++deal) {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsExplaining(); }, 20'000)) << deal;
        driver.FastForward(800);
        LookAtThePause("in the lesson before deal " + std::to_string(deal), true);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(board.IsExplaining()) << "the lesson before deal " << deal << " ended under the menu";
        for (int clicks = 0; board.IsExplaining(); ++clicks) {
            ASSERT_LT(clicks, 200);
            driver.Click({2, 2});
            driver.FastForward(400);
        }
        for (int group = 0; group < 3; ++group) {
            if (std::ranges::count(table.GetGroup(group), mine) > 0) Click(board.GetGroupButton(group));
        }
    }
}

// Later in a level other widgets stand on the board: the satchel's page and the goal's, opened by their tabs
// once something is in the satchel, and a close-up opened for the second time. The pause menu and the options
// over each are judged as at the level's opening. The statistics of a won level keep the menu shut.
TEST_F(PausedLevelLayout, LaterInALevelShowsItsWidgetsWholeAndUncovered) {
    Open("STUDY");
    Watch();
    ReadOn();
    auto& study = Current<QvISpyBoard>();
    const test::ScenePlayer player(driver, study);
    player.ClickOn(player.Named("key"));
    driver.FastForward(test::ScenePlayer::kFlight + 1500);
    ReadOn();
    for (const auto& [tab, page] : {std::pair{Lark::Point{424, 650}, "the satchel's page"},
                                    std::pair{Lark::Point{550, 650}, "the goal's page"}}) {
        driver.Click(tab);
        driver.FastForward(1500);
        Snap(page);
        LookAtThePause("over " + std::string(page));
        if (HasFatalFailure()) return;
    }

    Open("ATTIC_LOCKS");
    Watch();
    ReadOn();
    auto& attic = Current<QvMiniIspyBoard>();
    constexpr Lark::Point kFuseBox{750, 400};
    driver.Click(kFuseBox);
    driver.FastForward(1500);
    driver.Click({412, 191});  // A turn of the second switch rings the alarm, which shuts the box.
    ASSERT_TRUE(driver.AdvanceUntil([&] { return attic.GetScene().flags.HasFlag("alarm_rang"); }, 6000));
    driver.FastForward(1100);
    ReadOn();
    driver.Click(kFuseBox);
    driver.FastForward(2500);
    Snap("the fuse box again");
    LookAtThePause("over the close-up opened again");
    if (HasFatalFailure()) return;

    // The rest of the fuse box's wires, then the cars.
    for (const Lark::Point cell :
         {Lark::Point{0, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}}) {
        driver.Click(Lark::Point{322, 191} + cell * 90);
        driver.FastForward(300);
    }
    ASSERT_TRUE(driver.AdvanceUntil([&] { return attic.GetScene().flags.HasFlag("light_on"); }, 6000));
    driver.FastForward(1100);
    driver.Click({505, 565});
    driver.FastForward(2500);
    Snap("the cars");
    LookAtThePause("over the second close-up");
    if (HasFatalFailure()) return;
    watching = false;
    for (const auto& [from, to] : {std::pair{Lark::Point{1, 3}, Lark::Point{3, 3}},
                                   {Lark::Point{2, 1}, Lark::Point{2, 2}},
                                   {Lark::Point{1, 0}, Lark::Point{1, 2}}}) {
        driver.Drag(Lark::Point{367, 155} + from * 90, Lark::Point{367, 155} + to * 90);
    }
    ASSERT_TRUE(driver.AdvanceUntil([&] { return app.GetProfile().IsLevelCompleted("ATTIC_LOCKS"); }, 20'000))
        << "the cars are not won";

    // The dog's board shows its statistics once won.
    Open("CELLAR_DOG");
    ReadOn();
    (this->*Solutions().at("CELLAR_DOG"))();
    const auto statistics = [&] { return !Shown<StatsDialog>(*app.GetWidgetManager()).empty(); };
    for (int rounds = 0; rounds < 300 && !statistics(); ++rounds) {
        const BaseBoard* board = app.GetCurrentBoard();
        ASSERT_TRUE(board) << "the level was left before its statistics showed";
        if (board->IsStoryOrTutorialShowing()) driver.Click(kCorner);
        driver.Advance(100);
    }
    ASSERT_TRUE(statistics()) << "no statistics after the win";
    driver.FastForward(1500);
    Snap("the statistics");
    driver.PressKey(platform::kKeySpace);
    driver.FastForward(1000);
    EXPECT_TRUE(Shown<GameMenuBoard>(*app.GetWidgetManager()).empty())
        << "the menu opened over the statistics";
    EXPECT_TRUE(statistics()) << "the statistics went at the menu's key";
}
