#include "ui/widgets/slider.h"

#include <algorithm>

#include "display/graphics.h"
#include "display/image.h"

namespace Lark {

Slider::Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener)
    : listener(listener), id(id), trackImage(trackImage), thumbImage(thumbImage) {}

void Slider::SetValue(double newValue) {
    value = std::clamp(newValue, 0.0, 1.0);
    InvalidateFull();
}

int Slider::ThumbLength() const {
    return thumbImage ? Along(thumbImage->GetWidth(), thumbImage->GetHeight()) : 0;
}

int Slider::ThumbStart() const {
    return Trunc((Along(width, height) - ThumbLength()) * value);
}

bool Slider::IsOnThumb(int atX, int atY) const {
    const int intoThumb = Along(atX, atY) - ThumbStart();
    return intoThumb >= 0 && intoThumb < ThumbLength();
}

void Slider::Draw(Graphics* g) {
    if (trackImage) DrawTrack(g);
    if (!thumbImage) return;
    if (horizontal) {
        g->DrawImage(thumbImage, ThumbStart(), (height - thumbImage->GetHeight()) / 2);
    } else {
        g->DrawImage(thumbImage, (width - thumbImage->GetWidth()) / 2, ThumbStart());
    }
}

void Slider::DrawTrack(Graphics* g) const {
    const int length = Along(width, height);
    const int cel = Along(trackImage->GetWidth(), trackImage->GetHeight()) / 3;
    if (cel <= 0) return;
    const int top = horizontal ? (height - trackImage->GetHeight()) / 2 : 0;
    // A stretch of the track, measured along its axis.
    const auto section = [&](int start, int extent) {
        return horizontal ? Rect(start, 0, extent, trackImage->GetHeight())
                          : Rect(0, start, trackImage->GetWidth(), extent);
    };
    const auto drawCel = [&](Graphics& into, int index, int start) {
        const Rect place = section(start, cel);
        into.DrawImage(trackImage, place.x, place.y + top, section(index * cel, cel));
    };

    drawCel(*g, 0, 0);
    Graphics middle(*g);
    middle.IntersectClipRect(section(cel, length - 2 * cel).Translated(0, top));
    for (int start = cel; start < length - cel; start += cel) drawCel(middle, 1, start);
    drawCel(*g, 2, length - cel);
}

void Slider::OnMouseDown(int atX, int atY, int /*clicks*/) {
    if (IsOnThumb(atX, atY)) {
        ShowCursor(CursorKind::Dragging);
        dragging = true;
        (horizontal ? relX : relY) = Along(atX, atY) - ThumbStart();
    } else {
        ShowCursor(CursorKind::Pressed);
        SetValue(static_cast<double>(Along(atX, atY)) / std::max(Along(width, height), 1));
    }
}

void Slider::OnMouseDrag(int atX, int atY) {
    const int travel = Along(width, height) - ThumbLength();
    if (!dragging || travel <= 0) return;
    const double dragged = std::clamp(static_cast<double>(Along(atX - relX, atY - relY)) / travel, 0.0, 1.0);
    if (dragged == value) return;
    value = dragged;
    listener->OnSliderChanged(id, value);
    InvalidateFull();
}

void Slider::OnMouseUpAt(int atX, int atY) {
    dragging = false;
    listener->OnSliderChanged(id, value);
    OnMouseMove(atX, atY);
}

void Slider::OnMouseMove(int atX, int atY) {
    ShowCursor(IsOnThumb(atX, atY) ? CursorKind::Hand : CursorKind::Clickable);
}

void Slider::OnMouseLeave() {
    if (!dragging) ShowCursor(CursorKind::Arrow);
}

}  // namespace Lark
