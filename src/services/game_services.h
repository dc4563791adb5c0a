// What the game offers its graphics, scenes and boards. The application implements it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/color.h"
#include "display/geometry.h"
#include "services/game_look.h"
#include "services/mana.h"
#include "ui/widgets/cursor_kind.h"

class AbstractSoundSystem;
class LevelTexts;
class PlayerProfile;
class Statistics;
class Texts;
struct LevelRecord;

namespace Lark {
class Font;
class Image;
class MemoryImage;
class SharedImageHandle;
class Widget;
class WidgetManager;
}  // namespace Lark

/// The cursor of an item being handed over; the application draws it itself.
inline constexpr auto kTransferCursor = static_cast<Lark::CursorKind>(16);
/// While the wand hint runs.
inline constexpr auto kWandCursor = static_cast<Lark::CursorKind>(7);

/// Boards are built on the preloader's thread, so images, fonts, texts, sounds, level records and the log
/// may be used from any thread. All else belongs to the main thread.
class GameServices {
public:
    GameServices();
    virtual ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    /// A process has one game at a time.
    static GameServices& Instance();

    // ---- Screen

    [[nodiscard]] virtual int GetWidth() const = 0;
    [[nodiscard]] virtual int GetHeight() const = 0;
    [[nodiscard]] Lark::Rect GetScreenRect() const { return {0, 0, GetWidth(), GetHeight()}; }
    [[nodiscard]] virtual bool IsWindowed() const = 0;
    [[nodiscard]] virtual bool IsHardwareDrawing() const = 0;
    /// Copies what has been drawn on the screen so far into `picture`, which takes the screen's size and
    /// keeps its memory when it has that size already. False when there is no screen to read.
    virtual bool CaptureScreen(Lark::MemoryImage& picture) = 0;
    virtual void TakeScreenshot() = 0;
    virtual Lark::WidgetManager* GetWidgetManager() = 0;
    /// Deletes a widget once the current update is done with it.
    virtual void QueueWidgetDelete(std::unique_ptr<Lark::Widget> widget) = 0;

    // ---- Pointer

    virtual void SetCursorKind(Lark::CursorKind kind) = 0;
    /// Shows a picture centred on the pointer, such as the item in hand; null shows none. It
    /// glides there from `start` when that is given.
    virtual void SetCursorPicture(Lark::Image* picture, std::optional<Lark::Point> start = {}) = 0;
    /// The real pointer, in play-area coordinates, whatever events are still queued.
    [[nodiscard]] virtual Lark::Point GetCursorPosition() const = 0;
    virtual void SetCursorPosition(Lark::Point position) = 0;

    /// Locks nest. While one is held, the mouse reaches no widget.
    void LockInput() { ++inputLocks; }
    void UnlockInput();
    [[nodiscard]] bool IsInputLocked() const { return inputLocks > 0; }

    // ---- Images, fonts, texts and sounds

    /// Null when the path is empty or, with a warning, when the file does not load.
    std::unique_ptr<Lark::MemoryImage> LoadImageForDisplay(const std::string& path, bool commit = true);
    /// A picture that is loaded once for all who hold it. The handle is empty when the file does not load.
    virtual Lark::SharedImageHandle GetSharedImage(const std::string& path) = 0;
    /// The game's own copy of a font, loaded on first use; the default font for an empty path.
    virtual Lark::Font* GetFont(const std::string& path) = 0;
    /// A copy for the caller to keep.
    std::unique_ptr<Lark::Font> MakeFont(const std::string& path);

    [[nodiscard]] virtual const Texts& GetTexts() const = 0;
    [[nodiscard]] virtual const LevelTexts& GetLevelTexts() const = 0;
    /// ":loc_lvl:" names a level text, ":lvl:" is followed by the text itself, and any other key is the id
    /// of an interface text.
    [[nodiscard]] std::string ResolveText(std::string_view key) const;

    virtual AbstractSoundSystem& GetSoundSystem() = 0;
    void PlaySound(const std::string& name);

    // ---- Player

    virtual PlayerProfile& GetProfile() = 0;
    virtual Statistics& GetStatistics() = 0;
    virtual void OpenJournal() = 0;
    virtual void OnJournalClosed() = 0;
    [[nodiscard]] virtual bool IsJournalOpen() const = 0;

    // ---- Levels. A screen that is left lives until the current update is over.

    /// The widget that fills the screen: a board or a menu. Null between two of them.
    [[nodiscard]] virtual Lark::Widget* GetCurrentScreen() const = 0;
    [[nodiscard]] virtual const LevelRecord* FindLevel(std::string_view name) const = 0;
    [[nodiscard]] bool HasNextPart(std::string_view name) const;
    [[nodiscard]] virtual std::string GetCurrentLevelName() const = 0;
    /// The level that the game was last asked to go to.
    [[nodiscard]] virtual std::string GetTargetLevelName() const = 0;
    /// The level whose board the calling thread is building.
    [[nodiscard]] virtual std::string GetLevelBeingBuilt() const = 0;

    virtual void MarkCurrentLevelCompleted() = 0;
    /// Records the level as completed and goes on to what follows it.
    virtual void FinishLevel() = 0;
    virtual void RestartLevel() = 0;
    virtual void SaveLevelProgress() = 0;
    /// Where the current player's progress of the level is kept; "" for a level that keeps none.
    [[nodiscard]] virtual std::string GetProgressPath(std::string_view /*level*/) const { return {}; }
    virtual void GotoLevelMap() = 0;
    virtual void ReturnToLevelMap() = 0;
    virtual void GotoDivinationRoom() = 0;
    virtual void GotoMainMenu() = 0;
    /// Opens the options over whatever is showing; the focus goes back when they close.
    virtual void ShowOptions() = 0;

    // ---- Logs

    /// The developer's log of loading times.
    virtual void AppendToLogFile(const std::string& text) = 0;
    /// Writes a line of "game.log".
    virtual void AppLog(const std::string& line) = 0;

    bool cheatMode = false;
    bool developerMode = false;
    GameLook look;
    Mana mana;
    /// Multiplied into everything that the heads-up display draws.
    Lark::Color interfaceTint = Lark::Color::White;

protected:
    /// Null when the file does not load.
    virtual std::unique_ptr<Lark::MemoryImage> LoadImageFile(const std::string& path, bool commit) = 0;

private:
    int inputLocks = 0;
};

/// Holds one input lock for as long as it lives, so that a board which is deleted cannot leave the mouse
/// dead.
class InputLock {
public:
    InputLock() { GameServices::Instance().LockInput(); }
    ~InputLock() { GameServices::Instance().UnlockInput(); }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
};
