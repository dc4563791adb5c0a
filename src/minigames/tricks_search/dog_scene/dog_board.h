// The dog scene: the player coaxes a figure out of hiding, and then any left click wins.
#pragma once

#include <string>

#include "boards/base_board.h"
#include "boards/hud/buttons_bar.h"
#include "hidden_object_boards/earlier/heads_up_interface.h"
#include "hidden_object_boards/earlier/names_list.h"
#include "minigames/tricks_search/dog_scene/dog_figure.h"

class ISpyDogBoard : public BaseBoard {
public:
    /// The scene's meta file holds the `Figure`; its clickers give the list its names.
    ISpyDogBoard(GameServices& game, const std::string& levelPath, const std::string& interfacePath);

    [[nodiscard]] const DogFigure& GetFigure() const { return figure; }
    [[nodiscard]] const ISpyNames& GetNames() const { return names; }

    void Update() override;
    void UpdateFraction(float fraction) override;
    void DrawBoard(Lark::Graphics* g) override;
    void DrawInterface(Lark::Graphics* g) override;

    void OnMouseMove(int atX, int atY) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseUp(int atX, int atY, int clicks) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;

    [[nodiscard]] bool IsLoaded() const override { return scene.IsLoaded(); }
    [[nodiscard]] std::string GetBoardKind() const override { return "ispy"; }
    [[nodiscard]] int GetStatValue(int index) const override { return hud.GetStatValue(index); }
    void OnTutorialFinished() override { names.OpenSlots(); }
    void OnFinishEffectDone() override;

private:
    /// The figure has been patted: its name leaves the list, and the find is paid.
    void CountPat(Lark::Point at);

    ispy::Level scene;
    DogFigure figure;
    ISpyNames names;
    Interface hud;
    MinigamesButtons buttons{*this};
    Lark::Point pointer{-1, -1};
};
