#include "graphic/image_graphic.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "display/transform.h"
#include "graphic/draw_image_at.h"
#include "graphic/effectors.h"
#include "graphic/tint_scope.h"
#include "services/game_services.h"

namespace graphic {

void SharedImageGraphic::Draw(Lark::Graphics* g) {
    // The context is left as a drawing would leave it, also when there is nothing to see.
    const TintScope tint(g, color);
    if (IsClear()) return;
    DrawImage(g, image.get(), color);
}

void SharedImageGraphic::DrawImage(Lark::Graphics* g, Lark::Image* picture, const Lark::Color& tint) {
    g->SetColor(tint);
    if (!IsTransformed()) {
        DrawImageAt(g, picture, GetDrawPosition());
    } else if (GameServices::Instance().IsHardwareDrawing()) {
        g->DrawImageTransformedSubpixel(picture, BuildTransform(), -0.5f, -0.5f);
    } else {
        g->DrawImageTransformed(picture, BuildTransform(), -0.5f, -0.5f);
    }
}

ImageGraphic::ImageGraphic(const std::string& path)
    : SharedImageGraphic(GameServices::Instance().LoadImageForDisplay(path)) {}

void ScaledWhenNeededImageGraphic::Draw(Lark::Graphics* g) {
    const TintScope tint(g, color);
    if (IsClear()) return;
    if (!IsScaled()) {
        DrawImageAt(g, image.get(), GetDrawPosition());
        return;
    }
    Lark::Transform2D transform;
    transform.Scale(scale.x, scale.y);
    const Lark::PointF place = GetCenterWithOffset();
    g->DrawImageTransformedSubpixel(image.get(), transform, place.x - 0.5f, place.y - 0.5f);
}

void FillRectGraphic::Draw(Lark::Graphics* g) {
    g->SetColor(color);
    g->FillRect(rect);
}

}  // namespace graphic

void DrawImageCentered(Lark::Graphics* g, Lark::Image* image, Lark::Point center) {
    if (image) g->DrawImage(image, center.x - image->width / 2, center.y - image->height / 2);
}

std::unique_ptr<graphic::ImageGraphic> CreateImageGraphic(const std::string& path) {
    return std::make_unique<graphic::ImageGraphic>(path);
}

std::unique_ptr<graphic::ScaledWhenNeededImageGraphic> CreateScaledWhenNeededImageGraphic(
    const std::string& path) {
    return std::make_unique<graphic::ScaledWhenNeededImageGraphic>(path);
}

ScaledImageEntry MakeScaledImageEntry(const std::string& path, float value) {
    return {CreateScaledWhenNeededImageGraphic(path), value};
}

std::unique_ptr<graphic::Graphic> CreateGraphicFromXml(const SimpleXmlNode& node) {
    std::unique_ptr<graphic::Graphic> result;
    if (node.GetString("type") == "ImageGraphic") {
        result = CreateImageGraphic(node.GetString("path"));
    } else {
        result = std::make_unique<graphic::EmptyGraphic>();
    }
    result->SetTopLeft(ReadXmlFloatPoint(node));
    return result;
}

std::unique_ptr<graphic::ImageGraphic> CreateFloatingImageGraphic(const SimpleXmlNode& node) {
    auto result = CreateImageGraphic(node.GetString("path"));
    result->Add<graphic::FloatEffector>({.endless = true}, ReadXmlRect(node), node.GetFloat("speed"));
    return result;
}
