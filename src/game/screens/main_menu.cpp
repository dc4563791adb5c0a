#include "game/screens/main_menu.h"

#include "display/geometry_readers.h"
#include "game/base_app.h"
#include "game/level_factory.h"

QvMainMenu::QvMainMenu(BaseApp& app) : MenuScreen(app, "interface/main_menu.xml", Kind::Screen) {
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

void QvMainMenu::Play() {
    const LevelRecord* next = app.GetLevelFactory().FindNextToPlay(app.GetProfile());
    app.GotoLevel(next ? next->name : BaseApp::kLevelMap);
}
