// A form's list of lines, which scrolls both ways.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/list_widget.h"
#include "ui/widgets/scrollbar_widget.h"

namespace Lark {

class ListBox final : public Widget, private ListListener, private ScrollListener {
public:
    /// The font is borrowed. A double click chooses a line.
    ListBox(const Rect& place, Font& font, const std::vector<std::string>& lines,
            std::function<void(size_t)> onChoice);

    /// The wheel goes to the list from now on.
    void TakeFocus();
    void DrawTree(FlagContext& context, Graphics* g) override;

private:
    void OnListClicked(int id, int index, int clickCount) override;
    void OnScrollPosition(int id, double position) override;

    ListWidget list;
    ScrollbarWidget verticalBar;
    ScrollbarWidget horizontalBar;
    std::function<void(size_t)> choose;
};

}  // namespace Lark
