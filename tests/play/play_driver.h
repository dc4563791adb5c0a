// Plays the sample game as its player would: the real application, headless, on a clock that never waits.
//
//     TEST_F(Play, Maze) {
//         auto& board = Enter<MazeBoard>("CELLAR_MAZE");
//         driver.Click(...);
//         Snap("half way");
//         LeaveWon();
//     }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boards/base_board.h"
#include "game/tallis2_app.h"
#include "support/app_driver.h"

class Play : public testing::Test {
protected:
    /// A place that means nothing on any board, for clicking on through dialogs.
    static constexpr Lark::Point kCorner{2, 2};

    Play();

    /// Starts the level and reads its start dialog and its tutorial to their ends.
    template <class Board>
    Board& Enter(const std::string& name) {
        Open(name);
        ReadOn();
        return dynamic_cast<Board&>(*app.GetCurrentBoard());
    }
    /// Only starts the level.
    void Open(const std::string& name);
    /// Clicks through dialogs, tutorials and help until none has shown for `quietMs`.
    void ReadOn(int quietMs = 2500);
    /// Clicks the middle of a widget.
    void Click(const Lark::Widget& widget);
    /// Lets the level end, pressing whatever asks to be pressed, and expects it to be completed and left.
    void LeaveWon();
    [[nodiscard]] bool HasLeftLevel() const { return app.GetCurrentLevelName() != level; }

    /// Saves the frame as "<test>-<name>.png" in the folder that TALLIS_FRAMES names, if it is set.
    void Snap(const std::string& name);

    test::AppDriver driver;
    Tallis2App& app;
    std::string level;
};
