#include "display/software/stretch.h"

namespace Lark {
namespace {

std::optional<ClippedStretch> ClipStretch(const Rect& destRect, const Rect& clipRect, const Rect& sourceRect,
                                          bool mirrored) {
    const Rect visible = destRect.Intersection(clipRect);
    if (visible.IsEmpty()) return std::nullopt;
    const double scaleX = static_cast<double>(sourceRect.width) / destRect.width;
    const double scaleY = static_cast<double>(sourceRect.height) / destRect.height;
    const int columnsCut = mirrored ? destRect.Right() - visible.Right() : visible.x - destRect.x;
    const RectD area(scaleX * columnsCut + sourceRect.x, scaleY * (visible.y - destRect.y) + sourceRect.y,
                     sourceRect.width + scaleX * (visible.width - destRect.width),
                     sourceRect.height + scaleY * (visible.height - destRect.height));
    if (area.IsEmpty()) return std::nullopt;
    return ClippedStretch{visible, area};
}

}  // namespace

std::optional<ClippedStretch> GetStretchSourceRect(const Rect& destRect, const Rect& clipRect,
                                                   const Rect& sourceRect) {
    return ClipStretch(destRect, clipRect, sourceRect, false);
}

std::optional<ClippedStretch> GetStretchSourceRectMirrored(const Rect& destRect, const Rect& clipRect,
                                                           const Rect& sourceRect) {
    return ClipStretch(destRect, clipRect, sourceRect, true);
}

}  // namespace Lark
