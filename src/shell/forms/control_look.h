// What the controls of a form have in common.
#pragma once

#include "display/graphics.h"
#include "ui/widgets/plain_look.h"

namespace Lark {

inline constexpr int kScrollbarBreadth = 16;

inline void DrawControlEdge(Graphics* g, int width, int height) {
    g->SetColor(kPlainShadeColor);
    g->DrawRect(0, 0, width - 1, height - 1);
}

}  // namespace Lark
