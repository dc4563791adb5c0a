// Tooltips for the panel's items and buttons.
#pragma once

#include <optional>
#include <string>

#include "story/tool_tip.h"

/// Its tooltips let the pointer through, so as not to take the hover from what they explain.
class HoverToolTipHolder : public ToolTipHolder {
public:
    HoverToolTipHolder() { ToolTipHolder::Load("interface/tutorial.xml"); }
    void Open(const ToolTipFrame& frame);
};

/// One tooltip at a time, after a short delay; at once when the last has only just closed.
class QvToolTipHolder : public HoverToolTipHolder {
public:
    /// The text wraps within `wrapWidth`, or a third of the screen's width when that is 0.
    void Request(const std::string& text, Lark::Point point, TipSide side, int wrapWidth = 0);
    /// The size of the bubble that shows the text.
    [[nodiscard]] static Lark::Point MeasureBubble(const std::string& text, int wrapWidth = 0);
    /// Also cancels one that is about to open.
    void Close();
    void Update(float seconds);

private:
    std::optional<ToolTipFrame> requested;
    float showDelay = 0;
    float recentlyClosed = 0;  ///< Seconds for which the next needs no delay.
};

/// Explains the hint button on which the pointer rests. After one tip, the next button's comes at once.
class QvHintTips {
public:
    QvHintTips();

    void PointerEntered(const std::string& id) { armedId = id; }
    void PointerLeft();
    /// An enabled button offers the id of its text, and its place, on every update. The tip stands where
    /// it covers no other button.
    void OfferTip(const std::string& id, const Lark::Rect& button);
    void Update(float seconds);

private:
    float timeToTips = 2;
    float delayToReset = 1;
    float waitLeft;
    float resetLeft;
    std::optional<std::string> armedId;
    QvToolTipHolder holder;
};
