#include "minigames/tricks_search/trick_base/qv_trick_panel.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "boards/buttons/iface_button.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "graphic/image_canvas.h"
#include "graphic/interface_graphics.h"
#include "services/time_step.h"
#include "services/xml_values.h"

namespace {

constexpr int kDefaultMargin = 10;

}  // namespace

QvTrickPanel::QvTrickPanel() : style{GameServices::Instance().GetFont(""), Lark::Color::White} {}

QvTrickPanel::~QvTrickPanel() = default;

void QvTrickPanel::Load(const SimpleXml& interfaceDocument) {
    GameServices& game = GameServices::Instance();
    const SimpleXmlNode node = interfaceDocument.GetRoot("TrickPanel");
    const SimpleXmlNode back = node.GetChild("Background");
    background = game.LoadImageForDisplay(back.GetString("path"));
    Resize(node.GetInt("x"), node.GetInt("y"), background ? background->width : back.GetInt("w"),
           background ? background->height : back.GetInt("h"));
    for (const SimpleXmlNode& picture : node.Children("Foreground"))
        foregrounds.emplace_back(game.LoadImageForDisplay(picture.GetString("path")));

    const SimpleXmlNode box = node.GetChild("Text");
    textRect = ReadXmlRect(box);
    if (textRect.width == 0)
        textRect = {kDefaultMargin, kDefaultMargin, width - 2 * kDefaultMargin, height - 2 * kDefaultMargin};
    style = {game.GetFont(box.GetString("font")), XmlReadColor(box, "color")};

    scrollUp = AddIFaceButton(*this, node.GetChild("ScrollUp"), kScrollUp);
    scrollDown = AddIFaceButton(*this, node.GetChild("ScrollDown"), kScrollDown);
    if (const SimpleXmlNode element = node.GetChild("Effect")) effect.emplace(element);
    SetText("");
}

void QvTrickPanel::SetText(const std::string& newText) {
    const bool wipes = effect && !(text.empty() && newText.empty());
    const ImageHandle oldPicture = wipes ? RenderText() : ImageHandle{};
    text = newText;
    LayOutText();
    if (wipes) effect->Start(oldPicture, RenderText(), {textRect.x, textRect.y});
    RefreshScrollButtons();
}

void QvTrickPanel::LayOutText() {
    scroll = 0;
    maxScroll = 0;
    textWindow = textRect;
    if (!style.font) return;
    Lark::Graphics ruler;
    ruler.SetFont(style.font);
    const int height = ruler.MeasureWordWrappedHeight(text, textRect.width);
    const int spacing = style.font->GetLineSpacing();
    if (height <= textRect.height || spacing <= 0) {
        unscrolledTop = textRect.y + (textRect.height - height - style.font->GetDescent()) / 2;
        return;
    }
    // Each step of the arrows moves by a line, so the window shows whole lines wherever it stands.
    const int shown = std::max(textRect.height / spacing, 1) * spacing;
    textWindow = {textRect.x, textRect.y + (textRect.height - shown) / 2, textRect.width, shown};
    maxScroll = (height - shown + spacing - 1) / spacing * spacing;
    unscrolledTop = textWindow.y + style.font->GetTopPadding();
}

void QvTrickPanel::RefreshScrollButtons() {
    if (scrollUp) scrollUp->SetDisabled(scroll == 0);
    if (scrollDown) scrollDown->SetDisabled(scroll >= maxScroll);
}

void QvTrickPanel::OnButtonPress(int id) {
    if (id == kScrollUp && scroll > 0) scroll -= style.font->GetLineSpacing();
    if (id == kScrollDown && scroll < maxScroll) scroll += style.font->GetLineSpacing();
    RefreshScrollButtons();
}

void QvTrickPanel::UpdateFraction(float fraction) {
    const auto* board = dynamic_cast<const BaseBoard*>(GameServices::Instance().GetCurrentScreen());
    if (!effect || frozen || !board) return;
    if (board->IsGameplayActive()) {
        effect->Update(fraction * kTimeStep);
    } else if (board->IsLevelCompleted()) {
        // Play does not resume to carry on a wipe that began as the level was won.
        effect->Reset();
    }
}

void QvTrickPanel::Draw(Lark::Graphics* g) {
    InterfaceGraphics tinted(*g);
    tinted.DrawImage(background.get(), 0, 0);
    if (effect && effect->IsActive()) {
        effect->Draw(&tinted);
    } else {
        DrawText(tinted, {});
    }
    tinted.SetColor(Lark::Color::White);
    for (const ImageHandle& picture : foregrounds) tinted.DrawImage(picture.get(), 0, 0);
}

void QvTrickPanel::DrawText(Lark::Graphics& g, Lark::Point shift) const {
    const Lark::Rect clip = g.clipRect;
    g.IntersectClipRect(textWindow.Translated(shift.x, shift.y));
    g.SetFont(style.font);
    g.SetColor(style.color);
    g.DrawWordWrappedText(text,
                          {textRect.x + shift.x, GetTextTop() + shift.y, textRect.width, textRect.height}, -1,
                          Lark::kJustifyCenter);
    g.clipRect = clip;
}

ImageHandle QvTrickPanel::RenderText() const {
    ImageCanvas canvas(textRect.width, textRect.height);
    DrawText(canvas.graphics, {-textRect.x, -textRect.y});
    return canvas.image;
}
