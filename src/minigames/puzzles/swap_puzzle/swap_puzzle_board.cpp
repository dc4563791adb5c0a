#include "minigames/puzzles/swap_puzzle/swap_puzzle_board.h"

#include <utility>

#include "boards/general_hint.h"
#include "boards/minigame_interface_hint.h"
#include "graphic/geometry_helpers.h"

SwapPuzzleBoard::SwapPuzzleBoard(GameServices& game, const std::string& configPath,
                                 const std::string& interfacePath)
    : TimedBoard(game, configPath, interfacePath),
      tablePicture(LoadPicture("BackgroundTable")),
      backgroundParticles(DifferentParticlesWrapperVector(config.GetRoot("BackgroundParticles"))),
      grid(config.GetRoot("Grid").GetInt("width"), config.GetRoot("Grid").GetInt("height"),
           config.GetRoot("AlreadyInPlace").GetInt("count")),
      drawer(config.GetRoot("Grid"), grid),
      selection(config.GetRoot("Selection").GetInt("width"), config.GetRoot("Selection").GetInt("height"),
                drawer.cells, config.GetRoot("Selection").GetString("path")),
      selectionParticles(config.GetRoot("Selection").GetString("particle")),
      swapper(grid, config.GetRoot("Swapper").GetFloat("anim_time"), this),
      swapperDrawer(swapper, drawer, config.GetRoot("Swapper").GetString("particle")),
      remover(drawer, config.GetRoot("Remover").GetFloat("anim_time")) {
    selectionParticles.Stop();
    for (const SwapPuzzleElement* tile : grid.TakeMatches()) remover.Add(*tile);
    CreateMinigameHint("hint");
    RegisterSound("swap");
    RegisterSound("puzzlematch");
}

void SwapPuzzleBoard::OnLeftPress(int atX, int atY, int /*clicks*/) {
    if (swapper.IsRunning()) return;
    const auto [column, row] = drawer.cells.GetCellAt(atX, atY);
    SwapPuzzleElement* clicked = grid.GetCell(column, row);
    const SwapPuzzleElement* selected = std::exchange(selection.selected, nullptr);
    if (!clicked || clicked == selected) return;
    if (selected) {
        game.PlaySound("swap");
        GetGeneralHint().Hide();
        swapper.ForgetPreviousPair();
        swapper.Begin(column, row, selected->column, selected->row);
    } else {
        selection.selected = clicked;
        game.PlaySound("select");
    }
}

void SwapPuzzleBoard::OnSwapFinished() {
    swapper.Finish();
    for (const SwapPuzzleElement* tile : grid.TakeMatches()) {
        game.PlaySound("puzzlematch");
        remover.Add(*tile);
        Reward(ToPointF(CenterOf(drawer.GetHomeRect(*tile))));
        ++matchedCount;
    }
}

std::vector<Lark::Rect> SwapPuzzleBoard::FindHint() const {
    const SwapPuzzleElement* tile = grid.GetRandomElement();
    if (!tile) return {};
    return {drawer.GetCellRect(*tile), drawer.GetHomeRect(*tile)};
}

void SwapPuzzleBoard::Update() {
    BaseBoard::Update();
    backgroundParticles.UpdateAll(kTimeStep);
    if (!IsPlayAllowed()) return;
    swapper.Update(kTimeStep);
    remover.Update(kTimeStep);
    timer.Tick();
    swapperDrawer.Update(kTimeStep);
    UpdateSelectionParticles();
    tableShadow->UpdateEffectors(kTimeStep);
    score.Update(kTimeStep);

    if (!grid.IsEmpty() || swapper.IsRunning()) return;
    minigameHint->disabled = true;
    if (remover.IsIdle()) OnSolved();
}

void SwapPuzzleBoard::UpdateSelectionParticles() {
    if (selection.selected) {
        selectionParticles.Start();
        selectionParticles.SetPositionInt(CenterOf(selection.GetRect()));
    } else {
        selectionParticles.Stop();
    }
    selectionParticles.Update(kTimeStep);
}

void SwapPuzzleBoard::DrawBoard(Lark::Graphics* g) {
    DrawBackdrop(g, backgroundPicture);
    backgroundParticles.DrawAll(g);
    DrawBackdrop(g, tablePicture);
    drawer.Draw(g);
    remover.Draw(g);
    swapperDrawer.Draw(g);
    selectionParticles.Draw(g);
    selection.Draw(g);
    DrawTableShadow(g);
}
