// The retained drawable: it remembers its place, tint, scale and angle, and the effectors that change them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/refs.h"
#include "display/color.h"
#include "display/geometry.h"
#include "graphic/effector.h"

namespace Lark {
class Graphics;
class Image;
class Transform2D;
}  // namespace Lark

namespace graphic {

/// The position is the centre; the top-left corner follows from it, the size and the scale. The members may
/// be read freely, and are changed through the setters so that the two stay in step. A copy shares the
/// effectors, which keep their target.
class Graphic : public refs::basic_counted {
public:
    virtual void Update(float seconds) { UpdateEffectors(seconds); }
    virtual void Draw(Lark::Graphics* /*g*/) {}

    /// The size before scaling.
    [[nodiscard]] virtual int GetWidth() const { return 0; }
    [[nodiscard]] virtual int GetHeight() const { return 0; }
    [[nodiscard]] virtual Lark::Image* GetImage() const { return nullptr; }
    [[nodiscard]] virtual bool HasImage() const { return GetImage() != nullptr; }

    // ---- Placement

    virtual void SetPosition(Lark::PointF newCenter);
    virtual void SetTopLeft(Lark::PointF corner);
    virtual void SetOffset(Lark::PointF newOffset) { offset = newOffset; }
    [[nodiscard]] virtual Lark::PointF GetOffset() const { return offset; }
    virtual void SetScale(float factor);
    virtual void SetScaleX(float factor);
    virtual void SetScaleY(float factor);
    virtual void SetRotation(float radians);
    /// The point of the unscaled picture, from its top-left corner, about which it turns and scales.
    void SetPivot(Lark::PointF point);
    void UpdateTopLeft();
    void CopyPlacementFrom(const Graphic& other);
    /// Hands over place, colour and effectors, which go on working on `other`.
    virtual void MoveStateTo(Graphic& other);

    [[nodiscard]] Lark::Rect GetScreenRect() const;
    [[nodiscard]] Lark::PointF GetDrawPosition() const { return topLeft + offset; }
    [[nodiscard]] Lark::PointF GetCenterWithOffset() const { return center + offset; }
    [[nodiscard]] bool IsScaled() const;
    [[nodiscard]] bool IsTransformed() const;
    /// Takes a picture that is centred on the origin to the screen.
    [[nodiscard]] Lark::Transform2D BuildTransform() const;
    [[nodiscard]] Lark::Transform2D BuildTransformShifted(Lark::PointF shift) const;

    // ---- Colour

    virtual void SetColor(const Lark::Color& newColor) { color = newColor; }
    virtual void SetAlpha(int alpha) { color.alpha = alpha; }
    /// Nothing of it shows, so drawing it may be left out.
    [[nodiscard]] bool IsClear() const { return color.alpha <= 0; }

    // ---- For the graphics that are animations or texts

    virtual void SetAnimationSpeed(float /*framesPerSecond*/) {}
    virtual void PlayAnimation() {}
    virtual void StopAnimation() {}

    /// Narrow text is UTF-8.
    virtual void SetText(const std::string& /*text*/) {}
    void SetText(std::u16string_view text);
    [[nodiscard]] virtual std::string GetText() const { return {}; }
    [[nodiscard]] virtual std::u16string GetWText() const { return {}; }

    // ---- Effectors

    /// An effector whose window is open takes effect at once.
    void AddEffector(const EffectorHandle& effector);
    /// Makes one and adds it: `Add<AlphaEffector>({0, 0.5f}, 255, 0)`.
    template <class Kind, class... Arguments>
    void Add(TimeWindow window, Arguments&&... arguments) {
        AddEffector(refs::make_counted<Kind>(window, std::forward<Arguments>(arguments)...));
    }
    /// Drops the others first.
    void SetEffector(const EffectorHandle& effector);
    void RemoveEffector(const EffectorHandle& effector);
    void ClearEffectors() { effectors.clear(); }
    void UpdateEffectors(float seconds);
    /// Endless effectors do not count.
    [[nodiscard]] bool AreEffectorsDone() const;
    /// Runs them to their end at once.
    void FinishEffectors();

    std::vector<EffectorHandle> effectors;
    Lark::PointF center;
    Lark::PointF topLeft;
    Lark::PointF offset;  ///< Added when drawing; it is no part of the position.
    Lark::PointF pivot;   ///< From the pivot point to the centre.
    Lark::Color color = Lark::Color::White;
    Lark::PointF scale{1, 1};
    float rotation = 0;  ///< From 0 up to a full turn.

private:
    [[nodiscard]] Lark::PointF HalfScaledSize() const;
};

/// Draws nothing and measures nothing.
class EmptyGraphic : public Graphic {};

}  // namespace graphic

// These take any list of pointers to graphics.

void UpdateGraphics(const auto& graphics, float seconds) {
    for (const auto& each : graphics) each->UpdateEffectors(seconds);
}

void DrawGraphicList(const auto& graphics, Lark::Graphics* g) {
    for (const auto& each : graphics) each->Draw(g);
}

bool AreGraphicsFinished(const auto& graphics) {
    for (const auto& each : graphics) {
        if (!each->AreEffectorsDone()) return false;
    }
    return true;
}
