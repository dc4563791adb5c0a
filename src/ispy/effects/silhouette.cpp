#include "ispy/effects/silhouette.h"

#include <algorithm>
#include <span>

#include "base/diag/warning.h"
#include "display/imagelib/image_lib.h"
#include "graphic/image_canvas.h"

namespace ispy {
namespace {

/// Whatever a file asks for; the cost grows with the square of it.
constexpr int kThickestOutline = 100;

Silhouette FromPixels(int width, int height, std::span<const uint32_t> pixels) {
    Silhouette shape{width, height, std::vector<uint8_t>(pixels.size())};
    std::ranges::transform(pixels, shape.alpha.begin(),
                           [](uint32_t pixel) { return static_cast<uint8_t>(pixel >> 24); });
    return shape;
}

/// The pixels on both sides of a boundary count, and so do the opaque ones on the border.
bool IsEdge(const Silhouette& shape, int x, int y) {
    const bool opaque = shape.IsOpaque(x, y);
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return opaque;
    return opaque != shape.IsOpaque(x - 1, y) || opaque != shape.IsOpaque(x + 1, y) ||
           opaque != shape.IsOpaque(x, y - 1) || opaque != shape.IsOpaque(x, y + 1);
}

}  // namespace

std::optional<Silhouette> Silhouette::Load(const std::string& path) {
    if (const auto image = ImageLib::GetImage(path))
        return FromPixels(image->width, image->height, image->pixels);
    Lark::WarnAboutFile(path, "the mask of a highlight does not load");
    return {};
}

Silhouette Silhouette::Of(Lark::Image& image, float scale) {
    const Lark::Point size = ToPoint(Lark::ToPointF({image.width, image.height}) * scale);
    ImageCanvas canvas(size.x, size.y);
    Lark::MemoryImage& copy = *canvas.image;
    if (copy.GetRect() == image.GetRect()) {
        canvas.graphics.DrawImage(&image, 0, 0);
    } else {
        canvas.graphics.DrawImage(&image, 0, 0, copy.width, copy.height);
    }
    return FromPixels(copy.width, copy.height, {copy.GetBits(), copy.PixelCount()});
}

Silhouette Silhouette::Outline(int thickness) const {
    const int side = 2 * std::clamp(thickness, 0, kThickestOutline);
    Silhouette outline{width + side, height + side, {}};
    outline.alpha.resize(static_cast<size_t>(outline.width) * outline.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!IsEdge(*this, x, y)) continue;
            for (int row = y; row < y + side; ++row)
                std::fill_n(&outline.alpha[row * outline.width + x], side, 255);
        }
    }
    return outline;
}

}  // namespace ispy
