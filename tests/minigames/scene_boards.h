// Runs boards with the bottom panel on a tiny scene and whatever meta file a test gives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/diag/warning.h"
#include "hidden_object_boards/minigame_board.h"
#include "support/fake_game.h"
#include "support/widget_stage.h"

struct SceneBoards : testing::Test {
    SceneBoards() { game.widgetManager = &stage.manager; }

    /// The scene is one layer, "thing", at (600, 300).
    template <class Board>
    std::unique_ptr<Board> Start(const std::string& meta) {
        game.AddPicture("thing", 50, 50);
        game.folder.Write("level.xml", R"(<Layer name="thing" path="thing" x="600" y="300"/>)");
        game.folder.Write("level_meta.xml", meta);
        auto board = LoadPanelBoard<Board>(game, {.configPath = "level.xml"});
        game.currentScreen = board.get();
        board->OnStartDialogFinished();
        return board;
    }

    static void Run(BaseBoard& board, int updates) {
        while (updates-- > 0) {
            board.Update();
            board.UpdateFraction(1);
        }
    }

    static void Click(BaseBoard& board, int x, int y) {
        board.OnMouseMove(x, y);
        board.OnMouseDown(x, y, 1);
        board.OnMouseUp(x, y, 1);
    }

    template <class... Boards>
    void ClickAbout(const std::string& meta) {
        const auto play = [this](std::unique_ptr<QvPanelBoard> board) {
            for (int round = 0; round < 6; ++round) {
                Click(*board, 620, 320);
                if (auto* hints = dynamic_cast<QvHintHandler*>(board.get())) hints->OnHintButton("");
                Run(*board, 200);
                board->Draw(game.BeginFrame());
            }
            board->OnButtonDepress(kSkipId);
            Run(*board, 1);
            const QvPanelBoard& played = *board;
            EXPECT_TRUE(played.IsLevelCompleted()) << typeid(played).name();
        };
        (play(Start<Boards>(meta)), ...);
    }

    Lark::WarningCapture warnings;
    test::FakeGame game;
    test::WidgetStage stage;
};
