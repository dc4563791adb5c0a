#include "story/dialog_frame.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/game_services.h"
#include "services/xml_values.h"
#include "story/characters.h"
#include "story/story_texts.h"

namespace {

const GameLook& Look() {
    return GameServices::Instance().look;
}

}  // namespace

DialogFrame DialogFrame::FromXml(const SimpleXmlNode& node) {
    return {.anchor = ReadXmlPoint(node),
            .widthLimit = node.GetInt("w"),
            .text = XmlReadLocalizedText(node, "text"),
            .character = node.GetInt("char"),
            .mirrored = node.GetBool("mirrored"),
            .vertical = node.GetBool("vertical"),
            .xOffset = node.GetInt("xoff"),
            .buttons = node.GetString("buttons"),
            .solo = node.GetBool("solo")};
}

DialogFrame DialogFrame::FromLine(const story::DialogLine& line, const Characters& stage) {
    const bool onLeft = stage.IsOnLeft(line.character);
    return {.anchor = line.position.value_or(Lark::Point{onLeft ? 350 : 780, 250}),
            .widthLimit = line.width.value_or(550),
            .text = line.text,
            .character = stage.IndexOf(line.character),
            .mirrored = line.mirrorH.value_or(!onLeft),
            .vertical = !line.mirrorV.value_or(false),
            .xOffset = onLeft ? 400 : 0,
            .buttons = line.buttons,
            .solo = line.solo,
            .swapNext = line.swapNext,
            .swapName = line.swapName,
            .swapValue = line.swapValue};
}

DialogFrameDiag::DialogFrameDiag(const DialogFrame& frame, const BubbleStyle& style,
                                 std::function<void()> onReadyForButtons)
    : Bubble(frame.vertical ? Look().charDialogImages.frame : Look().charDialogImages.frameFlipped,
             Look().fonts.Get("dialog"), style, frame.text, frame.anchor),
      vertical(frame.vertical),
      mirrored(frame.mirrored),
      onReadyForButtons(std::move(onReadyForButtons)) {
    Layout(frame);
    GameServices::Instance().PlaySound("popup");
}

// The numbers here and in `PlaceArrow` fit the bubble's pictures to the arrows'.
void DialogFrameDiag::Layout(const DialogFrame& frame) {
    const Lark::Point size = Measure(frame.widthLimit) + Lark::Point{0, frame.buttons.empty() ? 0 : 5};
    const int left = anchor.x - size.x + 60 + std::min(frame.xOffset, size.x - 120);
    const int top = vertical ? anchor.y - size.y - 76 : anchor.y + 71;
    Resize(std::min(std::max(left, 0), GameServices::Instance().GetWidth() - size.x), std::max(top, 0),
           size.x, size.y);
}

void DialogFrameDiag::PlaceArrow(BubbleArrow& arrow) const {
    const CharDialogImages& images = Look().charDialogImages;
    const Lark::Point corner{std::clamp(anchor.x - 30, 15, 964),
                             vertical ? std::max(anchor.y - 93, y + height - 17) : anchor.y - 9};
    arrow.owner = owner;
    arrow.Show(vertical ? images.arrowBottom : images.arrowTop, corner,
               mirrored ? BubbleArrow::Turn::Mirrored : BubbleArrow::Turn::None, style.appearTime);
}

void DialogFrameDiag::ReportReady() {
    if (onReadyForButtons) std::exchange(onReadyForButtons, nullptr)();
}

void DialogFrameDiag::FinishTyping() {
    Bubble::FinishTyping();
    ReportReady();
}

void DialogFrameDiag::Update() {
    Bubble::Update();
    if (!HasGrown()) return;
    ReportReady();
    PlayTypingSound();
}
