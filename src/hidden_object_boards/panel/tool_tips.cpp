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

/// Whether the bubble lies over a button or a tab that is shown, other than the one at `own`.
bool CoversAButton(const Lark::WidgetContainer& container, const Lark::Rect& bubble, const Lark::Rect& own) {
    for (const Lark::Widget* child : container.children) {
        if (!child->visible) continue;
        const Lark::Point at = child->GetAbsPos();
        const Lark::Rect place{at.x, at.y, child->width, child->height};
        const bool pressable =
            dynamic_cast<const Lark::ButtonWidget*>(child) || dynamic_cast<const TabButton*>(child);
        if (pressable && !place.Intersects(own) && place.Intersects(bubble)) return true;
        if (CoversAButton(*child, bubble, own)) return true;
    }
    return false;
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
    // Beside the button on its right, where there is room; otherwise above it, the arrow's side of the
    // bubble over the button, and narrower or higher where a wide bubble would lie over the buttons or tabs
    // nearby; else on its left, or on its left and up to its top, over a button below that place.
    const Lark::Point left{button.x + 8, center.y + 20};
    const Lark::Point upperLeft{center.x - 12, button.y};
    const Place places[] = {{TipSide::Right, center + Lark::Point{30, 20}, 0},
                            {TipSide::Bottom, center + Lark::Point{-16, -30}, 0},
                            {TipSide::Bottom, center + Lark::Point{-16, -30}, kNarrowWrap},
                            {TipSide::Bottom, center + Lark::Point{-16, -42}, kNarrowWrap},
                            {TipSide::Left, left, 0},
                            {TipSide::Left, left, kNarrowWrap},
                            {TipSide::Left, upperLeft, 0}};
    const Lark::WidgetContainer* screen = GameServices::Instance().GetWidgetManager();
    for (const Place& place : places) {
        if (place.side == TipSide::Right && center.y > game.GetHeight() - 40) continue;
        const TipPlace fitted =
            PlaceTip(place.side, place.point, QvToolTipHolder::MeasureBubble(text, place.wrapWidth));
        if (fitted.side != place.side || (screen && CoversAButton(*screen, fitted.rect, button))) continue;
        return holder.Request(text, place.point, place.side, place.wrapWidth);
    }
    holder.Request(text, places[1].point, TipSide::Bottom);
}
