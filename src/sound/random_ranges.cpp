#include "sound/random_ranges.h"

#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"

RandomRanges ParseRandomRanges(std::string_view text) {
    RandomRanges ranges;
    for (const std::string& item : SplitString(",", text)) {
        const std::vector<std::string> bounds = SplitString("/", item);
        if (bounds.empty()) continue;
        const std::string& max = bounds.size() == 2 ? bounds[1] : bounds[0];
        ranges.push_back({static_cast<float>(Lark::LeadingDouble(bounds[0])),
                          static_cast<float>(Lark::LeadingDouble(max))});
    }
    return ranges;
}

float RandomIn(const RandomRanges& ranges) {
    constexpr int kSteps = 10000;
    if (ranges.empty()) return 0;
    const RandomRange& range = ranges[static_cast<size_t>(Lark::GameRand()) % ranges.size()];
    const auto steps = static_cast<float>(Lark::GameRandBelow(kSteps));
    return range.min + steps * (range.max - range.min) * (1.0F / kSteps);
}
