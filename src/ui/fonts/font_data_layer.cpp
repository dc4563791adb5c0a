#include "ui/fonts/font_data_layer.h"

#include <algorithm>
#include <cstdint>

namespace Lark {

int FontDataLayer::GetKerning(char16_t character, char16_t previous) const {
    if (previous == 0) return 0;
    const auto found = kerning.find({previous, character});
    return found != kerning.end() ? found->second : 0;
}

bool FontDataLayer::AppliesTo(int fontPointSize, std::span<const std::string> tags) const {
    if (fontPointSize < minPointSize) return false;
    if (fontPointSize > maxPointSize && maxPointSize != kNoLimit) return false;
    const auto carried = [&](const std::string& tag) { return std::ranges::find(tags, tag) != tags.end(); };
    return std::ranges::all_of(requiredTags, carried) && std::ranges::none_of(excludedTags, carried);
}

Color FontDataLayer::Shade(const Color& textColor) const {
    const auto shade = [&](int Color::*channel) {
        const int64_t value =
            int64_t{textColor.*channel} * colorMultiplier.*channel / 255 + colorAddend.*channel;
        return static_cast<int>(std::clamp<int64_t>(value, 0, 255));
    };
    return {shade(&Color::red), shade(&Color::green), shade(&Color::blue), shade(&Color::alpha)};
}

}  // namespace Lark
