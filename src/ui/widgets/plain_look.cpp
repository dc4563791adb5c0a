#include "ui/widgets/plain_look.h"

#include "display/graphics.h"
#include "ui/fonts/sys_font.h"

namespace Lark {

void EnsureDefaultFont(std::unique_ptr<Font>& font, int points) {
    if (!font) font = std::make_unique<SysFont>("Arial Unicode MS", points);
}

void FillTopLeftEdges(Graphics* g, const Rect& rect, const Color& color) {
    g->SetColor(color);
    g->FillRect(rect.x, rect.y, rect.width, 1);
    g->FillRect(rect.x, rect.y, 1, rect.height);
}

void FillBottomRightEdges(Graphics* g, const Rect& rect, const Color& color) {
    g->SetColor(color);
    g->FillRect(rect.x, rect.Bottom() - 1, rect.width, 1);
    g->FillRect(rect.Right() - 1, rect.y, 1, rect.height);
}

void DrawRaisedBox(Graphics* g, const Rect& rect) {
    const Rect inner(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
    g->SetColor(kPlainFaceColor);
    g->FillRect(rect);
    FillTopLeftEdges(g, inner, Color::White);
    FillBottomRightEdges(g, rect, Color::Black);
    FillBottomRightEdges(g, inner, kPlainShadeColor);
}

}  // namespace Lark
