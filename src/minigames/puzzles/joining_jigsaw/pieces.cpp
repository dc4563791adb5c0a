#include "minigames/puzzles/joining_jigsaw/pieces.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "minigames/puzzles/timed_board/take_random.h"

namespace {

/// False when the group had the piece already.
bool Admit(Pieces::Group& group, Pieces::Piece* piece) {
    if (std::ranges::count(group, piece) > 0) return false;
    group.push_back(piece);
    return true;
}

Lark::Point ExpectedCorner(const Pieces::Piece& piece, const Pieces::Connection& connection) {
    return piece.picture.GetCorner() + connection.offset;
}

void PullNeighbours(const Pieces::Piece& piece, Pieces::Group& moved) {
    for (const Pieces::Connection& connection : piece.connections) {
        if (!connection.connected || !Admit(moved, connection.neighbour)) continue;
        connection.neighbour->picture.SetCorner(ExpectedCorner(piece, connection));
        PullNeighbours(*connection.neighbour, moved);
    }
}

void MoveGroup(Pieces::Piece& piece) {
    Pieces::Group moved{&piece};
    PullNeighbours(piece, moved);
}

void CollectGroup(const Pieces::Piece& piece, Pieces::Group& group) {
    for (const Pieces::Connection& connection : piece.connections) {
        if (connection.connected && Admit(group, connection.neighbour))
            CollectGroup(*connection.neighbour, group);
    }
}

/// A connection that points only one way can have been pulled apart again.
bool Holds(const Pieces::Piece& piece, const Pieces::Piece& other) {
    return std::ranges::any_of(piece.connections, [&](const Pieces::Connection& connection) {
        return connection.connected && connection.neighbour == &other &&
               other.picture.GetCorner() == ExpectedCorner(piece, connection);
    });
}

}  // namespace

Pieces::Piece::Piece(const SimpleXmlNode& node) : id(node.GetInt("id")), picture(node.GetString("path")) {}

Pieces::Pieces(const SimpleXml& config)
    : threshold(config.GetRoot("Treshold").GetInt("value")),
      area(ReadXmlRect(config.GetRoot("Rect"), "x", "y", "width", "height")) {
    for (SimpleXmlNode node = config.GetRoot("Piece"); node; node.Next())
        pieces.push_back(std::make_unique<Piece>(node));
    SimpleXmlNode node = config.GetRoot("Piece");
    for (const auto& piece : pieces) {
        LoadConnections(*piece, node, config);
        node.Next();
    }
    Scatter(config.GetRoot("Pieces").GetInt("rotated"));
}

void Pieces::LoadConnections(Piece& piece, const SimpleXmlNode& node, const SimpleXml& config) {
    for (const SimpleXmlNode& link : node.Children("Connect")) {
        const auto neighbour = std::ranges::find(pieces, link.GetInt("id"), &Piece::id);
        if (neighbour == pieces.end()) {
            Lark::WarnAboutFile(config.GetPath(), "there is no piece " + link.GetString("id"));
        } else {
            piece.connections.push_back({neighbour->get(), ReadXmlPoint(link)});
        }
    }
}

void Pieces::Scatter(int turnedCount) {
    Group pool;
    for (const auto& piece : pieces) pool.push_back(piece.get());
    for (; turnedCount > 0 && !pool.empty(); --turnedCount) {
        const int quarters = 1 + Lark::GameRandBelow(3);
        TakeRandom(pool)->picture.RotateQuarters(quarters);
    }
    for (const auto& piece : pieces)
        MoveTo(*piece, {area.x + Lark::GameRandBelow(area.width), area.y + Lark::GameRandBelow(area.height)});
}

void Pieces::MoveTo(Piece& piece, Lark::Point corner) {
    piece.picture.SetCornerWithin(area, corner);
    MoveGroup(piece);
}

Pieces::Piece* Pieces::PieceAt(Lark::Point point) const {
    const auto found = std::find_if(pieces.rbegin(), pieces.rend(), [&](const auto& piece) {
        return piece->picture.GetScreenRect().Contains(point);
    });
    return found == pieces.rend() ? nullptr : found->get();
}

bool Pieces::IsAssembled() const {
    if (pieces.empty()) return false;
    Group group{pieces.front().get()};
    for (size_t index = 0; index < group.size(); ++index) {
        const Piece& piece = *group[index];
        if (!piece.picture.IsUpright()) return false;
        for (const auto& other : pieces) {
            if (Holds(piece, *other) || Holds(*other, piece)) Admit(group, other.get());
        }
    }
    return group.size() == pieces.size();
}

int Pieces::CountJoined() const {
    return static_cast<int>(std::ranges::count_if(pieces, [this](const auto& piece) {
        return std::ranges::any_of(
            pieces, [&](const auto& other) { return Holds(*piece, *other) || Holds(*other, *piece); });
    }));
}

void Pieces::TakePiece(Lark::Point point) {
    held = PieceAt(point);
    if (held) grabOffset = point - held->picture.GetCorner();
}

void Pieces::DragPiece(Lark::Point point) {
    if (held) MoveTo(*held, point - grabOffset);
}

Pieces::Group Pieces::DropPiece() {
    if (!held) return {};
    return ConnectInPlace(*std::exchange(held, nullptr));
}

Pieces::Group Pieces::ConnectInPlace(Piece& piece) {
    Group tried;
    Group group;
    ConnectFrom(piece, tried, group);
    return group;
}

void Pieces::ConnectFrom(Piece& piece, Group& tried, Group& group) {
    for (Connection& connection : piece.connections) {
        if (!Admit(tried, connection.neighbour) || !TryConnect(piece, connection)) continue;
        CollectGroup(piece, group);
        ConnectFrom(*connection.neighbour, tried, group);
    }
}

bool Pieces::TryConnect(Piece& piece, Connection& connection) const {
    JigsawPicture& other = connection.neighbour->picture;
    if (connection.connected || !piece.picture.IsUpright() || !other.IsUpright()) return false;
    const Lark::Point miss = ExpectedCorner(piece, connection) - other.GetCorner();
    if (std::abs(miss.x) > threshold || std::abs(miss.y) > threshold) return false;
    connection.connected = true;
    other.SetCorner(ExpectedCorner(piece, connection));
    MoveGroup(*connection.neighbour);
    return true;
}
