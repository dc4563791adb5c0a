#include "minigames/puzzles/wires/wire_layer.h"

#include <array>
#include <string>
#include <utility>

#include "base/text.h"

using Lark::Point;

namespace {

struct Shape {
    std::string_view code;
    WireSide first;
    WireSide second;
    WireType next;
};

/// In the order of `WireType`.
constexpr std::array<Shape, kWireTypeCount> kShapes{{
    {"NS", WireSide::North, WireSide::South, WireType::WestEast},
    {"WE", WireSide::West, WireSide::East, WireType::NorthSouth},
    {"NE", WireSide::North, WireSide::East, WireType::EastSouth},
    {"ES", WireSide::East, WireSide::South, WireType::SouthWest},
    {"SW", WireSide::South, WireSide::West, WireType::WestNorth},
    {"WN", WireSide::West, WireSide::North, WireType::NorthEast},
}};

const Shape& ShapeOf(WireType type) {
    return kShapes[static_cast<size_t>(type)];
}

/// Current that enters a cell at one side.
struct Entry {
    Point cell;
    WireSide side;
};

/// The same edge, seen from the neighbour.
Entry Across(const Entry& entry) {
    if (entry.side == WireSide::North) return {entry.cell + Point{0, -1}, WireSide::South};
    if (entry.side == WireSide::South) return {entry.cell + Point{0, 1}, WireSide::North};
    if (entry.side == WireSide::West) return {entry.cell + Point{-1, 0}, WireSide::East};
    return {entry.cell + Point{1, 0}, WireSide::West};
}

}  // namespace

std::optional<WireType> ParseWireCode(std::string_view code) {
    const std::string reversed(code.rbegin(), code.rend());
    for (size_t type = 0; type < kShapes.size(); ++type) {
        if (kShapes[type].code == code || kShapes[type].code == reversed) return static_cast<WireType>(type);
    }
    return {};
}

std::vector<WireType> ParseWireList(std::string_view codes) {
    std::vector<WireType> types;
    for (const std::string& code : SplitString(",; ", codes)) {
        if (const auto type = ParseWireCode(code)) types.push_back(*type);
    }
    return types;
}

WireType NextWireCode(WireType type) {
    return ShapeOf(type).next;
}

void WireCell::StartRotation() {
    for (Piece& piece : pieces) piece.lit = false;
    turnTime = 0;
}

bool WireCell::UpdateRotation(float seconds) {
    if (!turnTime || (*turnTime += seconds) <= kTurnSeconds) return false;
    turnTime.reset();
    for (Piece& piece : pieces) piece.type = NextWireCode(piece.type);
    return true;
}

void WireCell::ClearCurrent() {
    reachedSides = 0;
    for (Piece& piece : pieces) piece.lit = false;
}

void WireLayer::UpdateCurrent() {
    for (WireCell& cell : cells) cell.ClearCurrent();
    for (int row = 0; row < bounds.height; ++row) Conduct({0, row}, WireSide::West);
}

void WireLayer::Conduct(Point start, WireSide from) {
    std::vector<Entry> pending{{start, from}};
    while (!pending.empty()) {
        const auto [at, side] = pending.back();
        pending.pop_back();
        if (!bounds.Contains(at)) continue;
        WireCell& cell = cells[at.y * bounds.width + at.x];
        if (cell.turnTime) continue;

        cell.reachedSides |= static_cast<int>(side);
        for (WireCell::Piece& piece : cell.pieces) {
            const Shape& shape = ShapeOf(piece.type);
            if (piece.lit || (shape.first != side && shape.second != side)) continue;
            piece.lit = true;
            const Entry farEnd{at, shape.first == side ? shape.second : shape.first};
            pending.insert(pending.end(), {Across(farEnd), farEnd});
        }
    }
}

bool WireLayer::IsReached(Point cell, WireSide side) const {
    return bounds.Contains(cell) &&
           (cells[cell.y * bounds.width + cell.x].reachedSides & static_cast<int>(side));
}

bool WireLayer::Feeds(Point place) const {
    if (place.y == -1) return IsReached({place.x, 0}, WireSide::North);
    if (place.x == bounds.width) return IsReached({bounds.width - 1, place.y}, WireSide::East);
    return place.y == bounds.height && IsReached({place.x, bounds.height - 1}, WireSide::South);
}
