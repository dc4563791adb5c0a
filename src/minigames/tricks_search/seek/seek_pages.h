// What the boards that are searched page by page share: their pages, and the tags of their targets.
#pragma once

#include <vector>

#include "graphic/effector.h"

namespace ispy {
class Layer;
class Level;
}  // namespace ispy

/// None is null: a name that the scene lacks is left out.
using LayerList = std::vector<ispy::Layer*>;

/// The values of `ispy::Layer::boardTag`.
enum SeekTag { kScenery = 0, kSought = 1, kFound = 2 };

/// The layers that an item's `Search` children name, tagged as sought.
LayerList ReadTargets(const SimpleXmlNode& item, const ispy::Level& scene);
/// The layers of each `Page` child, hidden.
std::vector<LayerList> ReadPages(const SimpleXmlNode& node, const ispy::Level& scene);

/// Null when the page has nothing left to find.
[[nodiscard]] ispy::Layer* FindSought(const LayerList& page);
void FadeLayers(const LayerList& layers, bool show, graphic::TimeWindow window);
/// Swells or shrinks it for a second.
void PulseLayer(const ispy::Layer& layer, float scale);
