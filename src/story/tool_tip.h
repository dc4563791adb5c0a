// Tooltips: bubbles that point at a place on the screen, and the holder that opens and closes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/bubble.h"

/// `Left` and `Right` stand on that side of their point. `Top` and `Bottom` have their arrow on that edge, so
/// the first hangs below its point and the second stands above it.
enum class TipSide { Left, Right, Top, Bottom };

/// Where a bubble stands beside the point that it explains, and on which side of it.
struct TipPlace {
    TipSide side;
    Lark::Rect rect;
};
/// The place of a bubble of that size, wholly on the screen. One that would cross the screen's edge on its
/// side goes to the other side of the point when it fits there.
[[nodiscard]] TipPlace PlaceTip(TipSide side, Lark::Point point, Lark::Point size);

/// One tooltip of a tutorial.
struct ToolTipFrame {
    static ToolTipFrame FromXml(const SimpleXmlNode& node);

    /// The point that it points at or, for a chained one, its shift; and its least size.
    Lark::Rect rect;
    std::string text;
    TipSide side = TipSide::Left;
    std::string event;       ///< For the board, when it shows.
    bool timedOnly = false;  ///< Left out in relaxed mode.
    bool needSpotClick = false;
};

/// Tooltips that stay open together, around one spotlight.
struct ToolTipFrames {
    Lark::Rect spot;
    std::vector<ToolTipFrame> frames;
};

class ToolTipFrameDialog : public Bubble {
public:
    ToolTipFrameDialog(const ToolTipFrame& frame, const BubbleStyle& style, Lark::Point corner,
                       Lark::Point anchor, bool clickToContinue);
    void Draw(Lark::Graphics* g) override;

private:
    FontStyle prompt;
    std::string promptText;
};

class ToolTipHolder {
public:
    virtual ~ToolTipHolder() = default;

    /// Reads the file's `tooltip` element.
    virtual void Load(const std::string& path);

    /// Clicks on the tooltip go to `owner`, which may be null.
    void ShowToolTip(const ToolTipFrame& frame, Lark::WidgetContainer& container, Lark::Widget* owner,
                     bool clickToContinue);
    /// Beside the last one, without an arrow.
    void ShowChainedToolTip(const ToolTipFrame& frame, Lark::WidgetContainer& container, Lark::Widget* owner,
                            bool clickToContinue);
    void CloseAll();

    /// Null while none is open.
    [[nodiscard]] ToolTipFrameDialog* GetLast() const {
        return toolTips.empty() ? nullptr : toolTips.back().get();
    }
    [[nodiscard]] bool IsLastTyping() const { return GetLast() != nullptr && GetLast()->IsTyping(); }
    void FinishLastTyping();

protected:
    BubbleStyle style;
    BubbleArrow arrow;

private:
    void Open(std::unique_ptr<ToolTipFrameDialog> toolTip, Lark::WidgetContainer& container,
              Lark::Widget* owner);
    /// From the point to the bubble's edge, and along that edge no further than the bubble reaches.
    void PlaceArrow(TipSide side, Lark::Point point, const Lark::Rect& bubble);

    std::vector<std::unique_ptr<ToolTipFrameDialog>> toolTips;
};
