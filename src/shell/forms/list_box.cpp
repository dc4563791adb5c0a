#include "shell/forms/list_box.h"

#include <algorithm>
#include <utility>

#include "shell/forms/control_look.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

ListBox::ListBox(const Rect& place, Font& font, const std::vector<std::string>& lines,
                 std::function<void(size_t)> onChoice)
    : list(&font, this), verticalBar(&list), horizontalBar(this), choose(std::move(onChoice)) {
    ResizeTo(place);
    const int viewWidth = width - kScrollbarBreadth;
    const int viewHeight = height - kScrollbarBreadth;

    list.scrollbar = &verticalBar;
    list.drawOutline = false;
    for (const std::string& line : lines) list.AddItem(line, false);
    list.Resize(0, 0, std::max(width, list.GetPreferredWidth() + kScrollbarBreadth), viewHeight);
    verticalBar.ResizeWithButtons(viewWidth, 0, kScrollbarBreadth, viewHeight);

    horizontalBar.SetHorizontal(true);
    horizontalBar.ResizeWithButtons(0, viewHeight, viewWidth, kScrollbarBreadth);
    horizontalBar.SetPageSize(width);
    horizontalBar.SetMaxValue(list.width);

    AddWidget(&list);
    AddWidget(&verticalBar);
    AddWidget(&horizontalBar);
}

void ListBox::TakeFocus() {
    widgetManager->SetFocus(&list);
}

void ListBox::DrawTree(FlagContext& context, Graphics* g) {
    Widget::DrawTree(context, g);
    DrawControlEdge(g, width, height);
}

void ListBox::OnListClicked(int /*id*/, int index, int clickCount) {
    list.SetSelectedIndex(index);
    if (clickCount == 2) choose(index);
}

void ListBox::OnScrollPosition(int /*id*/, double position) {
    list.Move(-Trunc(position), 0);
    Invalidate();
}

}  // namespace Lark
