#include "minigames/tricks_search/auction/money_panel.h"

#include <algorithm>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "ispy/level.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "services/xml_values.h"

namespace {

constexpr int kGapBelowSeparator = 30;
constexpr int kMoneyInset = 20;

std::string FormatMoney(float amount) {
    return Lark::FormatString("$%0.2f", amount);
}

}  // namespace

MoneyPanel::MoneyPanel(const SimpleXmlNode& node, const ispy::Level& scene, const AuctionBook& book)
    : book(book),
      anchor(scene.FindLayer(node.GetString("layer"))),
      separator(scene.FindLayer(node.GetString("line"))),
      origin(ReadXmlPoint(node)),
      counterColumn(node.GetInt("count")),
      font(GameServices::Instance().GetFont(node.GetString("font"))),
      lineHeight(Lark::Trunc(static_cast<float>(font->GetLineSpacing()) * node.GetFloat("ls", 1))),
      normalColor(XmlReadColor(node, "color")),
      okColor(XmlReadColor(node, "color_ok")),
      failColor(XmlReadColor(node, "color_fail")),
      highlightColor(XmlReadColor(node, "color_hl")) {}

Lark::Point MoneyPanel::GetRowStart(size_t row) const {
    const Lark::Rect bounds = anchor ? anchor->GetBounds() : Lark::Rect();
    return origin + Lark::Point{bounds.x, bounds.y + static_cast<int>(row) * lineHeight};
}

Lark::Point MoneyPanel::GetCounterPlace(size_t row) const {
    return GetRowStart(row) + Lark::Point{counterColumn, 0};
}

Lark::Point MoneyPanel::GetMoneyPlace() const {
    const int gap =
        separator ? font->GetTopPadding() + separator->GetBounds().height + kGapBelowSeparator : 0;
    return GetCounterPlace(book.GetRows().size()) + Lark::Point{-kMoneyInset, gap};
}

void MoneyPanel::DrawLine(Lark::Graphics* g, int baseline, const std::string& caption,
                          const Lark::Color& captionColor, const std::string& value,
                          const Lark::Color& valueColor) const {
    const int left = GetRowStart(0).x;
    g->SetColor(captionColor);
    g->DrawJustifiedText(GameServices::Instance().GetLevelTexts().GetText(caption), left, baseline,
                         counterColumn, Lark::kJustifyLeft);
    g->SetColor(valueColor);
    g->DrawJustifiedText(value, left, baseline, counterColumn, Lark::kJustifyRight);
}

void MoneyPanel::Draw(Lark::Graphics* g, const AuctionBook::Lot* hovered) const {
    g->SetFont(font);
    for (size_t row = 0; const auto& [name, required, bought] : book.GetRows()) {
        const bool lit = hovered && std::ranges::count(hovered->rows, row) > 0;
        DrawLine(g, GetRowStart(row++).y, name, lit ? highlightColor : normalColor,
                 Lark::FormatString("%d/%d", bought, required), bought >= required ? okColor : normalColor);
    }
    if (separator) {
        const Lark::Point corner = GetRowStart(book.GetRows().size());
        g->DrawImage(separator->GetImage().get(), corner.x, corner.y);
    }
    const int baseline = GetMoneyPlace().y;
    const Lark::Color& balanceColor = book.IsOverBudget() ? failColor : normalColor;
    DrawLine(g, baseline, "total_money", normalColor, FormatMoney(book.GetSpent()), normalColor);
    DrawLine(g, baseline + lineHeight, "avail_money", balanceColor, FormatMoney(book.GetMoneyLeft()),
             balanceColor);
}
