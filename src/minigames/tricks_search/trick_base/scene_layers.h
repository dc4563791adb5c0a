// Small helpers for boards that stage a show with the layers of a scene. A layer may be null throughout.
#pragma once

#include <span>
#include <string_view>
#include <vector>

class SimpleXmlNode;
namespace ispy {
class Layer;
class Level;
}  // namespace ispy

/// Those of the names, which commas or semicolons separate, that the scene has.
std::vector<ispy::Layer*> FindLayers(const ispy::Level& scene, std::string_view names);
/// Likewise, of the names that this attribute of the elements gives.
std::vector<ispy::Layer*> FindLayers(const ispy::Level& scene, std::span<const SimpleXmlNode> elements,
                                     std::string_view attribute);
ispy::Layer* FindAndHideLayer(const ispy::Level& scene, std::string_view name);

void ShowLayer(ispy::Layer* layer, bool show);
void ShowLayers(std::span<ispy::Layer* const> layers, bool show);
[[nodiscard]] bool IsLayerVisible(const ispy::Layer* layer);
/// No effector is at work on its picture.
[[nodiscard]] bool IsLayerAtRest(const ispy::Layer* layer);
/// It is visible and not at rest. The effectors of a hidden layer stand still, so nothing should wait for
/// them.
[[nodiscard]] bool IsLayerMoving(const ispy::Layer* layer);
