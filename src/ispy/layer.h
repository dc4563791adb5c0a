// One named picture of a scene, with the test of where it takes clicks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display/color.h"
#include "display/geometry.h"
#include "graphic/graphic.h"
#include "ispy/attached_effects.h"
#include "services/game_look.h"

class ISpyButton;
class ParticlesWrapper;
class SimpleXmlNode;

namespace ispy {

class Object;

/// All zero outside the image, and for an image that is null or cannot be read.
Lark::Color GetImagePixel(Lark::Image* image, int row, int column);

struct HorizontalExtent {
    int left = 0;
    int right = 0;
};

/// Its coordinates are those of the scene.
class Layer {
public:
    explicit Layer(std::string name = {});
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    /// From a `Layer` element, before the layer joins a level.
    virtual void Load(const SimpleXmlNode& node, Lark::PointF levelOffset);

    /// Whether the layer is visible is for the caller of these two to ask.
    virtual void Update(float seconds);
    virtual void Draw(Lark::Graphics* g);
    /// All that goes on in a hidden layer: the effects that may show it again.
    void UpdateWhileHidden(float seconds);

    /// Whether it touches a pixel of the mask, or else of the picture, that is more than half opaque.
    [[nodiscard]] virtual bool HitTest(int x, int y) const;
    [[nodiscard]] virtual bool HitTestRect(const Lark::Rect& rect) const;

    /// A layer that is hit but not enabled takes no click, and lets none through.
    [[nodiscard]] bool IsEnabled() const { return enabled && disablers.expired(); }
    /// The layer is not enabled while any such token lives. A fade holds one, so that fades may overlap or
    /// be dropped half-way.
    [[nodiscard]] std::shared_ptr<void> DisableWhileHeld();

    virtual void SetOwner(Object* object) { owner = object; }
    /// Of the top-left corner.
    void SetPosition(Lark::PointF corner);
    virtual void SetOffset(Lark::PointF offset) { picture->SetOffset(offset); }
    virtual void Move(Lark::PointF distance);

    [[nodiscard]] const std::string& GetName() const { return name; }
    /// Of the picture's centre, as it is drawn.
    [[nodiscard]] Lark::PointF GetPosition() const { return picture->GetCenterWithOffset(); }
    /// The drawn corner with the size before scaling.
    [[nodiscard]] Lark::Rect GetBounds() const;
    /// None for a layer that is nowhere in particular.
    [[nodiscard]] virtual std::optional<HorizontalExtent> GetHorizontalExtent() const;
    /// `picture`, except in a group, which answers with its first member's or null.
    [[nodiscard]] virtual graphic::Graphic* GetGraphic() const { return picture.get(); }
    [[nodiscard]] virtual ImageHandle GetImage() const { return picture->GetImage(); }

    /// The effect is borrowed. It is updated and drawn with the layer until it is finished or destroyed.
    void AddEffect(Effect* effect) { effects.Add(effect); }
    void RemoveEffect(Effect* effect) { effects.Remove(effect); }
    [[nodiscard]] bool HasEffect(const Effect* effect) const { return effects.Contains(effect); }
    /// With `finish` the picture jumps to where its effectors would have left it.
    virtual void StopEffects(bool finish);
    [[nodiscard]] virtual bool IsIdle() const;

    /// Never null. Fades and effects act on this, so that those of a group reach all its members.
    std::unique_ptr<graphic::Graphic> picture;
    /// Optional; they follow the picture's centre.
    std::unique_ptr<ParticlesWrapper> particles;
    Lark::PointF position;  ///< Where `SetPosition` and `Move` put the corner; effects leave it alone.

    ImageHandle mask;              ///< Takes the hits in place of the picture.
    Lark::PointF maskOffset;       ///< From the picture's corner to the mask's.
    Lark::PointF maskCenterShift;  ///< From the picture's centre to the mask's.

    Object* owner = nullptr;
    ISpyButton* button = nullptr;  ///< The button that this layer is a look of.
    int boardTag = 0;              ///< For the board's own use.

    bool visible = true;
    bool enabled = true;
    bool drawPicture = true;
    bool transparent = false;  ///< Never hit.
    bool byRect = false;       ///< Hit on clear pixels too.
    bool byTransform = false;  ///< Hits follow the picture's rotation and scale.
    bool assign = false;       ///< Takes the owner of its group.

protected:
    [[nodiscard]] virtual std::unique_ptr<graphic::Graphic> CreateGraphic(const SimpleXmlNode& node) const;

    std::string name;

private:
    void LoadMask(const SimpleXmlNode& node, Lark::PointF levelOffset);
    void PrepareForDrawing();
    void UpdateEffect(Effect& effect, float seconds);
    [[nodiscard]] Lark::Point ToPixelOf(const Lark::Image& tested, Lark::Point point) const;

    AttachedEffects effects;
    std::weak_ptr<void> disablers;
};

/// The base of layers that draw something of their own. They take no clicks.
class SpecLayer : public Layer {
public:
    using Layer::Layer;

    [[nodiscard]] bool HitTest(int /*x*/, int /*y*/) const override { return false; }
    [[nodiscard]] ImageHandle GetImage() const override { return {}; }
};

/// The name of the layer above all that a level loads, and of the object that stands for it.
inline constexpr const char* kTopName = "[top]";

/// Shows nothing but the effects attached to it.
class NullLayer : public SpecLayer {
public:
    NullLayer() : SpecLayer(kTopName) { drawPicture = false; }
};

}  // namespace ispy
