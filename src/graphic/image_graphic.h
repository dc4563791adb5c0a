// The graphics that show one picture or a filled rectangle.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "graphic/graphic.h"
#include "services/game_look.h"

class SimpleXmlNode;

namespace graphic {

/// Shows a picture that others may show too; it must live on the heap and be held by handles. Without a
/// picture it measures 0 and draws nothing.
class SharedImageGraphic : public Graphic {
public:
    explicit SharedImageGraphic(ImageHandle image) : image(std::move(image)) {}

    [[nodiscard]] Lark::Image* GetImage() const override { return image.get(); }
    [[nodiscard]] int GetWidth() const override { return image ? image->GetWidth() : 0; }
    [[nodiscard]] int GetHeight() const override { return image ? image->GetHeight() : 0; }
    void Draw(Lark::Graphics* g) override;
    /// Draws any picture where this graphic is.
    virtual void DrawImage(Lark::Graphics* g, Lark::Image* picture, const Lark::Color& tint);

    ImageHandle image;
};

/// Loads its own picture.
class ImageGraphic : public SharedImageGraphic {
public:
    explicit ImageGraphic(const std::string& path);
};

/// Ignores rotation and pivot.
class ScaledWhenNeededImageGraphic : public ImageGraphic {
public:
    using ImageGraphic::ImageGraphic;
    void Draw(Lark::Graphics* g) override;
};

/// Fills a fixed rectangle with its colour, wherever it is placed.
class FillRectGraphic : public Graphic {
public:
    explicit FillRectGraphic(const Lark::Rect& rect) : rect(rect) {}
    void Draw(Lark::Graphics* g) override;

    Lark::Rect rect;
};

}  // namespace graphic

/// A null image draws nothing.
void DrawImageCentered(Lark::Graphics* g, Lark::Image* image, Lark::Point center);

std::unique_ptr<graphic::ImageGraphic> CreateImageGraphic(const std::string& path);
std::unique_ptr<graphic::ScaledWhenNeededImageGraphic> CreateScaledWhenNeededImageGraphic(
    const std::string& path);

/// A picture together with a number that means something to its holder.
struct ScaledImageEntry {
    std::unique_ptr<graphic::ScaledWhenNeededImageGraphic> picture;
    float value = 0;
};
ScaledImageEntry MakeScaledImageEntry(const std::string& path, float value);

/// The picture "path" when "type" is "ImageGraphic", else an empty graphic; its corner is at "x", "y".
std::unique_ptr<graphic::Graphic> CreateGraphicFromXml(const SimpleXmlNode& node);
/// The picture "path", drifting at "speed" within the box "x", "y", "w", "h".
std::unique_ptr<graphic::ImageGraphic> CreateFloatingImageGraphic(const SimpleXmlNode& node);
