// A button whose image stretches, as a three-by-three box, to any size.
#pragma once

#include "ui/widgets/button_widget.h"

namespace Lark {

class DialogButton : public ButtonWidget {
public:
    /// Without an image it looks like a plain button.
    DialogButton(Image* componentImage, int id, ButtonListener* listener);

    void Draw(Graphics* g) override;

    Image* componentImage;  ///< The state rectangles, when set, are cels of this image.
    int downOffsetX = 1;    ///< How far a press moves the label and, without cels, the box.
    int downOffsetY = 1;
    int textOffsetX = 0;
    int textOffsetY = 0;

private:
    void DrawStateCel(Graphics* g) const;
    void DrawLabel(Graphics* g) const;
};

}  // namespace Lark
