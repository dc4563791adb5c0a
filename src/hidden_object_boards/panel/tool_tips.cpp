#include "hidden_object_boards/panel/tool_tips.h"

#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr float kShowDelay = 0.3f;
constexpr float kReopenWindow = 0.5f;

}  // namespace

void HoverToolTipHolder::Open(const ToolTipFrame& frame) {
    ShowToolTip(frame, *GameServices::Instance().GetWidgetManager(), nullptr, false);
    GetLast()->hitTestable = arrow.hitTestable = false;
}

void QvToolTipHolder::Request(const std::string& text, Lark::Point point, TipSide side) {
    if (requested && requested->text == text && Lark::Point{requested->rect.x, requested->rect.y} == point)
        return;
    Close();
    const Lark::Point size = MeasureBubble(text);
    requested = ToolTipFrame{.rect = {point.x, point.y, size.x, size.y}, .text = text, .side = side};
    showDelay = recentlyClosed > 0 ? 0 : kShowDelay;
}

Lark::Point QvToolTipHolder::MeasureBubble(const std::string& text) {
    const GameServices& game = GameServices::Instance();
    Lark::Graphics measurer;
    measurer.SetFont(game.look.fonts.Get("tutorial").font);
    int widest = 0;
    const int height = measurer.MeasureWordWrappedHeight(text, game.GetWidth() / 3, -1, &widest);
    return {widest + 100, height + 50};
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

void QvHintTips::OfferTip(const std::string& id, Lark::Point center) {
    if (armedId != id || waitLeft >= 0) return;
    const GameServices& game = GameServices::Instance();
    const std::string text = game.GetTexts().GetText(id);
    const Lark::Point right = center + Lark::Point{30, 20};
    if (center.y <= game.GetHeight() - 40 &&
        PlaceTip(TipSide::Right, right, QvToolTipHolder::MeasureBubble(text)).side == TipSide::Right)
        return holder.Request(text, right, TipSide::Right);
    // A button near the right edge has its tip above it: on its left the arrow would lie over the buttons
    // beside it.
    holder.Request(text, center + Lark::Point{-16, -30}, TipSide::Bottom);
}
