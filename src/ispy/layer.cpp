#include "ispy/layer.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "display/software/texel_view.h"
#include "display/transform.h"
#include "graphic/animated_image_graphic.h"
#include "graphic/image_graphic.h"
#include "graphic/particles/particles_wrapper.h"
#include "ispy/effects/effect.h"
#include "services/game_services.h"

namespace ispy {
namespace {

constexpr float kDefaultFramesPerSecond = 12;
/// A pixel takes a hit when its alpha is above this.
constexpr uint32_t kHalfOpaque = 128;

Lark::TexelView TexelsOf(Lark::Image* image) {
    auto* inMemory = dynamic_cast<Lark::MemoryImage*>(image);
    return inMemory ? inMemory->GetTexels() : Lark::TexelView{};
}

bool HasSolidPixel(Lark::Image* image, const Lark::Rect& rect) {
    const Lark::TexelView texels = TexelsOf(image);
    const Lark::Rect area = rect.Intersection(texels.Bounds());
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            if (texels.At(x, y) >> 24 > kHalfOpaque) return true;
        }
    }
    return false;
}

/// The halves are rounded down.
Lark::Point HalfSize(const auto& picture) {
    return {picture.GetWidth() / 2, picture.GetHeight() / 2};
}

std::unique_ptr<graphic::AnimatedImageGraphic> LoadFrames(const SimpleXmlNode& node) {
    auto animation = std::make_unique<graphic::AnimatedImageGraphic>();
    const auto addFrame = [&](const SimpleXmlNode& frame) {
        animation->AddFrame(GameServices::Instance().LoadImageForDisplay(frame.GetString("path")));
    };
    addFrame(node);
    for (const SimpleXmlNode& frame : node.Children("Image")) addFrame(frame);
    return animation;
}

std::unique_ptr<graphic::AnimatedImageGraphic> LoadSpriteSheet(const std::string& path) {
    auto animation = std::make_unique<graphic::AnimatedImageGraphicEx>();
    animation->LoadFromXml(path);
    animation->SetOffset(Lark::ToPointF({animation->GetBounds().x, animation->GetBounds().y}));
    return animation;
}

}  // namespace

Lark::Color GetImagePixel(Lark::Image* image, int row, int column) {
    const Lark::TexelView texels = TexelsOf(image);
    const uint32_t argb = texels.Bounds().Contains(column, row) ? texels.At(column, row) : 0;
    return {argb, static_cast<int>(argb >> 24)};
}

Layer::Layer(std::string name) : picture(std::make_unique<graphic::EmptyGraphic>()), name(std::move(name)) {}

Layer::~Layer() = default;

std::unique_ptr<graphic::Graphic> Layer::CreateGraphic(const SimpleXmlNode& node) const {
    const bool hasFrames = node.HasChild("Image");
    if (!hasFrames && !node.HasAttribute("animXmlPath")) return CreateImageGraphic(node.GetString("path"));

    auto animation = hasFrames ? LoadFrames(node) : LoadSpriteSheet(node.GetString("animXmlPath"));
    animation->SetAnimationSpeed(node.GetFloat("fps", kDefaultFramesPerSecond));
    animation->stopped = node.GetBool("stopped");
    animation->playOnce = node.GetBool("once");
    animation->blendMode = static_cast<graphic::FrameBlend>(node.GetInt("smooth"));
    return animation;
}

void Layer::Load(const SimpleXmlNode& node, Lark::PointF levelOffset) {
    name = node.GetString("name");
    picture = CreateGraphic(node);
    byRect = node.GetBool("by_rect", byRect);
    byTransform = node.GetBool("by_transform", byTransform);
    SetPosition(ReadXmlFloatPoint(node) + levelOffset);
    if (node.HasAttribute("anchor_x")) picture->SetPivot(ReadXmlFloatPoint(node, "anchor_x", "anchor_y"));
    transparent = node.GetBool("transparent");
    visible = node.GetBool("visible", visible);
    if (node.HasAttribute("alpha")) picture->SetAlpha(node.GetInt("alpha"));
    PrepareForDrawing();
    LoadMask(node, levelOffset);
}

// A layer's picture is its own, and the level is built off the thread that draws: what its first draw would
// build is built here, so that a level's first frame costs no more than the next.
void Layer::PrepareForDrawing() {
    if (GameServices::Instance().IsHardwareDrawing()) return;
    if (auto* image = dynamic_cast<Lark::MemoryImage*>(picture->GetImage())) image->PrepareForDrawing();
}

void Layer::LoadMask(const SimpleXmlNode& node, Lark::PointF levelOffset) {
    mask = GameServices::Instance().LoadImageForDisplay(node.GetString("mask"));
    if (!mask) return;
    maskOffset = ReadXmlFloatPoint(node, "mask_x", "mask_y") + levelOffset - position;
    maskCenterShift = maskOffset + ToPointF(HalfSize(*mask) - HalfSize(*picture));
}

void Layer::Update(float seconds) {
    picture->Update(seconds);
    if (particles) {
        particles->SetPosition(GetPosition());
        particles->Update(seconds);
    }
    effects.ForEach([&](Effect& effect) { UpdateEffect(effect, seconds); });
}

void Layer::UpdateWhileHidden(float seconds) {
    effects.ForEach([&](Effect& effect) {
        if (effect.RunsWhileHidden()) UpdateEffect(effect, seconds);
    });
}

void Layer::UpdateEffect(Effect& effect, float seconds) {
    effect.Update(seconds);
    if (effect.IsFinished()) effects.Remove(&effect);
}

void Layer::Draw(Lark::Graphics* g) {
    if (drawPicture) picture->Draw(g);
    if (particles) particles->Draw(g);
    effects.ForEach([g](Effect& effect) { effect.Draw(g); });
}

bool Layer::HitTest(int x, int y) const {
    return HitTestRect({x, y, 1, 1});
}

bool Layer::HitTestRect(const Lark::Rect& rect) const {
    if (transparent || !visible || !picture->HasImage()) return false;
    Lark::Image* tested = mask ? mask.get() : picture->GetImage();
    if (!tested) return false;
    const Lark::Point corner = ToPixelOf(*tested, {rect.x, rect.y});
    const Lark::Rect pixels(corner.x, corner.y, rect.width, rect.height);
    return pixels.Intersects(tested->GetRect()) && (byRect || HasSolidPixel(tested, pixels));
}

Lark::Point Layer::ToPixelOf(const Lark::Image& tested, Lark::Point point) const {
    if (byTransform && picture->IsTransformed()) {
        return InverseTransformPoint(point, picture->BuildTransformShifted(maskCenterShift)) +
               HalfSize(tested);
    }
    return point - ToPoint(picture->GetDrawPosition() + maskOffset);
}

std::shared_ptr<void> Layer::DisableWhileHeld() {
    std::shared_ptr<void> token = disablers.lock();
    if (!token) disablers = token = std::make_shared<bool>();
    return token;
}

void Layer::SetPosition(Lark::PointF corner) {
    position = corner;
    picture->SetTopLeft(corner);
}

void Layer::Move(Lark::PointF distance) {
    picture->SetTopLeft(picture->GetDrawPosition() + distance);
    if (particles) particles->system.position += distance;
    position += distance;
}

Lark::Rect Layer::GetBounds() const {
    const Lark::PointF corner = picture->GetDrawPosition();
    return {corner.x, corner.y, picture->GetWidth(), picture->GetHeight()};
}

std::optional<HorizontalExtent> Layer::GetHorizontalExtent() const {
    const Lark::Rect rect = picture->GetScreenRect();
    return HorizontalExtent{rect.x, rect.Right()};
}

void Layer::StopEffects(bool finish) {
    if (finish) {
        picture->FinishEffectors();
    } else {
        // The effects that share these effectors can then start them again.
        for (const graphic::EffectorHandle& effector : picture->effectors) {
            effector->elapsed = effector->window.start;
            effector->active = effector->started = false;
        }
    }
    picture->ClearEffectors();
    if (particles) particles->Stop();
    effects.ForEach([](Effect& effect) { effect.Finish(); });
}

bool Layer::IsIdle() const {
    return picture->AreEffectorsDone() && (!particles || particles->IsFinished());
}

}  // namespace ispy
