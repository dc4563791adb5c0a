// The rules of the auction: what is for sale, what is wanted, what has been bought and what it cost.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AuctionBook {
public:
    struct ClassRow {
        std::string name;
        int required = 0;
        int bought = 0;
    };

    struct Lot {
        float price = 0;
        std::vector<size_t> rows;  ///< The classes that it counts for.
        bool bought = false;
    };

    explicit AuctionBook(float budget = 0) : budget(budget) {}

    void AddClass(std::string name, int required) { rows.push_back({std::move(name), required}); }
    /// After the classes. A name that is none of theirs counts for nothing.
    void AddLot(float price, const std::vector<std::string>& classNames);
    /// Buys the lot, even beyond the budget, or gives it back.
    void Toggle(size_t lot);

    [[nodiscard]] const std::vector<ClassRow>& GetRows() const { return rows; }
    [[nodiscard]] const std::vector<Lot>& GetLots() const { return lots; }
    [[nodiscard]] float GetSpent() const;
    [[nodiscard]] float GetMoneyLeft() const { return budget - GetSpent(); }
    [[nodiscard]] bool IsOverBudget() const { return GetMoneyLeft() < 0; }
    [[nodiscard]] bool IsWon() const;
    /// While there is money, the best bargain; after that, what is best given back.
    [[nodiscard]] std::optional<size_t> PickHintLot() const;

private:
    [[nodiscard]] float BuyScore(const Lot& lot) const;
    [[nodiscard]] float SellScore(const Lot& lot) const;

    float budget;
    std::vector<ClassRow> rows;
    std::vector<Lot> lots;
};
