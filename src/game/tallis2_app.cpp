#include "game/tallis2_app.h"

#include "base/xml/simple_xml.h"
#include "game/level_factory.h"
#include "game/screens/journal.h"
#include "ispy/effects/highlight.h"
#include "story/story_texts.h"

Tallis2App::Tallis2App() {
    width = 1024;
    height = 768;
    companyName = companyDisplayName = "Lark";
    productName = "Tallis2";
    productVersion = "1.0";
    title = "Tallis 2";
    iconPath = "interface/icon";
    registryKey = companyName + "\\" + productName;
}

Tallis2App::~Tallis2App() {
    Shutdown();
    SetCursorImage(kWandCursor, nullptr);
    ispy::HighlightLibrary::Destroy();
}

void Tallis2App::Init() {
    BaseApp::Init();
    ispy::HighlightLibrary::Instance().Load(SimpleXml("./interface/highlights.xml").GetRoot("Profiles"));
    wandCursor = LoadImageForDisplay("interface/cursor_wand");
    SetCursorImage(kWandCursor, wandCursor.get());
    EnableCustomCursors(true);
    mana.Load(SimpleXml("./tarvo2/globals.xml"));
    story::Texts::Instance().Load(SimpleXml("./cfg.xml").GetRoot("Story").GetString("path"));
}

std::unique_ptr<LevelFactory> Tallis2App::CreateLevelFactory(const std::string& path) {
    return std::make_unique<LevelFactory2>(*this, path);
}

void Tallis2App::AdjustWindowClass(platform::WindowClass& mainWindowClass) {
    mainWindowClass.doubleClicks = false;
}

void Tallis2App::OpenJournal() {
    PlaySound("open_journal");
    OpenOverlay(std::make_unique<QvJournal>(*this));
    journalOpen = true;
}
