#include "minigames/tricks_search/trick_base/seer_board.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "sound/abstract_sound_system.h"
#include "ui/widgets/widget_manager.h"

namespace {

std::vector<Lark::Rect> ReadRects(const SimpleXmlNode& node) {
    std::vector<Lark::Rect> rects;
    for (const SimpleXmlNode& rect : node.Children("rect")) rects.push_back(ReadXmlRect(rect));
    return rects;
}

}  // namespace

SeerBoard::SeerBoard(GameServices& game, const SimpleXml& config)
    : BaseBoard(game, config.GetPath(), config.GetPath()),
      forbiddenAreas(ReadRects(config.GetRoot("ForbiddenAreas"))),
      backgroundParticles(DifferentParticlesWrapperVector(config.GetRoot("BackgroundParticles"))),
      interfacePicture(LoadPicture(config.GetRoot("Interface"))) {
    background = LoadPicture(config.GetRoot("Background"));
    buttonsBar = &buttons;
    // The sound stays registered: the next trick may be built before this one is deleted.
    if (!game.GetSoundSystem().IsLoaded("magic"))
        game.GetSoundSystem().LoadSound("sounds/magic.ogg", "magic");
}

ImageHandle SeerBoard::LoadPicture(const SimpleXmlNode& node) const {
    return game.LoadImageForDisplay(node.GetString("path"));
}

void SeerBoard::DrawBackground(Lark::Graphics* g) const {
    g->DrawImage(background.get(), 0, 0);
    backgroundParticles.DrawAll(g);
}

void SeerBoard::DrawInterface(Lark::Graphics* g) {
    g->DrawImage(interfacePicture.get(), 0, 0);
}

void SeerBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    BaseBoard::OnRemovedFromManager(manager);
    game.SetCursorKind(Lark::CursorKind::Arrow);
}

void SeerBoard::PutOnTop(Lark::Widget& widget) {
    if (!widgetManager) return;
    widget.parent ? widgetManager->RaiseToTop(&widget) : widgetManager->AddWidget(&widget);
    KeepBehindSpeakers(widget);
}

bool SeerBoard::IsBlocked(Lark::Point point) const {
    return std::ranges::any_of(blockedAreas, [&](const Lark::Rect& area) { return area.Contains(point); });
}

void SeerBoard::BlockPointerIn(std::span<const Lark::Rect> areas) {
    blockedAreas.assign(areas.begin(), areas.end());
    if (!IsBlocked({widgetManager->lastMouseX, widgetManager->lastMouseY})) {
        if (std::exchange(pointerBlocked, false)) game.SetCursorKind(Lark::CursorKind::Arrow);
    } else if (AreDialogsClosed()) {
        pointerBlocked = true;
        // The no-entry pointer, which the screen draws: the stop kind has no picture of its own.
        game.SetCursorKind(Lark::CursorKind::Forbidden);
    }
}

void SeerBoard::BlockPointerInArea(int index) {
    const bool exists = index >= 0 && index < std::ssize(forbiddenAreas);
    BlockPointerIn(exists ? std::span(forbiddenAreas).subspan(index, 1) : std::span<Lark::Rect>());
}

bool SeerBoard::TakeClick(int atX, int atY, int clicks) {
    // Where the click itself lands: a hand that leaves an area and clicks at once, before the pointer
    // has been told, is not refused, nor one that enters it so.
    if (IsBlocked({atX, atY}) && AreDialogsClosed()) return false;
    BaseBoard::OnMouseDown(atX, atY, clicks);
    return Lark::ButtonOfClick(clicks) == Lark::MouseButton::Left;
}

bool SeerBoard::TakeSkip(Lark::ButtonWidget& button, bool released) {
    if (!button.visible || !(released || button.IsButtonDown())) return false;
    button.SetVisible(false);
    BlockPointerIn({});
    ShowFocusRestartDialog();
    return true;
}

// ---- Spoken tricks

SpokenTrickBoard::SpokenTrickBoard(GameServices& game, const SimpleXml& config) : SeerBoard(game, config) {
    dialogs.LoadCharacters(config.GetRoot("Characters"));
    dialogs.buttonsHandler = this;
}

void SpokenTrickBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    SeerBoard::OnAddedToManager(manager);
    PutOnTop(*dialogs.skipButton);
}

void SpokenTrickBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    SeerBoard::OnRemovedFromManager(manager);
    dialogs.Withdraw();
}

void SpokenTrickBoard::OnDialogYes() {
    FinishLevel();
    game.GotoDivinationRoom();
}

void SpokenTrickBoard::LowerSkipButton() {
    dialogs.skipButton->PlaceAt(dialogs.skipButton->x, dialogs.skipButton->y + 22);
}

bool SpokenTrickBoard::OpenBubble(int dialog) {
    return widgetManager && dialogs.ShowFrame(step, 0, dialog, *widgetManager, this);
}

bool SpokenTrickBoard::FinishTyping() {
    if (!dialogs.IsBubbleTyping()) return false;
    dialogs.FinishBubbleTyping();
    return true;
}

bool SpokenTrickBoard::IsWaitingForButton() const {
    const DialogFrame* frame = dialogs.GetCurrentFrame();
    return frame && !frame->buttons.empty();
}

bool SpokenTrickBoard::WatchSkipButton() {
    if (!TakeSkip(*dialogs.skipButton)) return false;
    dialogs.RemoveFromManager();
    return true;
}

// ---- Tricks under a spotlight

SpotlightTrickBoard::SpotlightTrickBoard(GameServices& game, const SimpleXml& config,
                                         const char* dialogElement)
    : SpokenTrickBoard(game, config),
      sphereParticles(config.GetRoot("SphereShowParticles")),
      spots(ReadRects(config.GetRoot("SpotlightRects"))) {
    const SimpleXmlNode sequence = config.GetRoot(dialogElement).GetChild("Sequence");
    dialogs.AddDialog(sequence);
    for (const SimpleXmlNode& frames : sequence.Children("Frames"))
        magicSteps.push_back(frames.GetChild("magic").GetInt("step"));
    const Lark::Point skipPlace = ReadXmlPoint(config.GetRoot("skip_button"));
    dialogs.skipButton->PlaceAt(skipPlace.x, skipPlace.y);
}

void SpotlightTrickBoard::Update() {
    SpokenTrickBoard::Update();
    spotlight.showClickPicture = !IsPaused();
}

void SpotlightTrickBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    SpokenTrickBoard::OnAddedToManager(manager);
    PutOnTop(sphereParticles);
}

void SpotlightTrickBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    SpokenTrickBoard::OnRemovedFromManager(manager);
    Detach(sphereParticles);
    Detach(spotlight);
}

void SpotlightTrickBoard::LeaveStep() {
    dialogs.RemoveFromManager();
    Detach(spotlight);
    ++step;
}

bool SpotlightTrickBoard::MoveSpotlight() {
    if (!IsStepOpen()) return false;
    step == 0 ? spotlight.OpenSpotAt(spots[step]) : spotlight.MoveSpotTo(spots[step]);
    PutOnTop(spotlight);
    return true;
}

void SpotlightTrickBoard::RaiseControls() {
    PutOnTop(sphereParticles);
    PutOnTop(*buttons.GetMenuButton());
    PutOnTop(*dialogs.skipButton);
}

std::optional<int> SpotlightTrickBoard::GetStepMagic() const {
    if (step <= 0 || step >= std::ssize(magicSteps)) return {};
    return magicSteps[step];
}
