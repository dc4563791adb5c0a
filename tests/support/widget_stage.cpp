#include "support/widget_stage.h"

#include "display/imagelib/image_lib.h"
#include "ui/widgets/widget.h"

namespace test {

using Lark::Point;

WidgetStage::WidgetStage(int width, int height) {
    screen.Create(width, height);
    manager.screenImage = &screen;
    manager.SetMouseMapping(screen.GetRect(), screen.GetRect());
}

void WidgetStage::Add(Lark::Widget& widget, const Lark::Rect& rect) {
    widget.ResizeTo(rect);
    manager.AddWidget(&widget);
}

void WidgetStage::MoveTo(Point at) {
    manager.MouseMoveInput(at.x, at.y);
}

void WidgetStage::Press(Point at, int clicks) {
    MoveTo(at);
    manager.MouseDown(at.x, at.y, clicks);
}

void WidgetStage::Release(Point at, int clicks) {
    if (at != Point{manager.lastMouseX, manager.lastMouseY}) MoveTo(at);
    // A release carries no click count.
    manager.MouseUp(clicks / Lark::CountOfClick(clicks), at.x, at.y);
}

void WidgetStage::Click(Point at, int clicks) {
    Press(at, clicks);
    Release(at, clicks);
}

void WidgetStage::Drag(Point from, Point to) {
    Press(from);
    Release(to);
}

void WidgetStage::Tap(int key, int modifier) {
    if (modifier != platform::kKeyNone) manager.KeyDown(modifier);
    manager.KeyDown(key);
    manager.KeyUp(key);
    if (modifier != platform::kKeyNone) manager.KeyUp(modifier);
}

void WidgetStage::Type(std::string_view characters) {
    for (const char character : characters) manager.KeyChar(character);
}

void WidgetStage::Update(int count) {
    for (int i = 0; i < count; ++i) {
        manager.UpdateStep();
        manager.UpdateStepFraction(1);
    }
}

std::vector<uint32_t> WidgetStage::Draw() {
    manager.DrawScreen();
    const uint32_t* bits = screen.GetBits();
    return {bits, bits + screen.PixelCount()};
}

std::vector<uint32_t> WidgetStage::DrawAll() {
    screen.Clear();
    manager.InvalidateTree();
    return Draw();
}

uint32_t WidgetStage::ColorAt(Point at) {
    manager.DrawScreen();
    return screen.GetBits()[at.y * screen.width + at.x] & 0xFFFFFF;
}

bool WidgetStage::SavePng(std::string_view path) {
    return ImageLib::WritePNGImage(path, {screen.width, screen.height, Draw()});
}

bool WidgetStage::ProcessStep() {
    Update();
    return onStep && onStep();
}

bool WidgetStage::CloseDialog(int dialogId) {
    closedDialogs.push_back(dialogId);
    return true;
}

}  // namespace test
