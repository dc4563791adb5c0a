// The rules of the jigsaw whose pieces each have a place of their own, in which they lock.
#pragma once

#include <memory>
#include <vector>

#include "minigames/puzzles/timed_board/jigsaw_picture.h"

class JigsawLogic {
public:
    struct Piece {
        explicit Piece(const SimpleXmlNode& node);
        [[nodiscard]] Lark::Rect GetEndRect() const {
            return {end.x, end.y, picture.GetWidth(), picture.GetHeight()};
        }

        JigsawPicture picture;
        Lark::PointF end;  ///< Where its corner belongs.
        bool placed = false;
    };

    /// Reads the `Jigsaw` element, scatters the pieces and turns some of them.
    explicit JigsawLogic(const SimpleXmlNode& node);

    /// The piece that was taken last comes last.
    [[nodiscard]] const std::vector<std::unique_ptr<Piece>>& GetAll() const { return pieces; }
    /// The topmost loose one; null when there is none.
    [[nodiscard]] Piece* PieceAt(Lark::Point point) const;
    /// Null when all are placed.
    [[nodiscard]] const Piece* RandomLoosePiece() const;
    [[nodiscard]] int GetCount() const { return static_cast<int>(pieces.size()); }
    [[nodiscard]] int CountPlaced() const;
    [[nodiscard]] bool IsComplete() const { return CountPlaced() == GetCount(); }

    void TakePiece(Lark::Point point);
    void DragPiece(Lark::Point point);
    /// Returns the piece if it has locked in its place.
    const Piece* ReleasePiece(Lark::Point point);
    /// Gives the loose piece under the point a quarter turn. One that this sets upright where it
    /// belongs locks there as a drop would, and is returned.
    const Piece* TurnPiece(Lark::Point point);

    void Draw(Lark::Graphics* g) const;

private:
    void Scatter(const SimpleXmlNode& node);
    /// Locks the piece in its place when it lies upright within the threshold of it.
    bool TryToPlace(Piece& piece) const;

    std::vector<std::unique_ptr<Piece>> pieces;
    float threshold;
    Lark::Rect area;
    Piece* held = nullptr;
    Lark::Point grabOffset;
};
