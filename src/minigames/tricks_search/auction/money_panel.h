// The auction's list: how many of each class have been bought, what they cost and what money is left.
#pragma once

#include <cstddef>
#include <string>

#include "display/color.h"
#include "display/geometry.h"
#include "minigames/tricks_search/auction/auction_book.h"

class SimpleXmlNode;
namespace Lark {
class Font;
class Graphics;
}  // namespace Lark
namespace ispy {
class Layer;
class Level;
}  // namespace ispy

class MoneyPanel {
public:
    /// From a `Table` element. The book is borrowed.
    MoneyPanel(const SimpleXmlNode& node, const ispy::Level& scene, const AuctionBook& book);

    /// The classes of the hovered lot, if there is one, stand out.
    void Draw(Lark::Graphics* g, const AuctionBook::Lot* hovered) const;

    [[nodiscard]] Lark::Point GetCounterPlace(size_t row) const;
    /// Of the total; the money left is one line lower.
    [[nodiscard]] Lark::Point GetMoneyPlace() const;
    [[nodiscard]] int GetLineHeight() const { return lineHeight; }

private:
    [[nodiscard]] Lark::Point GetRowStart(size_t row) const;
    void DrawLine(Lark::Graphics* g, int baseline, const std::string& caption,
                  const Lark::Color& captionColor, const std::string& value,
                  const Lark::Color& valueColor) const;

    const AuctionBook& book;
    const ispy::Layer* anchor;  ///< May be null, as may the next.
    const ispy::Layer* separator;
    Lark::Point origin;  ///< From the anchor's corner.
    int counterColumn;
    Lark::Font* font;
    int lineHeight;
    Lark::Color normalColor;
    Lark::Color okColor;
    Lark::Color failColor;
    Lark::Color highlightColor;
};
