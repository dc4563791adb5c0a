// The player picks a parrot in silence and three times clicks the tree in which it sits; the seer shows it.
#pragma once

#include <string>
#include <vector>

#include "minigames/tricks_search/parrots/parrot_move.h"
#include "minigames/tricks_search/trick_base/qv_trick_board.h"
#include "minigames/tricks_search/trick_base/three_pile_deck.h"

namespace ispy {
class Layer;
}

class QvParrotTrick : public QvTrickBoard {
public:
    using QvTrickBoard::QvTrickBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseUp(int atX, int atY, int clicks) override;

    [[nodiscard]] bool AreParrotsFlying() const { return !movers.empty(); }
    /// Null until the seer shows the parrot.
    [[nodiscard]] const ispy::Layer* GetRevealLayer() const { return revealLayer; }

private:
    struct ParrotInfo {
        ispy::Layer* layer;
        ispy::Layer* big;
        ParticlesWrapper trail;
    };

    struct ParrotTree {
        [[nodiscard]] bool HitTest(Lark::Point point) const;
        void SetHovered(bool hovered);

        Lark::Rect rect;
        ispy::Layer* layer;  ///< Takes the hits in place of the rectangle.
        std::vector<ispy::Layer*> highlights;
        ParticlesWrapper effect;
    };

    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    void ReadTree(const SimpleXmlNode& node);
    void HoverAt(Lark::Point point);
    void DealParrots(int namedTree);
    void UpdateMovers(float seconds);
    void ShowPrompt();
    void StartReveal(int chosen);
    [[nodiscard]] bool IsShowOver() const;

    std::vector<ParrotInfo> parrots;
    std::vector<ParrotTree> trees;
    std::vector<std::string> prompts;
    ThreePileDeck deck;
    std::vector<Lark::PointF> perches;  ///< By slot.
    std::vector<ParrotMove> movers;
    ParrotTree* hoveredTree = nullptr;
    ispy::Layer* revealLayer = nullptr;
    bool revealStarted = false;
};
