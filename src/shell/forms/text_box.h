// A form's text of several lines, wrapped to its width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/scrollbar_widget.h"

namespace Lark {

class Font;

class TextBox final : public Widget, private ScrollListener {
public:
    /// A label has neither border nor scroll bar.
    enum class Kind { Label, ReadOnly, Editable };

    /// The font is borrowed.
    TextBox(const Rect& place, Kind boxKind, Font& textFont, std::string_view utf8Text = {});

    void SetText(std::string_view utf8Text);
    /// UTF-8; a line ends in a carriage return and a line feed.
    [[nodiscard]] std::string GetText() const;
    void TakeFocus();

    void Draw(Graphics* g) override;
    void OnKeyChar(char character) override;
    void OnKeyDown(int key) override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseWheel(int delta) override;

    size_t maxChars = std::u16string::npos;

private:
    struct Line {
        size_t start;
        size_t length;
    };

    void OnScrollPosition(int /*id*/, double /*position*/) override { Invalidate(); }
    void Wrap();
    [[nodiscard]] int WidthOf(size_t start, size_t length) const;
    [[nodiscard]] int CursorRow() const;
    [[nodiscard]] int CursorOffset() const;
    /// The place in the text that is nearest to so many pixels along that row.
    [[nodiscard]] size_t IndexAt(int row, int offset) const;
    void Replace(size_t start, size_t length, std::u16string insertion);
    void MoveCursor(size_t index);

    Kind kind;
    Font& font;
    ScrollbarWidget scrollbar{this};
    std::u16string text;
    std::vector<Line> lines;  ///< Never empty.
    size_t cursor = 0;
};

}  // namespace Lark
