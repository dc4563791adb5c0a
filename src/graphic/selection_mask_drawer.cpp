#include "graphic/selection_mask_drawer.h"

#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"

SelectionMaskDrawer::SelectionMaskDrawer(const std::string& path, float realWidth, float realHeight)
    : picture(GameServices::Instance().LoadImageForDisplay(path)) {
    if (!picture || realWidth <= 0 || realHeight <= 0) return;
    scale = {static_cast<float>(picture->width) / realWidth,
             static_cast<float>(picture->height) / realHeight};
}

Lark::Rect SelectionMaskDrawer::GetDrawnRect(const Lark::Rect& rect) const {
    return ScaleRectAboutCenter(rect, scale.x, scale.y);
}

Lark::Color SelectionMaskDrawer::GetCornerColor() const {
    const uint32_t pixel = picture && picture->PixelCount() > 0 ? picture->ReadBits()[0] : 0;
    return {pixel, static_cast<int>(pixel >> 24)};
}

void SelectionMaskDrawer::Draw(Lark::Graphics* g, const Lark::Rect& rect) const {
    if (picture) g->DrawImage(picture.get(), GetDrawnRect(rect), picture->GetRect());
}

void SelectionMaskTilingDrawer::Draw(Lark::Graphics* g, const Lark::Rect& rect) const {
    if (picture) g->DrawBoxFromImage(GetDrawnRect(rect), picture.get());
}
