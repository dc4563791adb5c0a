#include "minigames/puzzles/identikit/identikit.h"

#include <algorithm>

#include "base/random.h"

int Identikit::Part::GetNeighbour(bool forward) const {
    if (forward) return (current + 1) % slideCount;
    return current > 0 ? current - 1 : slideCount - 1;
}

bool Identikit::AreAllLoaded() const {
    return std::ranges::count(parts, Part::State::Waiting, &Part::state) == 0;
}

bool Identikit::IsMatched() const {
    return std::ranges::all_of(parts, [](const Part& part) { return part.current == part.correct; });
}

std::optional<size_t> Identikit::PickWaitingPart() const {
    const size_t start = Lark::GameRandBelow(static_cast<int>(parts.size()));
    for (size_t step = 0; step < parts.size(); ++step) {
        const size_t part = (start + step) % parts.size();
        if (parts[part].state == Part::State::Waiting) return part;
    }
    return {};
}

std::optional<size_t> Identikit::FindOpenPart() const {
    for (size_t part = 0; part < parts.size(); ++part) {
        if (parts[part].state == Part::State::Loaded && parts[part].buttonId != 0) return part;
    }
    return {};
}
