// A small modal window with plain controls, for the developer's dialogs and the crash report.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/memory_image.h"
#include "platform/desktop.h"
#include "platform/keys.h"
#include "ui/fonts/sys_font.h"
#include "ui/widgets/widget.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

class ButtonWidget;
class EditWidget;

/// It needs no application. While it lives it is the widgets' host and has all the desktop's input.
class Form final : private WidgetHost, private ButtonListener, private EditListener {
public:
    using Action = std::function<void()>;

    /// `area` is the place on the desktop and the size inside the frame.
    Form(platform::Desktop& owner, const std::string& caption, const Rect& area);
    ~Form() override;

    /// The control is made from its place and the arguments.
    template <class Control, class... Arguments>
    Control& Add(const Rect& place, Arguments&&... arguments) {
        return Adopt(std::make_unique<Control>(place, std::forward<Arguments>(arguments)...));
    }
    ButtonWidget& AddButton(const Rect& place, const std::string& label, Action action);
    /// A single line, which gets the focus with all its text selected.
    EditWidget& AddEdit(const Rect& place, const std::string& text);
    void AddTimer(int periodMs, Action action);
    void OnKey(int key, Action action) { keyActions[key] = std::move(action); }

    /// Returns when the form is closed, and at once when there is no display.
    void Run();
    void Close() { closed = true; }

    /// What the window's close box does.
    Action onCloseRequest = [this] { Close(); };
    SysFont font{"Tahoma", 8};

private:
    struct Timer {
        int periodMs;
        uint32_t lastTick;
        Action action;
    };

    template <class Control>
    Control& Adopt(std::unique_ptr<Control> control) {
        Control& adopted = *control;
        background->AddWidget(&adopted);
        controls.push_back(std::move(control));
        return adopted;
    }

    void Handle(const platform::Event& event);
    void Present();

    WidgetManager* GetWidgetManager() override { return &manager; }
    [[nodiscard]] bool IsHardwareDrawing() const override { return false; }
    // The cursor stays the arrow.
    void SetCursorKind(CursorKind /*kind*/) override {}
    void SetOverrideCursor(std::optional<CursorKind> /*cursor*/) override {}
    std::string GetClipboardText() override;
    bool ProcessStep() override;
    bool CloseDialog(int /*dialogId*/) override { return false; }
    void OnButtonDepress(int id) override { buttonActions[id](); }

    platform::Desktop& desktop;
    std::unique_ptr<platform::Window> window;
    MemoryImage canvas{nullptr};
    WidgetManager manager{this};
    std::unique_ptr<Widget> background;
    std::vector<std::unique_ptr<Widget>> controls;
    std::vector<Action> buttonActions;  ///< By button id.
    std::map<int, Action> keyActions;
    std::vector<Timer> timers;
    bool closed = false;
};

}  // namespace Lark
