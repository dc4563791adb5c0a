// Where the copies of a picture stand, and where they differ.
#pragma once

#include <vector>

#include "display/geometry.h"

class SimpleXml;

class DifferenceSet {
public:
    struct Difference {
        Lark::Rect area;  ///< On the screen, in the first copy.
        bool clue = false;
        bool found = false;
    };

    /// From the `OffsetLayer` and `Difference` elements.
    explicit DifferenceSet(const SimpleXml& config);

    /// Marks and returns every open difference that the point hits in any copy.
    std::vector<Difference> SetFoundAt(Lark::Point point);
    [[nodiscard]] int CountFound() const;
    /// An area of the first copy, as it stands in each of them.
    [[nodiscard]] std::vector<Lark::Rect> InEveryCopy(const Lark::Rect& area) const;
    /// The first open difference in each copy; empty when all are found.
    [[nodiscard]] std::vector<Lark::Rect> GetHintRects() const;
    /// The same place in the other copies; empty for a point outside them all.
    [[nodiscard]] std::vector<Lark::Point> GetTwinsOf(Lark::Point point) const;

    std::vector<Lark::Rect> copies;
    std::vector<Difference> differences;
};
