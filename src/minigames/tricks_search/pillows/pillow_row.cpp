#include "minigames/tricks_search/pillows/pillow_row.h"

#include <utility>

PillowRow::PillowRow(std::vector<Instruction> instructions) : instructions(std::move(instructions)) {
    NextInstruction();
}

void PillowRow::NextInstruction() {
    if (HaveAllStarted()) return;
    current = instructions[started];
    // The secret: moving as often as its pillow's number brings the ring to an even one, wherever it began.
    if (started == 1) current.value = ring + 1;
    ++started;
}

bool PillowRow::Choose(int pillow) {
    if (current.action != Action::Choose || !Has(pillow)) return false;
    ring = pillow;
    NextInstruction();
    return true;
}

bool PillowRow::Move(int step) {
    if (!CanMove(step)) return false;
    ring += step;
    if (current.value > 0) --current.value;
    if (current.value <= 0) NextInstruction();
    return true;
}

bool PillowRow::TakeAway(int pillow) {
    if (current.action != Action::TakeAway || pillow != current.value || !Has(pillow)) return false;
    gone[pillow] = true;
    NextInstruction();
    return true;
}
