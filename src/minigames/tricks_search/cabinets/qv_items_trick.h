// The three-pile trick with items in three groups. It keeps the deck and the course of the show, and leaves
// all that is seen to the derived board.
#pragma once

#include <string>
#include <vector>

#include "minigames/tricks_search/trick_base/qv_trick_board.h"
#include "minigames/tricks_search/trick_base/three_pile_deck.h"

class QvItemsTrick : public QvTrickBoard {
public:
    enum class State { Intro, Choosing, Dealing, Revealing, Done, AwaitingClick };

    using QvTrickBoard::QvTrickBoard;

    void StartGameplay() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;

    [[nodiscard]] State GetState() const { return state; }

protected:
    static constexpr int kNoGroup = -1;

    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    virtual void ReadItem(const SimpleXmlNode& node) = 0;
    [[nodiscard]] virtual Lark::PointF GetItemPosition(int item) const = 0;
    virtual void ReadGroup(const SimpleXmlNode& node) = 0;

    virtual void BeginIntro() = 0;
    virtual void StartDeal(std::vector<ThreePileDeck::Move> moves, bool last) = 0;
    /// With a faulty level file, the item may be `ThreePileDeck::kNoItem`.
    virtual void StartReveal(int item) = 0;
    // These answer whether they are still busy.
    virtual bool IntroStep(float seconds) = 0;
    virtual bool DealStep(float seconds) = 0;
    virtual bool RevealStep(float seconds) = 0;

    [[nodiscard]] virtual int HitTestGroup(int atX, int atY) const = 0;
    virtual void SetGroupHighlight(int group, bool on) = 0;
    /// The pile of the deck that the group shows at present.
    [[nodiscard]] virtual int GroupDeckPile(int group) const = 0;

    void BeginChoosing();
    void SetHoveredGroup(int group);

    ThreePileDeck deck;
    std::vector<Lark::PointF> slotPositions;
    int hoveredGroup = kNoGroup;
    State state = State::Intro;
};
