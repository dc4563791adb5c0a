// One object on its way from the pointer's press to its release.
#pragma once

#include "ispy/level.h"

namespace ispy {

/// Meanwhile the object's layer is out of the scene and in screen coordinates, and its holder draws it.
class Drag {
public:
    /// The object has a drag record and a layer.
    Drag(Object& object, Lark::Point pointer);

    void MoveTo(Lark::Point pointer);
    /// Puts the layer where it is to rest, and sets `hitTarget`.
    void Release(Lark::Point pointer);
    /// Gives the layer its place in the scene again.
    void Land(bool show);

    Object& object;
    Layer& layer;
    bool released = false;
    bool hitTarget = false;

private:
    [[nodiscard]] Lark::Rect ToScreen(const Lark::Rect& rect) const;
    /// The part of the picture that counts, measured from the pointer; perhaps only a point.
    [[nodiscard]] Lark::Rect GetProbe() const;
    [[nodiscard]] Lark::Point ClampToDragArea(Lark::Point pointer) const;
    [[nodiscard]] bool InDropArea(Lark::Point pointer) const;
    void Reorder() const;

    const DragInfo& info;
    Layer* highlight;
    Lark::PointF start;
    Lark::PointF grab;  ///< From the pointer to the layer's corner.
    Lark::Rect dropArea;
};

}  // namespace ispy
