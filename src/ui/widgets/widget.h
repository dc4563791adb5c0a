// The base of every screen, board, panel, button and dialog.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "display/color.h"
#include "display/geometry.h"
#include "ui/widgets/cursor_kind.h"
#include "ui/widgets/mouse_button.h"
#include "ui/widgets/widget_container.h"

namespace Lark {

class Image;

/// Margins inside a rectangle.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] Rect Shrink(const Rect& rect) const {
        return Rect(rect.x + left, rect.y + top, rect.width - left - right, rect.height - top - bottom);
    }
};

/// Mouse positions arrive in the widget's own coordinates; keys are virtual-key codes.
class Widget : public WidgetContainer {
public:
    virtual void Resize(int newX, int newY, int newWidth, int newHeight);
    void ResizeTo(const Rect& rect);
    virtual void Move(int newX, int newY);
    /// The point is in the parent's coordinates.
    [[nodiscard]] virtual bool Contains(int atX, int atY) const;
    /// The rectangle less the insets, in the parent's coordinates: where the mouse finds the widget.
    [[nodiscard]] virtual Rect GetContentRect() const;
    /// Refusing a point of the content rectangle lets the mouse through to what lies behind.
    virtual bool HitTest(int /*x*/, int /*y*/) { return true; }

    virtual void SetVisible(bool show);
    /// A disabled widget loses the hover, the press and the focus, and still shields what lies behind it.
    virtual void SetDisabled(bool disable);
    virtual void SetHandCursor(bool on);
    virtual void OnZOrderChanged() {}

    void SetColorsRGB(std::span<const std::array<int, 3>> table);
    void SetColorsRGBA(std::span<const std::array<int, 4>> table);
    /// A table that is too short grows with opaque black.
    virtual void SetColor(int index, const Color& color);
    /// Opaque black beyond the table.
    [[nodiscard]] Color GetColor(int index) const;
    [[nodiscard]] Color GetColorOr(int index, const Color& fallback) const;

    /// Called while drawing, asks for `DrawOverlay` once the widgets of this pass are drawn.
    void QueueOverlay();
    virtual void DrawOverlayAt(Graphics* g, int overlayPriority);
    virtual void DrawOverlay(Graphics* /*g*/) {}

    virtual bool AcceptsFocus() { return acceptsFocus; }
    virtual void OnFocusGained();
    virtual void OnFocusLost();
    /// The character is in code page 1252.
    virtual void OnKeyChar(char /*character*/) {}
    /// Tab and Shift+Tab move the focus along `tabNext` and `tabPrev`.
    virtual void OnKeyDown(int key);
    virtual void OnKeyUp(int /*key*/) {}

    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual void OnMouseMove(int /*x*/, int /*y*/) {}
    /// Decodes the click value for `OnMouseDownButton`.
    virtual void OnMouseDown(int atX, int atY, int clicks);
    virtual void OnMouseDownButton(int /*x*/, int /*y*/, MouseButton /*button*/, int /*clickCount*/) {}
    /// Calls `OnMouseUpAt`, then decodes the click value for `OnMouseUpButton`.
    virtual void OnMouseUp(int atX, int atY, int clicks);
    virtual void OnMouseUpAt(int /*x*/, int /*y*/) {}
    virtual void OnMouseUpButton(int /*x*/, int /*y*/, MouseButton /*button*/, int /*clickCount*/) {}
    /// Sent to the pressed widget, wherever the mouse goes.
    virtual void OnMouseDrag(int /*x*/, int /*y*/) {}
    /// Sent to the focused widget, in notches.
    virtual void OnMouseWheel(int /*delta*/) {}

    // Text in the current font. The forms that end in A take UTF-8.

    /// Centres a line in the widget's width and returns the rectangle that it covers.
    Rect DrawCenteredLine(Graphics* g, int baseline, std::u16string_view text) const;
    Rect DrawCenteredLineA(Graphics* g, int baseline, std::string_view text) const;
    Rect DrawCenteredShadowLine(Graphics* g, int baseline, std::u16string_view text, const Color& color,
                                const Color& shadowColor, Point offset) const;
    Rect DrawCenteredShadowLineA(Graphics* g, int baseline, std::string_view text, const Color& color,
                                 const Color& shadowColor, Point offset) const;
    // These read colour codes. Justification is -1 left, 0 centred, 1 right; a line spacing of -1 is the
    // font's.
    static int DrawTextLine(Graphics* g, std::u16string_view text, int left, int baseline, int lineWidth = -1,
                            int justification = 0, bool draw = true, int first = 0, int count = -1);
    static int DrawTextLineA(Graphics* g, std::string_view text, int left, int baseline, int lineWidth = -1,
                             int justification = 0, bool draw = true, int first = 0, int count = -1);
    /// Returns the height used.
    static int DrawWrappedText(Graphics* g, const Rect& rect, std::u16string_view text, int lineSpacing,
                               int justification);
    static int DrawWrappedTextA(Graphics* g, const Rect& rect, std::string_view text, int lineSpacing,
                                int justification);
    static int GetWrappedTextHeight(Graphics* g, int lineWidth, std::u16string_view text, int lineSpacing);
    static int GetWrappedTextHeightA(Graphics* g, int lineWidth, std::string_view text, int lineSpacing);

    /// 1 for every number below ten, negative ones too.
    static int CountDecimalDigits(int number);
    /// `strip` holds the digits 0 to 9 side by side.
    static void DrawDigitStripNumber(Graphics* g, int value, int left, int top, Image* strip, int spacing);

    bool visible = true;
    bool hitTestable = true;  ///< When off, the mouse finds only the widget's children.
    bool disabled = false;
    bool hasFocus = false;
    bool isDown = false;
    bool isOver = false;
    bool hasTransparencies = false;  ///< It leaves gaps in its rectangle, so it hides nothing behind it.
    std::vector<Color> colors;       ///< Each class gives the indices their meaning.
    Insets insets;
    bool handCursor = false;
    bool acceptsFocus = false;
    Widget* tabPrev = nullptr;
    Widget* tabNext = nullptr;

protected:
    /// Sets the application's cursor kind, whether or not the widget is attached.
    static void ShowCursor(CursorKind kind);

private:
    void InvalidateNewArea();
};

}  // namespace Lark
