// The drawing context: it translates, clips and tints each call and hands it to the destination image.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "display/color.h"
#include "display/geometry.h"

namespace Lark {

class Font;
class Image;
class Transform2D;
struct Matrix3;

/// Justifications, as data files write them. Any other number is left.
constexpr int kJustifyLeft = -1;
constexpr int kJustifyCenter = 0;
constexpr int kJustifyRight = 1;

struct GraphicsState {
    void AssignState(const GraphicsState& other) { *this = other; }

    Image* destination = nullptr;  ///< Never null in a `Graphics`.
    float translationX = 0;
    float translationY = 0;
    /// Only the forms of `DrawImage` that take no destination size are scaled.
    float scaleX = 1;
    float scaleY = 1;
    float scaleOriginX = 0;  ///< In destination coordinates.
    float scaleOriginY = 0;
    Rect clipRect;  ///< In destination coordinates.
    Color color;
    Font* font = nullptr;
    DrawMode drawMode = DrawMode::Normal;
    bool tintImages = false;   ///< Images are multiplied by `color`.
    bool fastStretch = true;   ///< Stretching takes the nearest texel.
    bool colorCodes = true;    ///< Laid-out text obeys "^RRGGBB^", "^oldclr^" and "^^".
    bool linearBlend = false;  ///< Matrix and triangle drawing filter bilinearly.
    bool destinationIs3D = false;
};

/// A null image draws nothing, and neither does a source rectangle that reaches outside its image.
class Graphics : public GraphicsState {
public:
    /// Without a destination the context draws nothing, but still measures text.
    explicit Graphics(Image* destinationImage = nullptr);
    /// Copies the state, but not the saved states.
    Graphics(const Graphics& other) : GraphicsState(other) {}
    Graphics& operator=(const Graphics&) = delete;
    virtual ~Graphics() = default;

    [[nodiscard]] std::unique_ptr<Graphics> Create() const { return std::make_unique<Graphics>(*this); }
    [[nodiscard]] bool HasDestination() const;

    void PushState() { savedStates.push_back(*this); }
    /// Does nothing when no state is saved.
    void PopState();

    virtual void SetColor(const Color& newColor) { color = newColor; }
    [[nodiscard]] virtual const Color& GetColor() const { return color; }
    void SetFont(Font* newFont) { font = newFont; }
    [[nodiscard]] Font* GetFont() const { return font; }
    void SetDrawMode(DrawMode mode) { drawMode = mode; }
    [[nodiscard]] DrawMode GetDrawMode() const { return drawMode; }
    void SetTintImages(bool tint) { tintImages = tint; }
    [[nodiscard]] bool GetTintImages() const { return tintImages; }
    void SetNearestStretch(bool nearest) { fastStretch = nearest; }
    [[nodiscard]] bool GetNearestStretch() const { return fastStretch; }
    void SetBilinearFiltering(bool bilinear) { linearBlend = bilinear; }

    void Translate(int dx, int dy);
    void ResetClipRect();
    void SetClipRect(const Rect& rect);
    void SetClipRect(int x, int y, int width, int height) { SetClipRect({x, y, width, height}); }
    void IntersectClipRect(const Rect& rect);
    void IntersectClipRect(int x, int y, int width, int height) { IntersectClipRect({x, y, width, height}); }

    // Fills and lines

    void FillRect(const Rect& rect);
    void FillRect(int x, int y, int width, int height) { FillRect({x, y, width, height}); }
    /// The outline covers (width + 1) × (height + 1) pixels.
    void DrawRect(const Rect& rect);
    void DrawRect(int x, int y, int width, int height) { DrawRect({x, y, width, height}); }
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawLineSmooth(int x1, int y1, int x2, int y2);
    /// Cuts a line in destination coordinates to the clip rectangle and puts its upper end first.
    /// False, with the ends unchanged, when nothing is left.
    bool ClipLine(double& x1, double& y1, double& x2, double& y2) const;

    // Images

    void DrawImage(Image* image, int x, int y);
    void DrawImage(Image* image, int x, int y, const Rect& sourceRect);
    void DrawImage(Image* image, int x, int y, int width, int height);
    void DrawImage(Image* image, const Rect& destRect, const Rect& sourceRect);

    /// Mirrored left to right. A plain `MemoryImage` as destination shows nothing of it.
    void DrawImageFlipped(Image* image, int x, int y);
    void DrawImageFlipped(Image* image, int x, int y, const Rect& sourceRect);
    void DrawImageFlipped(Image* image, const Rect& destRect, const Rect& sourceRect, bool mirror = true);

    void DrawImageSubpixel(Image* image, float x, float y);
    void DrawImageSubpixel(Image* image, float x, float y, const Rect& sourceRect);

    /// (x, y) is the top-left corner before the picture turns, counter-clockwise, about its middle or
    /// about a centre measured from that corner. A null source rectangle is the whole image.
    void DrawImageRotated(Image* image, int x, int y, double radians);
    void DrawImageRotated(Image* image, float x, float y, double radians);
    void DrawImageRotated(Image* image, int x, int y, double radians, int centerX, int centerY,
                          const Rect* sourceRect = nullptr);
    void DrawImageRotatedSubpixel(Image* image, float x, float y, double radians, float centerX,
                                  float centerY, const Rect* sourceRect = nullptr);

    /// The picture is centred on the origin, transformed, and then moved by (x, y).
    void DrawImageWithMatrix(Image* image, const Matrix3& matrix, const Rect& sourceRect, float x = 0,
                             float y = 0);
    void DrawImageTransformed(Image* image, const Transform2D& transform, float x = 0, float y = 0);
    void DrawImageTransformed(Image* image, const Transform2D& transform, const Rect& sourceRect, float x = 0,
                              float y = 0);
    void DrawImageTransformedSubpixel(Image* image, const Transform2D& transform, float x = 0, float y = 0);
    void DrawImageTransformedSubpixel(Image* image, const Transform2D& transform, const Rect& sourceRect,
                                      float x = 0, float y = 0);

    void DrawTexturedTriangle(Image* texture, const TexturedVertex& first, const TexturedVertex& second,
                              const TexturedVertex& third);
    void DrawTexturedTriangles(Image* texture, std::span<const TexturedTriangle> triangles);

    /// Cuts the picture into thirds both ways, draws the corners once and tiles the rest.
    void DrawBoxFromImage(const Rect& destRect, Image* image);
    void DrawBoxFromImage(const Rect& destRect, const Rect& sourceRect, Image* image);

    /// One cel of the image's grid.
    void DrawImageFrame(Image* image, int x, int y, int cel);
    void DrawImageFrame(Image* image, int x, int y, int row, int column);
    void DrawImageFrame(const Rect& destRect, Image* image, int cel);
    void DrawImageFrame(const Rect& destRect, Image* image, int row, int column);

    // Text. Narrow text is UTF-8, y is a baseline, and without a font nothing is drawn and sizes are 0.

    /// Colour codes are not read here.
    void DrawString(std::string_view text, int x, int y);
    void DrawString(std::u16string_view text, int x, int y);
    [[nodiscard]] int StringWidth(std::string_view text) const;

    /// Draws, or only measures, `length` characters (-1: the rest) from `offset` as one line, and
    /// returns their width. The colour of the last code stays set. `oldColor` is what "^oldclr^"
    /// returns to; by default the current colour.
    int DrawJustifiedText(std::u16string_view text, int x, int y, int width = -1,
                          int justification = kJustifyCenter, bool draw = true, int offset = 0,
                          int length = -1, std::optional<Color> oldColor = {});
    int DrawJustifiedText(std::string_view text, int x, int y, int width = -1,
                          int justification = kJustifyCenter, bool draw = true, int offset = 0,
                          int length = -1);

    /// Returns the height used. A line spacing of -1 is the font's; only the first `characterLimit`
    /// characters are shown (-1: all). `lastLineWidth` brings in the width of a line already begun
    /// and takes out that of the last one.
    int DrawWordWrappedText(std::u16string_view text, const Rect& rect, int lineSpacing = -1,
                            int justification = kJustifyLeft, int* widestLine = nullptr,
                            int characterLimit = -1, int* lastLineWidth = nullptr);
    int DrawWordWrappedText(std::string_view text, const Rect& rect, int lineSpacing = -1,
                            int justification = kJustifyLeft, int* widestLine = nullptr,
                            int characterLimit = -1, int* lastLineWidth = nullptr);
    /// One wrapped line, cut at `characterLimit`: its width, or -1 when it begins beyond the limit.
    int DrawTextSliceClipped(int start, int count, int characterLimit, std::u16string_view text, int x, int y,
                             int width, int justification, const Color& oldColor);
    int MeasureWordWrappedHeight(std::u16string_view text, int width, int lineSpacing = -1,
                                 int* widestLine = nullptr) const;
    int MeasureWordWrappedHeight(std::string_view text, int width, int lineSpacing = -1,
                                 int* widestLine = nullptr) const;

private:
    [[nodiscard]] const Color& Tint() const { return tintImages ? color : Color::White; }
    [[nodiscard]] Rect ToDestination(const Rect& rect) const;
    void DrawImageTransformedCore(Image* image, const Transform2D& transform, const Rect& sourceRect, float x,
                                  float y, bool subpixel);

    std::vector<GraphicsState> savedStates;
};

}  // namespace Lark
