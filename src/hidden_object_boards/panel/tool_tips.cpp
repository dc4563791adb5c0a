#include "hidden_object_boards/panel/tool_tips.h"

#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "graphic/geometry_helpers.h"
#include "hidden_object_boards/panel/tab_button.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr float kShowDelay = 0.3f;
constexpr float kReopenWindow = 0.5f;
/// What the bubble's picture adds round its text.
constexpr Lark::Point kBubbleMargins{100, 50};
/// A narrower tip, for a place where a wide one would lie over other buttons.
constexpr int kNarrowWrap = 200;
/// A wider one, of one line, for a place where a taller one would.
constexpr int kWideWrap = 600;

/// Whether the bubble lies over a button or a tab that is shown, other than the one at `own`. A round button
/// shows nothing in the corners of its square, `corner` px deep.
bool CoversAButton(const Lark::WidgetContainer& container, const Lark::Rect& bubble, const Lark::Rect& own,
                   int corner = 0) {
    for (const Lark::Widget* child : container.children) {
        if (!child->visible) continue;
        const Lark::Point at = child->GetAbsPos();
        const Lark::Rect place{at.x, at.y, child->width, child->height};
        const bool pressable =
            dynamic_cast<const Lark::ButtonWidget*>(child) || dynamic_cast<const TabButton*>(child);
        const Lark::Rect face{place.x + corner, place.y + corner, place.width - 2 * corner,
                              place.height - 2 * corner};
        if (pressable && place != own && face.Intersects(bubble) && (corner > 0 || !place.Intersects(own)))
            return true;
        if (CoversAButton(*child, bubble, own, corner)) return true;
    }
    return false;
}

/// Where the tail of a tip on that side of its point lies, between the bubble and the point.
Lark::Rect TailOf(TipSide side, Lark::Point point) {
    switch (side) {
        case TipSide::Bottom: return {point.x - 3, point.y - 37, 28, 37};
        case TipSide::Top: return {point.x - 25, point.y, 28, 37};
        case TipSide::Right: return {point.x, point.y - 25, 40, 27};
        case TipSide::Left: break;
    }
    return {point.x - 40, point.y - 25, 40, 27};
}

}  // namespace

void HoverToolTipHolder::Open(const ToolTipFrame& frame) {
    ShowToolTip(frame, *GameServices::Instance().GetWidgetManager(), nullptr, false);
    GetLast()->hitTestable = arrow.hitTestable = false;
}

void QvToolTipHolder::Request(const std::string& text, Lark::Point point, TipSide side, int wrapWidth) {
    if (requested && requested->text == text && Lark::Point{requested->rect.x, requested->rect.y} == point)
        return;
    Close();
    const Lark::Point size = MeasureBubble(text, wrapWidth);
    requested = ToolTipFrame{.rect = {point.x, point.y, size.x, size.y}, .text = text, .side = side};
    showDelay = recentlyClosed > 0 ? 0 : kShowDelay;
}

Lark::Point QvToolTipHolder::MeasureBubble(const std::string& text, int wrapWidth) {
    const GameServices& game = GameServices::Instance();
    Lark::Graphics measurer;
    measurer.SetFont(game.look.fonts.Get("tutorial").font);
    int widest = 0;
    const int height =
        measurer.MeasureWordWrappedHeight(text, wrapWidth > 0 ? wrapWidth : game.GetWidth() / 3, -1, &widest);
    return {widest + kBubbleMargins.x, height + kBubbleMargins.y};
}

void QvToolTipHolder::Close() {
    if (GetLast()) recentlyClosed = kReopenWindow;
    CloseAll();
    requested.reset();
}

void QvToolTipHolder::Update(float seconds) {
    if (GetLast() || !requested) {
        if (recentlyClosed > 0) recentlyClosed -= seconds;
        return;
    }
    showDelay -= seconds;
    if (showDelay > 0) return;
    Open(*requested);
    if (recentlyClosed <= 0) return;
    GetLast()->SkipAppearance();
    arrow.SkipAppearance();
}

QvHintTips::QvHintTips() {
    if (const SimpleXml document("interface/qvispy/ispy.xml"); document.IsOk()) {
        timeToTips = document.GetRoot("HintsTips").GetFloat("default_time_to_tips");
        delayToReset = document.GetRoot("HintsTips").GetFloat("default_delay_to_reset_time_to_tips");
    }
    waitLeft = timeToTips;
    resetLeft = delayToReset;
}

void QvHintTips::PointerLeft() {
    holder.Close();
    armedId.reset();
    resetLeft = delayToReset;
    if (waitLeft >= 0) waitLeft = timeToTips;
}

void QvHintTips::Update(float seconds) {
    holder.Update(seconds);
    if (armedId) {
        if (waitLeft >= 0) waitLeft -= seconds;
    } else if (waitLeft < 0 && (resetLeft -= seconds) < 0) {
        waitLeft = timeToTips;
    }
}

void QvHintTips::OfferTip(const std::string& id, const Lark::Rect& button) {
    if (armedId != id || waitLeft >= 0) return;
    const GameServices& game = GameServices::Instance();
    const std::string text = game.GetTexts().GetText(id);
    const Lark::Point center = CenterOf(button);
    struct Place {
        TipSide side;
        Lark::Point point;
        int wrapWidth;
    };
    // Beside the button on its right, where there is room; otherwise above it, the tail ending on the
    // button's rim, and narrower where a wide bubble would lie over the buttons or tabs nearby; else on its
    // left, the tail at the middle of its rim or lower, or on its left and up to its top, over a button below
    // that place. Neither the bubble nor its tail lies over another button.
    const Lark::Point above = center + Lark::Point{-8, -20};
    const Lark::Point left{button.x + 8, center.y + 20};
    const Lark::Point middleLeft{button.x + 4, center.y};
    const Lark::Point upperLeft{center.x - 12, button.y};
    const Place places[] = {{TipSide::Right, center + Lark::Point{30, 20}, 0},
                            {TipSide::Bottom, above, 0},
                            {TipSide::Bottom, above, kNarrowWrap},
                            {TipSide::Left, middleLeft, kWideWrap},
                            {TipSide::Left, middleLeft, 0},
                            {TipSide::Left, left, 0},
                            {TipSide::Left, left, kNarrowWrap},
                            {TipSide::Left, upperLeft, 0}};
    constexpr int kRoundCorner = 3;
    const Lark::WidgetContainer* screen = GameServices::Instance().GetWidgetManager();
    for (const Place& place : places) {
        if (place.side == TipSide::Right && center.y > game.GetHeight() - 40) continue;
        const TipPlace fitted =
            PlaceTip(place.side, place.point, QvToolTipHolder::MeasureBubble(text, place.wrapWidth));
        if (fitted.side != place.side) continue;
        if (screen && (CoversAButton(*screen, fitted.rect, button) ||
                       CoversAButton(*screen, TailOf(place.side, place.point), button, kRoundCorner)))
            continue;
        return holder.Request(text, place.point, place.side, place.wrapWidth);
    }
    // A button with others on every side that is not the screen's edge keeps the bubble clear of them,
    // above the buttons over it.
    holder.Request(text, center + Lark::Point{-16, -42}, TipSide::Bottom, kNarrowWrap);
}
