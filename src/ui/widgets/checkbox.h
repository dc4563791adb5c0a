// A box that any mouse button toggles.
#pragma once

#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace Lark {

class Checkbox : public Widget {
public:
    /// The image and the listener may be null.
    Checkbox(Image* uncheckedImage, int id, CheckboxListener* listener);

    virtual void SetChecked(bool check, bool notify = true);
    [[nodiscard]] virtual bool IsChecked() const { return checked; }

    void Draw(Graphics* g) override;
    void SetHandCursor(bool on) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseUpButton(int atX, int atY, MouseButton button, int clickCount) override;

    CheckboxListener* listener;
    int id;
    bool checked = false;
    Image* uncheckedImage;
    Image* checkedImage = nullptr;
    Rect checkedRect;  ///< With a width, both states are cels of `uncheckedImage`.
    Rect uncheckedRect;
    Color outlineColor{255, 255, 255};
    Color insideColor{80, 80, 80};
    Color checkColor{255, 255, 0};

private:
    void DrawPlainBox(Graphics* g) const;
};

}  // namespace Lark
