// The forms that a memory image's picture takes, and the caches derived from it.
#include "display/memory_image.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

#include "display/native_display.h"
#include "display/palettize.h"
#include "display/software/pixel.h"
#include "display/software/texel_view.h"

namespace Lark {
namespace {

/// Unlike `clear`, this gives the memory back.
template <class T>
void Free(std::vector<T>& array) {
    std::vector<T>().swap(array);
}

struct ChannelLayout {
    uint32_t mask;
    int bitCount;
    int shift;

    uint32_t Premultiply(uint32_t value, uint32_t alpha) const {
        return (value * (alpha + 1) >> (16 - bitCount) << shift) & mask;
    }
    /// An opaque value lands where ARGB keeps it.
    [[nodiscard]] bool IsArgbChannel(int argbShift) const {
        return bitCount == 8 && shift == argbShift && mask == 0xFFu << argbShift;
    }
    uint32_t Restore(uint32_t word) const {
        const uint32_t undivided = (((word & mask) << 8) / (AlphaOf(word) + 1)) & mask;
        return undivided >> shift << (8 - bitCount);
    }
};

struct DisplayFormat {
    explicit DisplayFormat(const NativeDisplay& display)
        : red{display.redMask, display.redBitCount, display.redShift},
          green{display.greenMask, display.greenBitCount, display.greenShift},
          blue{display.blueMask, display.blueBitCount, display.blueShift} {}

    uint32_t FromArgb(uint32_t pixel) const {
        const uint32_t alpha = AlphaOf(pixel);
        return (pixel & kAlphaMask) | red.Premultiply(RedOf(pixel), alpha) |
               green.Premultiply(GreenOf(pixel), alpha) | blue.Premultiply(BlueOf(pixel), alpha);
    }
    /// Opaque pixels are the same words in ARGB and in this format.
    [[nodiscard]] bool KeepsOpaquePixels() const {
        return red.IsArgbChannel(16) && green.IsArgbChannel(8) && blue.IsArgbChannel(0);
    }
    uint32_t ToArgb(uint32_t word) const {
        return PackArgb(AlphaOf(word), red.Restore(word), green.Restore(word), blue.Restore(word));
    }

    ChannelLayout red;
    ChannelLayout green;
    ChannelLayout blue;
};

LARK_PIXEL_LOOP void ConvertToDisplayFormat(std::span<uint32_t> words, const DisplayFormat format) {
    for (uint32_t& word : words) word = format.FromArgb(word);
}

LARK_PIXEL_LOOP bool ConvertsToItself(std::span<const uint32_t> words, const DisplayFormat format) {
    uint32_t changed = 0;
    for (const uint32_t word : words) changed |= format.FromArgb(word) ^ word;
    return changed == 0;
}

/// The conversion would leave every pixel as it is, as it does for opaque pixels and for black ones of any
/// alpha, such as shades and shadows. A picture that is not such gives itself away early, mostly.
bool IsInDisplayFormat(std::span<const uint32_t> pixels, const DisplayFormat& format) {
    constexpr size_t kStretch = 4096;
    for (size_t start = 0; start < pixels.size(); start += kStretch) {
        if (!ConvertsToItself(pixels.subspan(start, std::min(kStretch, pixels.size() - start)), format))
            return false;
    }
    return true;
}

bool IsPartlyTransparent(uint32_t pixel) {
    return AlphaOf(pixel) - 1 < 254;
}

struct AlphaFlags {
    bool hasTransparency;
    bool hasAlpha;
};

LARK_PIXEL_LOOP AlphaFlags ScanAlphaOf(std::span<const uint32_t> words) {
    uint32_t transparent = 0;
    uint32_t partial = 0;
    for (const uint32_t word : words) {
        transparent |= AlphaOf(word) == 0;
        partial |= IsPartlyTransparent(word);
    }
    return {transparent != 0, partial != 0};
}

/// A stretch at a time, so that a picture with clear and translucent pixels is found out early, as
/// one that is drawn with edges on a clear ground mostly is.
AlphaFlags ScanAlpha(std::span<const uint32_t> words) {
    constexpr size_t kStretch = 4096;
    AlphaFlags flags{.hasTransparency = false, .hasAlpha = false};
    for (size_t start = 0; start < words.size() && !(flags.hasTransparency && flags.hasAlpha);
         start += kStretch) {
        const AlphaFlags stretch =
            ScanAlphaOf(words.subspan(start, std::min(kStretch, words.size() - start)));
        flags = {flags.hasTransparency || stretch.hasTransparency, flags.hasAlpha || stretch.hasAlpha};
    }
    return flags;
}

/// The display-format copies of pictures that several images show, as every card of a pack shows its back:
/// one copy serves them all while any of them uses it. Any thread may ask.
class SharedDisplayCopies {
public:
    using Copy = std::shared_ptr<const std::vector<uint32_t>>;

    /// The copy of `pixels` in `format`, kept, or made by `make` and kept.
    Copy Get(const std::shared_ptr<const uint32_t>& pixels, size_t count, const DisplayFormat& format,
             const std::function<std::vector<uint32_t>()>& make) {
        const Key key = KeyOf(pixels.get(), count, format);
        {
            const std::scoped_lock held(lock);
            if (Copy kept = Find(key, pixels)) return kept;
        }
        auto made = std::make_shared<const std::vector<uint32_t>>(make());
        const std::scoped_lock held(lock);
        // Another thread may have made it meanwhile.
        if (Copy kept = Find(key, pixels)) return kept;
        std::erase_if(copies, [](const auto& entry) { return entry.second.copy.expired(); });
        copies[key] = {pixels, made};
        return made;
    }

private:
    using ChannelKey = std::tuple<uint32_t, int, int>;
    using Key = std::tuple<const uint32_t*, size_t, ChannelKey, ChannelKey, ChannelKey>;
    struct Entry {
        /// Memory that was freed may come back at the same address with another picture in it, so the copy
        /// also names the owner of the pixels that it was made from.
        std::weak_ptr<const uint32_t> source;
        std::weak_ptr<const std::vector<uint32_t>> copy;
    };

    static ChannelKey KeyOf(const ChannelLayout& channel) {
        return {channel.mask, channel.bitCount, channel.shift};
    }
    static Key KeyOf(const uint32_t* pixels, size_t count, const DisplayFormat& format) {
        return {pixels, count, KeyOf(format.red), KeyOf(format.green), KeyOf(format.blue)};
    }

    /// With the lock held.
    Copy Find(const Key& key, const std::shared_ptr<const uint32_t>& pixels) const {
        const auto found = copies.find(key);
        if (found == copies.end()) return nullptr;
        const std::weak_ptr<const uint32_t>& source = found->second.source;
        const bool sameOwner = !source.owner_before(pixels) && !pixels.owner_before(source);
        return sameOwner && !source.expired() ? found->second.copy.lock() : nullptr;
    }

    std::mutex lock;
    /// Holds nothing itself: the images own the copies, and each new copy drops the entries that have
    /// expired.
    std::map<Key, Entry> copies;
};

SharedDisplayCopies& DisplayCopies() {
    static SharedDisplayCopies copies;
    return copies;
}

template <class Classifier>
LARK_PIXEL_LOOP void Classify(std::span<const uint32_t> row, std::span<uint8_t> classes,
                              Classifier classify) {
    for (size_t x = 0; x < row.size(); ++x) classes[x] = static_cast<uint8_t>(classify(row[x]));
}

/// Where the run of `classes[end - 1]` begins: whole words at a time over long runs.
size_t RunStart(std::span<const uint8_t> classes, size_t end) {
    const uint8_t runClass = classes[end - 1];
    constexpr size_t kWord = sizeof(uint64_t);
    const uint64_t wordOfClass = runClass * 0x0101010101010101u;
    size_t start = end - 1;
    while (start >= kWord) {
        uint64_t word = 0;
        std::memcpy(&word, &classes[start - kWord], kWord);
        if (word != wordOfClass) break;
        start -= kWord;
    }
    while (start > 0 && classes[start - 1] == runClass) --start;
    return start;
}

/// Each texel of the run from `start` to `end` counts the texels from it to the run's end.
LARK_PIXEL_LOOP void CountDown(std::span<uint8_t> runs, size_t start, size_t end) {
    constexpr size_t kLongestRun = 255;
    for (size_t x = start; x < end; ++x) runs[x] = static_cast<uint8_t>(std::min(end - x, kLongestRun));
}

/// Fills `runs`, whose storage is kept from one build to the next. A row's classes are found all at once,
/// and then its runs one after the other from its end.
template <class Classifier>
void BuildRunLengths(const TexelView& texels, Classifier classify, std::vector<uint8_t>& runs) {
    runs.resize(texels.Offset(0, texels.height));
    const auto width = static_cast<size_t>(texels.width);
    std::vector<uint32_t> scratch;
    std::vector<uint8_t> classes(width);
    for (int y = 0; y < texels.height; ++y) {
        Classify(texels.Row(0, y, texels.width, scratch), classes, classify);
        const std::span<uint8_t> rowRuns(runs.data() + texels.Offset(0, y), width);
        for (size_t end = width; end > 0;) {
            const size_t start = RunStart(classes, end);
            CountDown(rowRuns, start, end);
            end = start;
        }
    }
}

}  // namespace

MemoryImage::MemoryImage(ImageHost* host) : host(host) {
    if (host) host->AddMemoryImage(this);
}

MemoryImage::MemoryImage(const MemoryImage& other)
    : Image(other),
      changeCount(other.changeCount),
      textureFlags(other.textureFlags),
      alphaModeForced(other.alphaModeForced),
      hasTransparency(other.hasTransparency),
      hasAlpha(other.hasAlpha),
      alphaFlagsDirty(other.alphaFlagsDirty),
      drawHint(other.drawHint),
      purgeWanted(other.purgeWanted),
      paletteWanted(other.paletteWanted),
      host(other.host),
      pixels(other.pixels),
      sharedPixels(other.sharedPixels),
      palette(other.palette),
      paletteIndices(other.paletteIndices),
      displayPixels(other.displayPixels),
      sharedDisplayPixels(other.sharedDisplayPixels),
      displayIsPixels(other.displayIsPixels),
      alphaRuns(other.alphaRuns),
      additiveRuns(other.additiveRuns) {
    if (!HasPixels() && !HasPalette()) {
        // Taking the rebuilt pixels away leaves the other image in the form that it had.
        auto& purged = const_cast<MemoryImage&>(other);
        purged.GetBits();
        pixels.swap(purged.pixels);
    }
    if (host) host->AddMemoryImage(this);
}

MemoryImage::~MemoryImage() {
    if (host) host->RemoveMemoryImage(this);
}

void MemoryImage::Create(int newWidth, int newHeight) {
    FreePixels();
    FreePalette();
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    hasTransparency = true;
    hasAlpha = true;
    MarkBitsChanged();
}

void MemoryImage::SetBits(const uint32_t* bits, int newWidth, int newHeight, bool commit) {
    if (HasPixels() && bits == ReadBits()) return;
    FreePalette();
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    CopyPixelsFrom(bits);
    MarkBitsChanged();
    if (commit) UpdateAlphaFlags();
}

void MemoryImage::ShareBits(std::shared_ptr<const uint32_t> bits, int newWidth, int newHeight, bool commit) {
    FreePixels();
    FreePalette();
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    if (PixelCount() > 0) sharedPixels = std::move(bits);
    MarkBitsChanged();
    if (commit) UpdateAlphaFlags();
}

std::shared_ptr<const uint32_t> MemoryImage::SharePixels() {
    if (sharedPixels) return sharedPixels;
    if (!GetBits() || pixels.empty()) return nullptr;
    // The same pixels stay where they are, so the caches built from them stay good.
    const auto held = std::make_shared<const std::vector<uint32_t>>(std::exchange(pixels, {}));
    sharedPixels = std::shared_ptr<const uint32_t>(held, held->data());
    return sharedPixels;
}

uint32_t* MemoryImage::GetBits() {
    if (sharedPixels) {
        // The copy shows the same picture, so the caches built from it stay good.
        const std::shared_ptr<const uint32_t> shared = std::move(sharedPixels);
        CopyPixelsFrom(shared.get());
        return pixels.data();
    }
    if (HasPixels()) return pixels.data();
    const std::span<uint32_t> bits = AllocatePixels();
    if (HasPalette()) {
        std::ranges::transform(paletteIndices, bits.begin(), [&](uint8_t index) { return palette[index]; });
        FreePalette();
    } else if (HasDisplayPixels()) {
        const DisplayFormat format(HostDisplay());
        std::ranges::transform(DisplayWords(), bits.begin(),
                               [&](uint32_t word) { return format.ToArgb(word); });
    } else if (HasCurrentTextures() && !textureData->ReadIntoBits(bits)) {
        std::ranges::fill(bits, 0);
    }
    return pixels.data();
}

void MemoryImage::Clear() {
    uint32_t* bits = GetBits();
    if (!bits) return;
    std::fill_n(bits, PixelCount(), 0);
    MarkBitsChanged();
}

// The caches keep their memory: a picture that changes is usually drawn again, and fresh memory costs the
// drawing thread a fault on every page.
void MemoryImage::MarkBitsChanged() {
    ++changeCount;
    alphaFlagsDirty = true;
    displayPixels.clear();
    sharedDisplayPixels.reset();
    displayIsPixels = false;
    alphaRuns.clear();
    additiveRuns.clear();
}

void MemoryImage::PrepareMemory(bool willBeOpaque) {
    if (!GetBits()) return;
    if (willBeOpaque && DisplayFormat(HostDisplay()).KeepsOpaquePixels()) return;
    const auto touch = [count = PixelCount()](auto& cache) {
        if (!cache.empty() || cache.capacity() >= count) return;
        cache.resize(count);
        cache.clear();
    };
    if (!SharesDisplayPixels()) touch(displayPixels);
    touch(alphaRuns);
}

void MemoryImage::PrepareForDrawing() {
    if (!GetDisplayFormatBits(HostDisplay())) return;
    if (hasTransparency || hasAlpha) GetAlphaRunLengths();
}

void MemoryImage::PrepareForDrawingIfMadeAhead() {
    if (host && host->PreparesPicturesOnThisThread()) PrepareForDrawing();
}

void MemoryImage::UpdateAlphaFlags() {
    if (!alphaFlagsDirty) return;
    alphaFlagsDirty = false;
    if (alphaModeForced) return;
    AlphaFlags flags{.hasTransparency = true, .hasAlpha = false};
    if (HasPixels()) {
        flags = ScanAlpha({ReadBits(), PixelCount()});
    } else if (HasPalette()) {
        flags = ScanAlpha(palette);
    }
    hasTransparency = flags.hasTransparency;
    hasAlpha = flags.hasAlpha;
}

void MemoryImage::MarkOpaque() {
    if (alphaModeForced) return;
    alphaFlagsDirty = false;
    hasTransparency = false;
    hasAlpha = false;
}

void MemoryImage::SetAlphaMode(bool transparency, bool alpha) {
    alphaModeForced = true;
    hasTransparency = transparency;
    hasAlpha = alpha;
}

bool MemoryImage::ConvertToPalette() {
    UpdateAlphaFlags();
    if (HasPalette()) return true;
    const uint32_t* bits = ReadBits();
    if (!bits) return false;

    // Unused entries repeat the first pixel, so that they add nothing to the alpha flags.
    std::vector<uint32_t> colors(kPaletteSize, PixelCount() > 0 ? bits[0] : 0);
    std::vector<uint8_t> indices(PixelCount());
    paletteWanted = Palettize({bits, PixelCount()}, indices, std::span<uint32_t, kPaletteSize>(colors));
    if (!paletteWanted) return false;

    palette = std::move(colors);
    paletteIndices = std::move(indices);
    FreePixels();
    Free(displayPixels);
    sharedDisplayPixels.reset();
    return true;
}

const uint32_t* MemoryImage::GetDisplayFormatBits(const NativeDisplay& display) {
    if (displayIsPixels) return ReadBits();
    if (sharedDisplayPixels) return sharedDisplayPixels->data();
    if (!displayPixels.empty()) return displayPixels.data();
    UpdateAlphaFlags();
    // Forced flags may be wrong about the pixels, so only flags found in them spare the conversion.
    const DisplayFormat format(display);
    const bool keepsWords = !alphaModeForced && !hasTransparency && !hasAlpha && format.KeepsOpaquePixels();
    if (HasPalette()) {
        displayPixels = palette;
    } else if (const uint32_t* bits = ReadBits()) {
        // The words that the display would get are the pixels: one copy of the picture serves both.
        if (HasPixels() && (keepsWords || IsInDisplayFormat({bits, PixelCount()}, format))) {
            displayIsPixels = true;
            return bits;
        }
        if (sharedPixels) {
            sharedDisplayPixels = ShareDisplayPixels(display);
            return sharedDisplayPixels->data();
        }
        displayPixels.assign(bits, bits + PixelCount());
    }
    if (!keepsWords) ConvertToDisplayFormat(displayPixels, format);
    return displayPixels.data();
}

const uint8_t* MemoryImage::GetAlphaRunLengths() {
    UpdateAlphaFlags();
    if (!HasAlphaRuns()) {
        // The display-format copy has the same alpha, and using it spares a purged image its pixels.
        const TexelView texels = HasDisplayPixels() ? GetDisplayTexels(HostDisplay()) : GetTexels();
        BuildRunLengths(
            texels,
            [](uint32_t pixel) { return IsPartlyTransparent(pixel) ? 1 : static_cast<int>(AlphaOf(pixel)); },
            alphaRuns);
    }
    return alphaRuns.data();
}

const uint8_t* MemoryImage::GetAdditiveRunLengths(const NativeDisplay& display) {
    if (!HasAdditiveRuns()) {
        BuildRunLengths(
            GetDisplayTexels(display), [](uint32_t word) { return (word & kRgbMask) != 0; }, additiveRuns);
    }
    return additiveRuns.data();
}

TexelView MemoryImage::GetTexels() {
    return ViewOf(HasPalette() ? palette.data() : ReadBits());
}

TexelView MemoryImage::GetDisplayTexels(const NativeDisplay& display) {
    return ViewOf(GetDisplayFormatBits(display));
}

TexelView MemoryImage::ViewOf(const uint32_t* words) const {
    if (!words) return {};
    return {words, HasPalette() ? paletteIndices.data() : nullptr, width, height};
}

void MemoryImage::PurgeMemoryBits() {
    purgeWanted = true;
    if (host && host->IsHardwareDrawing()) {
        if (!HasCurrentTextures()) return;
        FreePalette();
    } else {
        if (!HasPixels() && !HasPalette()) return;
        GetDisplayFormatBits(HostDisplay());
        // The pixels are the only copy already.
        if (displayIsPixels) return;
    }
    FreePixels();
}

void MemoryImage::DeleteDisplayCaches() {
    if (!HasPixels() && !HasPalette()) GetBits();
    Free(displayPixels);
    sharedDisplayPixels.reset();
    displayIsPixels = false;
    Free(additiveRuns);
}

void MemoryImage::DeleteSoftwareCaches() {
    MemoryImage::DeleteDisplayCaches();
    Free(alphaRuns);
}

void MemoryImage::DeleteTextureData() {
    if (host) host->DetachImageFromDisplay(this);
}

void MemoryImage::DeleteAllCaches() {
    DeleteSoftwareCaches();
    DeleteTextureData();
}

void MemoryImage::Reinitialize() {
    if (paletteWanted) ConvertToPalette();
    if (purgeWanted) PurgeMemoryBits();
}

MemoryImage* MemoryImage::UseAsSource(Image* source) {
    if (source) source->drawn = true;
    return dynamic_cast<MemoryImage*>(source);
}

const uint32_t* MemoryImage::ReadBits() {
    return sharedPixels ? sharedPixels.get() : GetBits();
}

std::span<uint32_t> MemoryImage::AllocatePixels() {
    const size_t count = PixelCount();
    if (count >= std::numeric_limits<uint32_t>::max() / sizeof(uint32_t)) throw std::bad_array_new_length();
    if (pixels.size() != count + 1) FreePixels();
    pixels.assign(count + 1, 0);
    pixels.back() = kGuardWord;
    return {pixels.data(), count};
}

// Pixels of the same size are copied over, as that memory is ready; otherwise copying into fresh memory
// spares filling it with zeros first.
void MemoryImage::CopyPixelsFrom(const uint32_t* bits) {
    const size_t count = PixelCount();
    if (count >= std::numeric_limits<uint32_t>::max() / sizeof(uint32_t)) throw std::bad_array_new_length();
    if (pixels.size() == count + 1) {
        std::copy_n(bits, count, pixels.begin());
        pixels.back() = kGuardWord;
        return;
    }
    FreePixels();
    pixels.reserve(count + 1);
    pixels.insert(pixels.end(), bits, bits + count);
    pixels.push_back(kGuardWord);
}

void MemoryImage::FreePixels() {
    Free(pixels);
    sharedPixels.reset();
    displayIsPixels = false;
}

void MemoryImage::FreePalette() {
    if (!HasPalette()) return;
    Free(palette);
    Free(paletteIndices);
    Free(displayPixels);  // It held the palette's entries, not the picture.
}

void MemoryImage::FreeCaches() {
    Free(displayPixels);
    sharedDisplayPixels.reset();
    displayIsPixels = false;
    Free(alphaRuns);
    Free(additiveRuns);
}

std::span<const uint32_t> MemoryImage::DisplayWords() const {
    if (sharedDisplayPixels) return *sharedDisplayPixels;
    return displayPixels;
}

// Whether the conversion is needed at all depends on the pixels alone, so every image that shows them
// would make the same copy.
std::shared_ptr<const std::vector<uint32_t>> MemoryImage::ShareDisplayPixels(const NativeDisplay& display) {
    const DisplayFormat format(display);
    return DisplayCopies().Get(sharedPixels, PixelCount(), format, [&] {
        std::vector<uint32_t> words(sharedPixels.get(), sharedPixels.get() + PixelCount());
        ConvertToDisplayFormat(words, format);
        return words;
    });
}

const NativeDisplay& MemoryImage::HostDisplay() const {
    const NativeDisplay* display = host ? host->GetNativeDisplay() : nullptr;
    return display && display->bitsPerPixel != 0 ? *display : NativeDisplay::Rgb888();
}

bool MemoryImage::HasCurrentTextures() const {
    return textureData && textureData->changeCount == changeCount;
}

}  // namespace Lark
