// The level in which shuffled type is put back in order, by clicks or by dragging, and printed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "graphic/particles/particle_lists.h"
#include "minigames/puzzles/letter_swap/proof_press.h"
#include "minigames/puzzles/letter_swap/set_type.h"
#include "minigames/puzzles/letter_swap/type_tiles.h"
#include "minigames/puzzles/puzzle_board.h"

class QvSwapChars : public ScenePuzzleBoard {
public:
    using ScenePuzzleBoard::ScenePuzzleBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override { hintFlight.Draw(g); }
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseUp(int atX, int atY, int clicks) override;
    void OnHintButton(const std::string& kind) override;

    /// The letters that have been put right, of those that were wrong at the start.
    [[nodiscard]] std::string GetFoundCountText() const override;
    [[nodiscard]] std::string GetTotalCountText() const override { return std::to_string(wrongAtStart); }

    [[nodiscard]] const SetType& GetType() const { return type; }
    [[nodiscard]] const TypeTiles& GetTiles() const { return tiles; }

protected:
    void ReadConfig(const SimpleXml& meta, const SimpleXml& panelDocument) override;
    void UpdateGame(float seconds) override;

private:
    /// A letter on which the mouse button is held.
    struct Press {
        size_t cell;
        Lark::Point start;
        Lark::Point shift{};  ///< How far the mouse has gone since.
        bool dragging = false;
    };

    /// The first letter flies from `start`.
    void SwapCells(size_t first, size_t second, Lark::PointF start);

    SetType type;
    TypeTiles tiles;
    std::optional<ProofPress> proofPress;  ///< Set by loading.
    std::unique_ptr<ParticlesWrapper> matchedPrototype;
    TParticlesWrapperVector matchedParticles;
    int wrongAtStart = 0;
    bool finalProofOrdered = false;

    std::optional<size_t> hovered;
    std::optional<size_t> selected;
    std::optional<Press> press;
};
