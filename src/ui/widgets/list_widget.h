// A scrolling list of text lines; several can be chained as the columns of one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace Lark {

class Font;
class ScrollbarWidget;

/// Rows are added, removed, coloured, sorted, hovered and selected in every list of a chain at once.
/// The list owns neither its font, nor its scroll bar, nor the other lists.
class ListWidget : public Widget, public ScrollListener {
public:
    // Indices of the colour table.
    static constexpr int kBackgroundColor = 0;
    static constexpr int kOutlineColor = 1;
    static constexpr int kTextColor = 2;  ///< Given to items as they are added.
    static constexpr int kHiliteTextColor = 3;
    static constexpr int kSelectionColor = 4;
    static constexpr int kSelectedTextColor = 5;

    // Values of `justification`; any other aligns right.
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignCenter = 1;
    static constexpr int kAlignRight = 2;

    static constexpr int kNoItem = -1;
    static constexpr int kFontHeight = -1;  ///< As `itemHeight`: whatever the font's height is.

    /// The listener may be null.
    ListWidget(Font* font, ListListener* listener);

    /// Returns the new row's index. The other lists of the chain get "-" there.
    virtual int AddItem(const std::string& text, bool sorted);
    virtual void RemoveItem(int index);
    virtual void RemoveAllItems();
    [[nodiscard]] virtual int GetItemCount() const;
    [[nodiscard]] virtual std::string GetItemText(int index) const;
    virtual void SetItemText(int index, const std::string& text);
    [[nodiscard]] virtual int FindItem(std::string_view text) const;
    virtual void SetItemColor(int index, const Color& color);
    virtual void SetItemColorByText(std::string_view text, const Color& color);
    virtual void SetSelectedIndex(int index);
    [[nodiscard]] virtual std::string GetItemSortKey(int index) const;
    /// Rows with equal keys keep their order.
    virtual void SortItems(bool ascending);
    [[nodiscard]] virtual int GetPreferredWidth() const;
    [[nodiscard]] virtual int GetPreferredHeight() const;

    void OnScrollPosition(int scrollbarId, double newPosition) override;
    void Draw(Graphics* g) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    void OnRemovedFromManager(WidgetManager* manager) override;
    void OnZOrderChanged() override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseLeave() override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseWheel(int delta) override;

    int id = 0;
    Font* font;
    ScrollbarWidget* scrollbar = nullptr;
    int justification = kAlignLeft;
    std::vector<std::string> items;
    std::vector<Color> itemColors;
    double position = 0;  ///< The item at the top.
    double pageSize = 0;
    int hiliteIdx = kNoItem;
    int selectIdx = kNoItem;
    ListListener* listener;
    ListWidget* parentList = nullptr;
    ListWidget* childList = nullptr;
    bool sortFromChild = false;  ///< The next list's key counts before this one's.
    bool drawOutline = true;
    int maxNumericPlaces = 0;  ///< Sort keys are padded with zeros to this length, so numbers sort by value.
    int itemHeight;
    bool drawSelectWhenHilited = false;
    bool handCursorWhenHilited = true;

private:
    template <class Change>
    void ChangeChain(Change change);
    [[nodiscard]] bool HasItem(int index) const;
    [[nodiscard]] int RowHeight() const;
    [[nodiscard]] Color TextColor(int index) const;
    [[nodiscard]] int TextLeft(const std::string& text) const;
    void DrawItems(Graphics* g) const;
    void Hilite(int index);
    void UpdateScrollRange();
};

}  // namespace Lark
