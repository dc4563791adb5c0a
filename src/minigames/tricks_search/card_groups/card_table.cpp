#include "minigames/tricks_search/card_groups/card_table.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "minigames/tricks_search/trick_base/cell_center.h"

using namespace graphic;

namespace cards_cf_trick {
namespace {

constexpr int kMostCardsInLine = 16;
constexpr int kLowestFirstValue = 4;

template <class T>
T TakeRandom(std::vector<T>& list) {
    const auto place = list.begin() + Lark::GameRandBelow(static_cast<int>(list.size()));
    const T taken = *place;
    list.erase(place);
    return taken;
}

}  // namespace

CardTable::CardTable(const CardGraphicsCollection& pack, const SimpleXmlNode& node)
    : layout{std::clamp(node.GetInt("cards_x"), 0, kMostCardsInLine),
             std::clamp(node.GetInt("cards_y"), 0, kMostCardsInLine)},
      effectDelay(node.GetFloat("effect_delay")),
      appearTime(node.GetFloat("appear_time")),
      endPoint(ReadXmlFloatPoint(node.GetChild("end_point"))),
      slots(kGroups * GetGroupSize()) {
    for (int group = 0; group < kGroups; ++group)
        groupRects[group] = ReadXmlRect(node.GetChild("group" + std::to_string(group + 1)));
    for (const auto& card : pack.cards) deck.push_back(card.get());

    Cards stock = deck;
    std::erase_if(stock, [](const CardGraphic* card) { return card->value < kLowestFirstValue; });
    FillSlots(std::move(stock));
    candidates.assign(GetGroup(kMiddleGroup).begin(), GetGroup(kMiddleGroup).end());
    std::erase(candidates, nullptr);
    PlaceCards();
}

std::span<CardGraphic* const> CardTable::GetGroup(int group) const {
    return std::span(slots).subspan(group * GetGroupSize(), GetGroupSize());
}

CardTable::Cards CardTable::GetDealtCards() const {
    Cards dealt = slots;
    std::erase(dealt, nullptr);
    return dealt;
}

void CardTable::DealAgain() {
    deal = deal == Deal::First ? Deal::Second : Deal::Third;
    phase = Phase::FadingIn;
    Cards stock = deck;
    for (CardGraphic* candidate : candidates) std::erase(stock, candidate);
    FillSlots(std::move(stock));
    SpreadCandidates(deal == Deal::Second ? 3 : 1);
    PlaceCards();
}

void CardTable::FillSlots(Cards stock) {
    for (CardGraphic*& slot : slots) {
        slot = stock.empty() ? nullptr : TakeRandom(stock);
        if (!slot) continue;
        slot->SetFaceUp(false);
        slot->GetVisibleSide().SetAlpha(0);
    }
}

void CardTable::SpreadCandidates(int perGroup) {
    std::vector<int> untried(slots.size());
    std::iota(untried.begin(), untried.end(), 0);
    std::vector<int> accepted;
    std::array<int, kGroups> counts{};
    while (!untried.empty()) {
        const int slot = TakeRandom(untried);
        if (++counts[slot / GetGroupSize()] <= perGroup) accepted.push_back(slot);
    }
    for (Cards left = candidates; !left.empty() && !accepted.empty();) {
        const int slot = TakeRandom(accepted);
        slots[slot] = TakeRandom(left);
    }
}

void CardTable::PlaceCards() {
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (!slots[slot]) continue;
        const int inGroup = slot % GetGroupSize();
        slots[slot]->SetPosition(CenterOfCell(groupRects[slot / GetGroupSize()], layout,
                                              {inGroup / layout.y, inGroup % layout.y}));
    }
    StartScaleAlphaEffects(0.5f, 1, 0, 255);
}

void CardTable::StartScaleAlphaEffects(float fromSize, float toSize, float fromAlpha, float toAlpha) {
    float start = 0;
    for (CardGraphic* card : GetDealtCards()) {
        const TimeWindow window{start, start + appearTime};
        card->GetVisibleSide().Add<ScaleEffector>(window, fromSize * card->scale, toSize * card->scale);
        card->GetVisibleSide().Add<AlphaEffector>(window, fromAlpha, toAlpha);
        start += effectDelay;
    }
}

void CardTable::FlipInTurn(Cards cards) const {
    for (float delay = 0; !cards.empty(); delay += effectDelay) TakeRandom(cards)->StartFlip(delay);
}

void CardTable::OnGroupChosen(int group) {
    phase = Phase::TurningDown;
    // In a table of another size the group may hold none, and any candidate has to do.
    if (deal == Deal::Third && !candidates.empty()) chosen = candidates.front();
    if (deal != Deal::First) {
        std::erase_if(candidates,
                      [&](CardGraphic* card) { return std::ranges::count(GetGroup(group), card) == 0; });
    }
    if (deal == Deal::Third && !candidates.empty()) chosen = candidates.back();

    Cards faceUp = GetDealtCards();
    std::erase_if(faceUp, [](const CardGraphic* card) { return !card->IsFaceUp(); });
    FlipInTurn(std::move(faceUp));
}

void CardTable::RevealChosenCard() {
    deal = Deal::Reveal;
    phase = Phase::Showing;
    chosen->SetFaceUp(true);
    Graphic& face = chosen->GetVisibleSide();
    face.Add<MoveEffector>({0, 1}, face.GetCenterWithOffset(), endPoint, Eased<modifiers::FullArc>());
    face.Add<ScaleAdvEffector>({0, 1}, face.scale, Lark::PointF{1, 1}, Eased<modifiers::FullArc>());
}

bool CardTable::AreEffectsDone() const {
    return std::ranges::all_of(slots, [](const CardGraphic* card) { return !card || card->IsAtRest(); });
}

void CardTable::Update(float seconds) {
    for (CardGraphic* card : GetDealtCards()) card->Update(seconds);
    if (!AreEffectsDone()) return;
    if (phase == Phase::FadingIn) {
        phase = Phase::Showing;
        FlipInTurn(deal == Deal::First ? candidates : GetDealtCards());
    } else if (phase == Phase::TurningDown && deal != Deal::Third) {
        phase = Phase::FadingOut;
        StartScaleAlphaEffects(1, 0.5f, 255, 0);
    } else if (phase == Phase::FadingOut) {
        DealAgain();
    }
}

void CardTable::Draw(Lark::Graphics* g) {
    for (CardGraphic* card : GetDealtCards()) card->Draw(g);
    if (deal == Deal::Reveal) chosen->Draw(g);
}

}  // namespace cards_cf_trick
