#include "ui/fonts/active_font_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

#include "display/graphics.h"
#include "display/memory_image.h"
#include "ui/fonts/font_data_layer.h"
#include "ui/fonts/glyph_queue.h"

namespace Lark {
namespace {

// With lengths held to this, the pen cannot overflow within one queue of glyphs.
constexpr double kLongestLength = 1 << 17;
constexpr int64_t kMostPicturePixels = 8192 * 8192;
constexpr float kPackingSlack = 1.1f;

int ToPixels(double length) {
    return std::isnan(length) ? 0 : static_cast<int>(std::clamp(length, -kLongestLength, kLongestLength));
}

/// Places rectangles left to right in rows.
class RowPacker {
public:
    explicit RowPacker(int rowLimit) : limit(rowLimit) {}

    Rect Place(int itemWidth, int itemHeight) {
        if (x + itemWidth > limit) {
            x = 0;
            rowTop = height;
        }
        const Rect place{x, rowTop, itemWidth, itemHeight};
        x += itemWidth;
        width = std::max(width, x);
        height = std::min(std::max(height, rowTop + itemHeight), static_cast<int>(kMostPicturePixels) + 1);
        return place;
    }

    int width = 0;
    int height = 0;

private:
    int limit;
    int x = 0;
    int rowTop = 0;
};

}  // namespace

struct ActiveFontLayer::ScaledGlyphs {
    std::vector<Rect> rects;  // By the base layer's record numbers.
    std::unique_ptr<MemoryImage> picture;
};

ActiveFontLayer::ActiveFontLayer(const FontDataLayer& baseLayer, int pointSize, double scale,
                                 std::optional<std::u16string_view> characters)
    : base(&baseLayer), ratio(baseLayer.pointSize == 0 ? scale : pointSize * scale / baseLayer.pointSize) {
    const bool rightSize = scale == 1.0 && (base->pointSize == 0 || base->pointSize == pointSize);
    if (!rightSize && base->image.GetImage()) scaled = ScaleGlyphs(scale, characters);
}

std::shared_ptr<const ActiveFontLayer::ScaledGlyphs> ActiveFontLayer::ScaleGlyphs(
    double scale, std::optional<std::u16string_view> characters) const {
    Image* source = base->image.GetImage();
    const auto records = base->glyphs.Records();
    auto glyphs = std::make_shared<ScaledGlyphs>();

    // The glyphs left out keep an empty rectangle.
    std::vector<bool> wanted(records.size(), !characters);
    if (characters) {
        for (const char16_t character : *characters) wanted[base->glyphs.NumberOf(character)] = true;
    }
    glyphs->rects.resize(records.size());
    RowPacker packer(ToPixels(source->GetWidth() * scale * kPackingSlack));
    for (size_t i = 0; i < records.size(); ++i) {
        if (!wanted[i]) continue;
        glyphs->rects[i] = packer.Place(std::max(0, Scaled(records[i].rect.width)),
                                        std::max(0, Scaled(records[i].rect.height)));
    }
    const int64_t pixels = int64_t{packer.width} * packer.height;
    if (pixels == 0 || pixels > kMostPicturePixels) return glyphs;

    glyphs->picture = std::make_unique<MemoryImage>();
    glyphs->picture->Create(packer.width, packer.height);
    {
        const std::scoped_lock lock(ImageFontLock());  // Other fonts draw from the same source.
        Graphics g(glyphs->picture.get());
        for (size_t i = 0; i < records.size(); ++i) {
            const Rect& place = glyphs->rects[i];
            if (place.width > 0 && place.height > 0) g.DrawImage(source, place, records[i].rect);
        }
    }
    glyphs->picture->ConvertToPalette();
    return glyphs;
}

Image* ActiveFontLayer::GetImage() const {
    return scaled ? scaled->picture.get() : base->image.GetImage();
}

Rect ActiveFontLayer::GlyphRect(char16_t character) const {
    return scaled ? scaled->rects[base->glyphs.NumberOf(character)] : base->glyphs.Get(character).rect;
}

int ActiveFontLayer::Scaled(double length) const {
    return ToPixels(length * ratio);
}

int ActiveFontLayer::Width(char16_t character) const {
    return Scaled(base->glyphs.Get(character).width);
}

int ActiveFontLayer::Gap(char16_t left, char16_t right) const {
    if (left == 0 || right == 0) return 0;
    return Scaled(static_cast<double>(base->GetKerning(right, left)) + base->spacing);
}

}  // namespace Lark
