// The run of letters that the player is dragging over.
#pragma once

#include <algorithm>
#include <optional>

#include "minigames/puzzles/word_seek/word_seek_field.h"

class WordSeekSelector {
public:
    explicit WordSeekSelector(const WordSeekField& field) : field(field) {}

    /// A point off the field selects nothing.
    void Begin(Lark::Point point) {
        start = field.GetCellAt(point);
        endColumn = start.x;
        selecting = Lark::Rect(0, 0, field.GetColumnCount(), field.GetRowCount()).Contains(start);
    }
    /// The selection stays in its row.
    void Drag(Lark::Point point) {
        endColumn = std::clamp(field.GetCellAt(point).x, 0, field.GetColumnCount() - 1);
    }
    void Clear() { selecting = false; }

    /// From left to right, whichever way it was dragged.
    [[nodiscard]] std::optional<LetterRun> GetSelection() const {
        if (!selecting) return {};
        return LetterRun{field.GetPage(), start.y, std::min(start.x, endColumn),
                         std::max(start.x, endColumn)};
    }

private:
    const WordSeekField& field;
    bool selecting = false;
    Lark::Point start;
    int endColumn = 0;
};
