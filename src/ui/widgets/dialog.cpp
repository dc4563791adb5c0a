#include "ui/widgets/dialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "display/font.h"
#include "display/graphics.h"
#include "display/image.h"
#include "ui/widgets/plain_look.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

constexpr std::array<int, 3> kDefaultColors[] = {{255, 255, 255}, {255, 255, 0},   {255, 255, 255},
                                                 {255, 255, 255}, {255, 255, 255}, {80, 80, 80},
                                                 {255, 255, 255}};
constexpr int kHeaderFontPoints = 14;
constexpr int kLinesFontPoints = 12;
constexpr int kPlainButtonHeight = 24;
constexpr int kSectionGap = 8;
constexpr int kLinesMargin = 2;
/// How far a dialog can be dragged off the screen, and how far inside its edge it is held.
constexpr int kDragMargin = 8;

/// Drags along one axis: returns the dialog's new start, and moves `grab` by what the screen's edge refused.
int DragAlong(int start, int length, int screenLength, int mouse, int& grab) {
    const int mouseOnScreen = start + mouse;
    const int newStart =
        std::max(-kDragMargin, std::min(mouseOnScreen - grab, screenLength - length + kDragMargin));
    grab = std::max(kDragMargin, std::min(mouseOnScreen - newStart, length - kDragMargin - 1));
    return newStart;
}

bool IsStandardButton(int buttonId) {
    return buttonId == Dialog::kYesButtonId || buttonId == Dialog::kNoButtonId;
}

}  // namespace

/// Outlives a dialog that the application deletes while `WaitForResult` runs its loop.
struct Dialog::Wait {
    std::optional<int> resultOfDeletedDialog;
};

Dialog::Dialog(Image* componentImage, Image* buttonComponentImage, int id, bool modal, std::string header,
               std::string lines, std::string footer, DialogButtons buttonMode)
    : dialogListener(WidgetHost::Current()),
      componentImage(componentImage),
      header(std::move(header)),
      footer(std::move(footer)),
      lines(std::move(lines)),
      buttonMode(buttonMode),
      buttonHeight(buttonComponentImage ? buttonComponentImage->GetHeight() : kPlainButtonHeight),
      id(id),
      modal(modal),
      wait(std::make_shared<Wait>()) {
    hasTransparencies = true;
    translucent = true;
    priority = 1;

    const auto makeButton = [&](int buttonId, const std::string& label) {
        auto button = std::make_unique<DialogButton>(buttonComponentImage, buttonId, this);
        button->label = label;
        return button;
    };
    if (buttonMode == DialogButtons::YesNo || buttonMode == DialogButtons::OkCancel) {
        const bool yesNo = buttonMode == DialogButtons::YesNo;
        yesButton = makeButton(kYesButtonId, yesNo ? "YES" : "OK");
        noButton = makeButton(kNoButtonId, yesNo ? "NO" : "CANCEL");
    } else if (buttonMode == DialogButtons::Footer) {
        yesButton = makeButton(kYesButtonId, this->footer);
    }

    SetColorsRGB(kDefaultColors);
    if (!buttonComponentImage) {
        Dialog::SetColor(kButtonTextColor, Color::Black);
        Dialog::SetColor(kButtonTextOverColor, Color::Black);
    }
}

Dialog::~Dialog() {
    wait->resultOfDeletedDialog = result;
}

std::vector<DialogButton*> Dialog::Buttons() const {
    std::vector<DialogButton*> buttons{yesButton.get(), noButton.get()};
    std::erase(buttons, nullptr);
    return buttons;
}

void Dialog::SetButtonFont(Font* font) {
    for (DialogButton* button : Buttons()) button->SetFont(font);
}

void Dialog::SetHeaderFont(Font* font) {
    headerFont = font ? font->Duplicate() : nullptr;
}

void Dialog::SetLinesFont(Font* font) {
    linesFont = font ? font->Duplicate() : nullptr;
}

void Dialog::EnsureFonts() {
    EnsureDefaultFont(headerFont, kHeaderFontPoints);
    EnsureDefaultFont(linesFont, kLinesFontPoints);
}

void Dialog::SetColor(int index, const Color& color) {
    for (DialogButton* button : Buttons()) {
        if (index == kButtonTextColor) button->SetColor(ButtonWidget::kLabelColor, color);
        if (index == kButtonTextOverColor) button->SetColor(ButtonWidget::kLabelOverColor, color);
    }
    Widget::SetColor(index, color);
}

// Layout

Rect Dialog::InnerRect(const Rect& outer) const {
    return backgroundInsets.Shrink(contentInsets.Shrink(outer));
}

bool Dialog::ShowsFooterLine() const {
    return !footer.empty() && buttonMode != DialogButtons::Footer;
}

int Dialog::LinesSpacing() const {
    return linesFont->GetLineSpacing() + lineSpacingOffset;
}

int Dialog::GetPreferredHeight(int forWidth) {
    EnsureFonts();
    int total = contentInsets.top + contentInsets.bottom + backgroundInsets.top + backgroundInsets.bottom;
    bool first = true;
    const auto addSection = [&](int gapBefore, int sectionHeight) {
        total += (std::exchange(first, false) ? 0 : gapBefore) + sectionHeight;
    };

    if (!header.empty()) addSection(0, headerFont->GetHeight() - headerFont->GetTopPadding());
    if (!lines.empty()) {
        Graphics g;
        g.SetFont(linesFont.get());
        const int linesWidth = InnerRect({0, 0, forWidth, 0}).width - 2 * kLinesMargin;
        addSection(spaceAfterHeader, GetWrappedTextHeightA(&g, linesWidth, lines, LinesSpacing()));
    }
    if (ShowsFooterLine()) addSection(kSectionGap, headerFont->GetLineSpacing());
    if (yesButton) addSection(kSectionGap, buttonHeight + kSectionGap);
    return total;
}

void Dialog::Resize(int newX, int newY, int newWidth, int newHeight) {
    Widget::Resize(newX, newY, newWidth, newHeight);
    const Rect inner = InnerRect({x, y, width, height});
    const int top = inner.Bottom() - buttonHeight;
    if (yesButton && noButton) {
        const int left = inner.x + buttonSidePadding;
        const int buttonWidth = (inner.width - 2 * buttonSidePadding - buttonSpacing) / 2;
        yesButton->Resize(left, top, buttonWidth, buttonHeight);
        noButton->Resize(left + buttonWidth + buttonSpacing, top, buttonWidth, buttonHeight);
    } else if (yesButton) {
        yesButton->Resize(inner.x, top, inner.width, buttonHeight);
    }
}

void Dialog::Draw(Graphics* g) {
    EnsureFonts();
    DrawBackground(g);

    const Rect inner = InnerRect({0, 0, width, height});
    int top = inner.y;
    if (!header.empty()) {
        top -= headerFont->GetTopPadding();
        g->SetFont(headerFont.get());
        g->SetColor(GetColor(kHeaderColor));
        DrawCenteredLineA(g, top + headerFont->GetAscent(), header);
        top += headerFont->GetHeight() + spaceAfterHeader;
    }

    g->SetFont(linesFont.get());
    g->SetColor(GetColor(kLinesColor));
    const Rect linesRect(inner.x + kLinesMargin, top, inner.width - 2 * kLinesMargin, 0);
    top += DrawWrappedTextA(g, linesRect, lines, LinesSpacing(), linesJustification);

    if (ShowsFooterLine()) {
        g->SetFont(headerFont.get());
        g->SetColor(GetColor(kFooterColor));
        DrawCenteredLineA(g, top + kSectionGap + headerFont->GetLineSpacing(), footer);
    }
}

void Dialog::DrawBackground(Graphics* g) const {
    if (componentImage)
        return g->DrawBoxFromImage(contentInsets.Shrink({0, 0, width, height}), componentImage);

    constexpr int kMargin = 12;  // Also the width of the shadow.
    constexpr Color kShadowColor(0, 0, 0, 128);
    const Rect panel(kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin);
    g->SetColor(GetColorOr(kOutlineColor, Color::White));
    g->DrawRect(panel.x, panel.y, panel.width - 1, panel.height - 1);
    g->SetColor(GetColor(kBackgroundColor));
    g->FillRect(panel.x + 1, panel.y + 1, panel.width - 2, panel.height - 2);
    g->SetColor(kShadowColor);
    g->FillRect(panel.Right(), panel.y + kMargin, kMargin, panel.height - kMargin);
    g->FillRect(panel.x + kMargin, panel.Bottom(), panel.width, kMargin);
}

// The buttons follow the dialog

void Dialog::OnAddedToManager(WidgetManager* manager) {
    Widget::OnAddedToManager(manager);
    for (DialogButton* button : Buttons()) manager->AddWidget(button);
}

void Dialog::OnRemovedFromManager(WidgetManager* manager) {
    Widget::OnRemovedFromManager(manager);
    for (DialogButton* button : Buttons()) manager->RemoveWidget(button);
}

void Dialog::OnZOrderChanged() {
    if (!widgetManager) return;
    for (DialogButton* button : Buttons()) widgetManager->PlaceAbove(button, this);
}

// Dragging

void Dialog::OnMouseDownButton(int atX, int atY, MouseButton /*button*/, int clickCount) {
    if (clickCount != 1) return;
    ShowCursor(CursorKind::Dragging);
    dragging = true;
    dragGrabX = atX;
    dragGrabY = atY;
}

void Dialog::OnMouseDrag(int atX, int atY) {
    if (!dragging || !widgetManager) return;
    Move(DragAlong(x, width, widgetManager->width, atX, dragGrabX),
         DragAlong(y, height, widgetManager->height, atY, dragGrabY));
}

void Dialog::OnMouseUpButton(int /*x*/, int /*y*/, MouseButton /*button*/, int /*clickCount*/) {
    if (std::exchange(dragging, false)) ShowCursor(CursorKind::Arrow);
}

// Answering

void Dialog::OnButtonPress(int buttonId) {
    if (IsStandardButton(buttonId) && dialogListener) dialogListener->OnDialogButtonPress(id, buttonId);
}

void Dialog::OnButtonDepress(int buttonId) {
    if (!IsStandardButton(buttonId)) return;
    result = buttonId;
    if (dialogListener) dialogListener->OnDialogButtonDepress(id, buttonId);
}

int Dialog::WaitForResult(bool autoKill) {
    WidgetHost* host = WidgetHost::Current();
    const std::shared_ptr<const Wait> held = wait;
    const std::optional<int>& deleted = held->resultOfDeletedDialog;
    while (host->ProcessStep() && !deleted && widgetManager && result == kNoResult) {
    }
    if (autoKill && !deleted) host->CloseDialog(id);
    return deleted ? *deleted : result;
}

}  // namespace Lark
