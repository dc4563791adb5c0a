#include "hidden_object_boards/panel/recharge_buttons.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "graphic/interface_graphics.h"
#include "services/time_step.h"
#include "services/xml_values.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr int kProgressHintId = 125;

}  // namespace

void ApplyAlphaMask(Lark::MemoryImage& picture, Lark::MemoryImage& mask) {
    const uint32_t* shape = mask.ReadBits();
    for (uint32_t& pixel : std::span(picture.GetBits(), picture.PixelCount()))
        pixel = (pixel & 0xFFFFFF) | ((pixel >> 24) * (*shape++ >> 24) / 256) << 24;
    picture.MarkBitsChanged();
}

void ReadySignal::Load(const SimpleXmlNode& node, const Lark::Widget& button) {
    particles = std::move(*ParticlesAutoStopWrapper::LoadFromXml(node.GetChild("Activate")));
    particles.SetPositionInt({button.width / 2, button.height / 2});
    particles.Extinguish();
    sound = node.GetString("sound_ready");
}

void ReadySignal::Give() {
    particles.Restart();
    if (!sound.empty()) GameServices::Instance().PlaySound(sound);
}

bool Recharge::Advance(float seconds, Lark::Widget& button) {
    if ((announced && !IsCharging()) || !BaseBoard::IsCurrentInPlay()) return false;
    progress += seconds;
    button.SetDisabled(IsCharging() && !GameServices::Instance().cheatMode);
    announced = !IsCharging();
    if (announced && button.widgetManager) button.widgetManager->RefreshMouseOver();
    return announced;
}

void Recharge::Restart(float newTime) {
    if (newTime != 0) time = newTime;
    progress = 0;
    announced = false;
}

// ---- Skip

RechargeSkipButton::RechargeSkipButton(const SimpleXmlNode& node, Lark::ButtonListener* listener)
    : IFaceButton(node, listener), home{x, y} {
    const SimpleXmlNode progress = node.GetChild("Progress");
    recharge.time = progress.GetFloat("time");
    barPlace = ReadXmlPoint(progress);
    background = XmlReadImage(progress, "background");
    bar = XmlReadImage(progress, "progress");
    foreground = XmlReadImage(progress, "foreground");
    textPicture = XmlReadImage(progress, "text");
    ready.Load(node, *this);
    clipEnabled = false;
}

void RechargeSkipButton::StartRecharge(float seconds) {
    recharge.Restart(seconds);
    ready.particles.Extinguish();
}

void RechargeSkipButton::UpdateFraction(float fraction) {
    if (visible && recharge.Advance(fraction * kTimeStep, *this)) ready.Give();
    ready.particles.Update(fraction * kTimeStep);
}

void RechargeSkipButton::Draw(Lark::Graphics* g) {
    if (recharge.IsCharging()) {
        InterfaceGraphics tinted(*g);
        DrawCharging(&tinted);
    } else {
        IFaceButton::Draw(g);
    }
    ready.particles.Draw(g);
}

void RechargeSkipButton::DrawCharging(Lark::Graphics* g) {
    g->DrawImage(background.get(), 0, 0);
    if (bar) {
        const int filled = Lark::Trunc(static_cast<float>(bar->width) * recharge.GetShare());
        g->DrawImage(bar.get(), barPlace.x, barPlace.y, {0, 0, filled, bar->height});
    }
    g->DrawImage(foreground.get(), 0, 0);
    if (textPicture || !font) return g->DrawImage(textPicture.get(), 0, 0);
    g->SetFont(font.get());
    g->SetColor(GetColor(kLabelColor));
    g->DrawString(label, (width - font->StringWidthA(label)) / 2 + labelOffsetX,
                  (height - font->GetHeight()) / 2 + font->GetAscent() + labelOffsetY);
}

// ---- Hints

HintButtonBase::HintButtonBase(int defaultId, const SimpleXmlNode& node, Lark::ButtonListener* listener,
                               QvHintTips& tips)
    : AnimatedButton(defaultId, listener), hintType(node.GetString("hint_type")), tips(tips) {
    AnimatedButton::LoadFromXml(node);
    ready.Load(node, *this);
}

void HintButtonBase::UpdateFraction(float fraction) {
    if (!disabled) tips.OfferTip(hintType, GetRect());
    ready.particles.Update(fraction * kTimeStep);
    AnimatedButton::UpdateFraction(fraction);
}

void HintButtonBase::Draw(Lark::Graphics* g) {
    InterfaceGraphics tinted(*g);
    if (hintRunning && !strip) {
        tinted.DrawImage(downImage, 0, 0);
    } else {
        AnimatedButton::Draw(&tinted);
    }
    tinted.ResetClipRect();
    ready.particles.Draw(&tinted);
}

void HintButtonBase::OnMouseEnter() {
    tips.PointerEntered(hintType);
    AnimatedButton::OnMouseEnter();
}

void HintButtonBase::OnMouseLeave() {
    tips.PointerLeft();
    AnimatedButton::OnMouseLeave();
}

void HintButtonBase::OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) {
    tips.PointerLeft();
    ready.particles.Stop();
    AnimatedButton::OnMouseDownButton(atX, atY, button, clickCount);
}

void HintButtonBase::OnMouseUpButton(int atX, int atY, Lark::MouseButton button, int clickCount) {
    AnimatedButton::OnMouseUpButton(atX, atY, button, clickCount);
    if (isOver && widgetManager && widgetManager->appHasFocus) Cast();
}

QvProgressHintButton::QvProgressHintButton(const SimpleXmlNode& node, Lark::ButtonListener* listener,
                                           QvHintHandler& handler)
    : HintButtonBase(kProgressHintId, node, listener, ownTips), handler(handler) {
    const SimpleXmlNode progress = node.GetChild("Progress");
    recharge.time = progress.GetFloat("time");
    barPlace = ReadXmlPoint(progress);
    cover = XmlReadImage(progress, "path");
    if (!cover || !progress.HasAttribute("bubbles")) return;
    bubbles = ParticlesWrapper(progress.GetString("bubbles"));
    bubbleCanvas.emplace(cover->width, cover->height);
    mask = XmlReadImage(progress, "mask");
    if (mask && (mask->width != cover->width || mask->height != cover->height)) mask.reset();
}

void QvProgressHintButton::Enable(bool enable) {
    SetDisabled(!enable || withdrawn);
    if (!enable) ready.particles.Stop();
}

void QvProgressHintButton::Withdraw() {
    withdrawn = true;
    Enable(false);
}

void QvProgressHintButton::UpdateFraction(float fraction) {
    const float seconds = fraction * kTimeStep;
    ownTips.Update(seconds);
    // They rise as the charge grows, which it does only in play.
    if (withdrawn) return HintButtonBase::UpdateFraction(fraction);
    if (recharge.IsCharging() && BaseBoard::IsCurrentInPlay()) bubbles.Update(seconds);
    if (recharge.Advance(seconds, *this)) ready.Give();
    HintButtonBase::UpdateFraction(fraction);
}

void QvProgressHintButton::Draw(Lark::Graphics* g) {
    if (!recharge.IsCharging() || withdrawn) return HintButtonBase::Draw(g);
    InterfaceGraphics tinted(*g);
    tinted.DrawImage(normalImage, 0, 0);
    if (!cover) return;
    const int coverHeight =
        Lark::Trunc(EaseSineOutIn(1 - recharge.GetShare()) * static_cast<float>(cover->height));
    tinted.DrawImage(cover.get(), barPlace.x, barPlace.y, {0, 0, cover->width, coverHeight});
    if (bubbleCanvas) DrawBubbles(&tinted, coverHeight);
}

void QvProgressHintButton::DrawBubbles(Lark::Graphics* g, int coverHeight) {
    Lark::MemoryImage& picture = *bubbleCanvas->image;
    picture.Clear();
    bubbles.SetPositionInt({picture.width / 2, coverHeight});
    bubbles.Draw(&bubbleCanvas->graphics);
    if (mask) ApplyAlphaMask(picture, *mask);
    g->DrawImage(&picture, barPlace.x, barPlace.y);
}
