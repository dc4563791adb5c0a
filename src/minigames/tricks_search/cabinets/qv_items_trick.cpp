#include "minigames/tricks_search/cabinets/qv_items_trick.h"

#include <utility>

#include "base/numbers.h"
#include "base/xml/simple_xml.h"
#include "ispy/level.h"

void QvItemsTrick::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& /*interfaceDocument*/) {
    const SimpleXmlNode root = levelDocument.GetRoot("Trick");
    const std::vector<SimpleXmlNode> items = root.Children("Item");
    for (const SimpleXmlNode& node : items) ReadItem(node);
    deck = ThreePileDeck(static_cast<int>(items.size()));
    for (int pile = 0; const SimpleXmlNode& node : root.Children("Group")) {
        ReadGroup(node);
        deck.Fill(pile++, ParseIntList(node.GetString("items")));
    }
    for (const int item : deck.GetSlots())
        slotPositions.push_back(item == ThreePileDeck::kNoItem ? Lark::PointF{} : GetItemPosition(item));
}

void QvItemsTrick::StartGameplay() {
    QvTrickBoard::StartGameplay();
    BeginIntro();
}

void QvItemsTrick::UpdateGame(float seconds) {
    if (!gameplayStarted || !IsGameplayActive()) return;
    sceneLevel->Update(seconds);
    switch (state) {
        case State::Intro:
            if (!IntroStep(seconds)) BeginChoosing();
            break;
        case State::Dealing:
            if (DealStep(seconds)) break;
            if (!deck.IsDealtOut()) return BeginChoosing();
            state = State::Revealing;
            StartReveal(deck.GetMiddleItem());
            break;
        case State::Revealing:
            if (!RevealStep(seconds)) state = State::Done;
            break;
        case State::Done: goalReached = true; break;
        case State::Choosing:
        case State::AwaitingClick: break;
    }
}

void QvItemsTrick::BeginChoosing() {
    state = State::Choosing;
    const Lark::Point cursor = game.GetCursorPosition();
    OnMouseMove(cursor.x, cursor.y);
}

void QvItemsTrick::SetHoveredGroup(int group) {
    if (group == hoveredGroup) return;
    if (hoveredGroup != kNoGroup) SetGroupHighlight(hoveredGroup, false);
    hoveredGroup = group;
    if (hoveredGroup != kNoGroup) SetGroupHighlight(hoveredGroup, true);
}

void QvItemsTrick::OnMouseMove(int atX, int atY) {
    game.SetCursorKind(Lark::CursorKind::Arrow);
    if (state != State::Choosing) return;
    SetHoveredGroup(HitTestGroup(atX, atY));
    if (hoveredGroup != kNoGroup) game.SetCursorKind(Lark::CursorKind::Clickable);
}

void QvItemsTrick::OnMouseDown(int /*atX*/, int /*atY*/, int /*clicks*/) {
    if (state != State::Choosing || hoveredGroup == kNoGroup) return;
    game.SetCursorKind(Lark::CursorKind::Pressed);
    auto moves = deck.Deal(GroupDeckPile(hoveredGroup));
    StartDeal(std::move(moves), deck.IsDealtOut());
    state = State::Dealing;
}

void QvItemsTrick::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
}
