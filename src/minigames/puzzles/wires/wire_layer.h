// One colour of wire: a grid of pieces that turn, and the current that enters it along its west edge.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "display/geometry.h"

/// Named after the two sides of its cell that a piece joins.
enum class WireType { NorthSouth, WestEast, NorthEast, EastSouth, SouthWest, WestNorth };
inline constexpr int kWireTypeCount = 6;

enum class WireSide { North = 1, South = 2, West = 4, East = 8 };

/// From two of the letters N, S, W and E, in either order.
std::optional<WireType> ParseWireCode(std::string_view code);
/// Words that are no codes are dropped.
std::vector<WireType> ParseWireList(std::string_view codes);
/// After a quarter turn clockwise.
WireType NextWireCode(WireType type);

struct WireCell {
    static constexpr float kTurnSeconds = 0.2f;

    struct Piece {
        WireType type;
        bool lit = false;
    };

    void StartRotation();
    /// True when the turn has just ended; only then do the pieces take their new types.
    bool UpdateRotation(float seconds);
    void ClearCurrent();

    std::vector<Piece> pieces;
    int reachedSides = 0;           ///< The `WireSide`s that the current touches.
    std::optional<float> turnTime;  ///< Set while it turns.
};

class WireLayer {
public:
    /// The cells start without pieces.
    WireLayer(int columns, int rows)
        : cells(static_cast<size_t>(columns) * rows), bounds(0, 0, columns, rows) {}

    void UpdateCurrent();
    /// Whether current leaves the grid into that place, which is just above, below or right of it.
    [[nodiscard]] bool Feeds(Lark::Point place) const;

    std::vector<WireCell> cells;  ///< Row after row.

private:
    void Conduct(Lark::Point start, WireSide from);
    [[nodiscard]] bool IsReached(Lark::Point cell, WireSide side) const;

    Lark::Rect bounds;
};
