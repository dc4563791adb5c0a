// The shapes of pictures, from which the particles of a highlight are born.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lark {
class Image;
}

namespace ispy {

/// The alpha of each pixel of a picture, row after row.
struct Silhouette {
    /// Nothing, with a warning, when the picture does not load.
    static std::optional<Silhouette> Load(const std::string& path);
    /// Of the image stretched by `scale`.
    static Silhouette Of(Lark::Image& image, float scale = 1);

    /// A band that reaches `thickness` pixels to either side of every edge, in a raster that is larger by as
    /// much on each side.
    [[nodiscard]] Silhouette Outline(int thickness) const;
    [[nodiscard]] bool IsOpaque(int x, int y) const { return alpha[y * width + x] > 0; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

}  // namespace ispy
