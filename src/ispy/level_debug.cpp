// The overlay that shows the author of a scene what lies under the cursor.
#include <string>
#include <vector>

#include "base/text.h"
#include "display/font.h"
#include "display/graphics.h"
#include "display/transform.h"
#include "graphic/tint_scope.h"
#include "ispy/level.h"
#include "services/game_services.h"

namespace ispy {
namespace {

constexpr int kFlagTextWidth = 300;
constexpr int kFlagTextInset = 20;
constexpr int kFlagBoxAlpha = 150;
constexpr Lark::Color kMaskTint(255, 255, 255, 180);

Lark::Color Complement(const Lark::Color& color) {
    return {255 - color.red, 255 - color.green, 255 - color.blue};
}

void DrawLines(Lark::Graphics* g, const std::vector<std::string>& lines, Lark::Point at,
               const Lark::Color& color) {
    g->SetFont(GameServices::Instance().GetFont("fonts/Windsor15.txt"));
    for (const std::string& line : lines) {
        g->SetColor(Complement(color));
        g->DrawString(line, at.x - 1, at.y - 1);
        g->SetColor(color);
        g->DrawString(line, at.x, at.y);
        at.y += g->GetFont()->GetLineSpacing();
    }
}

void DrawTextBox(Lark::Graphics* g, const std::string& text, Lark::Point at, const Lark::Color& color) {
    g->SetFont(GameServices::Instance().GetFont("fonts/Windsor8.txt"));
    const int height = g->MeasureWordWrappedHeight(text, kFlagTextWidth);
    g->SetColor({color.red, color.green, color.blue, kFlagBoxAlpha});
    g->FillRect(at.x, at.y, kFlagTextWidth + 2 * kFlagTextInset, height + 2 * kFlagTextInset);
    g->SetColor(Complement(color));
    g->DrawWordWrappedText(text, {at.x + kFlagTextInset, at.y + kFlagTextInset, kFlagTextWidth, height});
}

}  // namespace

void Level::DrawDebugInfo(Lark::Point cursor, Lark::Graphics* g, Lark::Point textPosition,
                          Lark::Point boxPosition, const Lark::Color& color) const {
    const Layer* layer = LayerAt(cursor.x, cursor.y);
    const Object* object = GetActiveObjectOfLayer(layer);
    std::vector lines{Lark::FormatString("%s (%s)", layer ? layer->GetName().c_str() : "--",
                                         object ? object->name.c_str() : "--"),
                      Lark::FormatString("x: %d y: %d;", cursor.x, cursor.y)};
    if (offset != Lark::PointF{}) {
        const Lark::Point world = ToPoint(ToPointF(cursor) + offset);
        lines.push_back(Lark::FormatString("world x: %d y: %d;", world.x, world.y));
    }
    DrawLines(g, lines, textPosition, color);
    DrawTextBox(g, flags.ToText(), boxPosition, color);
    if (layer) DrawLayerMask(g, *layer);
}

void Level::DrawMasks(Lark::Graphics* g) const {
    for (const auto& layer : layers) {
        if (layer->visible) DrawLayerMask(g, *layer);
    }
}

void Level::DrawLayerMask(Lark::Graphics* g, const Layer& layer) const {
    if (!layer.mask) return;
    const TintScope tint(g, kMaskTint);
    const graphic::Graphic& picture = *layer.picture;
    if (layer.byTransform && picture.IsTransformed()) {
        const Lark::PointF shift = WorldToScreen({});
        g->DrawImageTransformed(layer.mask.get(), picture.BuildTransformShifted(layer.maskCenterShift),
                                shift.x, shift.y);
    } else {
        const Lark::Point corner = ToPoint(WorldToScreen(picture.GetDrawPosition()) + layer.maskOffset);
        g->DrawImage(layer.mask.get(), corner.x, corner.y);
    }
}

}  // namespace ispy
