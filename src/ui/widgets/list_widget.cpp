#include "ui/widgets/list_widget.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <utility>

#include "display/font.h"
#include "display/graphics.h"
#include "ui/widgets/scrollbar_widget.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

constexpr std::array<int, 3> kDefaultColors[] = {{255, 255, 255}, {255, 255, 255}, {0, 0, 0},
                                                 {0, 192, 0},     {0, 0, 128},     {255, 255, 255}};
constexpr int kMargin = 4;
constexpr int kItemsPerNotch = 5;

template <class T>
void Permute(std::vector<T>& values, const std::vector<int>& order) {
    if (values.size() != order.size()) return;
    std::vector<T> permuted;
    permuted.reserve(order.size());
    for (const int index : order) permuted.push_back(std::move(values[index]));
    values = std::move(permuted);
}

}  // namespace

ListWidget::ListWidget(Font* font, ListListener* listener)
    : font(font), listener(listener), itemHeight(font ? font->GetHeight() : kFontHeight) {
    SetColorsRGB(kDefaultColors);
}

template <class Change>
void ListWidget::ChangeChain(Change change) {
    ListWidget* list = this;
    while (list->parentList) list = list->parentList;
    for (; list; list = list->childList) {
        change(*list);
        list->Invalidate();
    }
}

// Items

bool ListWidget::HasItem(int index) const {
    return index >= 0 && index < std::ssize(items);
}

int ListWidget::GetItemCount() const {
    return static_cast<int>(items.size());
}

std::string ListWidget::GetItemText(int index) const {
    return HasItem(index) ? items[index] : std::string();
}

void ListWidget::SetItemText(int index, const std::string& text) {
    if (!HasItem(index)) return;
    items[index] = text;
    Invalidate();
}

int ListWidget::FindItem(std::string_view text) const {
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? kNoItem : static_cast<int>(found - items.begin());
}

int ListWidget::AddItem(const std::string& text, bool sorted) {
    const auto place = sorted
                           ? std::ranges::find_if(items, [&](const std::string& item) { return item > text; })
                           : items.end();
    const int index = static_cast<int>(place - items.begin());
    ChangeChain([&](ListWidget& list) {
        const int at = std::min(index, list.GetItemCount());
        list.items.insert(list.items.begin() + at, &list == this ? text : "-");
        list.itemColors.insert(list.itemColors.begin() + at, GetColor(kTextColor));
    });
    UpdateScrollRange();
    return index;
}

void ListWidget::RemoveItem(int index) {
    ChangeChain([&](ListWidget& list) {
        if (!list.HasItem(index)) return;
        list.items.erase(list.items.begin() + index);
        list.itemColors.erase(list.itemColors.begin() + index);
    });
    UpdateScrollRange();
}

void ListWidget::RemoveAllItems() {
    ChangeChain([](ListWidget& list) {
        list.items.clear();
        list.itemColors.clear();
        list.hiliteIdx = list.selectIdx = kNoItem;
    });
    UpdateScrollRange();
}

void ListWidget::SetItemColor(int index, const Color& color) {
    if (!HasItem(index)) return;
    ChangeChain([&](ListWidget& list) {
        if (list.HasItem(index)) list.itemColors[index] = color;
    });
}

void ListWidget::SetItemColorByText(std::string_view text, const Color& color) {
    SetItemColor(FindItem(text), color);
}

void ListWidget::SetSelectedIndex(int index) {
    ChangeChain([&](ListWidget& list) { list.selectIdx = index; });
}

std::string ListWidget::GetItemSortKey(int index) const {
    std::string key = GetItemText(index);
    if (std::ssize(key) < maxNumericPlaces) key.insert(0, maxNumericPlaces - key.size(), '0');
    if (!childList) return key;
    const std::string childKey = childList->GetItemSortKey(index);
    return sortFromChild ? childKey + key : key + childKey;
}

void ListWidget::SortItems(bool ascending) {
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::string> keys;
    keys.reserve(order.size());
    for (const int index : order) keys.push_back(GetItemSortKey(index));
    std::ranges::stable_sort(order,
                             [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[a] > keys[b]; });
    ChangeChain([&](ListWidget& list) {
        Permute(list.items, order);
        Permute(list.itemColors, order);
    });
}

// Geometry

int ListWidget::RowHeight() const {
    return std::max(1, itemHeight == kFontHeight && font ? font->GetHeight() : itemHeight);
}

int ListWidget::GetPreferredWidth() const {
    int widest = 0;
    for (const std::string& item : items) widest = std::max(widest, font ? font->StringWidthA(item) : 0);
    return widest + 4 * kMargin;
}

int ListWidget::GetPreferredHeight() const {
    return RowHeight() * GetItemCount() + 2 * kMargin;
}

void ListWidget::Resize(int newX, int newY, int newWidth, int newHeight) {
    Widget::Resize(newX, newY, newWidth, newHeight);
    pageSize = std::max(1.0, static_cast<double>(height - 2 * kMargin) / RowHeight());
    if (scrollbar) scrollbar->SetPageSize(pageSize);
}

void ListWidget::UpdateScrollRange() {
    if (scrollbar) scrollbar->SetMaxValue(GetItemCount());
}

void ListWidget::OnScrollPosition(int scrollbarId, double newPosition) {
    if (childList) childList->OnScrollPosition(scrollbarId, newPosition);
    position = newPosition;
    Invalidate();
}

void ListWidget::OnRemovedFromManager(WidgetManager* manager) {
    Widget::OnRemovedFromManager(manager);
    if (listener) listener->OnListClosed(id);
}

void ListWidget::OnZOrderChanged() {
    if (!widgetManager) return;
    if (childList) widgetManager->PlaceAbove(childList, this);
    if (scrollbar) widgetManager->PlaceAbove(scrollbar, this);
}

// Drawing

void ListWidget::Draw(Graphics* g) {
    g->SetColor(GetColor(kBackgroundColor));
    g->FillRect(0, 0, width, height);
    if (font) DrawItems(g);
    if (drawOutline) {
        g->SetColor(GetColor(kOutlineColor));
        g->DrawRect(0, 0, width - 1, height - 1);
    }
}

void ListWidget::DrawItems(Graphics* g) const {
    Graphics bars(*g);
    bars.IntersectClipRect(0, kMargin, width, height - 2 * kMargin);
    bars.SetColor(GetColor(kSelectionColor));
    Graphics text(bars);
    text.IntersectClipRect(kMargin, 0, width - 2 * kMargin, height);
    text.SetFont(font);

    const int rowHeight = RowHeight();
    const int baseline = (rowHeight - font->GetHeight()) / 2 + font->GetAscent();
    const int first = std::max(0, Trunc(position));
    const int last = std::min(first + Trunc(pageSize) + 1, GetItemCount() - 1);
    for (int index = first; index <= last; ++index) {
        const int top = Trunc((index - position) * rowHeight) + kMargin;
        if (index == selectIdx || (index == hiliteIdx && drawSelectWhenHilited)) {
            bars.FillRect(0, top, width, rowHeight);
        }
        text.SetColor(TextColor(index));
        text.DrawString(items[index], TextLeft(items[index]), top + baseline);
    }
}

Color ListWidget::TextColor(int index) const {
    if (index == hiliteIdx) return GetColor(kHiliteTextColor);
    return index == selectIdx ? GetColorOr(kSelectedTextColor, itemColors[index]) : itemColors[index];
}

int ListWidget::TextLeft(const std::string& text) const {
    if (justification == kAlignLeft) return kMargin;
    const int spare = width - font->StringWidthA(text);
    return justification == kAlignCenter ? spare / 2 : spare - kMargin;
}

// Input

void ListWidget::Hilite(int index) {
    ChangeChain([&](ListWidget& list) {
        const int old = std::exchange(list.hiliteIdx, index);
        if (old != index && list.listener) list.listener->OnListHighlightChanged(list.id, old, index);
    });
}

void ListWidget::OnMouseMove(int /*x*/, int atY) {
    const int row = Trunc(static_cast<double>(atY - kMargin) / RowHeight() + position);
    const int index = HasItem(row) ? row : kNoItem;
    if (index == hiliteIdx) return;
    Hilite(index);
    ShowCursor(index != kNoItem && handCursorWhenHilited ? CursorKind::Hand : CursorKind::Arrow);
}

void ListWidget::OnMouseLeave() {
    Hilite(kNoItem);
    ShowCursor(CursorKind::Arrow);
}

void ListWidget::OnMouseDownButton(int /*x*/, int /*y*/, MouseButton /*button*/, int clickCount) {
    if (HasItem(hiliteIdx) && listener) listener->OnListClicked(id, hiliteIdx, clickCount);
}

void ListWidget::OnMouseWheel(int delta) {
    if (scrollbar && delta != 0)
        scrollbar->SetValue(scrollbar->value + (delta > 0 ? -kItemsPerNotch : kItemsPerNotch));
}

}  // namespace Lark
