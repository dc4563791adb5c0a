#include "minigames/tricks_search/cabinets/qv_items_ring_trick.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/animated_image_graphic.h"
#include "graphic/effectors.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"

namespace {

constexpr int kPiles = ThreePileDeck::kPiles;
constexpr float kHumFadeTime = 0.5f;
constexpr float kSwingScale = 1.2f;
constexpr float kSwingHalfPeriod = 0.6f;

graphic::AnimatedImageGraphic* AnimationOf(const ispy::Layer* layer) {
    return layer ? dynamic_cast<graphic::AnimatedImageGraphic*>(layer->picture.get()) : nullptr;
}

}  // namespace

// ---- Loading

void QvItemsRingTrick::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) {
    QvItemsTrick::ReadConfig(levelDocument, interfaceDocument);
    const SimpleXmlNode info = levelDocument.GetRoot("RingInfo");
    ring = FlyingRing(info, *sceneLevel);
    finishPosition = ParseFloatPair(info.GetString("finish_pos"));
    afterLayer = info.GetString("after");
    rearrangeSparks = ParticlesAutoStopWrapper(info.GetString("rearrange"), info.GetFloat("rearrange_time"));
    rearrangeSparks.CenterOnScreen();
    rearrangeSparks.Extinguish();
    ReadTexts(info.GetChild("Texts"));

    ShowLayers(items, false);
    ShowGoalText(levelDocument);
    visualSlots.resize(slotPositions.size());
    std::iota(visualSlots.begin(), visualSlots.end(), 0);
}

void QvItemsRingTrick::ReadItem(const SimpleXmlNode& node) {
    items.push_back(sceneLevel->FindLayer(node.GetString("layer")));
}

Lark::PointF QvItemsRingTrick::GetItemPosition(int item) const {
    return items[item] ? items[item]->GetPosition() : Lark::PointF{};
}

void QvItemsRingTrick::ReadGroup(const SimpleXmlNode& node) {
    groups.push_back({FindLayers(*sceneLevel, node.GetString("layers")),
                      FindLayers(*sceneLevel, node.GetString("highlights")),
                      ParseIntQuad(node.GetString("rect")), ParseFloatPair(node.GetString("ring")),
                      sceneLevel->FindLayer(node.GetString("cloth"))});
    ShowLayers(groups.back().highlights, false);
}

void QvItemsRingTrick::ReadTexts(const SimpleXmlNode& node) {
    seer.LoadCharacters(node);
    seer.buttonsHandler = this;
    seerDialog = seer.AddStoryDialog(node.GetString("from"));
    for (const SimpleXmlNode& text : node.Children("Text"))
        texts.push_back({text.GetInt("id"), text.GetBool("wait")});
}

// ---- The show

void QvItemsRingTrick::BeginIntro() {
    ClickObject("Starter");
    ringHum.emplace(game.GetSoundSystem(), "cabinet_ring_glow");
}

bool QvItemsRingTrick::IntroStep(float /*seconds*/) {
    if (phase == Phase::BeforeIntro) {
        if (sceneLevel->flags.HasFlag("intro")) return true;
        ShowLayers(items, true);
        RunCurtains(Phase::CurtainsOpen);
    }
    if (AreCurtainsMoving()) return true;
    const TextStep* text = ShowNextText();
    return text && !text->wait;
}

void QvItemsRingTrick::StartDeal(std::vector<ThreePileDeck::Move> moves, bool last) {
    lastDeal = last;
    pendingMoves = std::move(moves);
    phase = Phase::RingFliesOut;
    ring.FlyTo(groups[hoveredGroup].ringPlace);
    if (ring.CanFly()) RotateAndShuffle();
    SetHoveredGroup(kNoGroup);
    seer.RemoveFromManager();
}

// Neither changes the deck. They only keep the player from seeing how it is dealt.
void QvItemsRingTrick::RotateAndShuffle() {
    int turn = 0;
    while (turn == 0) turn = Lark::GameRandBelow(20) % 7 + hoveredGroup - 2;
    rotation = (rotation + turn + kPiles) % kPiles;

    const int size = deck.GetPileSize();
    for (int group = 0; group < kPiles; ++group) {
        const auto pile = std::span(visualSlots).subspan(GroupDeckPile(group) * size, size);
        std::iota(pile.begin(), pile.end(), group * size);
        for (int place = 0; place < size; ++place)
            std::swap(pile[place], pile[place + Lark::GameRandBelow(size - place)]);
    }
}

int QvItemsRingTrick::GroupDeckPile(int group) const {
    return (group + rotation) % kPiles;
}

bool QvItemsRingTrick::DealStep(float /*seconds*/) {
    switch (phase) {
        case Phase::RingFliesOut:
            if (ring.HasLanded()) RunCurtains(Phase::CurtainsClose);
            return true;
        case Phase::CurtainsClose:
            if (AreCurtainsMoving()) return true;
            if (!lastDeal) Rearrange();
            return !lastDeal;
        case Phase::Rearranging:
            if (rearrangeSparks.IsFinished()) RunCurtains(Phase::CurtainsOpen);
            return true;
        case Phase::CurtainsOpen:
            if (AreCurtainsMoving()) return true;
            ring.FlyBack();
            phase = Phase::RingFliesBack;
            return true;
        case Phase::RingFliesBack:
            if (!ring.HasLanded()) return true;
            ShowNextText();
            return false;
        case Phase::BeforeIntro: break;
    }
    return false;
}

void QvItemsRingTrick::Rearrange() {
    phase = Phase::Rearranging;
    game.PlaySound("cabinet_magic");
    rearrangeSparks.Restart();
    for (const ThreePileDeck::Move& move : std::exchange(pendingMoves, {})) {
        if (const ispy::Layer* item = items[move.item])
            item->picture->SetPosition(slotPositions[visualSlots[move.newSlot]]);
    }
}

void QvItemsRingTrick::RunCurtains(Phase movement) {
    game.PlaySound("cabinet_curtain");
    for (const ItemGroup& group : groups) {
        graphic::AnimatedImageGraphic* curtain = AnimationOf(group.cloth);
        if (!curtain) continue;
        // The frames are drawn opening, and every later run undoes the one before.
        if (phase != Phase::BeforeIntro) curtain->ReverseFrames();
        curtain->playOnce = true;
        curtain->PlayAnimation();
    }
    phase = movement;
}

bool QvItemsRingTrick::AreCurtainsMoving() const {
    return std::ranges::any_of(groups, [](const ItemGroup& group) {
        const graphic::AnimatedImageGraphic* curtain = AnimationOf(group.cloth);
        return curtain && group.cloth->visible && !curtain->stopped && !curtain->IsAnimationOver();
    });
}

void QvItemsRingTrick::StartReveal(int item) {
    // The thing is shown: the trick has been performed, and stays won whether or not the player clicks on.
    game.MarkCurrentLevelCompleted();
    if (ringHum) ringHum->FadeOut(kHumFadeTime);
    game.PlaySound("cabinet_magic");
    ShowLayers(items, false);
    if (ispy::Layer* chosen = item == ThreePileDeck::kNoItem ? nullptr : items[item]) {
        chosen->visible = true;
        chosen->picture->SetPosition(finishPosition);
        chosen->picture->AddEffector(
            refs::make_counted<graphic::MegaScaleEffector>(1.0f, kSwingScale, kSwingHalfPeriod));
        sceneLevel->MoveLayer(chosen, afterLayer, ispy::Placement::After);
    }
    ShowLayer(sceneLevel->FindLayer(afterLayer), true);
    ClickObject("Finisher");
}

bool QvItemsRingTrick::RevealStep(float /*seconds*/) {
    return !sceneLevel->flags.HasFlag("finished") || ShowNextText();
}

void QvItemsRingTrick::ClickObject(std::string_view name) {
    if (ispy::Object* object = sceneLevel->FindObject(name)) object->OnClick();
}

void QvItemsRingTrick::UpdateGame(float seconds) {
    if (goalReached) {
        seer.RemoveFromManager();
    } else {
        QvItemsTrick::UpdateGame(seconds);
    }
    ring.Update(seconds);
    rearrangeSparks.Update(seconds);
}

void QvItemsRingTrick::DrawBoard(Lark::Graphics* g) {
    QvItemsTrick::DrawBoard(g);
    ring.Draw(g);
    rearrangeSparks.Draw(g);
}

void QvItemsRingTrick::OnRemovedFromManager(Lark::WidgetManager* manager) {
    seer.RemoveFromManager();
    ringHum.reset();
    QvItemsTrick::OnRemovedFromManager(manager);
}

// ---- The seer's texts and the mouse

const QvItemsRingTrick::TextStep* QvItemsRingTrick::ShowNextText() {
    seer.RemoveFromManager();
    if (textsShown == texts.size()) return nullptr;
    const TextStep& text = texts[textsShown++];
    seer.ShowFrame(text.frame, 0, seerDialog, *this, this);
    if (!text.wait) state = State::AwaitingClick;
    return &text;
}

void QvItemsRingTrick::ClickTextAway() {
    const TextStep* next = ShowNextText();
    if (!next) {
        state = State::Done;
    } else if (next->wait && deck.IsDealtOut()) {
        state = State::Revealing;  // There is nothing left to choose.
    } else if (next->wait) {
        BeginChoosing();
    }
}

void QvItemsRingTrick::OnMouseDown(int atX, int atY, int clicks) {
    if (state != State::AwaitingClick) return QvItemsTrick::OnMouseDown(atX, atY, clicks);
    const DialogFrame* frame = seer.GetCurrentFrame();
    if (frame && !frame->buttons.empty()) return;
    ClickTextAway();
    // The goal asks for a click on the cabinet: one that closes the words before the choice names it too.
    if (state != State::Choosing) return;
    OnMouseMove(atX, atY);
    QvItemsTrick::OnMouseDown(atX, atY, clicks);
}

void QvItemsRingTrick::OnDialogNext() {
    if (state == State::AwaitingClick) ClickTextAway();
}

int QvItemsRingTrick::HitTestGroup(int atX, int atY) const {
    const auto hit =
        std::ranges::find_if(groups, [=](const ItemGroup& group) { return group.rect.Contains(atX, atY); });
    return hit == groups.end() ? kNoGroup : static_cast<int>(hit - groups.begin());
}

void QvItemsRingTrick::SetGroupHighlight(int group, bool on) {
    ShowLayers(groups[group].layers, !on);
    ShowLayers(groups[group].highlights, on);
}
