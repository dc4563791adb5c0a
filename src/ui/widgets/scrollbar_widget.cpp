#include "ui/widgets/scrollbar_widget.h"

#include <algorithm>

#include "display/graphics.h"
#include "ui/widgets/plain_look.h"

namespace Lark {
namespace {

constexpr int kMinThumbLength = 8;
constexpr Color kTrackColor(232, 232, 232);
constexpr Color kPressedTrackColor(48, 48, 48);

// In updates.
constexpr int kRepeatDelay = 25;
constexpr int kPageRepeatPeriod = 5;
constexpr int kStepRepeatPeriod = 1;

/// Counts one update of a held press; true when the press repeats.
bool Repeats(int& count, int period) {
    if (++count < kRepeatDelay) return false;
    count = kRepeatDelay - period;
    return true;
}

}  // namespace

ScrollbarWidget::ScrollbarWidget(ScrollListener* listener)
    : upButton(std::make_unique<ScrollbuttonWidget>(this, ScrollbuttonWidget::kBackId)),
      downButton(std::make_unique<ScrollbuttonWidget>(this, ScrollbuttonWidget::kForwardId)),
      listener(listener) {
    EnableWithButtons(false);
    AddWidget(upButton.get());
    AddWidget(downButton.get());
}

void ScrollbarWidget::ShowWithButtons(bool show) {
    SetVisible(show);
    upButton->SetVisible(show);
    downButton->SetVisible(show);
}

void ScrollbarWidget::EnableWithButtons(bool enable) {
    SetDisabled(!enable);
    upButton->SetDisabled(!enable);
    downButton->SetDisabled(!enable);
}

void ScrollbarWidget::SetAutoHide(bool hide) {
    autoHide = hide;
    if (autoHide) ShowWithButtons(false);
}

void ScrollbarWidget::SetHorizontal(bool lying) {
    horizontal = upButton->horizontal = downButton->horizontal = lying;
}

void ScrollbarWidget::ResizeWithButtons(int newX, int newY, int newWidth, int newHeight) {
    Resize(newX, newY, newWidth, newHeight);
    const int side = Along(height, width);
    upButton->ResizeTo(Section(0, side));
    downButton->ResizeTo(Section(Along(width, height) - side, side));
}

// The value

void ScrollbarWidget::SetMaxValue(double units) {
    maxValue = units;
    ClampValue();
    Invalidate();
}

void ScrollbarWidget::SetPageSize(double units) {
    pageSize = units;
    ClampValue();
    Invalidate();
}

void ScrollbarWidget::SetValue(double newValue) {
    value = newValue;
    ClampValue();
    listener->OnScrollPosition(id, value);
    Invalidate();
}

void ScrollbarWidget::ClampValue() {
    const double unclamped = value;
    value = std::max(0.0, std::min(value, maxValue - pageSize));
    const bool canScroll = maxValue > pageSize;
    EnableWithButtons(canScroll);
    if (autoHide) ShowWithButtons(canScroll);
    if (value != unclamped) listener->OnScrollPosition(id, value);
}

bool ScrollbarWidget::IsAtEnd() const {
    return maxValue - pageSize - value <= 1;
}

void ScrollbarWidget::ScrollToEnd() {
    SetValue(maxValue - pageSize);
}

void ScrollbarWidget::SetValueFromPos(int position) {
    const int travel = GetTrackLength() - GetThumbLength();
    if (travel > 0) SetValue((maxValue - pageSize) * (position - upButton->width) / travel);
}

// Geometry and drawing

/// The bar's whole breadth over a stretch of its length.
Rect ScrollbarWidget::Section(int start, int length) const {
    return horizontal ? Rect(start, 0, length, height) : Rect(0, start, width, length);
}

int ScrollbarWidget::GetTrackLength() const {
    return Along(width, height) - 2 * upButton->width;
}

int ScrollbarWidget::GetThumbLength() const {
    if (maxValue < pageSize || maxValue <= 0) return 0;
    return std::max(kMinThumbLength, Trunc(GetTrackLength() * pageSize / maxValue + 0.5));
}

int ScrollbarWidget::GetThumbOffset() const {
    if (maxValue <= pageSize) return upButton->width;
    return upButton->width +
           Trunc((GetTrackLength() - GetThumbLength()) * value / (maxValue - pageSize) + 0.5);
}

int ScrollbarWidget::CompareToThumb(int atX, int atY) const {
    const int intoThumb = Along(atX, atY) - GetThumbOffset();
    if (intoThumb < 0) return -1;
    return intoThumb >= GetThumbLength() ? 1 : 0;
}

void ScrollbarWidget::DrawThumbBox(Graphics* g, int left, int top, int boxWidth, int boxHeight) {
    DrawRaisedBox(g, {left, top, boxWidth, boxHeight});
}

void ScrollbarWidget::Draw(Graphics* g) {
    const int offset = GetThumbOffset();
    const int thumbEnd = offset + GetThumbLength();
    const auto fillTrack = [&](TrackPress side, int start, int end) {
        g->SetColor(pressedOnBar == side ? kPressedTrackColor : kTrackColor);
        g->FillRect(Section(start, end - start));
    };
    fillTrack(TrackPress::BeforeThumb, 0, offset);
    if (thumbEnd > offset) {
        const Rect thumb = Section(offset, thumbEnd - offset);
        DrawThumbBox(g, thumb.x, thumb.y, thumb.width, thumb.height);
    }
    fillTrack(TrackPress::AfterThumb, thumbEnd, Along(width, height));
}

// Input

void ScrollbarWidget::OnMouseDownButton(int atX, int atY, MouseButton /*button*/, int /*clickCount*/) {
    if (disabled) return;
    lastMouse = {atX, atY};
    if (const int side = CompareToThumb(atX, atY); side != 0) {
        pressedOnBar = static_cast<TrackPress>(side);
        barRepeatCount = 0;
        TurnPage();
    } else {
        thumbDragging = true;
        dragThumbPos = GetThumbOffset();
        dragStart = lastMouse;
    }
}

void ScrollbarWidget::OnMouseDrag(int atX, int atY) {
    if (thumbDragging) SetValueFromPos(dragThumbPos + Along(atX - dragStart.x, atY - dragStart.y));
    lastMouse = {atX, atY};
}

void ScrollbarWidget::OnMouseUpButton(int /*x*/, int /*y*/, MouseButton /*button*/, int /*clickCount*/) {
    pressedOnBar = TrackPress::None;
    thumbDragging = false;
    Invalidate();
}

void ScrollbarWidget::Update() {
    Widget::Update();
    if (pressedOnBar == TrackPress::None) return;
    if (CompareToThumb(lastMouse.x, lastMouse.y) != static_cast<int>(pressedOnBar)) {
        pressedOnBar = TrackPress::None;
        Invalidate();
    } else if (Repeats(barRepeatCount, kPageRepeatPeriod)) {
        TurnPage();
    }
}

void ScrollbarWidget::OnButtonPress(int buttonId) {
    buttonRepeatCount = 0;
    Step(buttonId);
}

void ScrollbarWidget::OnButtonDownTick(int buttonId) {
    if (Repeats(buttonRepeatCount, kStepRepeatPeriod)) Step(buttonId);
}

void ScrollbarWidget::TurnPage() {
    SetValue(value + static_cast<int>(pressedOnBar) * pageSize);
}

void ScrollbarWidget::Step(int buttonId) {
    SetValue(buttonId == ScrollbuttonWidget::kBackId ? value - 1 : value + 1);
}

}  // namespace Lark
