// The layers of a scene in drawing order.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ispy {

class Layer;

/// Where a layer goes, with respect to a named one.
enum class Placement { Before = -1, OnTop = 0, After = 1 };

/// "before" or "after" in any letter case; every other word means on top.
Placement ParsePlacement(std::string_view word);

/// Owns its layers; the first is at the bottom. Of several with one name, the lowest answers to it.
class DrawList {
public:
    DrawList();
    ~DrawList();

    /// On top when no layer has the name.
    void Insert(std::unique_ptr<Layer> layer, std::string_view name, Placement where);
    /// Null when the layer is not in the list.
    std::unique_ptr<Layer> Take(const Layer* layer);
    [[nodiscard]] Layer* Find(std::string_view name) const;

    [[nodiscard]] size_t size() const { return layers.size(); }
    [[nodiscard]] Layer& operator[](size_t index) const { return *layers[index]; }
    [[nodiscard]] auto begin() const { return layers.begin(); }
    [[nodiscard]] auto end() const { return layers.end(); }

private:
    using Layers = std::vector<std::unique_ptr<Layer>>;

    [[nodiscard]] Layers::iterator PositionOf(const Layer* layer);
    void IndexLowest(const std::string& name);

    Layers layers;
    std::map<std::string, Layer*, std::less<>> byName;
};

}  // namespace ispy
