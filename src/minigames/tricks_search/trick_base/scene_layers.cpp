#include "minigames/tricks_search/trick_base/scene_layers.h"

#include <string>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "ispy/level.h"

std::vector<ispy::Layer*> FindLayers(const ispy::Level& scene, std::string_view names) {
    std::vector<ispy::Layer*> layers;
    for (const std::string& name : SplitString(",;", names)) {
        if (ispy::Layer* layer = scene.FindLayer(name)) layers.push_back(layer);
    }
    return layers;
}

std::vector<ispy::Layer*> FindLayers(const ispy::Level& scene, std::span<const SimpleXmlNode> elements,
                                     std::string_view attribute) {
    std::vector<ispy::Layer*> layers;
    for (const SimpleXmlNode& element : elements) {
        if (ispy::Layer* layer = scene.FindLayer(element.GetString(attribute))) layers.push_back(layer);
    }
    return layers;
}

ispy::Layer* FindAndHideLayer(const ispy::Level& scene, std::string_view name) {
    ispy::Layer* layer = scene.FindLayer(name);
    ShowLayer(layer, false);
    return layer;
}

void ShowLayer(ispy::Layer* layer, bool show) {
    if (layer) layer->visible = show;
}

void ShowLayers(std::span<ispy::Layer* const> layers, bool show) {
    for (ispy::Layer* layer : layers) ShowLayer(layer, show);
}

bool IsLayerVisible(const ispy::Layer* layer) {
    return layer && layer->visible;
}

bool IsLayerAtRest(const ispy::Layer* layer) {
    return !layer || layer->picture->AreEffectorsDone();
}

bool IsLayerMoving(const ispy::Layer* layer) {
    return IsLayerVisible(layer) && !IsLayerAtRest(layer);
}
