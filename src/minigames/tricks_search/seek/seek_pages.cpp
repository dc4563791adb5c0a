#include "minigames/tricks_search/seek/seek_pages.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"

LayerList ReadTargets(const SimpleXmlNode& item, const ispy::Level& scene) {
    LayerList targets = FindLayers(scene, item.Children("Search"), "name");
    for (ispy::Layer* target : targets) target->boardTag = kSought;
    return targets;
}

std::vector<LayerList> ReadPages(const SimpleXmlNode& node, const ispy::Level& scene) {
    std::vector<LayerList> pages;
    for (const SimpleXmlNode& page : node.Children("Page"))
        ShowLayers(pages.emplace_back(FindLayers(scene, page.Children("Layer"), "name")), false);
    return pages;
}

ispy::Layer* FindSought(const LayerList& page) {
    const auto sought = std::ranges::find(page, int{kSought}, &ispy::Layer::boardTag);
    return sought == page.end() ? nullptr : *sought;
}

void FadeLayers(const LayerList& layers, bool show, graphic::TimeWindow window) {
    for (ispy::Layer* layer : layers) ispy::FadeLayer(*layer, show, window);
}

void PulseLayer(const ispy::Layer& layer, float scale) {
    layer.picture->Add<graphic::ScaleEffector>({0, 0.5f}, 1.0f, scale);
    layer.picture->Add<graphic::ScaleEffector>({0.5f, 1}, scale, 1.0f);
}
