// Widgets without an application: a host that records what it is asked, a manager and a screen in memory.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/memory_image.h"
#include "platform/keys.h"
#include "ui/widgets/mouse_button.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace test {

/// Matches a 0xRRGGBB colour that has been through blits, each of which may take one step off a channel.
MATCHER_P(LooksLike, rgb, "") {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) > 3)
            return false;
    }
    return true;
}

/// Make it before the widgets. Input goes through the manager, as a player's does.
class WidgetStage : public Lark::WidgetHost {
public:
    explicit WidgetStage(int width = 320, int height = 240);

    /// Sizes a widget and adds it at the top level.
    void Add(Lark::Widget& widget, const Lark::Rect& rect);

    void MoveTo(Lark::Point at);
    void Press(Lark::Point at, int clicks = Lark::kLeftClick);
    void Release(Lark::Point at, int clicks = Lark::kLeftClick);
    void Click(Lark::Point at, int clicks = Lark::kLeftClick);
    void Drag(Lark::Point from, Lark::Point to);
    /// Presses and releases a key, with a modifier held if one is given.
    void Tap(int key, int modifier = platform::kKeyNone);
    void Type(std::string_view characters);
    /// Each update is followed by a whole fractional one.
    void Update(int count = 1);

    /// Runs a redraw pass and returns the screen.
    std::vector<uint32_t> Draw();
    /// The same after wiping the screen and invalidating everything.
    std::vector<uint32_t> DrawAll();
    /// 0xRRGGBB, after a redraw pass.
    uint32_t ColorAt(Lark::Point at);
    bool SavePng(std::string_view path);

    Lark::WidgetManager* GetWidgetManager() override { return &manager; }
    [[nodiscard]] bool IsHardwareDrawing() const override { return false; }
    void SetCursorKind(Lark::CursorKind kind) override { cursor = kind; }
    void SetOverrideCursor(std::optional<Lark::CursorKind> kind) override { overrideCursor = kind; }
    std::string GetClipboardText() override { return clipboard; }
    bool ProcessStep() override;
    bool CloseDialog(int dialogId) override;
    void OnDialogButtonDepress(int dialogId, int buttonId) override {
        answers.emplace_back(dialogId, buttonId);
    }

    Lark::MemoryImage screen;
    Lark::WidgetManager manager{this};
    Lark::CursorKind cursor = Lark::CursorKind::Arrow;
    std::optional<Lark::CursorKind> overrideCursor;
    std::string clipboard;
    /// What the player does in each step of a wait for a dialog; returning false, or being unset, quits.
    std::function<bool()> onStep;
    std::vector<std::pair<int, int>> answers;  ///< Dialog id and button id.
    std::vector<int> closedDialogs;
};

}  // namespace test
