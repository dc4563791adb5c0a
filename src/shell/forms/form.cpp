#include "shell/forms/form.h"

#include "display/graphics.h"
#include "platform/clock.h"
#include "shell/widget_input.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/edit_widget.h"
#include "ui/widgets/plain_look.h"

namespace Lark {
namespace {

using platform::EventType;

/// Widgets count their blinking and repeating in updates of this length.
constexpr int kStepMs = 10;

class Background final : public Widget {
public:
    void Draw(Graphics* g) override {
        g->SetColor(kPlainFaceColor);
        g->FillRect(0, 0, width, height);
    }
};

}  // namespace

Form::Form(platform::Desktop& owner, const std::string& caption, const Rect& area)
    : desktop(owner),
      window(desktop.OpenWindow(
          {.title = caption, .width = area.width, .height = area.height, .position = {area.x, area.y}})),
      background(std::make_unique<Background>()) {
    canvas.Create(area.width, area.height);
    manager.screenImage = &canvas;
    manager.SetMouseMapping(canvas.GetRect(), canvas.GetRect());
    background->ResizeTo(canvas.GetRect());
    manager.AddWidget(background.get());
}

Form::~Form() {
    manager.RemoveAllWidgets();
}

ButtonWidget& Form::AddButton(const Rect& place, const std::string& label, Action action) {
    ButtonListener* listener = this;
    auto& button = Adopt(std::make_unique<ButtonWidget>(static_cast<int>(buttonActions.size()), listener));
    buttonActions.push_back(std::move(action));
    button.label = label;
    button.SetFont(&font);
    button.ResizeTo(place);
    return button;
}

EditWidget& Form::AddEdit(const Rect& place, const std::string& text) {
    EditListener* listener = this;
    auto& edit = Adopt(std::make_unique<EditWidget>(listener));
    edit.SetFontWithWidthCheck(&font);
    edit.ResizeTo(place);
    manager.SetFocus(&edit);
    edit.SetTextA(text);
    return edit;
}

void Form::AddTimer(int periodMs, Action action) {
    timers.push_back({periodMs, platform::Ticks(), std::move(action)});
}

void Form::Run() {
    if (!window) return;
    window->Show(true);
    desktop.SetCursor(platform::Cursor::Arrow);
    while (ProcessStep()) platform::Sleep(kStepMs);
    window->Hide();
}

bool Form::ProcessStep() {
    manager.UpdateStep();
    if (manager.DrawScreen()) Present();
    while (!closed) {
        const std::optional<platform::Event> event = desktop.PollEvent();
        if (!event) break;
        Handle(*event);
    }
    for (Timer& timer : timers) {
        if (closed || static_cast<int>(platform::Ticks() - timer.lastTick) < timer.periodMs) continue;
        timer.lastTick = platform::Ticks();
        timer.action();
    }
    return !closed;
}

void Form::Handle(const platform::Event& event) {
    if (event.IsPointer()) manager.MouseMoveInput(event.x, event.y);
    switch (event.type) {
        case EventType::MouseDown: manager.MouseDown(event.x, event.y, ClickValueOf(event)); break;
        case EventType::MouseUp: manager.MouseUp(ClickValueOf(event), event.x, event.y); break;
        case EventType::MouseWheel: manager.MouseWheel(WheelNotchesOf(event)); break;
        case EventType::KeyDown:
            if (event.system && event.key == platform::kKeyF4) return onCloseRequest();
            if (keyActions.contains(event.key)) return keyActions[event.key]();
            manager.KeyDown(event.key);
            break;
        case EventType::KeyUp: manager.KeyUp(event.key); break;
        case EventType::Character:
            if (!event.system) manager.KeyChar(TypedCharacterOf(event));
            break;
        case EventType::Paint: Present(); break;
        case EventType::Close:
        case EventType::SessionEnding: onCloseRequest(); break;
        default: break;
    }
}

void Form::Present() {
    window->Present({canvas.GetBits(), canvas.width, canvas.height, canvas.width * int{sizeof(uint32_t)}},
                    false);
}

std::string Form::GetClipboardText() {
    return ClipboardTextOf(desktop);
}

}  // namespace Lark
