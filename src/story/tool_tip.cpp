#include "story/tool_tip.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "services/xml_values.h"

using Lark::Point;
using Lark::Rect;

namespace {

// The numbers in this file fit the tooltip's picture to those of its arrows.

Point CornerBeside(const ToolTipFrame& frame) {
    const auto [x, y, width, height] = frame.rect;
    const Rect held = FitRectInside({x - width + 60, y + 33 - height, width, height},
                                    GameServices::Instance().GetScreenRect());
    switch (frame.side) {
        case TipSide::Top: return {held.x, y + 36};
        case TipSide::Bottom: return {held.x, y - height - 37};
        case TipSide::Right: return {x + 41, held.y};
        case TipSide::Left: break;
    }
    return {x - width - 40, held.y};
}

Point StepFrom(const Rect& last, TipSide side) {
    constexpr int kOverlap = 48;
    switch (side) {
        case TipSide::Top: return {0, last.height - kOverlap};
        case TipSide::Bottom: return {0, kOverlap - last.height};
        case TipSide::Right: return {last.width - kOverlap, 0};
        case TipSide::Left: break;
    }
    return {kOverlap - last.width, 0};
}

}  // namespace

ToolTipFrame ToolTipFrame::FromXml(const SimpleXmlNode& node) {
    const bool mirrored = node.GetBool("mirrored");
    const TipSide upright = mirrored ? TipSide::Top : TipSide::Bottom;
    const TipSide level = mirrored ? TipSide::Right : TipSide::Left;
    return {.rect = ReadXmlRect(node),
            .text = XmlReadLocalizedText(node, "text"),
            .side = node.GetBool("vertical") ? upright : level,
            .event = node.GetString("event"),
            .timedOnly = node.GetBool("timed_only"),
            .needSpotClick = node.GetBool("needSpotClick")};
}

ToolTipFrameDialog::ToolTipFrameDialog(const ToolTipFrame& frame, const BubbleStyle& style, Point corner,
                                       Point anchor, bool clickToContinue)
    : Bubble(GameServices::Instance().look.dialog, GameServices::Instance().look.fonts.Get("tutorial"), style,
             frame.text, anchor),
      prompt(GameServices::Instance().look.fonts.Get("tutorial_small")) {
    GameServices& game = GameServices::Instance();
    textMargin = 2;
    if (clickToContinue) {
        promptText = game.GetTexts().GetText("TUTORIAL_CLICK_TO_CONTINUE");
        seedSize.x = std::max(seedSize.x, prompt.font->StringWidthA(promptText) + 40);
    }
    Resize(corner.x, corner.y, std::clamp(frame.rect.width, 0, game.GetWidth()),
           std::clamp(frame.rect.height, 0, game.GetHeight()));
    FitText(0, frame.side == TipSide::Top);
}

void ToolTipFrameDialog::Draw(Lark::Graphics* g) {
    Bubble::Draw(g);
    if (!HasGrown()) return;
    g->SetFont(prompt.font);
    g->SetColor(prompt.color);
    DrawCenteredLineA(g, height - prompt.font->GetHeight(), promptText);
}

void ToolTipHolder::Load(const std::string& path) {
    if (const SimpleXml xml(path); xml.IsOk()) style = BubbleStyle::Load(xml.GetRoot("tooltip"));
}

void ToolTipHolder::Open(std::unique_ptr<ToolTipFrameDialog> toolTip, Lark::WidgetContainer& container,
                         Lark::Widget* owner) {
    toolTip->owner = owner;
    container.AddWidget(toolTip.get());
    toolTips.push_back(std::move(toolTip));
}

void ToolTipHolder::ShowToolTip(const ToolTipFrame& frame, Lark::WidgetContainer& container,
                                Lark::Widget* owner, bool clickToContinue) {
    const Point point{frame.rect.x, frame.rect.y};
    Open(std::make_unique<ToolTipFrameDialog>(frame, style, CornerBeside(frame), point, clickToContinue),
         container, owner);
    PlaceArrow(frame.side, point);
    Detach(arrow);
    container.AddWidget(&arrow);
}

void ToolTipHolder::ShowChainedToolTip(const ToolTipFrame& frame, Lark::WidgetContainer& container,
                                       Lark::Widget* owner, bool clickToContinue) {
    const Rect last = GetLast()->GetRect();
    const Point corner = Point{last.x + frame.rect.x, last.y + frame.rect.y} + StepFrom(last, frame.side);
    Open(std::make_unique<ToolTipFrameDialog>(frame, style, corner, CenterOf(last), clickToContinue),
         container, owner);
}

void ToolTipHolder::PlaceArrow(TipSide side, Point point) {
    using Turn = BubbleArrow::Turn;
    const GameLook& look = GameServices::Instance().look;
    arrow.hitTestable = false;
    if (side == TipSide::Top) {
        arrow.Show(look.tooltipArrowVertical, {std::clamp(point.x - 28, 30, 750), point.y - 11},
                   Turn::UpsideDown, style.appearTime);
    } else if (side == TipSide::Bottom) {
        arrow.Show(look.tooltipArrowVertical, {std::clamp(point.x - 7, 15, 740), point.y - 54}, Turn::None,
                   style.appearTime);
    } else {
        const int height = look.tooltipArrow ? look.tooltipArrow->height : 0;
        const int top = std::min(std::max(point.y - height + 7, 21), 579 - height);
        const bool onRight = side == TipSide::Right;
        arrow.Show(look.tooltipArrow, {point.x - (onRight ? 5 : 57), top},
                   onRight ? Turn::Mirrored : Turn::None, style.appearTime);
    }
}

void ToolTipHolder::CloseAll() {
    // A tooltip may be in the middle of handing on the click that closes it.
    for (auto& toolTip : std::exchange(toolTips, {})) {
        Detach(*toolTip);
        GameServices::Instance().QueueWidgetDelete(std::move(toolTip));
    }
    Detach(arrow);
}

void ToolTipHolder::FinishLastTyping() {
    if (GetLast()) GetLast()->FinishTyping();
}
