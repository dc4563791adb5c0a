// An image whose picture lives in main memory and which draws into itself in software.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "display/image.h"
#include "display/image_host.h"

namespace Lark {

class NativeDisplay;
struct TexelView;

/// The textures that the accelerated device has built from one image.
class ImageTextures {
public:
    /// Writes the picture back as ARGB. False when the textures cannot be read.
    virtual bool ReadIntoBits(std::span<uint32_t> bits) = 0;

    /// The image's count when they were built.
    uint32_t changeCount = 0;

protected:
    virtual ~ImageTextures() = default;
};

/// The picture is held as ARGB pixels, as a palette with an index for each pixel or, after a purge,
/// only in the display's format or in textures; `GetBits` brings any form back to pixels. ARGB pixels
/// may be shared with other holders, such as the table of decoded pictures, and are copied only when
/// the image is about to be written to. An image has no lock: one thread uses it at a time.
class MemoryImage : public Image {
public:
    /// Bits of `textureFlags`.
    static constexpr uint32_t kMinimizeSubdivisions = 1;
    static constexpr uint32_t kUseA4R4G4B4 = 4;
    static constexpr uint32_t kUseA8R8G8B8 = 8;
    /// Follows the last pixel of every pixel array.
    static constexpr uint32_t kGuardWord = 0x4BEEFADE;

    MemoryImage() : MemoryImage(ImageHost::Current()) {}
    /// `host` may be null.
    explicit MemoryImage(ImageHost* host);
    MemoryImage(const MemoryImage& other);
    ~MemoryImage() override;

    /// Takes a new size; the picture is transparent black.
    virtual void Create(int newWidth, int newHeight);
    /// Copies the pixels in; `commit` also brings the alpha flags up to date.
    virtual void SetBits(const uint32_t* bits, int newWidth, int newHeight, bool commit = true);
    /// Shows pixels that others hold too and that nobody changes, without copying them until the image is
    /// written to: a picture that is only drawn costs no second copy of its pixels.
    void ShareBits(std::shared_ptr<const uint32_t> bits, int newWidth, int newHeight, bool commit = true);
    /// Hands the pixels over to be shared: from now on nobody writes to them, so another image, on any
    /// thread, may show them through `ShareBits` while this one is drawn. Writing to this image gives it a
    /// copy of its own again. Null when the picture cannot be read.
    std::shared_ptr<const uint32_t> SharePixels();
    /// 0xAARRGGBB, row after row, the image's own. Whoever writes to them calls `MarkBitsChanged` afterwards.
    virtual uint32_t* GetBits();
    /// The same for reading only, which leaves shared pixels shared. Null when the picture cannot be read.
    const uint32_t* ReadBits();
    virtual void Clear();
    /// Drops the caches built from the pixels, keeping their memory for the next ones.
    virtual void MarkBitsChanged();
    /// Gives the picture its pixels, and memory for its display-format copy and alpha runs, every page of it
    /// written once: a picture that is made ahead and drawn later costs the drawing thread no fresh memory.
    /// One that will be drawn opaque needs the caches only where the display does not take opaque pixels as
    /// they are.
    void PrepareMemory(bool willBeOpaque = false);
    /// Builds now what the first draw onto the screen would: the display-format copy and, for a picture that
    /// is not opaque, the alpha runs. For a picture that is made on one thread and drawn on another.
    void PrepareForDrawing();
    /// The same where the host wants it for the pictures of the calling thread.
    void PrepareForDrawingIfMadeAhead();
    virtual void UpdateAlphaFlags();
    /// For whoever has just written pixels that are all opaque: the flags say so without a scan.
    void MarkOpaque();
    /// Fixes the two alpha flags for good.
    virtual void SetAlphaMode(bool transparency, bool alpha);
    virtual void SetDrawHint(bool hint) { drawHint = hint; }
    /// False, with the pixels kept, when the picture has more than 256 colours.
    virtual bool ConvertToPalette();

    /// Colours premultiplied and packed in the display's layout, alpha in the top byte: one word for
    /// each pixel or, with a palette, for each entry.
    virtual const uint32_t* GetDisplayFormatBits(const NativeDisplay& display);
    /// For each pixel, how many pixels from it on (at most 255, within its row) share its class:
    /// transparent, opaque or partly either.
    virtual const uint8_t* GetAlphaRunLengths();
    /// The same for the classes black and not black in the display's format.
    virtual const uint8_t* GetAdditiveRunLengths(const NativeDisplay& display);
    /// The ARGB pixels for reading; unlike `GetBits` this leaves a palette in place. The view has no
    /// size when the picture cannot be read.
    TexelView GetTexels();
    /// The same in the display's format.
    TexelView GetDisplayTexels(const NativeDisplay& display);

    /// Drops the pixels of a picture that is only ever drawn, once another form holds it.
    virtual void PurgeMemoryBits();
    /// Drops everything that depends on the display's pixel layout.
    virtual void DeleteDisplayCaches();
    virtual void DeleteSoftwareCaches();
    virtual void DeleteTextureData();
    virtual void DeleteAllCaches();
    /// Restores the palette and purged forms after the display was rebuilt.
    virtual void Reinitialize();

    [[nodiscard]] size_t PixelCount() const { return static_cast<size_t>(width) * height; }
    [[nodiscard]] ImageHost* GetHost() const { return host; }
    /// The forms that the picture has just now.
    [[nodiscard]] bool HasPixels() const { return !pixels.empty() || sharedPixels; }
    /// The pixels are shared, not yet the image's own.
    [[nodiscard]] bool SharesPixels() const { return sharedPixels != nullptr; }
    [[nodiscard]] bool HasPalette() const { return !palette.empty(); }
    [[nodiscard]] bool HasDisplayPixels() const {
        return displayIsPixels || !displayPixels.empty() || sharedDisplayPixels;
    }
    /// The display-format copy is the one that other images showing the same shared pixels use too.
    [[nodiscard]] bool SharesDisplayPixels() const { return sharedDisplayPixels != nullptr; }
    /// The display takes the pixels as they are, so they serve as the display-format copy too.
    [[nodiscard]] bool ShowsPixelsAsTheyAre() const { return displayIsPixels; }
    [[nodiscard]] bool HasAlphaRuns() const { return !alphaRuns.empty(); }
    [[nodiscard]] bool HasAdditiveRuns() const { return !additiveRuns.empty(); }

    /// Ignores the draw mode.
    void FillRect(const Rect& rect, const Color& color, DrawMode mode) override;
    void ClearRect(const Rect& rect) override;
    void DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode) override;
    /// Draws slanted lines in the normal mode only.
    void DrawLineSmooth(double x1, double y1, double x2, double y2, const Color& color,
                        DrawMode mode) override;
    /// Ignores the draw mode.
    void FillSpansWithCoverage(std::span<const Span> spans, const Color& color, DrawMode mode,
                               const uint8_t* coverage, const Rect& coverageRect) override;
    void Blt(Image* source, int x, int y, const Rect& sourceRect, const Color& color, DrawMode mode) override;
    void BltSubpixel(Image* source, float x, float y, const Rect& sourceRect, const Rect& clipRect,
                     const Color& color, DrawMode mode) override;
    void BltWithRotation(Image* source, float x, float y, const Rect& sourceRect, const Rect& clipRect,
                         const Color& color, DrawMode mode, double radians, float centerX,
                         float centerY) override;
    /// Without `fastStretch`, colour and draw mode are ignored.
    void StretchBlt(Image* source, const Rect& destRect, const Rect& sourceRect, const Rect& clipRect,
                    const Color& color, DrawMode mode, bool fastStretch) override;
    /// Ignores the draw mode.
    void BltTransformed(Image* source, float x, float y, const Matrix3& matrix, const Rect& clipRect,
                        const Color& color, DrawMode mode, const Rect& sourceRect, bool linearBlend) override;
    /// Ignores the draw mode.
    void BltTexturedTriangles(Image* texture, std::span<const TexturedTriangle> triangles,
                              const Rect& clipRect, const Color& color, DrawMode mode, float offsetX,
                              float offsetY, bool linearBlend) override;

    /// Takes the nearest texel. `destRect` is already clipped, and `sourceArea` cut to match.
    void StretchBltFast(MemoryImage& source, const Rect& destRect, const RectD& sourceArea,
                        const Color& color, DrawMode mode);
    /// Averages areas when shrinking and interpolates when growing.
    void StretchBltSmooth(MemoryImage& source, const Rect& destRect, const RectD& sourceArea);

    /// Textures that were built at another count are stale.
    uint32_t changeCount = 0;
    /// Owned by the accelerated device, which also clears the pointer.
    ImageTextures* textureData = nullptr;
    uint32_t textureFlags = 0;
    bool alphaModeForced = false;
    bool hasTransparency = false;  ///< Some pixel has alpha 0.
    bool hasAlpha = false;         ///< Some pixel has an alpha strictly between 0 and 255.
    bool alphaFlagsDirty = false;
    /// The picture changes often, so a surface blends it from the pixels and builds no caches.
    bool drawHint = false;
    bool purgeWanted = false;
    bool paletteWanted = false;

protected:
    /// Marks `source` as drawn and returns it, or null when it is no image that software can read.
    static MemoryImage* UseAsSource(Image* source);

    /// Makes a transparent black pixel array of the image's size.
    std::span<uint32_t> AllocatePixels();
    /// Pixels of the image's size, with the guard word after them.
    void CopyPixelsFrom(const uint32_t* bits);
    void FreePixels();
    void FreePalette();
    /// The display-format copy and both run-length tables.
    void FreeCaches();

private:
    [[nodiscard]] const NativeDisplay& HostDisplay() const;
    [[nodiscard]] bool HasCurrentTextures() const;
    [[nodiscard]] TexelView ViewOf(const uint32_t* words) const;
    /// The display-format copy, whichever holds it; empty when there is none.
    [[nodiscard]] std::span<const uint32_t> DisplayWords() const;
    /// The display-format copy of shared pixels, made by another image that shows them or made now.
    [[nodiscard]] std::shared_ptr<const std::vector<uint32_t>> ShareDisplayPixels(
        const NativeDisplay& display);

    ImageHost* host;
    std::vector<uint32_t> pixels;  ///< Never present together with the palette, nor with shared pixels.
    std::shared_ptr<const uint32_t> sharedPixels;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> paletteIndices;
    std::vector<uint32_t> displayPixels;
    /// Made from shared pixels that this image has not changed, and shared like them. Never present together
    /// with `displayPixels`.
    std::shared_ptr<const std::vector<uint32_t>> sharedDisplayPixels;
    /// The pixels are their own display-format copy, and `displayPixels` holds none.
    bool displayIsPixels = false;
    std::vector<uint8_t> alphaRuns;
    std::vector<uint8_t> additiveRuns;
};

}  // namespace Lark
