#include "minigames/tricks_search/dog_scene/dog_board.h"

#include "base/xml/simple_xml.h"
#include "boards/hud/interface_score.h"
#include "services/time_step.h"
#include "ui/widgets/mouse_button.h"

namespace {

/// The menu and help buttons sit on the ceiling beam, clear of the scene and of the names.
constexpr Lark::Point kButtonsCorner{12, 10};
constexpr int kButtonsGap = 8;
/// As much as any other find of the earlier scenes' kind.
constexpr int kPointsForPat = 300;

/// Returns its meta file.
SimpleXml LoadScene(ispy::Level& scene, const std::string& path) {
    SimpleXml meta;
    scene.LoadLevel(path, meta);
    return meta;
}

}  // namespace

ISpyDogBoard::ISpyDogBoard(GameServices& game, const std::string& levelPath, const std::string& interfacePath)
    : BaseBoard(game, levelPath, levelPath),
      figure(LoadScene(scene, levelPath).GetRoot("Figure")),
      names(interfacePath, scene, nullptr),
      hud(scene, *this, GetGeneralHint(), interfacePath) {
    hud.ClearHintCounts();
    hud.items.total = names.GetTotal();
    hud.namedCallbacks["ClueLayerFound"] = [this](ispy::Object*, const std::string&) { ShowClue(); };
    buttonsBar = &buttons;
    AttachInterfaceScore(hud.scorePanel.get());
}

void ISpyDogBoard::Resize(int newX, int newY, int newWidth, int newHeight) {
    BaseBoard::Resize(newX, newY, newWidth, newHeight);
    hud.OnResize(newWidth, newHeight);
    FourStateButton& menu = *buttons.GetMenuButton();
    menu.PlaceAt(kButtonsCorner.x, kButtonsCorner.y);
    buttons.GetHelpButton()->PlaceAt(kButtonsCorner.x + menu.width + kButtonsGap, kButtonsCorner.y);
}

void ISpyDogBoard::Update() {
    BaseBoard::Update();
    names.Update(kTimeStep);
    if (IsPlayAllowed()) figure.Update(kTimeStep, pointer);
}

void ISpyDogBoard::UpdateFraction(float fraction) {
    if (!IsPlayAllowed()) return;
    scene.Update(fraction * kTimeStep);
    hud.Update(fraction * kTimeStep);
}

void ISpyDogBoard::DrawBoard(Lark::Graphics* g) {
    scene.Draw(g);
    figure.Draw(g);
    // The counts go with their captions, which the panel's picture bears: a story dims both alike.
    hud.DrawOverlay(g);
}

void ISpyDogBoard::DrawInterface(Lark::Graphics* g) {
    names.DrawSlots(g);
    hud.DrawWrongClickParticles(g);
}

void ISpyDogBoard::OnMouseMove(int atX, int atY) {
    BaseBoard::OnMouseMove(atX, atY);
    pointer = {atX, atY};
    hud.MouseMove(atX, atY);
}

void ISpyDogBoard::OnMouseDrag(int atX, int atY) {
    pointer = {atX, atY};
    hud.MouseDrag(atX, atY);
}

void ISpyDogBoard::OnMouseDown(int atX, int atY, int clicks) {
    BaseBoard::OnMouseDown(atX, atY, clicks);
    if (Lark::ButtonOfClick(clicks) != Lark::MouseButton::Left) return;
    hud.ShowWrongClick(atX, atY);
    if (figure.IsHidden()) return hud.MouseDown(atX, atY, clicks);
    figure.ShowClicked();
    if (!IsLevelCompleted()) CountPat({atX, atY});
    WinLevel();
}

void ISpyDogBoard::CountPat(Lark::Point at) {
    for (ispy::Object* object : scene.GetObjects()) {
        if (object->clicker && !object->found) {
            object->found = true;
            names.OnObjectFound(object);
        }
    }
    hud.items.found = hud.items.total;
    hud.scorePanel->AddScore(kPointsForPat, ToPointF(at));
}

void ISpyDogBoard::OnMouseUp(int atX, int atY, int clicks) {
    if (!figure.IsHidden()) return;
    hud.MouseUp(atX, atY, clicks);
    BaseBoard::OnMouseUp(atX, atY, clicks);
}

void ISpyDogBoard::OnFinishEffectDone() {
    hud.scorePanel->FinishAnimations();
    ShowStatsDialog();
}
