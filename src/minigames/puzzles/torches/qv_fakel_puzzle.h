// The level in which torches are carried from sconce to sconce until they light every stone.
#pragma once

#include <string>

#include "graphic/particles/particle_lists.h"
#include "minigames/puzzles/puzzle_board.h"
#include "minigames/puzzles/torches/torch_field.h"

class QvFakelPuzzle : public ScenePuzzleBoard {
public:
    using ScenePuzzleBoard::ScenePuzzleBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override { hintFlight.Draw(g); }
    void OnMouseMove(int /*x*/, int /*y*/) override {}
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseUp(int atX, int atY, int clicks) override;
    void OnHintButton(const std::string& kind) override;

    [[nodiscard]] const TorchField& GetField() const { return field; }

protected:
    void ReadConfig(const SimpleXml& meta, const SimpleXml& panelDocument) override;
    void UpdateGame(float seconds) override;

private:
    /// False when the positions run out.
    bool AddTorches(const SimpleXmlNode& node);
    /// Brings the flames, the stones' lights and their sound in step with the field.
    void ShowField();

    TorchField field;
    TParticlesWrapperVector flames;       ///< One for each torch.
    TParticlesWrapperVector stoneLights;  ///< One for each stone.
    float sinceLitSound = 0;
};
