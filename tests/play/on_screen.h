// What shows on the screen, for tests that look at where things stand.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/xml/simple_xml.h"
#include "support/project_paths.h"
#include "ui/widgets/widget.h"

namespace test {

template <class Kind>
void CollectShown(const Lark::WidgetContainer& container, std::vector<const Kind*>& found) {
    for (const Lark::Widget* child : container.children) {
        if (!child->visible) continue;
        if (const auto* widget = dynamic_cast<const Kind*>(child)) found.push_back(widget);
        CollectShown(*child, found);
    }
}

/// The visible widgets of that kind, back-most first, inner ones after their container.
template <class Kind>
std::vector<const Kind*> Shown(const Lark::WidgetContainer& container) {
    std::vector<const Kind*> found;
    CollectShown(container, found);
    return found;
}

inline Lark::Rect OnScreen(const Lark::Widget& widget) {
    const Lark::Point at = widget.GetAbsPos();
    return {at.x, at.y, widget.width, widget.height};
}

/// Whether the widget lies inside `outer`, at any depth.
inline bool IsWithin(const Lark::Widget& widget, const Lark::Widget& outer) {
    for (const Lark::WidgetContainer* parent = widget.parent; parent; parent = parent->parent) {
        if (parent == &outer) return true;
    }
    return false;
}

inline std::string Describe(const Lark::Rect& rect) {
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) +
           " x " + std::to_string(rect.height) + ")";
}

/// Words too long for the seer's panel, as a seer may speak them.
inline constexpr const char* kWordsLongerThanThePanel =
    "Pick a parrot in your mind, by its colour and its hat, and tell nobody. Then click the tree in which it "
    "sits. My parrots will change trees when you do, so keep your eye on yours, and show me its tree each "
    "time they have settled.";

/// The names of the sample's levels, in their order.
inline std::vector<std::string> SampleLevels() {
    std::vector<std::string> names;
    const SimpleXml levels(BinaryDir() + "/game/levels.xml");
    for (SimpleXmlNode level = levels.GetRoot("Level"); level; level.Next())
        names.push_back(level.GetString("name"));
    return names;
}

/// Where the map draws a level's stop: the road runs along rows of nine stops, to and fro.
inline Lark::Point StopOnTheMap(const std::string& name) {
    const std::vector<std::string> levels = SampleLevels();
    const auto index = static_cast<int>(std::ranges::find(levels, name) - levels.begin());
    const int row = index / 9;
    const int column = row % 2 == 0 ? index % 9 : 8 - index % 9;
    return {112 + 100 * column, 186 + 98 * row};
}

}  // namespace test
