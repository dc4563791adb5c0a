// A button that shows as underlined text.
#pragma once

#include "ui/widgets/button_widget.h"

namespace Lark {

class HyperlinkWidget : public ButtonWidget {
public:
    HyperlinkWidget(ButtonListener* listener, int id);

    void Draw(Graphics* g) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;

    Color color{255, 255, 255};
    Color overColor{255, 255, 255};
    int underlineSize = 1;
    int underlineOffset = 3;  ///< From the baseline.
};

}  // namespace Lark
