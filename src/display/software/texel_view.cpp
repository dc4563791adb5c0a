#include "display/software/texel_view.h"

#include <algorithm>

namespace Lark {

std::span<const uint32_t> TexelView::Row(int x, int y, int count, std::vector<uint32_t>& scratch) const {
    if (!indices) return {words + Offset(x, y), static_cast<size_t>(count)};
    scratch.resize(count);
    const uint8_t* row = indices + Offset(x, y);
    std::transform(row, row + count, scratch.begin(),
                   [palette = words](uint8_t index) { return palette[index]; });
    return scratch;
}

void TexelView::Gather(int y, std::span<const int> columns, uint32_t* into) const {
    if (indices) {
        const uint8_t* row = indices + Offset(0, y);
        std::ranges::transform(columns, into, [row, palette = words](int x) { return palette[row[x]]; });
    } else {
        std::ranges::transform(columns, into, [row = words + Offset(0, y)](int x) { return row[x]; });
    }
}

}  // namespace Lark
