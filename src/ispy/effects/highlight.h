// What makes an object stand out under the cursor: particles, a tint and a cursor, in any combination.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/color.h"
#include "ispy/effects/effect.h"
#include "services/game_look.h"
#include "ui/widgets/cursor_kind.h"

class ParticlesWrapper;

namespace ispy {

struct Silhouette;

/// It works on its owner's current layer, and may be started and finished any number of times.
class HighlightEffect : public Effect {
public:
    explicit HighlightEffect(Object* owner = nullptr);
    ~HighlightEffect() override;

    /// From a `Highlight` element, which may name a template in "type" and override some of it.
    void LoadFromXml(const SimpleXmlNode& node);
    /// The masked particles are born where this picture is opaque. A file that does not load changes nothing.
    void LoadMask(const std::string& path);
    /// Takes the look of a template, with particles of its own; null changes nothing.
    void CopyFrom(const HighlightEffect* source);
    void RemoveOutline();

    void Start() override;
    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    /// Takes the tint off and lets the particles die away.
    void Finish() override;
    /// True once the particles are gone, and so always for a highlight that has none.
    [[nodiscard]] bool IsFinished() const override;

    /// Sets the highlight's cursor; false when it has none or is not shown.
    virtual bool ApplyCursor();
    /// For the controller, which draws above the scene those particles that are not drawn with the layer.
    void DrawParticles(Lark::Graphics* g);
    /// The outline vanishes at once, and the other particles fly on.
    void StopParticles();
    /// The special particles are the ones that follow the pointer.
    void MoveSpecialParticles(Lark::PointF position);

private:
    /// What a copy has in common with its template.
    struct Look {
        std::optional<Lark::CursorKind> cursor;
        std::shared_ptr<const Silhouette> mask;  ///< Null for the shape of the layer's own picture.
        float maskScale = 1;
        uint8_t alphaThreshold = 128;
        int outlineWidth = 3;
        bool colorize = false;
        Lark::Color color = Lark::Color::White;
        bool additive = false;  ///< The picture is added to itself in place of being tinted.
        bool onLayer = false;
    };

    void LoadMaskedParticles(const SimpleXmlNode& node);
    void ShapeParticles(Lark::Image* image);
    void Tint(Layer& layer);
    void RemoveTint();
    void ForEachParticleSet(const auto& visit) const;

    Look look;
    // Each may be null.
    std::unique_ptr<ParticlesWrapper> maskedParticles;
    std::unique_ptr<ParticlesWrapper> specialParticles;
    std::unique_ptr<ParticlesWrapper> outlineParticles;

    ImageHandle shapedImage;  ///< The picture to which the particles were last fitted.
    Layer* tintedLayer = nullptr;
    Lark::Color savedColor;
    bool shown = false;
};

/// The named templates of "interface/highlights.xml". It is filled before any level loads.
class HighlightLibrary {
public:
    static HighlightLibrary& Instance();
    /// Puts it back to how it began. The templates hold pictures, so this comes before the display goes.
    static void Destroy();

    /// From the `Profiles` element. Of two templates with one name, the first stays.
    void Load(const SimpleXmlNode& profiles);
    void Clear() { templates.clear(); }

    /// Null when there is none of that name.
    [[nodiscard]] const HighlightEffect* Find(std::string_view name) const;
    [[nodiscard]] float GetDefaultMaskScale() const { return defaultMaskScale; }

private:
    std::map<std::string, std::unique_ptr<HighlightEffect>, std::less<>> templates;
    float defaultMaskScale = 1;
};

}  // namespace ispy
