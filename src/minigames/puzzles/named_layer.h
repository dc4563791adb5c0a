// The scene layers that a puzzle's own elements name.
#pragma once

#include <string_view>

class SimpleXmlNode;

namespace ispy {
class Layer;
class Level;
}  // namespace ispy

/// The layer whose name the attribute holds. Null, with a warning, when the scene has none.
ispy::Layer* FindNamedLayer(const ispy::Level& scene, const SimpleXmlNode& node, std::string_view attribute);
