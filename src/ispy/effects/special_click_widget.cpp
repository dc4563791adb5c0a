#include "ispy/effects/special_click_widget.h"

#include "services/game_services.h"
#include "ui/widgets/widget_manager.h"

namespace ispy {

SpecialClickWidget::SpecialClickWidget(const Lark::Rect& target, Lark::ButtonListener& listener)
    : target(target), listener(listener) {
    hasTransparencies = true;
    ResizeTo(GameServices::Instance().GetScreenRect());
}

void SpecialClickWidget::OnAddedToManager(Lark::WidgetManager* manager) {
    Widget::OnAddedToManager(manager);
    manager->RaiseToTop(this);
}

void SpecialClickWidget::OnMouseUpButton(int atX, int atY, Lark::MouseButton /*button*/, int /*clickCount*/) {
    if (target.Contains(atX, atY)) listener.OnButtonDepress(kButtonId);
}

}  // namespace ispy
