// The bases of the seer's tricks. They have no clock and no score, and end with the choice between going on
// and trying again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "boards/base_board.h"
#include "graphic/particles/particle_lists.h"
#include "minigames/tricks_search/trick_base/trick_widgets.h"
#include "story/tool_tip_shadow.h"

class SeerBoard : public BaseBoard {
public:
    [[nodiscard]] std::string GetBoardKind() const override { return "focus"; }
    void DrawInterface(Lark::Graphics* g) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;

protected:
    /// The one file holds the trick, the story and the tutorials.
    SeerBoard(GameServices& game, const SimpleXml& config);

    [[nodiscard]] ImageHandle LoadPicture(const SimpleXmlNode& node) const;
    void DrawBackground(Lark::Graphics* g) const;
    void PlayMagicSound() { game.PlaySound("magic"); }
    /// A widget that is not on the screen is put there.
    void PutOnTop(Lark::Widget& widget);

    /// Shows the stop cursor, under which the board takes no clicks, while the pointer is in one of these.
    void BlockPointerIn(std::span<const Lark::Rect> areas);
    /// An index without a forbidden area blocks nothing.
    void BlockPointerInArea(int index);
    /// Hands a click to the base unless the pointer is blocked. True for a left click that was not.
    bool TakeClick(int atX, int atY, int clicks);
    /// When the button is being held, or has just been `released`, hides it and offers to end the trick.
    bool TakeSkip(Lark::ButtonWidget& button, bool released = false);

    std::vector<Lark::Rect> forbiddenAreas;
    TParticlesWrapperVector backgroundParticles;
    TricksButtons buttons{*this};

private:
    [[nodiscard]] bool IsBlocked(Lark::Point point) const;

    ImageHandle interfacePicture;
    std::vector<Lark::Rect> blockedAreas;  ///< As the last update found them.
    bool pointerBlocked = false;
};

/// A trick that the board talks the player through, one bubble for each step.
class SpokenTrickBoard : public SeerBoard {
public:
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    /// Goes on to the fortune-teller.
    void OnDialogYes() override;
    void OnDialogNo() override { FinishLevel(); }
    /// Going on, the trick ends with the story's closing words for the level, when it has some.
    void AfterFocusRestartDialogClosed() override { PlayEndDialog(); }

    [[nodiscard]] const DialogSequence& GetDialogs() const { return dialogs; }

protected:
    SpokenTrickBoard(GameServices& game, const SimpleXml& config);

    void LowerSkipButton();
    /// The present step's. False when the dialog has no such step.
    bool OpenBubble(int dialog = 0);
    /// True when the bubble was still typing, which uses up a click.
    bool FinishTyping();
    [[nodiscard]] bool IsWaitingForButton() const;
    /// When the skip button is being held, closes the bubble and offers to end the trick.
    bool WatchSkipButton();

    DialogSequence dialogs{*this};
    int step = -1;
};

/// A spoken trick of one dialog, each step of which has a spotlight and may work some magic.
class SpotlightTrickBoard : public SpokenTrickBoard {
public:
    /// While a question or the menu pauses the trick, the spotlight asks for no click.
    void Update() override;
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;

protected:
    /// The dialog is the first `Sequence` of the named element.
    SpotlightTrickBoard(GameServices& game, const SimpleXml& config, const char* dialogElement);

    /// Takes the bubble and the spotlight away, and counts the step.
    void LeaveStep();
    /// False when the steps are over.
    bool MoveSpotlight();
    void RaiseControls();
    /// Empty for the first step, which works none, and past the last.
    [[nodiscard]] std::optional<int> GetStepMagic() const;
    [[nodiscard]] bool IsStepOpen() const { return step >= 0 && step < std::ssize(spots); }

    runesTrick::ParticlesWidget sphereParticles;

private:
    ToolTipShadowWidget spotlight{this};
    std::vector<Lark::Rect> spots;
    std::vector<int> magicSteps;
};
