#include "minigames/puzzles/named_layer.h"

#include <string>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "ispy/level.h"
#include "services/game_services.h"

ispy::Layer* FindNamedLayer(const ispy::Level& scene, const SimpleXmlNode& node, std::string_view attribute) {
    const std::string name = node.GetString(attribute);
    ispy::Layer* layer = name.empty() ? nullptr : scene.FindLayer(name);
    if (!layer) {
        Lark::Warn("%s: the scene has no layer \"%s\" for a %s",
                   GameServices::Instance().GetLevelBeingBuilt().c_str(), name.c_str(),
                   node.GetName().c_str());
    }
    return layer;
}
