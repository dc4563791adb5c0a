#include "boards/buttons/ispy_button.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "ispy/level.h"
#include "services/game_services.h"

ISpyButton::ISpyButton(Lark::ButtonListener* listener, const SimpleXmlNode& node, ispy::Level& level)
    : id(node.GetInt("id")), listener(listener) {
    const auto find = [&](const char* attribute) {
        return node.HasAttribute(attribute) ? level.FindLayer(node.GetString(attribute)) : nullptr;
    };
    layers = {find("layer"), find("hover"), find("pressed"), find("disabled")};
    sounds.LoadFromXml(node);
    if (const SimpleXmlNode text = node.GetChild("Text")) {
        label = std::make_unique<ISpyLayerTextEffect>(text);
        label->SetLayer(layers.front());
    }
    for (ispy::Layer* layer : layers) {
        if (!layer) continue;
        layer->button = this;
        layer->visible = false;
    }
    RefreshLayers();
}

ISpyButton::~ISpyButton() {
    for (ispy::Layer* layer : layers) {
        if (layer) layer->button = nullptr;
    }
}

void ISpyButton::RefreshLayers() {
    State state = over ? State::Hovered : State::Normal;
    if (pressed) state = State::Pressed;
    if (disabled) state = State::Disabled;

    ispy::Layer* layer = layers[static_cast<size_t>(state)];
    if (!layer || layer == shownLayer) return;
    if (shownLayer) shownLayer->visible = false;
    shownLayer = layer;
    shownLayer->visible = true;
    if (!label) return;
    label->AttachTo(layer);
    label->state = state;
}

bool ISpyButton::HitTest(int x, int y) const {
    return !disabled && shownLayer && shownLayer->HitTest(x, y);
}

bool ISpyButton::OnMouseMove(int x, int y) {
    if (disabled) return false;
    const bool wasOver = std::exchange(over, ISpyButton::HitTest(x, y));
    RefreshLayers();
    if (wasOver && !over) OnMouseLeave();
    if (!wasOver && over) OnMouseEnter();
    if (wasOver || over)
        GameServices::Instance().SetCursorKind(over ? Lark::CursorKind::Clickable : Lark::CursorKind::Arrow);
    return over;
}

void ISpyButton::OnMouseLeave() {
    over = false;
    RefreshLayers();
}

void ISpyButton::OnMouseDown() {
    if (!over) return;
    pressed = true;
    listener->OnButtonPress(id);
    RefreshLayers();
}

void ISpyButton::OnMouseUp() {
    pressed = false;
    if (over) {
        sounds.PlayPressed();
        listener->OnButtonDepress(id);
    }
    RefreshLayers();
}

void ISpyButton::SetDisabled(bool disable) {
    if (std::exchange(disabled, disable) == disable) return;
    over = pressed = false;
    RefreshLayers();
}

void ISpyButton::SetText(const std::string& text) {
    if (label) label->SetText(text);
}

ISpyButton* ISpyButtonSet::FindButtonAt(int x, int y) const {
    if (level && !buttons.empty()) {
        const ispy::Layer* layer = level->LayerAt(x, y);
        return layer ? layer->button : nullptr;
    }
    const auto found =
        std::ranges::find_if(buttons, [&](const auto& button) { return button->HitTest(x, y); });
    return found == buttons.end() ? nullptr : found->get();
}

ISpyButton* ISpyButtonSet::FindById(int id) const {
    const auto found = std::ranges::find(buttons, id, &ISpyButton::id);
    return found == buttons.end() ? nullptr : found->get();
}

bool ISpyButtonSet::OnMouseMove(int x, int y) {
    ISpyButton* button = FindButtonAt(x, y);
    if (hovered && hovered != button) hovered->OnMouseLeave();
    hovered = button;
    if (hovered) hovered->OnMouseMove(x, y);
    return hovered != nullptr;
}

void ISpyButtonSet::OnMouseDown() const {
    if (hovered) hovered->OnMouseDown();
}

void ISpyButtonSet::OnMouseUp() const {
    if (hovered) hovered->OnMouseUp();
}
