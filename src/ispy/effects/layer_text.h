// A caption that is drawn with a layer: one of the scene's own, or the label of a button made of layers.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "display/color.h"
#include "ispy/effects/effect.h"

namespace graphic {
class ScaledMultilineImageText;
}

class ISpyLayerTextEffect : public ispy::Effect {
public:
    /// Each has a colour of its own.
    enum class State { Normal, Hovered, Pressed, Disabled };

    explicit ISpyLayerTextEffect(const SimpleXmlNode& node);
    ~ISpyLayerTextEffect() override;

    /// The layer, which may be null, draws it from now on. A change of layer makes the state normal.
    void AttachTo(ispy::Layer* layer);
    /// Places it on that layer once and for all, unless "with_layer" has it follow. Until then, and after a
    /// call with null, it is placed anew at every draw.
    void SetLayer(const ispy::Layer* layer);

    /// The text is UTF-8, and is shown as it is.
    void SetText(const std::string& text);
    [[nodiscard]] std::string GetText() const;
    [[nodiscard]] graphic::ScaledMultilineImageText& GetGraphic() const { return *picture; }

    void Draw(Lark::Graphics* g) override;
    [[nodiscard]] bool IsFinished() const override { return false; }

    State state = State::Normal;

private:
    /// What the offset is measured from.
    enum class Anchor { LayerCenter, LayerCorner, Scene };

    void LoadPlacement(const SimpleXmlNode& node);
    void PlaceOn(const ispy::Layer* layer);

    std::unique_ptr<graphic::ScaledMultilineImageText> picture;
    std::array<Lark::Color, 4> colors;  ///< By state.
    Anchor anchor = Anchor::LayerCenter;
    Lark::Point offset;
    bool followsLayer = false;
    bool placed = false;
    ispy::Layer* attachedLayer = nullptr;
    const ispy::Layer* boundsLayer = nullptr;  ///< Null when it goes by the attached layer.
};
