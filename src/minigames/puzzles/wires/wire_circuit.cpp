#include "minigames/puzzles/wires/wire_circuit.h"

#include <utility>

#include "minigames/puzzles/countdown.h"

namespace {

/// A lamp takes this long to answer, so that a quick player can turn past a bad connection.
constexpr float kLampDelay = 0.5f;

}  // namespace

WireCircuit::WireCircuit(WireLayer redLayer, WireLayer whiteLayer, std::vector<WireLamp> lamps,
                         float completeTime, float failTime)
    : red(std::move(redLayer)),
      white(std::move(whiteLayer)),
      lamps(std::move(lamps)),
      completeTime(completeTime),
      failTime(failTime) {
    UpdateCurrent();
}

void WireCircuit::UpdateCurrent() {
    red.UpdateCurrent();
    white.UpdateCurrent();
    lampCheckDelay = kLampDelay;
}

bool WireCircuit::Turn(size_t cell) {
    if (resultCountdown || red.cells[cell].turnTime || white.cells[cell].turnTime) return false;
    red.cells[cell].StartRotation();
    white.cells[cell].StartRotation();
    lampCheckDelay = kLampDelay;
    return true;
}

bool WireCircuit::Update(float seconds) {
    if (done) return false;
    for (size_t cell = 0; cell < red.cells.size(); ++cell) {
        if (red.cells[cell].UpdateRotation(seconds) || white.cells[cell].UpdateRotation(seconds))
            UpdateCurrent();
    }
    const bool lampLit = RunsOut(lampCheckDelay, seconds) && CheckLamps();
    done = RunsOut(resultCountdown, seconds);
    return lampLit;
}

bool WireCircuit::CheckLamps() {
    for (WireLamp& lamp : lamps) {
        if (!(lamp.failure ? red : white).Feeds(lamp.place)) continue;
        // The last lamp that lights decides.
        lamp.lit = true;
        won = !lamp.failure;
        resultCountdown = won ? completeTime : failTime;
    }
    return resultCountdown.has_value();
}
