#include "minigames/tricks_search/parrots/qv_parrot_trick.h"

#include <algorithm>
#include <iterator>

#include "base/numbers.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/effectors.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"
#include "services/xml_values.h"

namespace {

constexpr int kRevealShade = 80;
constexpr float kRevealOvershoot = 1.3f;

}  // namespace

bool QvParrotTrick::ParrotTree::HitTest(Lark::Point point) const {
    return layer ? layer->HitTest(point.x, point.y) : rect.Contains(point.x, point.y);
}

void QvParrotTrick::ParrotTree::SetHovered(bool hovered) {
    ShowLayers(highlights, hovered);
    hovered ? effect.Start() : effect.Stop();
}

void QvParrotTrick::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& /*interfaceDocument*/) {
    const SimpleXmlNode root = levelDocument.GetRoot("Parrots");
    for (const SimpleXmlNode& node : root.Children("Parrot")) {
        parrots.push_back({sceneLevel->FindLayer(node.GetString("layer")),
                           FindAndHideLayer(*sceneLevel, node.GetString("big")),
                           ParticlesWrapper(node.GetString("particles"))});
    }
    deck = ThreePileDeck(static_cast<int>(parrots.size()));
    for (const SimpleXmlNode& node : root.Children("Tree")) ReadTree(node);
    for (const int parrot : deck.GetSlots()) {
        const ispy::Layer* layer = parrot == ThreePileDeck::kNoItem ? nullptr : parrots[parrot].layer;
        perches.push_back(layer ? layer->GetPosition() : Lark::PointF{});
    }
    for (const SimpleXmlNode& node : root.Children("Prompt"))
        prompts.push_back(XmlReadLocalizedText(node, "id"));
    ShowPrompt();
}

void QvParrotTrick::ReadTree(const SimpleXmlNode& node) {
    deck.Fill(static_cast<int>(trees.size()), ParseIntList(node.GetString("parrots")));
    trees.push_back({ReadXmlRect(node), sceneLevel->FindLayer(node.GetString("layer")),
                     FindLayers(*sceneLevel, node.GetString("highlight")),
                     ParticlesWrapper(node.GetString("effect"))});
    trees.back().effect.CenterOnScreen();
    trees.back().SetHovered(false);
}

void QvParrotTrick::ShowPrompt() {
    SetPanelText(deck.GetDealCount() < std::ssize(prompts) ? prompts[deck.GetDealCount()] : "");
}

void QvParrotTrick::OnMouseMove(int atX, int atY) {
    QvTrickBoard::OnMouseMove(atX, atY);
    HoverAt({atX, atY});
}

void QvParrotTrick::HoverAt(Lark::Point point) {
    const auto hit = std::ranges::find_if(trees, [point](const auto& tree) { return tree.HitTest(point); });
    // The first words tell how the trick goes: the trees wait until they stand whole.
    const bool told = deck.GetDealCount() > 0 || !panel.IsWiping();
    const bool choosing = movers.empty() && told && IsGameplayActive() && !deck.IsDealtOut();
    ParrotTree* tree = choosing && hit != trees.end() ? &*hit : nullptr;
    if (tree == hoveredTree) return;
    if (hoveredTree) hoveredTree->SetHovered(false);
    hoveredTree = tree;
    if (hoveredTree) hoveredTree->SetHovered(true);
}

void QvParrotTrick::OnMouseUp(int atX, int atY, int clicks) {
    // The pointer may have come to rest on a tree while the trees were waiting.
    HoverAt({atX, atY});
    if (hoveredTree) {
        DealParrots(static_cast<int>(hoveredTree - trees.data()));
        HoverAt({atX, atY});
        game.PlaySound(deck.IsDealtOut() ? "parrots_shuffle_fin" : "parrots_shuffle");
    }
    QvTrickBoard::OnMouseUp(atX, atY, clicks);
}

void QvParrotTrick::DealParrots(int namedTree) {
    for (const auto& [item, oldSlot, newSlot] : deck.Deal(namedTree)) {
        ParrotInfo& parrot = parrots[item];
        if (!parrot.layer) continue;
        movers.emplace_back(*parrot.layer->picture, parrot.trail, perches[oldSlot], perches[newSlot],
                            deck.IsDealtOut());
    }
}

void QvParrotTrick::UpdateGame(float seconds) {
    sceneLevel->Update(seconds);
    if (!movers.empty()) UpdateMovers(seconds);
    if (!revealStarted && deck.IsDealtOut()) StartReveal(deck.GetMiddleItem());
    for (ParrotTree& tree : trees) tree.effect.Update(seconds);
    if (revealStarted && IsShowOver()) goalReached = true;
    if (revealLayer) revealLayer->Update(seconds);
}

void QvParrotTrick::UpdateMovers(float seconds) {
    bool busy = false;
    for (ParrotMove& mover : movers) busy |= mover.Update(seconds);
    if (busy) return;
    movers.clear();
    HoverAt(game.GetCursorPosition());
    ShowPrompt();
}

void QvParrotTrick::StartReveal(int chosen) {
    revealStarted = true;
    if (chosen != ThreePileDeck::kNoItem)
        revealLayer = parrots[chosen].big ? parrots[chosen].big : parrots[chosen].layer;
    if (revealLayer) {
        graphic::Graphic& picture = *revealLayer->picture;
        picture.Add<graphic::ScaleEffector>({0, 2}, 0.0f, kRevealOvershoot);
        picture.Add<graphic::ScaleEffector>({2, 2.6f}, kRevealOvershoot, 1.0f);
        picture.Add<graphic::AlphaEffector>({0, 1}, 0, 255);
        picture.Add<graphic::AlphaEffector>({1, 5}, 255, 255);  // Holds the show open.
    }
    for (const ParrotInfo& parrot : parrots) {
        if (parrot.layer) parrot.layer->picture->Add<graphic::AlphaEffector>({0, 0.5f}, 255, 0);
    }
}

bool QvParrotTrick::IsShowOver() const {
    return movers.empty() && IsLayerAtRest(revealLayer);
}

void QvParrotTrick::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    for (const ParrotMove& mover : movers) mover.GetTrail().Draw(g);
    for (ParrotTree& tree : trees) tree.effect.Draw(g);
    if (!revealLayer) return;
    g->SetColor({0, 0, 0, kRevealShade});
    g->FillRect(game.GetScreenRect());
    revealLayer->Draw(g);
}
