#include "display/ddraw/software_cursor.h"

#include <utility>

#include "display/ddraw/surface_format.h"
#include "display/graphics.h"

namespace Lark {

SoftwareCursor::SoftwareCursor(DDInterface& display, std::shared_ptr<platform::Surface> screen,
                               std::shared_ptr<platform::Surface> background,
                               std::shared_ptr<platform::Surface> scratchSurface)
    : screen(std::move(screen)), background(std::move(background)), scratch(new DDImage(&display)) {
    scratch->SetSurface(std::move(scratchSurface));
    scratch->SetAlphaMode(false, false);
}

void SoftwareCursor::Draw(Image& picture, Point hotSpot, const Rect& bounds) {
    const Rect area =
        scratch->GetRect().Translated(hotSpot.x - scratch->width / 2, hotSpot.y - scratch->height / 2);
    const Rect visible = area.Intersection(bounds);
    if (visible.IsEmpty()) return;
    onScreen = ToPixelRect(visible);
    inArea = ToPixelRect(visible.Translated(-area.x, -area.y));

    platform::Surface& composed = *scratch->GetSurface();
    if (Failed(background->Blit(inArea, *screen, onScreen))) return;
    if (Failed(composed.Blit(inArea, *background, inArea))) return;
    Graphics(scratch.get())
        .DrawImage(&picture, (area.width - picture.width) / 2, (area.height - picture.height) / 2);
    isDrawn = !Failed(screen->Blit(onScreen, composed, inArea));
}

bool SoftwareCursor::Erase() {
    return std::exchange(isDrawn, false) && !Failed(screen->Blit(onScreen, *background, inArea));
}

}  // namespace Lark
