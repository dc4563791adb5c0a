#include "ispy/draw_list.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "ispy/layer.h"

namespace ispy {

Placement ParsePlacement(std::string_view word) {
    if (Lark::EqualsNoCase(word, "before")) return Placement::Before;
    return Lark::EqualsNoCase(word, "after") ? Placement::After : Placement::OnTop;
}

DrawList::DrawList() = default;

DrawList::~DrawList() = default;

void DrawList::Insert(std::unique_ptr<Layer> layer, std::string_view name, Placement where) {
    Layer& added = *layer;
    const Layer* neighbour = where == Placement::OnTop ? nullptr : Find(name);
    const auto position = neighbour ? PositionOf(neighbour) + (where == Placement::After) : layers.end();
    layers.insert(position, std::move(layer));
    const bool nameIsNew = byName.emplace(added.GetName(), &added).second;
    if (!nameIsNew && neighbour) IndexLowest(added.GetName());
}

std::unique_ptr<Layer> DrawList::Take(const Layer* layer) {
    const auto position = PositionOf(layer);
    if (position == layers.end()) return nullptr;
    std::unique_ptr<Layer> taken = std::move(*position);
    layers.erase(position);
    IndexLowest(taken->GetName());
    return taken;
}

Layer* DrawList::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

DrawList::Layers::iterator DrawList::PositionOf(const Layer* layer) {
    return std::ranges::find(layers, layer, &std::unique_ptr<Layer>::get);
}

void DrawList::IndexLowest(const std::string& name) {
    const auto lowest = std::ranges::find(layers, name, &Layer::GetName);
    if (lowest == layers.end()) {
        byName.erase(name);
    } else {
        byName[name] = lowest->get();
    }
}

}  // namespace ispy
