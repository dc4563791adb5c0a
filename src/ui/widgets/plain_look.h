// What widgets draw with when they are given neither images nor a font.
#pragma once

#include <memory>

#include "display/color.h"
#include "display/geometry.h"

namespace Lark {

class Font;
class Graphics;

inline constexpr Color kPlainFaceColor{212, 212, 212};
inline constexpr Color kPlainShadeColor{132, 132, 132};

/// Gives an empty `font` the system's default face at this size.
void EnsureDefaultFont(std::unique_ptr<Font>& font, int points);

/// One-pixel lines along two sides of a rectangle, inside it.
void FillTopLeftEdges(Graphics* g, const Rect& rect, const Color& color);
void FillBottomRightEdges(Graphics* g, const Rect& rect, const Color& color);

/// A grey box that stands out of the screen.
void DrawRaisedBox(Graphics* g, const Rect& rect);

}  // namespace Lark
