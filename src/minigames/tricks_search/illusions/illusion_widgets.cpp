#include "minigames/tricks_search/illusions/illusion_widgets.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"
#include "services/time_step.h"

namespace {

ImageHandle PictureOf(const SimpleXmlNode& node, const char* attribute = "path") {
    return GameServices::Instance().LoadImageForDisplay(node.GetString(attribute));
}

int WidthOf(const ImageHandle& image) {
    return image ? image->GetWidth() : 0;
}

}  // namespace

ImageHolder::ImageHolder(const SimpleXmlNode& node) : image(PictureOf(node)), position(ReadXmlPoint(node)) {}

void ImageHolder::Draw(Lark::Graphics* g, int shift) const {
    g->DrawImage(image.get(), position.x + shift, position.y);
}

SliderHolder::SliderHolder(const SimpleXmlNode& node)
    : track(PictureOf(node, "slider_path")),
      thumb(PictureOf(node, "thumb_path")),
      startBlock(PictureOf(node, "start_block_path")),
      endBlock(PictureOf(node, "end_block_path")),
      corner(ReadXmlPoint(node)),
      slider(track.get(), thumb.get(), 0, this) {
    slider.Resize(corner.x + WidthOf(startBlock), corner.y, WidthOf(track), thumb ? thumb->GetHeight() : 0);
}

void SliderHolder::Draw(Lark::Graphics* g) {
    g->DrawImage(startBlock.get(), corner.x, corner.y);
    g->DrawImage(endBlock.get(), slider.x + slider.width, corner.y);
    Lark::Graphics inner(*g);
    inner.Translate(slider.x, slider.y);
    slider.Draw(&inner);
}

Lark::Point SliderHolder::Follow(Lark::Point at) {
    const bool wasInside = std::exchange(pointerInside, slider.GetRect().Contains(at));
    if (wasInside && !pointerInside) slider.OnMouseLeave();
    return at - Lark::Point{slider.x, slider.y};
}

void SliderHolder::OnMouseDown(Lark::Point at) {
    const auto [x, y] = Follow(at);
    if (!pointerInside) return;
    slider.OnMouseDown(x, y, 1);
    slider.OnMouseUpAt(x, y);
    slider.OnMouseDown(x, y, 1);
}

void SliderHolder::OnMouseMove(Lark::Point at) {
    const auto [x, y] = Follow(at);
    if (pointerInside) slider.OnMouseMove(x, y);
}

void SliderHolder::OnMouseDrag(Lark::Point at) {
    const auto [x, y] = Follow(at);
    slider.OnMouseDrag(x, y);
}

void SliderHolder::OnMouseUpAt(Lark::Point at) {
    const auto [x, y] = Follow(at);
    slider.OnMouseUpAt(x, y);
    if (!pointerInside) slider.OnMouseLeave();
}

OpticalIllusionBaseWidget::OpticalIllusionBaseWidget(const SimpleXmlNode& node)
    : holder(node.GetChild("Slider")), background(node.GetChild("background")) {}

ContrastIllusionWidget::Patch::Patch(const SimpleXmlNode& node)
    : picture(node), travel(node.GetInt("go_x")) {}

ContrastIllusionWidget::ContrastIllusionWidget(const SimpleXmlNode& node)
    : OpticalIllusionBaseWidget(node),
      patches{Patch(node.GetChild("rectangle1")), Patch(node.GetChild("rectangle2"))} {}

void ContrastIllusionWidget::Draw(Lark::Graphics* g) {
    background.Draw(g);
    for (const Patch& patch : patches) patch.picture.Draw(g, Lark::Trunc(patch.travel * holder.slider.value));
}

ChessboardIllusionWidget::ChessboardIllusionWidget(const SimpleXmlNode& node)
    : OpticalIllusionBaseWidget(node), texture(PictureOf(node.GetChild("rectangle1"))) {
    for (const char* name : {"rectangle1", "rectangle2"}) {
        SimpleXmlNode vertex = node.GetChild(name).GetChild("vertex");
        for (Lark::TexturedVertex& corner : squares.emplace_back()) {
            corner = {vertex.GetFloat("x"), vertex.GetFloat("y"), vertex.GetFloat("sx"),
                      vertex.GetFloat("sy")};
            vertex.Next();
        }
    }
}

void ChessboardIllusionWidget::Draw(Lark::Graphics* g) {
    background.Draw(g);
    if (!texture) return;
    const auto progress = static_cast<float>(holder.slider.value);
    for (Square corners : squares) {
        for (int index = 0; index < 4; ++index) {
            corners[index].x = Lerp(corners[index].x, corners[index + 4].x, progress);
            corners[index].y = Lerp(corners[index].y, corners[index + 4].y, progress);
        }
        g->DrawTexturedTriangle(texture.get(), corners[2], corners[1], corners[0]);
        g->DrawTexturedTriangle(texture.get(), corners[3], corners[2], corners[0]);
    }
}

SpireWidget::SpireWidget(const SimpleXmlNode& node) : animation(node.GetString("anim_path")) {
    animation.Play("default", true);
}

void SpireWidget::Update() {
    animation.Update(kTimeStep);
}
