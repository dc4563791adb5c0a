#include "minigames/tricks_search/magic_face/alpha_brush.h"

#include <algorithm>

#include "graphic/geometry_helpers.h"
#include "ispy/layer.h"

namespace {

/// Alphas this close count as the same.
constexpr int kThreshold = 10;
constexpr float kStrokeLength = 10;
constexpr float kDryingTime = 0.1f;

std::vector<uint8_t> ReadAlphas(Lark::Image* image, Lark::Point size) {
    std::vector<uint8_t> alphas;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column)
            alphas.push_back(static_cast<uint8_t>(ispy::GetImagePixel(image, row, column).alpha));
    }
    return alphas;
}

void SetAlpha(uint32_t& pixel, int alpha) {
    pixel = (pixel & 0xFFFFFF) | static_cast<uint32_t>(alpha) << 24;
}

}  // namespace

AlphaBrush::AlphaBrush(Lark::MemoryImage& target, const Masks& masks, Lark::Point corner, Lark::Point pointer)
    : picture(&target),
      corner(corner),
      lastPoint(pointer),
      shapeSize(masks.shape ? Lark::Point{masks.shape->width, masks.shape->height} : Lark::Point{}),
      shape(ReadAlphas(masks.shape, shapeSize)),
      fullAlpha(ReadAlphas(masks.full, {target.width, target.height})),
      coverage(fullAlpha.size()) {
    const std::vector<uint8_t> startAlpha = ReadAlphas(masks.start, {target.width, target.height});
    uint32_t* pixels = picture->GetBits();
    for (size_t pixel = 0; pixel < fullAlpha.size(); ++pixel) {
        SetAlpha(pixels[pixel], startAlpha[pixel]);
        total += fullAlpha[pixel] > kThreshold;
        revealed += IsRevealed(pixel, startAlpha[pixel]);
    }
    picture->MarkBitsChanged();
}

bool AlphaBrush::IsRevealed(size_t pixel, int alpha) const {
    return fullAlpha[pixel] > kThreshold && alpha > kThreshold && fullAlpha[pixel] - alpha < kThreshold;
}

float AlphaBrush::GetRevealedShare() const {
    return total == 0 ? 1 : static_cast<float>(revealed) / static_cast<float>(total);
}

void AlphaBrush::Move(Lark::Point point) {
    if (Distance(ToPointF(point), ToPointF(lastPoint)) <= kStrokeLength) return;
    Apply(point);
    lastPoint = point;
}

void AlphaBrush::Apply(Lark::Point point) {
    const Lark::Point half{shapeSize.x / 2, shapeSize.y / 2};
    const Lark::Point origin = point - corner - half;
    const Lark::Rect area = Lark::Rect(origin.x, origin.y, 2 * half.x, 2 * half.y)
                                .Intersection({0, 0, picture->width, picture->height});
    uint32_t* pixels = picture->GetBits();
    bool changed = false;
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            const size_t pixel = static_cast<size_t>(y) * picture->width + x;
            const uint8_t pressure = shape[(y - origin.y) * shapeSize.x + x - origin.x];
            if (pressure <= coverage[pixel]) continue;
            const int before = static_cast<int>(pixels[pixel] >> 24);
            const int after = std::min<int>(before + pressure - coverage[pixel], fullAlpha[pixel]);
            coverage[pixel] = pressure;
            SetAlpha(pixels[pixel], after);
            revealed += IsRevealed(pixel, after) - IsRevealed(pixel, before);
            changed |= after != before;
        }
    }
    if (!changed) return;
    if (!dryingTime) dryingTime = kDryingTime;
    picture->MarkBitsChanged();
}

void AlphaBrush::Update(float seconds) {
    if (!dryingTime || (*dryingTime -= seconds) >= 0) return;
    dryingTime.reset();
    std::ranges::fill(coverage, 0);
}

void AlphaBrush::RevealAll() {
    uint32_t* pixels = picture->GetBits();
    for (size_t pixel = 0; pixel < fullAlpha.size(); ++pixel) SetAlpha(pixels[pixel], fullAlpha[pixel]);
    revealed = total;
    picture->MarkBitsChanged();
}

void AlphaBrush::Draw(Lark::Graphics* g) const {
    g->DrawImage(picture.get(), corner.x, corner.y);
}
