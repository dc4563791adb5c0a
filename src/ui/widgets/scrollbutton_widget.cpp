#include "ui/widgets/scrollbutton_widget.h"

#include "display/graphics.h"
#include "ui/widgets/plain_look.h"

namespace Lark {

ScrollbuttonWidget::ScrollbuttonWidget(ButtonListener* listener, int id) : ButtonWidget(id, listener) {}

void ScrollbuttonWidget::Draw(Graphics* g) {
    const bool down = IsButtonDown();
    if (down) {
        g->SetColor(kPlainFaceColor);
        g->FillRect(0, 0, width, height);
        g->SetColor(kPlainShadeColor);
        g->DrawRect(0, 0, width - 1, height - 1);
    } else {
        DrawRaisedBox(g, {0, 0, width, height});
    }

    constexpr int kArrowDepth = 4;
    const int shift = down ? 1 : 0;
    g->SetColor(disabled ? kPlainShadeColor : Color::Black);
    for (int fromTip = 0; fromTip < kArrowDepth; ++fromTip) {
        const int along = shift + (id == kBackId ? fromTip : kArrowDepth - 1 - fromTip);
        const int across = shift - fromTip - 1;
        const int length = 2 * fromTip + 1;
        if (horizontal) {
            g->FillRect((width - kArrowDepth) / 2 + along, height / 2 + across, 1, length);
        } else {
            g->FillRect(width / 2 + across, (height - kArrowDepth) / 2 + along, length, 1);
        }
    }
}

}  // namespace Lark
