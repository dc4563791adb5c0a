// Values of an ambient set that are drawn anew at each use, written like "0.4/0.7, 1".
#pragma once

#include <string_view>
#include <vector>

struct RandomRange {
    float min = 0;
    float max = 0;

    bool operator==(const RandomRange&) const = default;
};

using RandomRanges = std::vector<RandomRange>;

/// Ranges are separated by commas; each is one number or "min/max".
RandomRanges ParseRandomRanges(std::string_view text);

/// Picks a range, then a value from its min up to just short of its max; 0 when there is no range.
float RandomIn(const RandomRanges& ranges);
