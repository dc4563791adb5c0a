// Plays the sample game as its player would: the real application, headless, on a clock that never waits.
//
//     TEST_F(Play, Maze) {
//         auto& board = Enter<MazeBoard>("CELLAR_MAZE");
//         driver.Click(...);
//         Snap("half way");
//         LeaveWon();
//     }
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/diag/warning.h"
#include "boards/base_board.h"
#include "game/tallis2_app.h"
#include "play/frame_log.h"
#include "support/app_driver.h"

namespace textfall {
class TextFallBoard;
}

class Play : public testing::Test {
protected:
    /// A place that means nothing on any board, for clicking on through dialogs.
    static constexpr Lark::Point kCorner{2, 2};
    /// Starts a game of the kind that a test plays: Tallis2App, or one that a test has made of it.
    using Launcher = Tallis2App& (*)(test::AppDriver& driver);

    Play();
    explicit Play(Launcher launch);

    /// As the player starts it, but without the logo and without sound.
    template <class Game>
    static Tallis2App& Launch(test::AppDriver& driver) {
        driver.arguments = " -nologo";
        driver.hasAudio = false;
        return driver.Launch<Game>();
    }

    /// Starts the level and reads its start dialog and its tutorial to their ends.
    template <class Board>
    Board& Enter(const std::string& name) {
        Open(name);
        ReadOn();
        return Current<Board>();
    }
    /// Enters the level, wins it with `win`, one of the ways to win below, and leaves it, all without a
    /// warning.
    template <class Board>
    void PlayWithoutWarnings(const std::string& name, const std::function<void()>& win) {
        const Lark::WarningCapture warnings;
        Enter<Board>(name);
        win();
        EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
        LeaveWon();
    }
    /// The board of the level that is being played.
    template <class Board>
    Board& Current() {
        return dynamic_cast<Board&>(*app.GetCurrentBoard());
    }
    /// Only starts the level.
    void Open(const std::string& name);
    /// Returns once a level that the game was asked to start, by "try again" say, has replaced the screen
    /// `leaving`.
    void AwaitLevelStart(const Lark::Widget* leaving);
    /// True once a board is current, however long the boards on the way take to build: simulated time alone
    /// would run out while a busy machine gives the builder little of its processors.
    [[nodiscard]] bool AwaitBoard();
    /// Clicks through dialogs, tutorials and help until none has shown for `quietMs`.
    void ReadOn(int quietMs = 2500);
    /// Clicks the middle of a widget.
    void Click(const Lark::Widget& widget);
    /// Waits until the board's hint button can be pressed.
    void AwaitHint(const Lark::Widget& button);
    /// Presses the hint button when it can be, and expects it to wait while the hint shows for `showMs`.
    /// Snaps the hint as "hint", and waits for the button to come back.
    void TakeHint(const Lark::Widget& button, int showMs);
    /// The front-most button with that label that can be pressed; null when there is none.
    static const Lark::Widget* FindButton(const Lark::WidgetContainer& container, const std::string& label);
    /// The front-most button that can be pressed and shows the text of that id; null for none.
    [[nodiscard]] const Lark::Widget* FindButtonSaying(const std::string& textId) const;
    /// Waits for the front-most button that shows the text of that id, and clicks it.
    void Press(const std::string& textId);
    /// Lets the level end, pressing whatever asks to be pressed, and expects it to be completed and left.
    void LeaveWon();
    [[nodiscard]] bool HasLeftLevel() const { return app.GetCurrentLevelName() != level; }

    /// Saves the frame as "<test>-<name>.png" in the folder that TALLIS_FRAMES names, if it is set.
    void Snap(const std::string& name);

    /// Plays the current level from the end of its opening story until it is won, and leaves the end to
    /// `LeaveWon`. The level's own test plays it so, and so does the whole game.
    using Solution = void (Play::*)();
    /// The solution of every sample level, by its name.
    static const std::map<std::string, Solution>& Solutions();

    // Scenes
    void WinStudy();
    void WinByTheList();
    void WinCellarRiddles();
    void WinAtticPairs();
    void WinDownstairs();
    void WinStageProps();
    void WinFinale();
    // Earlier scenes
    void WinLarderList();
    void WinAtticShadows();
    void WinStudyRiddles();
    void WinAtticEchoes();
    void WinCellarDog();
    // Puzzles
    void WinTinCars();
    void WinCellarMaze();
    void WinTorches();
    void WinOwlCarving();
    /// Swaps the blocks home and reads the help on the stones.
    void AssembleOwlCarving();
    void WinPrintingPress();
    void WinPlaybill();
    void WinMagicLantern();
    void WinAtticLocks();
    void WinOwlPicture();
    void WinFairPicture();
    void WinCastleTiles();
    void WinSpellBook();
    void WinWhispers();
    /// Seeds the deal, opens the crystal ball and reads its story through to the falling words.
    const textfall::TextFallBoard& OpenWhispers(int seed);
    // Tricks and searches
    void WinGardenParrots();
    void FollowParrot(const std::string& parrot);
    void WinTheatreCabinets();
    void FollowItem(const std::string& item);
    void WinTheatrePillows();
    /// Plays the pillows from `firstPillow` until the ring lies under the last one.
    void PerformTheatrePillows(const std::string& firstPillow);
    /// Plays a trick of the ring to its end and answers its question "again?" with Yes.
    void AskToSeeARingTrickAgain(const std::string& name);
    void WinAtticFace();
    void WinParlourScroll();
    void WinParlourVanishing();
    void WinParlourRunes();
    void WinParlourWords();
    void WinParlourGroups();
    void KeepCardInMind(int place);
    void WinParlourIllusions();
    void WinParlourDressers();
    void WinEstateMap();
    void WinGalleryPaintings();
    void WinStudyAlbum();
    void WinStudyBestiary();
    void WinStudyLetter();
    void WinTownAuction();

    test::AppDriver driver;
    Tallis2App& app;
    std::string level;
    /// Only for the benchmarks, which ask for it.
    std::unique_ptr<FrameLog> frameLog;
};
