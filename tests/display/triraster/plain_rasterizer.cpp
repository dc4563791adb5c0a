#include "display/triraster/plain_rasterizer.h"

#include <algorithm>
#include <array>

namespace Lark {
namespace {

enum Channel { A, R, G, B };
enum Format { Argb8888, Rgb888, Rgb565, Rgb555 };
using Channels = std::array<int64_t, 4>;

struct Filler {
    bool bilinear, globalColor, vertexColors, textureAlpha, textured;
    Format format;
    TriRaster_Texture texture;
    Channels global;
};

Channels Split(uint32_t word) {
    return {word >> 24, word >> 16 & 255, word >> 8 & 255, word & 255};
}

Channels FieldWidths(Format format) {
    if (format == Rgb565) return {0, 5, 6, 5};
    if (format == Rgb555) return {0, 5, 5, 5};
    return {8, 8, 8, 8};
}

uint32_t Join(const Channels& fields, Format format) {
    uint32_t word = 0;
    for (const int c : {A, R, G, B}) word = (word << FieldWidths(format)[c]) + fields[c];
    return word;
}

uint32_t Opaque(Channels color, Format format) {
    color[A] = 255;
    for (const int c : {A, R, G, B}) color[c] >>= 8 - FieldWidths(format)[c];
    return Join(color, format);
}

uint32_t Blended(uint32_t pixel, const Channels& source, int64_t weight, Format format) {
    const Channels under = Split(pixel);
    Channels out{};
    if (format == Argb8888) {
        const int64_t coverage = 256 - (256 - under[A]) * (256 - weight) / 256;
        if (coverage == 0) return 0;
        out[A] = coverage - 1;
        for (const int c : {R, G, B}) {
            const int64_t sum = 256 * source[c] + (256 - weight) * (under[c] * under[A] / 256);
            out[c] = std::min<int64_t>(sum / coverage, 255);
        }
    } else if (format == Rgb888) {
        out[A] = 255;
        for (const int c : {R, G, B}) out[c] = source[c] + under[c] * (255 - weight) / 256;
    } else {
        for (const int c : {B, G, R}) {
            const int64_t bits = FieldWidths(format)[c];
            out[c] = (source[c] >> (8 - bits)) + pixel % (1 << bits) * ((255 - weight) / 8) / 32;
            pixel >>= bits;
        }
    }
    return Join(out, format);
}

Channels Fetch(const Filler& filler, int32_t u, int32_t v) {
    const auto texel = [&](int64_t column, int64_t row) {
        const auto index = static_cast<uint32_t>(row * filler.texture.width + column);
        return Split(index < filler.texture.pixelCount ? filler.texture.pixels[index] : 0);
    };
    if (!filler.bilinear) return texel(static_cast<uint32_t>(u) >> 16, static_cast<uint32_t>(v) >> 16);

    const int64_t x = int64_t{u} - 0x8000;
    const int64_t y = int64_t{v} - 0x8000;
    const int64_t fx = (x & 0xFFFE) + 1;
    const int64_t fy = (y & 0xFFFE) + 1;
    Channels sum{};
    for (const int down : {0, 1}) {
        for (const int across : {0, 1}) {
            const Channels t = texel((x >> 16) + across, (y >> 16) + down);
            const int64_t nearness = (across ? fx : 65536 - fx) * (down ? fy : 65536 - fy) / 65536;
            const int64_t share = nearness * t[A] / 65536;
            sum[A] += share;
            for (const int c : {R, G, B}) sum[c] += t[c] * share;
        }
    }
    for (const int c : {R, G, B}) sum[c] /= 256;
    return sum;
}

uint32_t Untextured(const Filler& filler, uint32_t pixel, const Channels& at) {
    Channels color{};
    for (const int c : {A, R, G, B}) color[c] = at[c] >> 16;
    if (at[A] > 0xF00000) return Opaque(color, filler.format);
    if (at[A] <= 0x80000) return pixel;

    for (const int c : {R, G, B}) color[c] = color[c] * color[A] / 256;
    if (filler.format == Argb8888) {
        color[R] = at[R] * color[A] >> 24;
        color[G] = (at[G] >> 8) * color[A] >> 16;
    }
    return Blended(pixel, color, color[A], filler.format);
}

uint32_t Textured(const Filler& filler, uint32_t pixel, const Channels& at, Channels color) {
    if (filler.textureAlpha && color[A] <= 8) return pixel;

    int64_t weight = filler.textureAlpha ? color[A] : 255;
    if (filler.vertexColors || filler.globalColor) {
        const auto factor = [&](int c) { return filler.vertexColors ? at[c] >> 16 : filler.global[c]; };
        weight = weight * factor(A) / 256;
        for (const int c : {R, G, B}) {
            color[c] = color[c] * factor(c) / 256;
            if (filler.bilinear) color[c] = color[c] * factor(A) / 256;
        }
    }
    if (weight >= 240) return Opaque(color, filler.format);

    if (!filler.bilinear) {
        for (const int c : {R, G, B}) color[c] = color[c] * weight / 256;
    }
    return Blended(pixel, color, weight, filler.format);
}

using Field = int32_t TriRaster_Vertex::*;

int64_t Over(int64_t value, int64_t length) {
    return value * ((int64_t{1} << 48) / length) >> 32;
}

int64_t Slope(const TriRaster_Vertex& upper, const TriRaster_Vertex& lower, Field field) {
    return Over(lower.*field - upper.*field, lower.y - upper.y);
}

int64_t OnEdge(const TriRaster_Vertex& upper, const TriRaster_Vertex& lower, Field field, int64_t y) {
    return upper.*field + (Slope(upper, lower, field) * (y - upper.y) >> 16);
}

}  // namespace

void DrawPlainly(unsigned slot, TriRaster_Triangle triangle, std::vector<uint32_t>& pixels, int width,
                 const TriRaster_Texture& texture, const TriRaster_Color& color) {
    using V = TriRaster_Vertex;
    const Filler filler{bool(slot & 1),  bool(slot & 2),
                        bool(slot & 4),  bool(slot & 8),
                        bool(slot & 16), Format(slot / 32),
                        texture,         {color.alpha, color.red, color.green, color.blue}};
    if (!filler.textured && !filler.vertexColors) return;

    constexpr Field kColorFields[] = {&V::a, &V::r, &V::g, &V::b};
    if (filler.vertexColors && filler.globalColor) {
        for (V& vertex : triangle) {
            for (const int c : {A, R, G, B})
                vertex.*kColorFields[c] = vertex.*kColorFields[c] * filler.global[c] / 256;
        }
    }

    std::ranges::stable_sort(triangle, {}, &V::y);
    const V top = triangle[0], middle = triangle[1], bottom = triangle[2];

    for (size_t i = 0; i < pixels.size(); ++i) {
        const int64_t x = i % width << 16;
        const int64_t y = i / width << 16;
        if (y < top.y || y >= bottom.y) continue;

        const int64_t bulge = middle.x - OnEdge(top, bottom, &V::x, middle.y);
        const int64_t longX = OnEdge(top, bottom, &V::x, y);
        const int64_t shortX =
            y < middle.y ? OnEdge(top, middle, &V::x, y) : OnEdge(middle, bottom, &V::x, y);
        if (!(bulge > 0 && longX <= x && x < shortX) && !(bulge < 0 && shortX <= x && x < longX)) continue;

        const auto here = [&](Field field) {
            const int64_t gradient = Over(middle.*field - OnEdge(top, bottom, field, middle.y), bulge);
            return static_cast<int32_t>(OnEdge(top, bottom, field, y) + (gradient * (x - longX) >> 16));
        };
        Channels at{};
        for (const int c : {A, R, G, B}) at[c] = std::clamp(here(kColorFields[c]), 0, 0xFFFFFF);
        pixels[i] = filler.textured ? Textured(filler, pixels[i], at, Fetch(filler, here(&V::u), here(&V::v)))
                                    : Untextured(filler, pixels[i], at);
    }
}

}  // namespace Lark
