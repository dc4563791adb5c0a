// A plain coloured widget that writes down what happens to it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/graphics.h"
#include "ui/widgets/widget.h"

namespace test {

using Events = std::vector<std::string>;

class Probe : public Lark::Widget {
public:
    explicit Probe(Lark::Color fill = Lark::Color::White) : fill(fill) { translucent = fill.alpha < 255; }

    /// The events since the last call.
    Events Take() { return std::exchange(events, {}); }

    void Update() override {
        Widget::Update();
        if (onUpdate) onUpdate();
    }
    void Draw(Lark::Graphics* g) override {
        ++drawCount;
        g->SetColor(fill);
        g->FillRect(0, 0, width, height);
    }
    void OnMouseEnter() override { events.push_back("enter"); }
    void OnMouseLeave() override { events.push_back("leave"); }
    void OnMouseDrag(int atX, int atY) override { Note("drag", atX, atY); }
    void OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int /*clickCount*/) override {
        Note(Name(button) + " down", atX, atY);
    }
    void OnMouseUpButton(int atX, int atY, Lark::MouseButton button, int /*clickCount*/) override {
        Note(Name(button) + " up", atX, atY);
    }
    void OnKeyChar(char character) override { events.push_back("char " + std::to_string(character)); }
    void OnKeyUp(int key) override { events.push_back("key up " + std::to_string(key)); }
    void OnFocusGained() override { events.push_back("focus"); }
    void OnFocusLost() override { events.push_back("blur"); }

    Lark::Color fill;
    int drawCount = 0;
    std::function<void()> onUpdate;

private:
    static std::string Name(Lark::MouseButton button) {
        constexpr const char* kNames[] = {"left", "right", "middle"};
        return kNames[static_cast<int>(button)];
    }
    void Note(const std::string& what, int atX, int atY) {
        events.push_back(what + " " + std::to_string(atX) + "," + std::to_string(atY));
    }

    Events events;
};

}  // namespace test
