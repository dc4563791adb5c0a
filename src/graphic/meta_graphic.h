// A group of graphics that move and tint together.
#pragma once

#include <vector>

#include "graphic/graphic.h"

namespace graphic {

/// It neither owns, draws nor updates its children. They get the same values as the group, so each turns and
/// scales about its own pivot. The group measures as its first child does.
class MetaGraphic : public Graphic {
public:
    [[nodiscard]] int GetWidth() const override {
        return children.empty() ? 0 : children.front()->GetWidth();
    }
    [[nodiscard]] int GetHeight() const override {
        return children.empty() ? 0 : children.front()->GetHeight();
    }

    void SetPosition(Lark::PointF newCenter) override;
    void SetTopLeft(Lark::PointF corner) override;
    void SetOffset(Lark::PointF newOffset) override;
    void SetScaleX(float factor) override;
    void SetScaleY(float factor) override;
    void SetRotation(float radians) override;
    void SetColor(const Lark::Color& newColor) override;
    void SetAlpha(int alpha) override;

    std::vector<Graphic*> children;

private:
    void ShiftChildren(Lark::PointF distance);
};

}  // namespace graphic
