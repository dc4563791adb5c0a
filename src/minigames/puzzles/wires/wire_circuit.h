// The rules of the wire puzzle: the white wire must reach its lamp, and the red one must reach none.
#pragma once

#include <optional>
#include <vector>

#include "minigames/puzzles/wires/wire_layer.h"

struct WireLamp {
    Lark::Point place;     ///< In cells, just outside the grid.
    Lark::Point position;  ///< Of its picture.
    bool failure = false;  ///< It listens to the red wire, not to the white one.
    bool lit = false;
};

/// A copy of a circuit that has not been played serves to start again.
class WireCircuit {
public:
    /// The times are how long a result is shown before the puzzle is done.
    WireCircuit(WireLayer redLayer, WireLayer whiteLayer, std::vector<WireLamp> lamps, float completeTime,
                float failTime);

    /// Turns the pieces of both colours. False when the cell is turning already or a result is being shown.
    bool Turn(size_t cell);
    /// True when a lamp has just lit.
    bool Update(float seconds);
    void Skip() { done = won = true; }

    [[nodiscard]] const WireLayer& GetRed() const { return red; }
    [[nodiscard]] const WireLayer& GetWhite() const { return white; }
    [[nodiscard]] const std::vector<WireLamp>& GetLamps() const { return lamps; }
    /// Set while a result is being shown.
    [[nodiscard]] std::optional<float> GetResultCountdown() const { return resultCountdown; }
    [[nodiscard]] bool IsWon() const { return won; }
    [[nodiscard]] bool IsDone() const { return done; }

private:
    void UpdateCurrent();
    bool CheckLamps();

    WireLayer red;
    WireLayer white;
    std::vector<WireLamp> lamps;
    float completeTime;
    float failTime;
    std::optional<float> lampCheckDelay;
    std::optional<float> resultCountdown;
    bool won = false;
    bool done = false;
};
