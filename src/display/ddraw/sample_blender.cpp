#include "display/ddraw/sample_blender.h"

#include "display/software/pixel.h"
#include "display/software/span_check.h"

namespace Lark {
namespace {

using platform::SurfacePixels;

/// One bilinear sample: its alpha, and 256 times each premultiplied channel.
struct Sample {
    uint32_t alpha;
    Levels sums;
};

template <class Format>
struct SampleRules {
    static uint32_t Over(uint32_t under, const Sample& sample, const Levels&) {
        return Format::Scale(under, 256 - sample.alpha) +
               Format::Sum([&](auto c) { return sample.sums[c.index] >> (16 - c.bits) << c.shift; });
    }

    static uint32_t OverTinted(uint32_t under, const Sample& sample, const Levels& tint) {
        return Format::Sum([&](auto c) {
            // Blue loses its fraction before it is tinted, red and green afterwards.
            const uint32_t sum = c.argbShift == 0 ? sample.sums[c.index] & ~0xFFu : sample.sums[c.index];
            return (sum * (tint[c.index] + 1) >> (24 - c.bits) << c.shift) +
                   c.Scale(under, 256 - sample.alpha);
        });
    }

    static uint32_t Add(uint32_t under, const Sample& sample, const Levels& tint) {
        return Format::Sum([&](auto c) {
            // Red loses its fraction before it is tinted, green and blue afterwards.
            const int early = c.index == 0 ? 16 - c.bits : 0;
            return c.Add(under, (sample.sums[c.index] >> early) * tint[c.index] >> (24 - c.bits - early));
        });
    }
};

template <class Pixel, auto rule>
LARK_PIXEL_LOOP void BlendSamples(const SurfacePixels& target, const SampleRun& run, Levels tint) {
    LARK_CHECK(span_check::Read(target, run));
    LARK_CHECK(span_check::Require(run.count >= 0 && run.count <= SampleRun::kCapacity,
                                   "a run of samples beyond its room"));
    LARK_CHECK(span_check::Require(
        run.y >= 0 && run.y < target.height && run.x >= 0 && run.x + run.count <= target.width,
        "a run of samples outside its surface"));
    Pixel* __restrict pixels = target.Row<Pixel>(run.y) + run.x;
    const int count = run.count;
    LARK_CHECK(span_check::Array(pixels, static_cast<size_t>(count), true));
    for (int i = 0; i < count; ++i) {
        pixels[i] = rule(pixels[i], Sample{run.alpha[i], {run.red[i], run.green[i], run.blue[i]}}, tint);
    }
}

}  // namespace

SampleLoop SampleLoopFor(platform::PixelFormat format, SampleBlend blend) {
    return WithFormat(format, [&]<class Format>(Format) -> SampleLoop {
        using Pixel = typename Format::Pixel;
        using Rule = SampleRules<Format>;
        switch (blend) {
            case SampleBlend::Over: return BlendSamples<Pixel, Rule::Over>;
            case SampleBlend::OverTinted: return BlendSamples<Pixel, Rule::OverTinted>;
            case SampleBlend::Add: return BlendSamples<Pixel, Rule::Add>;
        }
        return BlendSamples<Pixel, Rule::Over>;
    });
}

}  // namespace Lark
