// The base of the minigames in which things are sought in a scene: misses are punished, the sphere counts the
// finds, and the hint lights an area.
#pragma once

#include <optional>
#include <string>

#include "hidden_object_boards/click_penalty.h"
#include "hidden_object_boards/hints.h"
#include "hidden_object_boards/minigame_board.h"

class SearchBoard : public QvMinigameBoard {
public:
    using QvMinigameBoard::QvMinigameBoard;

    void DrawBoard(Lark::Graphics* g) override { sceneLevel->Draw(g); }
    void DrawOnTop(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnHintButton(const std::string& kind) override;

protected:
    void LoadLevel(const std::string& path, SimpleXml& document) override {
        LoadLevelWithScene(path, document);
    }
    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    /// True when the click has found something.
    virtual bool FindAt(int atX, int atY) = 0;
    /// Null when there is nothing to point at.
    [[nodiscard]] virtual const ispy::Layer* PickHintLayer() const = 0;

private:
    QvClickPenalty penalty{*this};
    std::optional<QvAreaHint> hint;
};
