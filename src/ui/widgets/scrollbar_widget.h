// A scroll bar: two arrow buttons, a track that pages and a thumb to drag.
#pragma once

#include <memory>

#include "ui/widgets/listeners.h"
#include "ui/widgets/scrollbutton_widget.h"
#include "ui/widgets/widget.h"

namespace Lark {

/// It is enabled only while there is more than one page.
class ScrollbarWidget : public Widget, public ButtonListener {
public:
    explicit ScrollbarWidget(ScrollListener* listener);

    /// Hides the bar while there is nothing to scroll.
    virtual void SetAutoHide(bool hide);
    virtual void SetMaxValue(double units);
    virtual void SetPageSize(double units);
    /// Clamps the value and always tells the listener.
    virtual void SetValue(double newValue);
    virtual void SetHorizontal(bool lying);
    virtual void ResizeWithButtons(int newX, int newY, int newWidth, int newHeight);
    [[nodiscard]] virtual bool IsAtEnd() const;
    virtual void ScrollToEnd();
    virtual void ClampValue();
    /// Scrolls so that the thumb starts this far along the bar.
    virtual void SetValueFromPos(int position);

    [[nodiscard]] virtual int GetTrackLength() const;
    [[nodiscard]] virtual int GetThumbLength() const;
    [[nodiscard]] virtual int GetThumbOffset() const;
    /// -1 for a point before the thumb, 0 on it, 1 after it.
    [[nodiscard]] virtual int CompareToThumb(int atX, int atY) const;
    virtual void DrawThumbBox(Graphics* g, int left, int top, int boxWidth, int boxHeight);

    void Update() override;
    void Draw(Graphics* g) override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseUpButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnButtonPress(int buttonId) override;
    void OnButtonDownTick(int buttonId) override;

    std::unique_ptr<ScrollbuttonWidget> upButton;
    std::unique_ptr<ScrollbuttonWidget> downButton;
    bool autoHide = false;
    int id = 1;
    double value = 0;     ///< The first visible unit.
    double maxValue = 0;  ///< The number of units.
    double pageSize = 0;  ///< The units visible at once.
    bool horizontal = false;
    ScrollListener* listener;

private:
    /// The values are those of `CompareToThumb`, and the direction in which the press pages.
    enum class TrackPress { BeforeThumb = -1, None = 0, AfterThumb = 1 };

    [[nodiscard]] int Along(int across, int down) const { return horizontal ? across : down; }
    [[nodiscard]] Rect Section(int start, int length) const;
    void ShowWithButtons(bool show);
    void EnableWithButtons(bool enable);
    void TurnPage();
    void Step(int buttonId);

    bool thumbDragging = false;
    int dragThumbPos = 0;
    Point dragStart;
    TrackPress pressedOnBar = TrackPress::None;
    int barRepeatCount = 0;
    int buttonRepeatCount = 0;
    Point lastMouse;
};

}  // namespace Lark
