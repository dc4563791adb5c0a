// The level in which a carving is put together by swapping its blocks, and its stones are then lit in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphic/particles/particle_lists.h"
#include "minigames/puzzles/puzzle_board.h"
#include "minigames/puzzles/refusal_mark.h"
#include "minigames/puzzles/stone_swap/stone_blocks.h"
#include "minigames/tricks_search/trick_base/looping_sound.h"

class QvSwapBoard : public ScenePuzzleBoard {
public:
    /// In their order. The stones glow by themselves while it is `Assembled` or `Lit`.
    enum class Stage { Swapping, Assembled, Ordering, Lit, Final };

    using ScenePuzzleBoard::ScenePuzzleBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnHintButton(const std::string& kind) override;
    /// F jumps to the end.
    bool HandleDebugKey(int key) override;

    [[nodiscard]] Stage GetStage() const { return stage; }
    [[nodiscard]] const StoneBlocks& GetBlocks() const { return blocks; }
    /// Where a press on a stone was just refused, while its cross shows.
    [[nodiscard]] std::optional<Lark::Point> GetRefusedPress() const { return refusal.GetPlace(); }

protected:
    void ReadConfig(const SimpleXml& meta, const SimpleXml& panelDocument) override;
    void UpdateGame(float seconds) override;

private:
    static constexpr int kStoneCrossArm = 26;

    /// The pictures of the block with the same number.
    struct Cell {
        ispy::Layer* layer;
        ispy::Layer* inPlace;
        bool moving = false;  ///< The board then draws it, above the scene.
    };

    struct Stone {
        ispy::Layer* layer;
        int order;
    };

    void LoadCells(const SimpleXml& meta);
    void LoadStones(const SimpleXml& meta);

    void ClickCell(size_t cell);
    void StartMove(size_t cell, Lark::PointF from);
    void UpdateMoves(float seconds);
    /// True when a block has arrived.
    bool CheckCellsInPlace();

    void ClickStone(size_t stone);
    void ShowStones(bool show);
    void FadeStones(bool faded);
    void DarkenStones();
    void UpdateGlow(float seconds);
    /// While the stones glow by themselves they take no press, and the pointer over one says so.
    void ShowWhetherStonesTakePresses();
    void EnterStage(Stage next);

    StoneBlocks blocks;
    std::vector<Cell> cells;
    std::optional<size_t> selected;
    ParticlesWrapper selectionPrototype;
    TParticlesWrapperVector selectionParticles;  ///< Those of earlier selections are dying away.

    ClickOrder clickOrder;
    std::vector<Stone> stones;
    TParticlesWrapperVector stoneLights;  ///< One for each stone.

    Stage stage = Stage::Swapping;
    float glowLeft = 0;
    bool glowEndsWithTip = false;  ///< The tip came with the glow, and closing it ends the glow.
    bool pointerRefused = false;
    RefusalMark refusal{kStoneCrossArm};  ///< Over a stone whose press did not count, or broke the order.
    std::optional<LoopingSound> hum;
};
