#include "ispy/effects/highlight.h"

#include <utility>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "graphic/particles/particles_wrapper.h"
#include "ispy/effects/silhouette.h"
#include "ispy/layer.h"
#include "ispy/object.h"
#include "services/game_services.h"
#include "services/xml_values.h"

namespace ispy {
namespace {

constexpr uint8_t kOutlineThreshold = 10;

/// An element without a path keeps the particles of the template.
void LoadParticles(const SimpleXmlNode& node, std::unique_ptr<ParticlesWrapper>& particles) {
    if (node.HasAttribute("path")) particles = CreateParticlesWrapperFromXml(node);
}

std::unique_ptr<ParticlesWrapper> CloneOf(const std::unique_ptr<ParticlesWrapper>& particles) {
    return particles ? particles->Clone() : nullptr;
}

void SpawnFrom(ParticlesWrapper& particles, const Silhouette& shape, uint8_t threshold) {
    for (ParticleEmitter& emitter : particles.system.emitters) {
        emitter.SetSpawnMaskFromBytes(shape.height, shape.alpha.data(), 1, shape.width, threshold);
    }
}

}  // namespace

HighlightEffect::HighlightEffect(Object* owner) : Effect(owner) {
    look.maskScale = HighlightLibrary::Instance().GetDefaultMaskScale();
}

HighlightEffect::~HighlightEffect() = default;

/// In drawing order.
void HighlightEffect::ForEachParticleSet(const auto& visit) const {
    for (ParticlesWrapper* particles :
         {maskedParticles.get(), specialParticles.get(), outlineParticles.get()}) {
        if (particles) visit(*particles);
    }
}

// ---- Loading

void HighlightEffect::LoadFromXml(const SimpleXmlNode& node) {
    Load(node);
    if (node.HasAttribute("type")) CopyFrom(HighlightLibrary::Instance().Find(node.GetString("type")));
    look.onLayer = node.GetBool("on_layer", look.onLayer);
    if (node.HasAttribute("cursor")) look.cursor = static_cast<Lark::CursorKind>(node.GetInt("cursor"));

    if (const SimpleXmlNode masked = node.GetChild("MaskedParticles")) LoadMaskedParticles(masked);
    LoadParticles(node.GetChild("SpecialParticles"), specialParticles);

    const SimpleXmlNode outline = node.GetChild("Outline");
    look.outlineWidth = outline.GetInt("width", look.outlineWidth);
    LoadParticles(outline, outlineParticles);

    if (const SimpleXmlNode colorize = node.GetChild("Colorize")) {
        look.colorize = true;
        if (colorize.HasAttribute("color")) look.color = XmlReadColor(colorize, "color");
        look.additive = colorize.GetBool("additive", look.additive);
    }
}

void HighlightEffect::LoadMaskedParticles(const SimpleXmlNode& node) {
    look.maskScale = node.GetFloat("scale", HighlightLibrary::Instance().GetDefaultMaskScale());
    LoadParticles(node, maskedParticles);
    if (const std::string path = node.GetString("mask"); !path.empty()) LoadMask(path);
    look.alphaThreshold = static_cast<uint8_t>(node.GetInt("alpharef", look.alphaThreshold));
}

void HighlightEffect::LoadMask(const std::string& path) {
    if (auto mask = Silhouette::Load(path)) look.mask = std::make_shared<Silhouette>(std::move(*mask));
}

void HighlightEffect::CopyFrom(const HighlightEffect* source) {
    if (!source) return;
    look = source->look;
    maskedParticles = CloneOf(source->maskedParticles);
    specialParticles = CloneOf(source->specialParticles);
    outlineParticles = CloneOf(source->outlineParticles);
    shapedImage = {};
}

void HighlightEffect::RemoveOutline() {
    outlineParticles.reset();
}

// ---- Showing

void HighlightEffect::Start() {
    Effect::Start();
    shown = true;
    Layer* layer = owner ? owner->GetCurrentLayer() : nullptr;
    if (!layer) return;

    ShapeParticles(layer->picture->GetImage());
    if (look.colorize && !look.additive) Tint(*layer);
    ForEachParticleSet([layer](ParticlesWrapper& particles) {
        particles.Start();
        particles.SetPosition(layer->GetPosition());
    });
    layer->AddEffect(this);
}

void HighlightEffect::ShapeParticles(Lark::Image* image) {
    if (!image || image == shapedImage.get()) return;
    shapedImage = image;
    if (maskedParticles) {
        SpawnFrom(*maskedParticles, look.mask ? *look.mask : Silhouette::Of(*image, look.maskScale),
                  look.alphaThreshold);
    }
    if (outlineParticles) {
        SpawnFrom(*outlineParticles, Silhouette::Of(*image).Outline(look.outlineWidth), kOutlineThreshold);
    }
}

void HighlightEffect::Tint(Layer& layer) {
    RemoveTint();
    tintedLayer = &layer;
    savedColor = layer.picture->color;
    layer.picture->SetColor(look.color);
}

void HighlightEffect::RemoveTint() {
    if (Layer* layer = std::exchange(tintedLayer, nullptr)) layer->picture->SetColor(savedColor);
}

void HighlightEffect::Update(float seconds) {
    ForEachParticleSet([seconds](ParticlesWrapper& particles) { particles.Update(seconds); });
}

void HighlightEffect::Draw(Lark::Graphics* g) {
    const Layer* layer = owner ? owner->GetCurrentLayer() : nullptr;
    if (layer && shown && look.colorize && look.additive) {
        Lark::Graphics glow(*g);
        glow.SetDrawMode(Lark::DrawMode::Additive);
        glow.SetColor(look.color);
        layer->picture->Draw(&glow);
    }
    if (look.onLayer) ForEachParticleSet([g](ParticlesWrapper& particles) { particles.Draw(g); });
}

void HighlightEffect::DrawParticles(Lark::Graphics* g) {
    if (!look.onLayer) ForEachParticleSet([g](ParticlesWrapper& particles) { particles.Draw(g); });
}

void HighlightEffect::MoveSpecialParticles(Lark::PointF position) {
    if (specialParticles) specialParticles->SetPosition(position);
}

bool HighlightEffect::ApplyCursor() {
    if (!shown || !look.cursor) return false;
    GameServices::Instance().SetCursorKind(*look.cursor);
    return true;
}

// ---- Ending

void HighlightEffect::Finish() {
    shown = false;
    StopParticles();
    RemoveTint();
}

void HighlightEffect::StopParticles() {
    ForEachParticleSet([](ParticlesWrapper& particles) { particles.Stop(); });
    if (outlineParticles) outlineParticles->ClearParticles();
}

bool HighlightEffect::IsFinished() const {
    bool finished = true;
    ForEachParticleSet(
        [&finished](const ParticlesWrapper& particles) { finished &= particles.IsFinished(); });
    return finished;
}

// ---- The library

HighlightLibrary& HighlightLibrary::Instance() {
    static HighlightLibrary library;
    return library;
}

void HighlightLibrary::Destroy() {
    Instance() = {};
}

void HighlightLibrary::Load(const SimpleXmlNode& profiles) {
    defaultMaskScale = profiles.GetChild("Defaults").GetFloat("maskscale", 1);
    for (const SimpleXmlNode& node : profiles.Children("Highlight")) {
        auto highlight = std::make_unique<HighlightEffect>();
        highlight->LoadFromXml(node);
        const std::string name = node.GetString("name");
        if (!templates.emplace(name, std::move(highlight)).second) {
            Lark::Warn("ERROR:: duplicated highlight effect detected (%s)", name.c_str());
        }
    }
}

const HighlightEffect* HighlightLibrary::Find(std::string_view name) const {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second.get();
}

}  // namespace ispy
