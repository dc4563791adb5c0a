// What widgets need of the application that shows them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display/geometry.h"
#include "ui/widgets/cursor_kind.h"
#include "ui/widgets/listeners.h"

namespace Lark {

class FlashPlayer;
class FlashSite;
class WidgetManager;

/// The host also hears the buttons of every dialog. A process has one host at a time; widgets find it
/// through `Current`, since they need it before they join a tree and some never join one.
class WidgetHost : public DialogListener {
public:
    WidgetHost();
    ~WidgetHost() override;
    WidgetHost(const WidgetHost&) = delete;
    WidgetHost& operator=(const WidgetHost&) = delete;

    /// Null while there is no application.
    static WidgetHost* Current();

    virtual WidgetManager* GetWidgetManager() = 0;
    [[nodiscard]] virtual bool IsHardwareDrawing() const = 0;

    virtual void SetCursorKind(CursorKind kind) = 0;
    /// A system cursor to show in place of the current kind's; nothing ends the override.
    virtual void SetOverrideCursor(std::optional<CursorKind> cursor) = 0;

    /// In code page 1252, like typed characters.
    virtual std::string GetClipboardText() = 0;

    /// Runs one step of the main loop; false once the application is quitting.
    virtual bool ProcessStep() = 0;
    /// Removes the dialog and deletes it after the current update; false when there is no such dialog.
    virtual bool CloseDialog(int dialogId) = 0;

    /// Tells a tablet's input panel where text is being typed, in play-area coordinates; nothing when the
    /// typing is over. A host without such a panel ignores it.
    virtual void SetSystemCaret(std::optional<Point> position);

    /// Null when no player is installed, which is the default.
    virtual std::unique_ptr<FlashPlayer> CreateFlashPlayer(FlashSite& site);
};

}  // namespace Lark
