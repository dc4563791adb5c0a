// The level in which a torn picture, whose pieces are layers of a scene, is put together again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphic/particles/particle_lists.h"
#include "minigames/puzzles/puzzle_board.h"
#include "minigames/puzzles/scene_jigsaw/jigsaw_hints.h"

/// The pieces come first, so that their layers outlive the scene, whose objects may point at them.
class JigSawIspy : public JigSaw, public ScenePuzzleBoard {
public:
    using ScenePuzzleBoard::ScenePuzzleBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseDrag(int atX, int atY) override { DragPiece({atX, atY}); }
    void OnMouseUpAt(int atX, int atY) override;
    void OnHintButton(const std::string& kind) override;

protected:
    void ReadConfig(const SimpleXml& meta, const SimpleXml& panelDocument) override;
    void UpdateGame(float seconds) override;
    [[nodiscard]] bool IsGoalReached() const override { return fixParticles.empty(); }

    std::unique_ptr<Piece> CreatePiece(const SimpleXmlNode& node) override;
    void OnPieceFixed(Piece& piece) override;
    void OnPiecesJoined(const std::vector<Piece*>& joined, Piece& released) override;

private:
    class JigSawLayer;

    void LoadHints(const SimpleXmlNode& root);
    void PrintText(const SimpleXmlNode& node);
    void Scatter();

    void StartConnectHint();
    [[nodiscard]] bool IsConnectHintActive() const { return connectHint && connectHint->IsActive(); }
    /// True when it is over a piece.
    bool ShowCursorFor(Lark::Point point) const;

    void UpdateIdlePulse(float seconds);
    /// One that is joined to nothing, more likely from the front of the list.
    [[nodiscard]] Piece* PickLonePiece() const;
    void PostponeIdlePulse();

    std::unique_ptr<ParticlesWrapper> fixPrototype;  ///< May be null.
    TParticlesWrapperVector fixParticles;
    TParticlesWrapperVector seamParticles;
    std::optional<PictureHint> pictureHint;
    std::optional<ConnectHint> connectHint;
    std::optional<float> idleTimer = 10;
    ISpyPiece* hintedPiece = nullptr;  ///< While its idle pulse runs.
};
