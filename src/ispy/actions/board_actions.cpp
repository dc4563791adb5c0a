#include "ispy/actions/board_actions.h"

#include <cmath>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "ispy/effects/zoom_action_handler.h"
#include "ispy/scene_board.h"
#include "services/game_services.h"
#include "services/player_profile.h"

namespace ispy {

void ZoomAction::LoadOwn(const SimpleXmlNode& node) {
    source = ParseIntQuad(node.GetString("source"));
    destination = ParseIntQuad(node.GetString("dest"));
    zoomTime = node.GetFloat("time");
    holdTime = node.GetFloat("delay");
    if (node.HasChild("Action") || node.HasChild("Click")) {
        handler = std::make_unique<ISpyZoomActionHandler>(owner, node);
    }
}

void ZoomAction::Perform() {
    if (SceneBoard* board = SceneBoard::Current()) {
        board->StartZoomSnapshot(source, destination, zoomTime, holdTime, handler.get());
    }
}

void TutorialDialogAction::LoadOwn(const SimpleXmlNode& node) {
    tutorial = node.GetString("tutorial");
    dialog = node.GetString("dialog");
}

void TutorialDialogAction::Perform() {
    SceneBoard* board = SceneBoard::Current();
    if (!board) return;
    if (!tutorial.empty()) {
        board->ShowTutorial(tutorial, false);
    } else if (!dialog.empty()) {
        board->PlayStoryDialog(dialog);
    }
}

void JournalAction::LoadOwn(const SimpleXmlNode& node) {
    level = node.GetFloat("level", level);
    subLevel = node.GetFloat("sub_level", subLevel);
    show = node.GetBool("show");
}

void JournalAction::Perform() {
    // An entry that has been reached already is turned to again.
    constexpr float kSameEntry = 0.01f;

    GameServices& game = GameServices::Instance();
    PlayerProfile& profile = game.GetProfile();
    const float reached = profile.journalValue;
    const auto advanceTo = [&](float entry) { profile.journalValue = profile.journalShowValue = entry; };
    if (level > 0 && level + kSameEntry > reached) advanceTo(level);
    if (const float entry = std::trunc(reached) + subLevel; subLevel > 0 && reached < entry) advanceTo(entry);

    if (show) {
        game.OpenJournal();
    } else if (level > 0 || subLevel > 0) {
        game.OnJournalClosed();
    }
}

}  // namespace ispy
