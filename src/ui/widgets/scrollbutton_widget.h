// The arrow button at either end of a scroll bar.
#pragma once

#include "ui/widgets/button_widget.h"

namespace Lark {

class ScrollbuttonWidget : public ButtonWidget {
public:
    static constexpr int kBackId = 0;     ///< Points up or left.
    static constexpr int kForwardId = 1;  ///< Points down or right.

    ScrollbuttonWidget(ButtonListener* listener, int id);

    void Draw(Graphics* g) override;

    bool horizontal = false;
};

}  // namespace Lark
