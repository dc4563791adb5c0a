// The outline of a rectangle as four filled ones.
#pragma once

#include <array>

#include "display/geometry.h"

namespace Lark {

/// Top, bottom, left and right. The far edges are included, and no pixel belongs to two sides.
constexpr std::array<Rect, 4> OutlineSides(const Rect& rect) {
    return {{{rect.x, rect.y, rect.width + 1, 1},
             {rect.x, rect.Bottom(), rect.width + 1, 1},
             {rect.x, rect.y + 1, 1, rect.height - 1},
             {rect.Right(), rect.y + 1, 1, rect.height - 1}}};
}

}  // namespace Lark
