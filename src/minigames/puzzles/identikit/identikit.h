// The rules of the slide projector: each part of a face is loaded, and then stepped to its right slide.
#pragma once

#include <optional>
#include <vector>

class Identikit {
public:
    struct Part {
        /// A hint locks a part on its right slide.
        enum class State { Waiting, Loaded, Locked };

        /// The slide after or before the current one, all the way round.
        [[nodiscard]] int GetNeighbour(bool forward) const;

        int slideCount = 1;
        int correct = 0;
        int buttonId = 0;  ///< It steps forward and its negative back; 0 for a part without buttons.
        int current = -1;  ///< Until the first slide is shown.
        State state = State::Waiting;
    };

    [[nodiscard]] bool AreAllLoaded() const;
    [[nodiscard]] bool IsMatched() const;
    /// One that is not loaded yet, picked at random.
    [[nodiscard]] std::optional<size_t> PickWaitingPart() const;
    /// The first that the player can still step.
    [[nodiscard]] std::optional<size_t> FindOpenPart() const;

    std::vector<Part> parts;
};
