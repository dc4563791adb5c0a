// The rules of the ring trick: a row of pillows, a ring on one of them, and the seer's instructions.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class PillowRow {
public:
    static constexpr int kPillows = 6;

    /// The numbers are those of level files. Any other waits for nothing.
    enum class Action { None = -1, Choose = 0, Move = 1, TakeAway = 2 };

    struct Instruction {
        Action action = Action::None;
        int value = 0;  ///< The number of moves, or the pillow to take away.
        std::string text;
        std::string bigText;
    };

    /// Starts the first instruction.
    explicit PillowRow(std::vector<Instruction> instructions = {});

    // Each is refused unless the current instruction asks for it. Fulfilling one starts the next.
    bool Choose(int pillow);
    /// By -1 or 1.
    bool Move(int step);
    bool TakeAway(int pillow);

    [[nodiscard]] bool CanMove(int step) const { return current.action == Action::Move && Has(ring + step); }
    [[nodiscard]] bool Has(int pillow) const { return pillow >= 0 && pillow < kPillows && !gone[pillow]; }
    [[nodiscard]] int GetRingPillow() const { return ring; }
    /// The value of a move counts down.
    [[nodiscard]] const Instruction& GetInstruction() const { return current; }
    [[nodiscard]] size_t GetStartedCount() const { return started; }
    [[nodiscard]] bool HaveAllStarted() const { return started == instructions.size(); }

private:
    void NextInstruction();

    std::vector<Instruction> instructions;
    size_t started = 0;
    Instruction current;
    std::array<bool, kPillows> gone{};
    int ring = 0;
};
