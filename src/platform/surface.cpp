#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <new>

namespace platform {
namespace {

constexpr int kRowAlignment = 32;
constexpr int kLargestSide = 32767;  // Stretching steps in 16.16 fixed point.

struct InjectedFailure {
    std::atomic<int> callsLeft = 0;  ///< Counts the failing call too; 0 when none is to fail.
    std::atomic<VideoResult> result = VideoResult::Ok;
};

InjectedFailure& FailureOf(SurfaceCall call) {
    static std::array<InjectedFailure, static_cast<size_t>(SurfaceCall::Blit) + 1> failures;
    return failures[static_cast<size_t>(call)];
}

VideoResult Attempt(SurfaceCall call) {
    InjectedFailure& failure = FailureOf(call);
    return failure.callsLeft > 0 && --failure.callsLeft == 0 ? failure.result.load() : VideoResult::Ok;
}

int PitchOf(const Surface::Description& description) {
    const int rowBytes = description.width * LayoutOf(description.format).bitsPerPixel / 8;
    return (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

bool Holds(const Surface& surface, const PixelRect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
           rect.width <= surface.Width() - rect.x && rect.height <= surface.Height() - rect.y;
}

template <class Pixel>
void CopyRowWithoutKey(Pixel* __restrict to, const Pixel* __restrict from, int count, Pixel key) {
    for (int i = 0; i < count; ++i) {
        const Pixel under = to[i];
        to[i] = from[i] == key ? under : from[i];
    }
}

}  // namespace

void InjectSurfaceFailure(SurfaceCall call, VideoResult result, int successes) {
    FailureOf(call).result = result;
    FailureOf(call).callsLeft = successes + 1;
}

Surface::Surface(const Description& description)
    : description(description),
      pitch(PitchOf(description)),
      bytes(static_cast<size_t>(pitch) * description.height) {}

VideoResult Surface::Create(const Description& description, std::shared_ptr<Surface>& surface) {
    surface = nullptr;
    if (const VideoResult result = Attempt(SurfaceCall::Create); Failed(result)) return result;
    if (description.format == PixelFormat::Rgb888) return VideoResult::InvalidPixelFormat;
    const auto [shorter, longer] = std::minmax(description.width, description.height);
    if (shorter <= 0 || longer > kLargestSide) return VideoResult::InvalidParams;
    try {
        surface.reset(new Surface(description));
    } catch (const std::bad_alloc&) {
        return description.memory == SurfaceMemory::Video ? VideoResult::OutOfVideoMemory
                                                          : VideoResult::OutOfMemory;
    }
    return VideoResult::Ok;
}

std::optional<SurfacePixels> Surface::Lock() {
    if (Failed(Attempt(SurfaceCall::Lock))) return std::nullopt;
    ++lockCount;
    return SurfacePixels{bytes.data(), pitch, Width(), Height(), Format()};
}

VideoResult Surface::Blit(const PixelRect& to, const Surface& source, const PixelRect& from, Keying keying) {
    if (&source == this) return Blit(to, Surface(source), from, keying);

    if (const VideoResult result = Attempt(SurfaceCall::Blit); Failed(result)) return result;
    if (source.Format() != Format()) return VideoResult::InvalidPixelFormat;
    if (!Holds(*this, to) || !Holds(source, from)) return VideoResult::InvalidRect;

    const uint32_t* key = keying == Keying::SkipColorKey && source.colorKey ? &*source.colorKey : nullptr;
    if (Format() == PixelFormat::Xrgb8888) {
        Copy<uint32_t>(to, source, from, key);
    } else {
        Copy<uint16_t>(to, source, from, key);
    }
    return VideoResult::Ok;
}

template <class Pixel>
void Surface::Copy(const PixelRect& to, const Surface& source, const PixelRect& from, const uint32_t* key) {
    const int stepX = (from.width << 16) / to.width;
    const int stepY = (from.height << 16) / to.height;
    std::vector<Pixel> stretched(from.width == to.width ? 0 : to.width);

    for (int y = 0; y < to.height; ++y) {
        const size_t sourceY = from.y + (y * stepY >> 16);
        const size_t targetY = to.y + y;
        const Pixel* in = reinterpret_cast<const Pixel*>(&source.bytes[sourceY * source.pitch]) + from.x;
        Pixel* out = reinterpret_cast<Pixel*>(&bytes[targetY * pitch]) + to.x;
        if (!stretched.empty()) {
            for (int x = 0; x < to.width; ++x) stretched[x] = in[x * stepX >> 16];
            in = stretched.data();
        }
        if (key) {
            CopyRowWithoutKey(out, in, to.width, static_cast<Pixel>(*key));
        } else {
            std::memcpy(out, in, to.width * sizeof(Pixel));
        }
    }
}

}  // namespace platform
