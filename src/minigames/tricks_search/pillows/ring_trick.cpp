#include "minigames/tricks_search/pillows/ring_trick.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/xml/simple_xml.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/geometry_helpers.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"
#include "services/xml_values.h"

namespace {

using Action = PillowRow::Action;

enum ArrowId { kLeftArrow = 50, kRightArrow = 51 };

constexpr char kEndingTopic[] = "about_5";
constexpr char kNumbersTopic[] = "about_numbers";
/// The scroll's numbers are explained during this instruction, counted from 1.
constexpr size_t kNumbersInstruction = 4;
constexpr int kCounterDrop = 3;

std::string ReadOptionalText(const SimpleXmlNode& node, std::string_view attribute) {
    return node.GetString(attribute).empty() ? "" : XmlReadLocalizedText(node, attribute);
}

Lark::PointF PlaceOf(const ISpyButton& button) {
    return button.GetShownLayer() ? button.GetShownLayer()->GetPosition() : Lark::PointF{};
}

}  // namespace

// ---- Loading

void RingTrick::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& /*interfaceDocument*/) {
    ReadPillows(levelDocument.GetRoot("RingTrick"));
    ReadArrows(levelDocument);
    scroll.Load(levelDocument.GetRoot("Scroll"), *sceneLevel);

    const SimpleXmlNode big = levelDocument.GetRoot("BigText");
    bigStyle = {game.GetFont(big.GetString("font")), XmlReadColor(big, "color")};
    bigRect = ReadXmlRect(big);
    defaultBigText = ReadOptionalText(big, "text");

    std::vector<PillowRow::Instruction> instructions;
    for (SimpleXmlNode node = levelDocument.GetRoot("Instruction"); node; node.Next()) {
        instructions.push_back({static_cast<Action>(node.GetInt("action")), node.GetInt("value"),
                                ReadOptionalText(node, "text"), ReadOptionalText(node, "big")});
    }
    row = PillowRow(std::move(instructions));
    ShowInstruction();
}

void RingTrick::ReadPillows(const SimpleXmlNode& node) {
    ring = sceneLevel->FindLayer(node.GetString("ring"));
    pillowEffect = std::move(*ParticlesAutoStopWrapper::LoadFromXml(node.GetChild("PillowEffect")));
    pillowEffect.Stop();
    SimpleXmlNode element = node.GetChild("Pillow");
    for (Pillow& pillow : pillows) {
        pillow.layer = sceneLevel->FindLayer(element.GetString("layer"));
        if (element.HasAttribute("x")) pillow.ringPlace = ReadXmlFloatPoint(element);
        element.Next();
    }
}

void RingTrick::ReadArrows(const SimpleXml& document) {
    left = std::make_unique<ISpyButton>(this, document.GetRoot("Left"), *sceneLevel);
    right = std::make_unique<ISpyButton>(this, document.GetRoot("Right"), *sceneLevel);
    counterPlace = ToPoint(LerpPoint(PlaceOf(*left), PlaceOf(*right), 0.5f)) + Lark::Point{0, kCounterDrop};
}

// ---- Following the instructions

void RingTrick::ShowInstruction() {
    left->SetDisabled(!row.CanMove(-1));
    right->SetDisabled(!row.CanMove(1));
    if (std::exchange(instructionsShown, row.GetStartedCount()) != row.GetStartedCount())
        SetPanelText(row.GetInstruction().text);
}

int RingTrick::PillowAt(int atX, int atY) const {
    for (int index = 0; index < PillowRow::kPillows; ++index) {
        const ispy::Layer* layer = pillows[index].layer;
        if (row.Has(index) && IsLayerVisible(layer) && layer->HitTest(atX, atY)) return index;
    }
    return -1;
}

void RingTrick::PlaceRing() {
    if (ring) ring->picture->SetPosition(pillows[row.GetRingPillow()].ringPlace);
}

void RingTrick::Vanish(int pillow) {
    game.PlaySound("pillow_removed");
    pillowEffect.SetPosition(pillows[pillow].layer->GetPosition());
    pillowEffect.Restart();
    ispy::FadeLayer(*pillows[pillow].layer, false, {0, 1});
    scroll.CrossNumber(pillow);
}

void RingTrick::OnMouseDown(int atX, int atY, int /*clicks*/) {
    left->OnMouseDown();
    right->OnMouseDown();
    const int pillow = PillowAt(atX, atY);
    const Action action = row.GetInstruction().action;
    if (row.Choose(pillow)) {
        game.PlaySound("pillow_ring");
        PlaceRing();
    } else if (row.TakeAway(pillow)) {
        Vanish(pillow);
    } else if (pillow >= 0 && (action == Action::TakeAway || action == Action::Move) && IsGameplayActive()) {
        // Not the pillow that the seer named, or a ring to be moved with the arrows.
        refusal.Show(ToPoint(pillows[pillow].layer->GetPosition()));
    }
    ShowInstruction();
    if (ispy::Object* object = sceneLevel->ObjectAt(atX, atY); object && object->name == "scroll")
        object->OnClick();
}

void RingTrick::OnMouseMove(int atX, int atY) {
    game.SetCursorKind(Lark::CursorKind::Arrow);
    OnMouseDrag(atX, atY);
    const Action action = row.GetInstruction().action;
    if ((action == Action::Choose || action == Action::TakeAway) && PillowAt(atX, atY) >= 0)
        game.SetCursorKind(Lark::CursorKind::Clickable);
}

void RingTrick::OnMouseDrag(int atX, int atY) {
    left->OnMouseMove(atX, atY);
    right->OnMouseMove(atX, atY);
}

void RingTrick::OnMouseUpAt(int /*atX*/, int /*atY*/) {
    left->OnMouseUp();
    right->OnMouseUp();
}

void RingTrick::OnButtonDepress(int id) {
    if (id != kLeftArrow && id != kRightArrow) return QvTrickBoard::OnButtonDepress(id);
    if (row.Move(id == kLeftArrow ? -1 : 1)) PlaceRing();
    ShowInstruction();
}

// ---- Time

void RingTrick::UpdateGame(float seconds) {
    sceneLevel->Update(seconds);
    if (IsGameplayActive()) UpdateEnding(seconds);
    pillowEffect.Update(seconds);
    refusal.Update(seconds);
    scroll.Update(seconds);
    if (row.GetStartedCount() == kNumbersInstruction && !numbersExplained && scroll.IsFullyOpen()) {
        numbersExplained = true;
        if (HasTutorial(kNumbersTopic, false)) ShowTutorial(kNumbersTopic, false);
    }
    clock += seconds;
}

// The last instruction is the seer's closing word, so the trick ends once it has started. Its help waits
// until the word has been wiped in, since the wipe stands still under the help, and the panel would go on
// asking for what has been done.
void RingTrick::UpdateEnding(float seconds) {
    if (ending == Ending::NotYet && row.HaveAllStarted() && panel.IsTextShown()) {
        if (HasTutorial(kEndingTopic, false)) ShowTutorial(kEndingTopic, false);
        ending = IsGameplayActive() ? Ending::Ready : Ending::AwaitingHelp;
    }
    if (ending == Ending::Ready) {
        sceneLevel->RunFinishActions(true);
        ending = Ending::CountingDown;
    } else if (ending == Ending::CountingDown) {
        countdown -= seconds;
        if (countdown < 0) goalReached = true;
    }
}

void RingTrick::OnHelpFinished() {
    QvTrickBoard::OnHelpFinished();
    if (ending == Ending::AwaitingHelp) ending = Ending::Ready;
}

// ---- Drawing

void RingTrick::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    if (row.GetInstruction().action == Action::Move) DrawMovesLeft(g);
    pillowEffect.Draw(g);
    refusal.Draw(g);
    scroll.Draw(g);
    if (!row.GetInstruction().bigText.empty()) DrawBigText(g);
}

void RingTrick::DrawMovesLeft(Lark::Graphics* g) const {
    const std::string count = std::to_string(row.GetInstruction().value);
    g->SetFont(game.GetFont("fonts/Windsor16.txt"));
    g->SetColor(Lark::Color::Black);
    g->DrawString(count, counterPlace.x - g->StringWidth(count) / 2, counterPlace.y);
}

void RingTrick::DrawBigText(Lark::Graphics* g) const {
    Lark::Color pulsing = bigStyle.color;
    pulsing.alpha = std::max(0, pulsing.alpha - static_cast<int>(50 - std::sin(5 * clock) * 50));
    g->SetFont(bigStyle.font);
    g->SetColor(pulsing);
    g->DrawWordWrappedText(scroll.IsFullyOpen() ? row.GetInstruction().bigText : defaultBigText, bigRect, -1,
                           Lark::kJustifyCenter);
}
