#include "shell/widget_deletions.h"

#include <algorithm>
#include <utility>

#include "ui/widgets/widget.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

WidgetDeletions::WidgetDeletions() = default;
WidgetDeletions::~WidgetDeletions() = default;

void WidgetDeletions::Queue(std::unique_ptr<Widget> widget, int depth) {
    if (widget) entries.push_back({std::move(widget), depth});
}

void WidgetDeletions::DeleteFrom(int depth, WidgetManager& manager) {
    while (true) {
        const auto due =
            std::ranges::find_if(entries, [&](const Entry& entry) { return entry.depth >= depth; });
        if (due == entries.end()) return;
        const std::unique_ptr<Widget> widget = std::move(due->widget);
        entries.erase(due);
        if (manager.overWidget == widget.get()) manager.overWidget = nullptr;
    }
}

}  // namespace Lark
