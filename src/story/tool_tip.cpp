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

/// The arrow keeps this far from the ends of the bubble's edge, which are rounded.
constexpr int kArrowInset = 12;

Rect Beside(TipSide side, Point point, Point size) {
    const auto [x, y] = point;
    const auto [width, height] = size;
    switch (side) {
        case TipSide::Top: return {x - width + 60, y + 36, width, height};
        case TipSide::Bottom: return {x - width + 60, y - height - 37, width, height};
        case TipSide::Right: return {x + 41, y + 33 - height, width, height};
        case TipSide::Left: break;
    }
    return {x - width - 40, y + 33 - height, width, height};
}

TipSide Opposite(TipSide side) {
    switch (side) {
        case TipSide::Top: return TipSide::Bottom;
        case TipSide::Bottom: return TipSide::Top;
        case TipSide::Right: return TipSide::Left;
        case TipSide::Left: break;
    }
    return TipSide::Right;
}

/// Whether the bubble stays inside the screen in the direction in which it stands off its point.
bool FitsAway(TipSide side, const Rect& rect, const Rect& screen) {
    switch (side) {
        case TipSide::Top: return rect.Bottom() <= screen.Bottom();
        case TipSide::Bottom: return rect.y >= screen.y;
        case TipSide::Right: return rect.Right() <= screen.Right();
        case TipSide::Left: break;
    }
    return rect.x >= screen.x;
}

/// Within [low, high], or at `low` when the range is empty.
int HoldWithin(int value, int low, int high) {
    return std::max(std::min(value, high), low);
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

TipPlace PlaceTip(TipSide side, Point point, Point size) {
    const Rect screen = GameServices::Instance().GetScreenRect();
    TipPlace place{side, Beside(side, point, size)};
    if (!FitsAway(side, place.rect, screen)) {
        const Rect across = Beside(Opposite(side), point, size);
        if (FitsAway(Opposite(side), across, screen)) place = {Opposite(side), across};
    }
    place.rect = FitRectInside(place.rect, screen);
    return place;
}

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
    const Rect first = PlaceTip(frame.side, point, {frame.rect.width, frame.rect.height}).rect;
    const Point corner{first.x, first.y};
    auto toolTip = std::make_unique<ToolTipFrameDialog>(frame, style, corner, point, clickToContinue);
    // Its text may have made it taller than asked.
    const TipPlace place = PlaceTip(frame.side, point, {toolTip->width, toolTip->height});
    toolTip->ResizeTo(place.rect);
    Open(std::move(toolTip), container, owner);
    PlaceArrow(place.side, point, place.rect);
    Detach(arrow);
    container.AddWidget(&arrow);
}

void ToolTipHolder::ShowChainedToolTip(const ToolTipFrame& frame, Lark::WidgetContainer& container,
                                       Lark::Widget* owner, bool clickToContinue) {
    const Rect last = GetLast()->GetRect();
    const Point corner = Point{last.x + frame.rect.x, last.y + frame.rect.y} + StepFrom(last, frame.side);
    auto toolTip =
        std::make_unique<ToolTipFrameDialog>(frame, style, corner, CenterOf(last), clickToContinue);
    toolTip->ResizeTo(FitRectInside(toolTip->GetRect(), GameServices::Instance().GetScreenRect()));
    Open(std::move(toolTip), container, owner);
}

void ToolTipHolder::PlaceArrow(TipSide side, Point point, const Rect& bubble) {
    using Turn = BubbleArrow::Turn;
    const GameLook& look = GameServices::Instance().look;
    const bool upright = side == TipSide::Top || side == TipSide::Bottom;
    const ImageHandle& picture = upright ? look.tooltipArrowVertical : look.tooltipArrow;
    const Point size = picture ? Point{picture->width, picture->height} : Point{};
    Point corner;
    Turn turn = Turn::None;
    if (upright) {
        corner = side == TipSide::Top ? Point{point.x - 28, point.y - 11} : Point{point.x - 7, point.y - 54};
        if (side == TipSide::Top) turn = Turn::UpsideDown;
        corner.x = HoldWithin(corner.x, bubble.x + kArrowInset, bubble.Right() - kArrowInset - size.x);
    } else {
        constexpr int kHighest = 21;
        constexpr int kLowestBottom = 579;
        const int top = point.y - size.y + 7;
        corner = {point.x - (side == TipSide::Right ? 5 : 57),
                  std::min(std::max(top, kHighest), kLowestBottom - size.y)};
        if (side == TipSide::Right) turn = Turn::Mirrored;
        // For a point low on the screen the lowest bound alone would part the arrow from its bubble: there it
        // stands as near its point as the bubble's edge allows.
        if (top > kLowestBottom - size.y)
            corner.y = HoldWithin(top, bubble.y + kArrowInset, bubble.Bottom() - kArrowInset - size.y);
    }
    const Rect held =
        FitRectInside({corner.x, corner.y, size.x, size.y}, GameServices::Instance().GetScreenRect());
    arrow.hitTestable = false;
    arrow.Show(picture, {held.x, held.y}, turn, style.appearTime);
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
