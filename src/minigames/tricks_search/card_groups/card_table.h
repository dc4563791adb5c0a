// Three groups of cards, dealt three times. Each deal spreads the cards that may be the player's evenly over
// the groups, so that two answers leave one of nine.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "minigames/tricks_search/card_groups/card_graphic.h"

namespace cards_cf_trick {

class CardTable {
public:
    static constexpr int kGroups = 3;
    static constexpr int kMiddleGroup = 1;
    enum class Deal { First, Second, Third, Reveal };

    /// The pack is borrowed. The first deal begins to fade in.
    CardTable(const CardGraphicsCollection& pack, const SimpleXmlNode& node);

    void OnGroupChosen(int group);
    void RevealChosenCard();

    [[nodiscard]] Deal GetDeal() const { return deal; }
    [[nodiscard]] bool AreEffectsDone() const;
    /// The cards lie still and face up: it is the player's turn.
    [[nodiscard]] bool IsWaiting() const { return phase == Phase::Showing && AreEffectsDone(); }
    /// Column by column. A pack that is too small leaves some slots null.
    [[nodiscard]] std::span<CardGraphic* const> GetGroup(int group) const;
    [[nodiscard]] const Lark::Rect& GetGroupRect(int group) const { return groupRects[group]; }
    /// Null until the last answer.
    [[nodiscard]] const CardGraphic* GetChosenCard() const { return chosen; }

    void Update(float seconds);
    void Draw(Lark::Graphics* g);

private:
    enum class Phase { FadingIn, Showing, TurningDown, FadingOut };
    using Cards = std::vector<CardGraphic*>;

    [[nodiscard]] int GetGroupSize() const { return layout.x * layout.y; }
    [[nodiscard]] Cards GetDealtCards() const;
    void DealAgain();
    void FillSlots(Cards stock);
    void SpreadCandidates(int perGroup);
    void PlaceCards();
    void StartScaleAlphaEffects(float fromSize, float toSize, float fromAlpha, float toAlpha);
    void FlipInTurn(Cards cards) const;

    Cards deck;
    std::array<Lark::Rect, kGroups> groupRects;
    Lark::Point layout;  ///< The columns and rows of a group.
    float effectDelay;
    float appearTime;
    Lark::PointF endPoint;
    Cards slots;
    Cards candidates;
    CardGraphic* chosen = nullptr;
    Deal deal = Deal::First;
    Phase phase = Phase::FadingIn;
};

}  // namespace cards_cf_trick
