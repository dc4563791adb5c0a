// A game without an application, for testing graphics, scenes and boards. It works in a temporary folder,
// draws on a screen in memory and notes what it is asked to do.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "services/game_services.h"
#include "services/level_record.h"
#include "services/player_profile.h"
#include "services/statistics.h"
#include "services/texts.h"
#include "sound/abstract_sound_system.h"
#include "support/temp_folder.h"
#include "support/test_font.h"

namespace test {

class RecordingSoundSystem : public AbstractSoundSystem {
public:
    void Play(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

class FakeGame : public GameServices {
public:
    FakeGame();
    ~FakeGame() override;

    /// Makes a picture of one colour, 0xAARRGGBB, loadable under the path. Other paths are read from disk.
    void AddPicture(const std::string& path, int width, int height, uint32_t color = 0xFFFFFFFF);
    /// Parses the text and returns its first element of that name; the document lives as long as the game.
    SimpleXmlNode Element(std::string_view name, std::string_view text);
    /// Paints the screen black and returns a context for it.
    Lark::Graphics* BeginFrame();
    /// 0xRRGGBB.
    uint32_t Pixel(int x, int y) { return screen.GetBits()[y * screen.width + x] & 0xFFFFFF; }

    int GetWidth() const override { return screen.width; }
    int GetHeight() const override { return screen.height; }
    bool IsWindowed() const override { return true; }
    bool IsHardwareDrawing() const override { return false; }
    bool CaptureScreen(Lark::MemoryImage& picture) override {
        picture.SetBits(screen.GetBits(), screen.width, screen.height);
        return true;
    }
    void TakeScreenshot() override { calls.emplace_back("TakeScreenshot"); }
    Lark::WidgetManager* GetWidgetManager() override { return widgetManager; }
    void QueueWidgetDelete(std::unique_ptr<Lark::Widget> widget) override;

    void SetCursorKind(Lark::CursorKind kind) override { cursorKind = kind; }
    void SetCursorPicture(Lark::Image* picture, std::optional<Lark::Point> /*start*/) override {
        cursorPicture = picture;
    }
    Lark::Point GetCursorPosition() const override { return cursorPosition; }
    void SetCursorPosition(Lark::Point position) override { cursorPosition = position; }

    Lark::SharedImageHandle GetSharedImage(const std::string& path) override {
        return sharedImages.Acquire(path);
    }
    Lark::Font* GetFont(const std::string& /*path*/) override { return &font; }
    const Texts& GetTexts() const override { return *texts; }
    const LevelTexts& GetLevelTexts() const override { return *levelTexts; }
    /// Replaces both tables by those that the text describes.
    void LoadTexts(std::string_view xml);
    AbstractSoundSystem& GetSoundSystem() override { return sounds; }

    PlayerProfile& GetProfile() override { return profile; }
    Statistics& GetStatistics() override { return statistics; }
    void OpenJournal() override { calls.emplace_back("OpenJournal"); }
    void OnJournalClosed() override { calls.emplace_back("OnJournalClosed"); }
    bool IsJournalOpen() const override { return false; }

    Lark::Widget* GetCurrentScreen() const override { return currentScreen; }
    const LevelRecord* FindLevel(std::string_view name) const override {
        return name == level.name ? &level : nullptr;
    }
    std::string GetCurrentLevelName() const override { return level.name; }
    std::string GetTargetLevelName() const override { return level.name; }
    std::string GetLevelBeingBuilt() const override { return level.name; }
    void MarkCurrentLevelCompleted() override { calls.emplace_back("MarkCurrentLevelCompleted"); }
    void FinishLevel() override { calls.emplace_back("FinishLevel"); }
    void RestartLevel() override { calls.emplace_back("RestartLevel"); }
    void SaveLevelProgress() override { calls.emplace_back("SaveLevelProgress"); }
    void GotoLevelMap() override { calls.emplace_back("GotoLevelMap"); }
    void ReturnToLevelMap() override { calls.emplace_back("ReturnToLevelMap"); }
    void GotoDivinationRoom() override { calls.emplace_back("GotoDivinationRoom"); }
    void GotoMainMenu() override { calls.emplace_back("GotoMainMenu"); }
    void ShowOptions() override { calls.emplace_back("ShowOptions"); }

    void AppendToLogFile(const std::string& text) override { log.push_back(text); }
    void AppLog(const std::string& line) override { log.push_back(line); }

    TempFolder folder;  ///< The working folder.
    Lark::MemoryImage screen;
    BlockFont font;
    RecordingSoundSystem sounds;
    PlayerProfile profile;
    Statistics statistics;
    LevelRecord level{.name = "LEVEL"};
    std::vector<std::string> calls;
    std::vector<std::string> log;
    Lark::CursorKind cursorKind = Lark::CursorKind::Arrow;
    ImageHandle cursorPicture;
    Lark::Point cursorPosition;
    // A test of widgets sets these.
    Lark::WidgetManager* widgetManager = nullptr;
    Lark::Widget* currentScreen = nullptr;
    std::vector<std::unique_ptr<Lark::Widget>> queuedWidgets;

protected:
    std::unique_ptr<Lark::MemoryImage> LoadImageFile(const std::string& path, bool commit) override;

private:
    struct Picture {
        int width;
        int height;
        uint32_t color;
    };

    std::map<std::string, Picture> pictures;
    Lark::SharedImageTable sharedImages{
        [this](std::string_view path) { return LoadImageFile(std::string(path), true); }, nullptr};
    std::vector<SimpleXml> documents;
    std::unique_ptr<Lark::Graphics> graphics;
    std::unique_ptr<Texts> texts;
    std::unique_ptr<LevelTexts> levelTexts;
};

}  // namespace test
