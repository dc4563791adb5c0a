// What graphics and particles ask of a game, supplied by an application that is none.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/ddraw/dd_image.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "shell/app_base.h"
#include "ui/widgets/widget.h"

namespace gallery {

class GalleryServices final : public GameServices {
public:
    explicit GalleryServices(Lark::AppBase& application) : app(application) {}

    int GetWidth() const override { return app.width; }
    int GetHeight() const override { return app.height; }
    bool IsHardwareDrawing() const override { return app.IsHardwareDrawing(); }
    Lark::SharedImageHandle GetSharedImage(const std::string& path) override {
        return app.AcquireSharedImage(path);
    }
    PlayerProfile& GetProfile() override { return profile; }

private:
    std::unique_ptr<Lark::MemoryImage> LoadImageFile(const std::string& path, bool commit) override {
        return app.LoadImage(path, commit);
    }

    // The rest serves scenes and boards, which the gallery does not have.
    [[noreturn]] static void NoGame() { throw std::logic_error("The gallery is not a game"); }
    bool IsWindowed() const override { NoGame(); }
    bool CaptureScreen(Lark::MemoryImage&) override { NoGame(); }
    void TakeScreenshot() override { NoGame(); }
    Lark::WidgetManager* GetWidgetManager() override { NoGame(); }
    void QueueWidgetDelete(std::unique_ptr<Lark::Widget>) override { NoGame(); }
    void SetCursorKind(Lark::CursorKind) override { NoGame(); }
    void SetCursorPicture(Lark::Image*, std::optional<Lark::Point>) override { NoGame(); }
    Lark::Point GetCursorPosition() const override { NoGame(); }
    void SetCursorPosition(Lark::Point) override { NoGame(); }
    Lark::Font* GetFont(const std::string&) override { NoGame(); }
    const Texts& GetTexts() const override { NoGame(); }
    const LevelTexts& GetLevelTexts() const override { NoGame(); }
    AbstractSoundSystem& GetSoundSystem() override { NoGame(); }
    Statistics& GetStatistics() override { NoGame(); }
    void OpenJournal() override { NoGame(); }
    void OnJournalClosed() override { NoGame(); }
    bool IsJournalOpen() const override { NoGame(); }
    Lark::Widget* GetCurrentScreen() const override { NoGame(); }
    const LevelRecord* FindLevel(std::string_view) const override { NoGame(); }
    std::string GetCurrentLevelName() const override { NoGame(); }
    std::string GetTargetLevelName() const override { NoGame(); }
    std::string GetLevelBeingBuilt() const override { NoGame(); }
    void MarkCurrentLevelCompleted() override { NoGame(); }
    void FinishLevel() override { NoGame(); }
    void RestartLevel() override { NoGame(); }
    void SaveLevelProgress() override { NoGame(); }
    void GotoLevelMap() override { NoGame(); }
    void ReturnToLevelMap() override { NoGame(); }
    void GotoDivinationRoom() override { NoGame(); }
    void GotoMainMenu() override { NoGame(); }
    void ShowOptions() override { NoGame(); }
    void AppendToLogFile(const std::string&) override { NoGame(); }
    void AppLog(const std::string&) override { NoGame(); }

    Lark::AppBase& app;
    PlayerProfile profile;
};

}  // namespace gallery
