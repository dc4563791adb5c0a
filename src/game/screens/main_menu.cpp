#include "game/screens/main_menu.h"

#include <cmath>

#include "display/geometry_readers.h"
#include "game/base_app.h"
#include "game/level_factory.h"
#include "graphic/geometry_helpers.h"
#include "graphic/tint_scope.h"
#include "services/texts.h"
#include "services/time_step.h"

namespace {

constexpr const char* kDescription = "interface/main_menu.xml";
constexpr const char* kButtons[] = {"play", "map", "journal", "options", "quit"};

}  // namespace

std::vector<std::string> QvMainMenu::ListPictures() {
    std::vector<std::string> paths = BoardDialog::ListPictures(kDescription, kButtons);
    const SimpleXml description(kDescription);
    for (SimpleXmlNode node = description.GetRoot("Picture"); node; node.Next())
        paths.push_back(node.GetString("path"));
    std::erase_if(paths, [](const std::string& path) { return path.empty(); });
    return paths;
}

QvMainMenu::QvMainMenu(BaseApp& app)
    : MenuScreen(app, kDescription, Kind::Screen), waiting(description.GetRoot("Waiting"), {}) {
    AddButton("play", "BUTTON_PLAY", [this] { Play(); });
    AddButton("map", "BUTTON_MAP", [&app] { app.GotoLevelMap(); });
    AddButton("journal", "BUTTON_JOURNAL", [&app] { app.OpenJournal(); });
    AddButton("options", "BUTTON_OPTIONS", [this, &app] {
        app.ShowOptions();
        // Where the menu puts them, beside the logo rather than over it.
        if (MenuScreen* options = app.GetOverlay(); options && description.HasRoot("Options"))
            options->MoveTo(ReadXmlPoint(description.GetRoot("Options")));
    });
    AddButton("quit", "BUTTON_QUIT", [&app] { app.Shutdown(); });
}

std::string QvMainMenu::GetWaitingText() const {
    const std::string& level = app.GetAwaitedLevel();
    if (level.empty() || !description.HasRoot("Waiting")) return {};
    return app.GetTexts().GetText("LOADING") + " " + app.GetLevelTexts().GetText(level) + "\u2026";
}

void QvMainMenu::DrawContent(Lark::Graphics* g) {
    waiting.text = GetWaitingText();
    if (waiting.text.empty()) return;
    // It breathes, so that the wait is seen to go on.
    const float pulse = std::sin(static_cast<float>(updateCount) * kTimeStep * kPi);
    const TintScope tint(g, {255, 255, 255, Lark::Trunc(190 + 65 * pulse)});
    waiting.Draw(g);
}

void QvMainMenu::Play() {
    const LevelRecord* next = app.GetLevelFactory().FindNextToPlay(app.GetProfile());
    app.GotoLevel(next ? next->name : BaseApp::kLevelMap);
}
