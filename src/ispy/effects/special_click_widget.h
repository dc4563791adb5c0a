// An unseen sheet over the play area that swallows every click and reports those in one rectangle.
#pragma once

#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace ispy {

class SpecialClickWidget : public Lark::Widget {
public:
    /// What the listener is told that the button was.
    static constexpr int kButtonId = 100;

    SpecialClickWidget(const Lark::Rect& target, Lark::ButtonListener& listener);

    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnMouseUpButton(int atX, int atY, Lark::MouseButton button, int clickCount) override;

private:
    Lark::Rect target;
    Lark::ButtonListener& listener;
};

}  // namespace ispy
