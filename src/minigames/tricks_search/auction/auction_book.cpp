#include "minigames/tricks_search/auction/auction_book.h"

#include <algorithm>
#include <limits>

void AuctionBook::AddLot(float price, const std::vector<std::string>& classNames) {
    Lot& lot = lots.emplace_back(Lot{.price = price});
    for (const std::string& name : classNames) {
        const auto row = std::ranges::find(rows, name, &ClassRow::name);
        if (row != rows.end()) lot.rows.push_back(row - rows.begin());
    }
}

void AuctionBook::Toggle(size_t lot) {
    lots[lot].bought = !lots[lot].bought;
    for (const size_t row : lots[lot].rows) rows[row].bought += lots[lot].bought ? 1 : -1;
}

float AuctionBook::GetSpent() const {
    // Summed afresh, so that buying and giving back leave no rounding behind.
    double spent = 0;
    for (const Lot& lot : lots) spent += lot.bought ? lot.price : 0;
    return static_cast<float>(spent);
}

bool AuctionBook::IsWon() const {
    return !IsOverBudget() &&
           std::ranges::all_of(rows, [](const ClassRow& row) { return row.bought >= row.required; });
}

float AuctionBook::BuyScore(const Lot& lot) const {
    const auto gaps =
        std::ranges::count_if(lot.rows, [this](size_t row) { return rows[row].bought < rows[row].required; });
    return gaps > 0 ? lot.price / static_cast<float>(gaps) : std::numeric_limits<float>::max();
}

float AuctionBook::SellScore(const Lot& lot) const {
    float surplus = 0;
    for (const size_t row : lot.rows) surplus += rows[row].bought > rows[row].required ? 1 : -1;
    return lot.price * surplus;
}

std::optional<size_t> AuctionBook::PickHintLot() const {
    const bool buying = GetMoneyLeft() > 0;
    const auto rank = [&](size_t lot) { return buying ? BuyScore(lots[lot]) : -SellScore(lots[lot]); };
    std::optional<size_t> best;
    for (size_t lot = 0; lot < lots.size(); ++lot) {
        if (lots[lot].bought != buying && (!best || rank(lot) < rank(*best))) best = lot;
    }
    return best;
}
