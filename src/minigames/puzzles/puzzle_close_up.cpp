#include "minigames/puzzles/puzzle_close_up.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "ispy/scene_board.h"
#include "ispy/scene_controller.h"

PuzzleCloseUp::PuzzleCloseUp(ispy::Level& level, ispy::Object* gate, const std::string& name,
                             const SimpleXmlNode& node)
    : SubLocationBase(name, gate, node),
      level(level),
      onComplete(level),
      skipTime(node.GetFloat("skip_time")) {
    ispy::LoadActionList(onComplete, node.GetChild("OnComplete"), onComplete.clickActions);
}

void PuzzleCloseUp::TakeOver(ispy::SceneController& newController) {
    controller = &newController;
    covered = std::exchange(controller->activeSubLocation, this);
    ShowOwnTutorial();
    if (auto* board = ispy::SceneBoard::Current()) board->ShowSkipButton(true, skipTime);
}

void PuzzleCloseUp::HandBack() {
    // Another puzzle may have opened over this one, which then inherits what this one covered.
    ispy::SubLocationInterface** link = &std::exchange(controller, nullptr)->activeSubLocation;
    while (link && *link != this) {
        auto* above = dynamic_cast<PuzzleCloseUp*>(*link);
        link = above ? &above->covered : nullptr;
    }
    if (link) *link = covered;
    if (ispy::Object* outcome = std::exchange(pendingOutcome, nullptr)) outcome->OnClick();
}

void PuzzleCloseUp::ShowOwnTutorial() const {
    controller->ShowTutorial(name);
}

void PuzzleCloseUp::WithdrawSkipButton() {
    if (auto* board = ispy::SceneBoard::Current()) board->ShowSkipButton(false, 0);
}

void PuzzleCloseUp::CloseWith(ispy::Object& outcome) {
    ispy::SceneController& shownBy = *controller;
    if (!Show(shownBy, false)) return;
    shownBy.OnSubLocationShown(this, false);
    if (IsInControl()) {
        pendingOutcome = &outcome;
    } else {
        outcome.OnClick();
    }
}
