#include "graphic/meta_graphic.h"

namespace graphic {

void MetaGraphic::ShiftChildren(Lark::PointF distance) {
    for (Graphic* child : children) {
        child->center += distance;
        child->topLeft += distance;
    }
}

void MetaGraphic::SetPosition(Lark::PointF newCenter) {
    ShiftChildren(newCenter - center);
    Graphic::SetPosition(newCenter);
}

void MetaGraphic::SetTopLeft(Lark::PointF corner) {
    ShiftChildren(corner - topLeft);
    Graphic::SetTopLeft(corner);
}

void MetaGraphic::SetOffset(Lark::PointF newOffset) {
    Graphic::SetOffset(newOffset);
    for (Graphic* child : children) child->SetOffset(newOffset);
}

void MetaGraphic::SetScaleX(float factor) {
    Graphic::SetScaleX(factor);
    for (Graphic* child : children) child->SetScaleX(factor);
}

void MetaGraphic::SetScaleY(float factor) {
    Graphic::SetScaleY(factor);
    for (Graphic* child : children) child->SetScaleY(factor);
}

void MetaGraphic::SetRotation(float radians) {
    Graphic::SetRotation(radians);
    for (Graphic* child : children) child->SetRotation(radians);
}

void MetaGraphic::SetColor(const Lark::Color& newColor) {
    Graphic::SetColor(newColor);
    for (Graphic* child : children) child->SetColor(newColor);
}

void MetaGraphic::SetAlpha(int alpha) {
    Graphic::SetAlpha(alpha);
    for (Graphic* child : children) child->SetAlpha(alpha);
}

}  // namespace graphic
