#include "play/frame_log.h"

#include <cstdlib>

#include "boards/base_board.h"
#include "boards/dialogs/board_dialog.h"
#include "boards/dialogs/game_menu_board.h"
#include "game/screens/journal.h"
#include "game/screens/level_map.h"
#include "game/screens/main_menu.h"
#include "game/screens/options_dialog.h"
#include "game/tallis2_app.h"
#include "hidden_object_boards/controller/interface.h"
#include "hidden_object_boards/ispy_base_board.h"
#include "support/app_driver.h"
#include "ui/widgets/widget_manager.h"

namespace {

/// The front-most visible widget of that type.
template <class Kind>
const Kind* FindShown(const Lark::WidgetContainer& container) {
    for (auto child = container.children.rbegin(); child != container.children.rend(); ++child) {
        if (!(*child)->visible) continue;
        if (const auto* found = dynamic_cast<const Kind*>(*child)) return found;
        if (const Kind* inner = FindShown<Kind>(**child)) return inner;
    }
    return nullptr;
}

bool IsCloseUpOpen(const BaseBoard& board) {
    const auto* scene = dynamic_cast<const ISpyBaseBoard*>(&board);
    return board.IsZooming() || (scene && scene->GetController().TopSubLocation() != nullptr);
}

}  // namespace

const char* FrameLog::RequestedPath() {
    return std::getenv("TALLIS_FRAME_TIMES");
}

FrameLog::FrameLog(const char* path, test::AppDriver& driver, Tallis2App& app)
    : file(std::fopen(path, "a")), driver(driver), app(app) {
    driver.drawEveryFrame = true;
    driver.ListenToFrames([this](double seconds) { Add(seconds); });
}

FrameLog::~FrameLog() {
    driver.ListenToFrames({});
    if (file) std::fclose(file);
}

void FrameLog::Add(double seconds) {
    if (!file) return;
    // The program was started again.
    if (app.updateCount < lastUpdateCount || lastUpdateCount < 0) std::fprintf(file, "launch 0 -\n");
    lastUpdateCount = app.updateCount;
    const char* kind = KindOfFrame();
    std::fprintf(file, "%s %.6f %s\n", kind, seconds, lastLevel.empty() ? "-" : lastLevel.c_str());
}

const char* FrameLog::KindOfFrame() {
    const Lark::WidgetManager& widgets = *app.GetWidgetManager();
    const BaseBoard* board = app.GetCurrentBoard();
    // A new board may take the place in memory of the one before.
    const std::string level = app.GetCurrentLevelName();
    const bool isNewBoard = board && (board != lastBoard || level != lastLevel);
    lastBoard = board;
    lastLevel = level;
    if (isNewBoard) return "level-start";
    if (app.IsJournalOpen() || FindShown<QvJournal>(widgets)) return "journal";
    if (FindShown<GameMenuBoard>(widgets) || FindShown<OptionsDialog>(widgets)) return "menus";
    if (FindShown<QvMainMenu>(widgets)) return "main-menu";
    if (!board) return FindShown<LevelMap>(widgets) ? "map" : "menus";
    if (board->IsLevelCompleted() || board->IsTimeUp() || board->IsFinishEffectRunning()) return "level-end";
    if (board->IsStoryOrTutorialShowing()) return "story";
    if (FindShown<BoardDialog>(widgets)) return "in-level-dialog";
    if (IsCloseUpOpen(*board)) return "close-up";
    return "play";
}
