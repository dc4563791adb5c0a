// The rules of the jigsaw whose pieces join each other, wherever on the table they meet.
#pragma once

#include <memory>
#include <vector>

#include "minigames/puzzles/timed_board/jigsaw_picture.h"

class SimpleXml;

class Pieces {
public:
    struct Piece;

    /// It points one way: a piece drags those that it is connected to.
    struct Connection {
        Piece* neighbour;
        Lark::Point offset;  ///< From this piece's corner to the neighbour's.
        bool connected = false;
    };

    struct Piece {
        explicit Piece(const SimpleXmlNode& node);

        int id;
        JigsawPicture picture;
        std::vector<Connection> connections;
    };

    using Group = std::vector<Piece*>;

    /// Reads the pieces, turns some of them and scatters them all.
    explicit Pieces(const SimpleXml& config);

    /// In the order of the file, which is also that of drawing.
    [[nodiscard]] const std::vector<std::unique_ptr<Piece>>& GetAll() const { return pieces; }
    /// The topmost; null when there is none.
    [[nodiscard]] Piece* PieceAt(Lark::Point point) const;
    /// All pieces lie upright, in one group.
    [[nodiscard]] bool IsAssembled() const;
    /// Those that are joined to at least one other.
    [[nodiscard]] int CountJoined() const;

    [[nodiscard]] const Piece* GetHeld() const { return held; }
    void TakePiece(Lark::Point point);
    void DragPiece(Lark::Point point);
    /// Returns the group that has grown; nothing when no connection was made.
    Group DropPiece();
    /// Connects a piece where it lies, as a drop does: one turned upright in place joins its neighbours.
    Group ConnectInPlace(Piece& piece);

private:
    void LoadConnections(Piece& piece, const SimpleXmlNode& node, const SimpleXml& config);
    void Scatter(int turnedCount);
    void MoveTo(Piece& piece, Lark::Point corner);
    void ConnectFrom(Piece& piece, Group& tried, Group& group);
    bool TryConnect(Piece& piece, Connection& connection) const;

    std::vector<std::unique_ptr<Piece>> pieces;
    int threshold;
    Lark::Rect area;
    Piece* held = nullptr;
    Lark::Point grabOffset;
};
