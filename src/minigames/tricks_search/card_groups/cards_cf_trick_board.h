// The three-group card trick: the player remembers a card, twice says which group holds it, and is shown it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "minigames/tricks_search/card_groups/card_table.h"
#include "minigames/tricks_search/trick_base/seer_board.h"
#include "story/tutorial_sequence.h"

namespace cards_cf_trick {

class CardsCFTrickBoard : public SeerBoard {
public:
    CardsCFTrickBoard(GameServices& game, const SimpleXml& config);

    [[nodiscard]] const CardTable& GetTable() const { return table; }
    [[nodiscard]] const FourStateButton& GetGroupButton(int group) const { return *groupButtons[group]; }
    [[nodiscard]] bool IsExplaining() const;

    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    /// The seer's mirror, but not while he speaks in person; and, once the card is shown, the click sign.
    void DrawInterface(Lark::Graphics* g) override;
    /// The card has been shown, and the next click goes on to the seer's last words.
    [[nodiscard]] bool AwaitsClickToEnd() const;
    void OnMouseDown(int atX, int atY, int clicks) override;
    /// The id is the group. The next button stands for the middle one.
    void OnButtonDepress(int id) override;
    void OnEndDialogFinished() override { ShowFocusRestartDialog(); }
    /// Only a tip's skip button asks for it, and here that button offers to end the trick.
    void BlockTutorials() override {
        SeerBoard::BlockTutorials();
        skipReleased = true;
    }

private:
    /// One tutorial for each deal, and one before the reveal.
    static constexpr int kTutorials = 4;

    void CreateButtons(const SimpleXml& config);
    void UpdateCursor();
    void WatchSkipButtons();
    void UpdateHover();
    void OfferButtons();
    void UpdateReveal();
    /// Each starts only once.
    void StartInteractiveTutorial(int index);

    CardGraphicsCollection pack;
    CardTable table;
    std::array<std::unique_ptr<TutorialSequence>, kTutorials> tutorials;
    std::array<std::unique_ptr<FourStateButton>, CardTable::kGroups> groupButtons;
    std::unique_ptr<FourStateButton> nextButton;
    /// The buttons that a pause has hidden, to show again when it ends.
    std::vector<FourStateButton*> hiddenForPause;
    ParticlesAutoStopWrapper pressParticles;
    ParticlesWrapper buttonHoverParticles;
    ParticlesWrapper cardsHoverParticles;
    std::unique_ptr<graphic::ImageGraphic> tableShadow;
    runesTrick::ParticlesWidget sphereParticles;
    ImageHandle clickPicture;
    Lark::Point clickPlace;
    int tutorialsStarted = 0;
    int hoveredGroup = -1;
    bool conjuring = false;
    bool skipReleased = false;
};

}  // namespace cards_cf_trick
