// How a level is built from its layer file and its meta file.
#include <cstdint>
#include <utility>

#include "base/diag/warning.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "ispy/effect_layer.h"
#include "ispy/effects/layer_text.h"
#include "ispy/layer_group.h"
#include "ispy/level.h"
#include "ispy/sublocations/sub_location_factory.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "services/game_services.h"
#include "services/xml_values.h"
#include "sound/abstract_sound_system.h"

namespace ispy {
namespace {

/// Both files are flat lists of top-level elements.
void ForEachRoot(const SimpleXml& document, std::string_view name, const auto& visit) {
    for (SimpleXmlNode node = document.GetRoot(name); node; node.Next()) visit(node);
}

Lark::PointF ReadOffset(const SimpleXml& document, Lark::PointF fallback) {
    const SimpleXmlNode node = document.GetRoot("Offset");
    return node ? ReadXmlFloatPoint(node) : fallback;
}

}  // namespace

void Level::LoadLevel(const std::string& path, SimpleXml& meta, bool link) {
    const uint32_t start = platform::Ticks();
    const std::string metaPath = ChangeExtension(path, "_meta.xml");
    if (platform::FileExists(metaPath)) {
        LoadDocuments(path, metaPath, meta);
    } else {
        Lark::WarnAboutFile(metaPath, "the scene has no such meta file");
    }
    GameServices::Instance().AppendToLogFile(Lark::FormatString(
        "loading %s - %d (%d) msec", path.c_str(), static_cast<int>(platform::Ticks() - start), 0));
    if (link) LinkObjects();
}

void Level::LoadDocuments(const std::string& path, const std::string& metaPath, SimpleXml& meta) {
    GameServices& game = GameServices::Instance();
    game.AppendToLogFile(Lark::FormatString("load %s, %s", path.c_str(), metaPath.c_str()));
    if (!meta.Load(metaPath)) return;
    RegisterXmlSounds(meta.GetRoot("Sounds"), game.GetSoundSystem());
    const SimpleXml layerFile(path);
    if (!layerFile.IsOk()) return;

    offset = ReadOffset(layerFile, offset);
    ForEachRoot(layerFile, "Layer", [&](const auto& node) { InsertLayer(CreateLayer(node)); });
    offset = ReadOffset(meta, offset);
    LoadLogic(meta);
    AddTop();
    ForEachRoot(meta, "LayerText", [&](const auto& node) { LoadLayerText(node); });
    LoadExtra(layerFile, meta);
    loaded = true;
}

void Level::LoadLogic(const SimpleXml& meta) {
    // An element can name only what is read before it.
    ForEachRoot(meta, "Group",
                [&](const auto& node) { InsertLayer(std::make_unique<LayerGroup>(node, *this)); });
    ForEachRoot(meta, "Effect", [&](const auto& node) { LoadEffect(node); });
    ForEachRoot(meta, "Object", [&](const auto& node) { AddObject(CreateObject(node)); });
    ForEachRoot(meta, "Task", [&](const auto& node) { tasks.push_back(LoadTask(node)); });
    ForEachRoot(meta, "SubLocation", [&](const auto& node) { LoadSubLocation(node); });
    ForEachRoot(meta, "Dependency",
                [&](const auto& node) { dependencies[node.GetString("task")].Load(node); });
    // The flags that the objects start with set off no handler.
    flags.changed = false;
    LoadActionList(rootObject, meta.GetRoot("StartActions"), rootObject.clickActions);
    LoadActionList(rootObject, meta.GetRoot("FinishActions"), finishActions);
}

std::unique_ptr<Layer> Level::CreateLayer(const SimpleXmlNode& node) {
    auto layer = std::make_unique<Layer>();
    layer->Load(node, offset);
    return layer;
}

std::unique_ptr<Object> Level::CreateObject(const SimpleXmlNode& node) {
    auto object = std::make_unique<Object>(*this);
    object->Load(node);
    return object;
}

void Level::LoadEffect(const SimpleXmlNode& node) {
    if (node.HasAttribute("layer")) {
        auto object = std::make_unique<EffectObject>(*this, FindLayer(node.GetString("layer")), node);
        for (const auto& effect : object->effects) effect->Start();
        return AddObject(std::move(object));
    }
    auto layer = std::make_unique<EffectLayer>();
    layer->Load(node, offset);
    const char* side = node.HasAttribute("before") ? "before" : "after";
    InsertLayer(std::move(layer), node.GetString(side),
                node.HasAttribute(side) ? ParsePlacement(side) : Placement::OnTop);
}

TaskRecord Level::LoadTask(const SimpleXmlNode& node) const {
    return {.name = node.GetString("name"),
            .object = FindObject(node.GetString("object")),
            .hidden = node.GetBool("hidden"),
            .blocker = node.GetBool("blocker"),
            .story = node.GetBool("story"),
            .hint = node.HasAttribute("hint") ? XmlReadLocalizedText(node, "hint") : ""};
}

void Level::LoadSubLocation(const SimpleXmlNode& node) {
    Object* gate = FindObject(node.GetString("gate"));
    if (auto subLocation =
            CreateSubLocation(node.GetString("type"), node.GetString("name"), gate, *this, node)) {
        subLocations.push_back(std::move(subLocation));
    }
}

void Level::AddTop() {
    auto layer = std::make_unique<NullLayer>();
    auto object = std::make_unique<Object>(*this);
    object->name = kTopName;
    object->states.push_back(layer.get());
    InsertLayer(std::move(layer));
    AddObject(std::move(object));
}

void Level::LoadLayerText(const SimpleXmlNode& node) {
    Layer* layer = FindLayer(node.GetString("layer"));
    if (!layer) return;
    auto text = std::make_unique<ISpyLayerTextEffect>(node);
    text->AttachTo(layer);
    layerTexts.emplace_back(layer->GetName(), std::move(text));
}

void Level::LinkObjects() {
    for (Object* object : objects) {
        object->ResolveLinks();
        object->RestartIdleEffects();
    }
}

}  // namespace ispy
