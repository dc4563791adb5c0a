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
    void Request(const std::string& text, Lark::Point point, TipSide side);
    /// The size of the bubble that shows the text.
    [[nodiscard]] static Lark::Point MeasureBubble(const std::string& text);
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
    /// An enabled button offers the id of its text, and its centre, on every update.
    void OfferTip(const std::string& id, Lark::Point center);
    void Update(float seconds);

private:
    float timeToTips = 2;
    float delayToReset = 1;
    float waitLeft;
    float resetLeft;
    std::optional<std::string> armedId;
    QvToolTipHolder holder;
};
