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
    // The closing actions may have opened another puzzle over this one, which then inherits what it covered.
    ispy::SubLocationInterface** link = &std::exchange(controller, nullptr)->activeSubLocation;
    while (*link != this) {
        auto* above = dynamic_cast<PuzzleCloseUp*>(*link);
        if (!above) return;
        link = &above->covered;
    }
    *link = covered;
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
    outcome.OnClick();
}
