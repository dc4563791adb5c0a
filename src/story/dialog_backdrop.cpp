#include "story/dialog_backdrop.h"

#include "base/xml/simple_xml.h"
#include "graphic/effectors.h"
#include "services/game_services.h"
#include "story/characters.h"

namespace {

constexpr graphic::TimeWindow kFade{0, 1};
constexpr Lark::Color kClear{0, 0, 0, 0};

void FadeTo(graphic::Graphic& target, const Lark::Color& from, const Lark::Color& to) {
    target.ClearEffectors();
    target.Add<graphic::ColorizeEffector>(kFade, from, to);
}

}  // namespace

void MagicWindow::Read(const SimpleXmlNode& node) {
    picture = node.GetString("magic_window");
    image = GameServices::Instance().LoadImageForDisplay(picture);
    center = {node.GetFloat("x", center.x), node.GetFloat("y", center.y)};
    minScale = node.GetFloat("min", minScale);
    maxScale = node.GetFloat("max", maxScale);
    halfSwingTime = node.GetFloat("time", halfSwingTime);
    delay = node.GetFloat("delay", delay);
    fadeTime = node.GetFloat("fade", fadeTime);
    alpha = node.GetFloat("alpha", alpha);
}

DialogBackdrop::DialogBackdrop(const Characters& stage, const std::string& magicParticles)
    : shadeColor(stage.backgroundColor),
      shade(GameServices::Instance().GetScreenRect()),
      screenshot(stage.darkness, stage.blurCoefficient),
      particles(magicParticles) {
    particles.Stop();
    // The backdrop is made with its board, off the thread that draws.
    screenshot.PrepareMemory();
}

void DialogBackdrop::Open(DialogMode newMode, const MagicWindow& window) {
    mode = newMode;
    if (mode == DialogMode::OverShade) FadeTo(shade, kClear, shadeColor);
    if (mode == DialogMode::OverBlur) {
        screenshot.DropCapture();
        FadeTo(screenshot, kClear, Lark::Color::White);
    }

    particles.Extinguish();
    if (!magicPicture.emplace(window.image).HasImage()) return magicPicture.reset();
    magicAlpha = window.alpha;
    magicPicture->SetAlpha(0);
    magicPicture->Add<graphic::AlphaEffector>({window.delay, window.delay + window.fadeTime}, 0, magicAlpha);
    magicPicture->AddEffector(refs::make_counted<graphic::MegaScaleEffector>(window.minScale, window.maxScale,
                                                                             window.halfSwingTime));
    magicPicture->SetPosition(window.center);
    particles.SetPosition(window.center);
    particles.Restart();
}

void DialogBackdrop::Close() {
    if (mode == DialogMode::OverShade) FadeTo(shade, shadeColor, kClear);
    if (magicPicture) magicPicture->Add<graphic::AlphaEffector>(kFade, magicAlpha, 0);
    particles.Stop();
}

void DialogBackdrop::FinishClosing() {
    shade.FinishEffectors();
    if (magicPicture) magicPicture->FinishEffectors();
    particles.ClearParticles();
}

void DialogBackdrop::Update(float seconds) {
    shade.Update(seconds);
    screenshot.Update(seconds);
    if (magicPicture) magicPicture->Update(seconds);
    particles.Update(seconds);
}

void DialogBackdrop::Draw(Lark::Graphics* g) {
    if (mode == DialogMode::OverBlur) screenshot.Draw(g);
    if (mode == DialogMode::OverShade) shade.Draw(g);
    if (magicPicture) magicPicture->Draw(g);
    particles.Draw(g);
}

bool DialogBackdrop::IsAtRest() const {
    return !magicPicture || (magicPicture->AreEffectorsDone() && particles.IsFinished());
}
