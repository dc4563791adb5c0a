#include "ui/widgets/button_widget.h"

#include <algorithm>
#include <array>
#include <utility>

#include "display/font.h"
#include "display/graphics.h"
#include "display/image.h"
#include "ui/widgets/plain_look.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

constexpr int kDefaultFontPoints = 10;
constexpr std::array<int, 3> kDefaultColors[] = {{0, 0, 0},       {0, 0, 0},       {0, 0, 0},
                                                 {255, 255, 255}, {132, 132, 132}, {212, 212, 212}};

/// Ten steps of 0.1 add up to a hair less than 1.
constexpr double kFadeTolerance = 1e-9;

}  // namespace

ButtonWidget::ButtonWidget(int id, ButtonListener* listener) : id(id), listener(listener) {
    translucent = true;
    SetColorsRGB(kDefaultColors);
}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::SetFont(Font* newFont) {
    font = newFont ? newFont->Duplicate() : nullptr;
}

bool ButtonWidget::IsButtonDown() const {
    return isDown && isOver && !disabled;
}

void ButtonWidget::DeleteImages() {
    // One image may serve several states.
    const std::array states{&normalImage, &overImage, &downImage, &disabledImage};
    for (Image** state : states) {
        Image* image = *state;
        for (Image** other : states) {
            if (*other == image) *other = nullptr;
        }
        delete image;
    }
}

bool ButtonWidget::HasImage(const Rect& source, const Image* image) {
    return image || source.width != 0;
}

void ButtonWidget::SetDisabled(bool disable) {
    Widget::SetDisabled(disable);
    if (HasImage(disabledRect, disabledImage)) Invalidate();
}

void ButtonWidget::Update() {
    Widget::Update();
    if (isDown && isOver) listener->OnButtonDownTick(id);
    FadeOverImage();
}

void ButtonWidget::FadeOverImage() {
    if (!isDown && !isOver && overAlpha > 0) {
        overAlpha = overAlphaFadeOutSpeed > 0 ? std::max(overAlpha - overAlphaFadeOutSpeed, 0.0) : 0;
        Invalidate();
    } else if (isOver && overAlphaFadeInSpeed > 0 && overAlpha < 1) {
        overAlpha += overAlphaFadeInSpeed;
        if (overAlpha > 1 - kFadeTolerance) overAlpha = 1;
        Invalidate();
    }
}

// Input

void ButtonWidget::OnMouseEnter() {
    if (overAlphaFadeInSpeed == 0) overAlpha = 0;
    InvalidateForHover();
    listener->OnButtonMouseEnter(id);
}

void ButtonWidget::OnMouseLeave() {
    if (overAlphaFadeOutSpeed == 0) {
        overAlpha = 0;
    } else if (overAlphaFadeOutSpeed > 0 && overAlpha == 0) {
        overAlpha = 1;
    }
    InvalidateForHover();
    listener->OnButtonMouseLeave(id);
}

void ButtonWidget::InvalidateForHover() {
    if (isDown || HasImage(overRect, overImage) || GetColor(kLabelColor) != GetColor(kLabelOverColor)) {
        Invalidate();
    }
}

void ButtonWidget::OnMouseMove(int atX, int atY) {
    listener->OnButtonMouseMove(id, atX, atY);
}

void ButtonWidget::OnMouseDownButton(int /*x*/, int /*y*/, MouseButton /*button*/, int clickCount) {
    listener->OnButtonPressClicks(id, clickCount);
    ShowCursor(CursorKind::Pressed);
    Invalidate();
}

void ButtonWidget::OnMouseUpButton(int /*x*/, int /*y*/, MouseButton /*button*/, int /*clickCount*/) {
    ShowCursor(CursorKind::Arrow);
    Invalidate();
    // Last, so that the listener is free to delete the button.
    if (isOver && (!widgetManager || widgetManager->appHasFocus)) listener->OnButtonDepress(id);
}

// Drawing

void ButtonWidget::Draw(Graphics* g) {
    if (hidden) return;
    if (!label.empty()) EnsureDefaultFont(font, kDefaultFontPoints);
    g->SetFont(font.get());

    const bool down = (isDown && isOver && !disabled) != inverted;
    const bool hasImages = normalImage || downImage;
    if (!hasImages) {
        if (!frameNoDraw) DrawFrame(g, down);
    } else if (down) {
        DrawPressedImage(g);
    } else {
        DrawReleasedImage(g);
    }

    const Point at = LabelPosition() + (down ? Point{1, 1} : Point{});
    g->SetColor(hasImages && down ? GetColor(kLabelOverColor) : LabelColor());
    g->DrawString(label, at.x, at.y);
}

Color ButtonWidget::LabelColor() const {
    return GetColor(isOver ? kLabelOverColor : kLabelColor);
}

Color ButtonWidget::OverTint() const {
    return {255, 255, 255, Trunc(overAlpha * 255)};
}

Point ButtonWidget::LabelPosition() const {
    Point at{labelOffsetX, labelOffsetY};
    if (!font) return at;
    const int spare = width - font->StringWidthA(label);
    if (justification == kAlignCenter) at.x += spare / 2;
    if (justification == kAlignRight) at.x += spare;
    at.y += (height - font->GetHeight()) / 2 + font->GetAscent();
    return at;
}

void ButtonWidget::DrawButtonImage(Graphics* g, Image* image, const Rect& source, int atX, int atY) {
    if (source.width != 0) {
        g->DrawImage(normalImage, atX, atY, source);
    } else {
        g->DrawImage(image, atX, atY);
    }
}

void ButtonWidget::DrawPressedImage(Graphics* g) {
    if (HasImage(downRect, downImage)) {
        DrawButtonImage(g, downImage, downRect, 0, 0);
    } else if (HasImage(overRect, overImage)) {
        DrawButtonImage(g, overImage, overRect, 1, 1);
    } else {
        DrawButtonImage(g, normalImage, normalRect, 1, 1);
    }
}

void ButtonWidget::DrawReleasedImage(Graphics* g) {
    const bool hasNormal = HasImage(normalRect, normalImage);
    const bool hasOver = HasImage(overRect, overImage);
    if (disabled && HasImage(disabledRect, disabledImage)) {
        DrawButtonImage(g, disabledImage, disabledRect, 0, 0);
    } else if (overAlpha > 0 && hasOver) {
        if (hasNormal && overAlpha < 1) DrawButtonImage(g, normalImage, normalRect, 0, 0);
        g->SetTintImages(true);
        g->SetColor(OverTint());
        DrawButtonImage(g, overImage, overRect, 0, 0);
        g->SetTintImages(false);
    } else if ((isOver || isDown) && hasOver) {
        DrawButtonImage(g, overImage, overRect, 0, 0);
    } else if (hasNormal) {
        DrawButtonImage(g, normalImage, normalRect, 0, 0);
    }
}

void ButtonWidget::DrawFrame(Graphics* g, bool down) const {
    const Rect whole(0, 0, width, height);
    g->SetColor(GetColor(kFaceColor));
    g->FillRect(whole);
    FillTopLeftEdges(g, {0, 0, width - 1, height - 1}, GetColor(down ? kDarkEdgeColor : kLightEdgeColor));
    FillBottomRightEdges(g, whole, GetColor(down ? kLightEdgeColor : kDarkEdgeColor));
    if (down) {
        FillTopLeftEdges(g, {1, 1, width - 3, height - 3}, GetColor(kShadeColor));
    } else {
        FillBottomRightEdges(g, {1, 1, width - 2, height - 2}, GetColor(kShadeColor));
    }
}

}  // namespace Lark
