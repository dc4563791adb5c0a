#include "hidden_object_boards/ispy_base_board.h"

#include <utility>

#include "base/diag/warning.h"
#include "base/paths.h"
#include "base/xml/simple_xml.h"
#include "boards/hud/interface_score.h"
#include "boards/level_timer.h"
#include "platform/bell.h"
#include "platform/files.h"
#include "services/time_step.h"
#include "ui/widgets/mouse_button.h"

void ISpyBaseBoard::LoadScene(const std::string& type, const std::string& levelPath,
                              const std::string& interfacePath) {
    scene = CreateLevel(type);
    controller = CreateInterface(type);
    SimpleXml meta;
    scene->LoadLevel(levelPath, meta);
    sceneText = platform::ReadWholeFile(levelPath).value_or("") + '\n' +
                platform::ReadWholeFile(ChangeExtension(levelPath, "_meta.xml")).value_or("");
    sceneStamp = ispy::StampOf(sceneText);
    const SimpleXml document(interfacePath);
    controller->Load(document);
    controller->LoadFindEffect(meta);
    LoadLevel(type, meta, document);
}

std::unique_ptr<ispy::Level> ISpyBaseBoard::CreateLevel(const std::string& /*type*/) {
    return std::make_unique<ispy::Level>();
}

std::unique_ptr<ispy::Interface> ISpyBaseBoard::CreateInterface(const std::string& /*type*/) {
    return std::make_unique<ispy::Interface>(*scene, *this, GetGeneralHint());
}

void ISpyBaseBoard::Update() {
    BaseBoard::Update();
    if (!IsGameplayActive()) return;
    if (finishing) return CheckLevelFinished();
    if (!IsEverythingFound() || !CanFinishLevel()) return;
    finishing = true;
    RunSceneFinishActions();
    if (levelTimer) levelTimer->Pause();
}

bool ISpyBaseBoard::IsEverythingFound() const {
    // A scene that did not load has no tasks either, but must not count as won.
    return !scene->GetObjects().empty() && controller->taskList && controller->taskList->IsEmpty();
}

void ISpyBaseBoard::CheckLevelFinished() {
    const bool listAtRest = !controller->taskList || controller->taskList->AreAnimationsDone();
    if (scene->AreEffectsDone() && listAtRest && controller->AreAnimationsDone()) WinOrContinueToNextPart();
}

void ISpyBaseBoard::OnFinishEffectDone() {
    if (controller->scorePanel) controller->scorePanel->FinishAnimations();
    ContinueToLevelEnd();
}

void ISpyBaseBoard::UpdateFraction(float fraction) {
    if (IsGameplayActive() && !IsZooming()) controller->Update(fraction * kTimeStep);
    controller->UpdateAlways(fraction * kTimeStep);
}

void ISpyBaseBoard::DrawInterface(Lark::Graphics* g) {
    DrawFindList(g);
    controller->DrawOverlay(g);
}

void ISpyBaseBoard::DrawOnTop(Lark::Graphics* g) {
    BaseBoard::DrawOnTop(g);
    controller->DrawFoundEffects(g);
}

void ISpyBaseBoard::Resize(int newX, int newY, int newWidth, int newHeight) {
    BaseBoard::Resize(newX, newY, newWidth, newHeight);
    if (controller) controller->OnResize(newWidth, newHeight);
}

void ISpyBaseBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    // A hint uses the panels of the derived boards, so it must not outlast them.
    controller->SetMagicWandHint(nullptr);
    BaseBoard::OnRemovedFromManager(manager);
}

void ISpyBaseBoard::OnMouseMove(int atX, int atY) {
    BaseBoard::OnMouseMove(atX, atY);
    controller->MouseMove(atX, atY);
}

void ISpyBaseBoard::OnMouseDown(int atX, int atY, int clicks) {
    BaseBoard::OnMouseDown(atX, atY, clicks);
    controller->MouseDown(atX, atY, clicks);
}

void ISpyBaseBoard::OnMouseUp(int atX, int atY, int clicks) {
    BaseBoard::OnMouseUp(atX, atY, clicks);
    if (Lark::ButtonOfClick(clicks) == Lark::MouseButton::Left) controller->MouseUp(atX, atY, clicks);
}

bool ISpyBaseBoard::HandleDebugKey(int key) {
    if (!controller->taskList) return BaseBoard::HandleDebugKey(key);
    if (key == 'T') {
        controller->taskList->ToggleAllActive();
        return true;
    }
    if (key == 'H') {
        if (ispy::Object* object = controller->taskList->PickHintObject(controller.get())) {
            controller->SetMagicWandHint(std::make_unique<ispy::MagicWandHint>(*object));
        } else {
            platform::RingBell();
        }
    }
    return BaseBoard::HandleDebugKey(key);
}

void ISpyBaseBoard::StartGameplay() {
    scene->RunStartActions();
    StartPanels();
    if (!savedProgress) return;
    const ispy::SceneProgress progress = *std::exchange(savedProgress, std::nullopt);
    ApplyProgress(progress, *scene, *controller);
    RestoreOwnState(progress);
    // The tutorial was seen, so what follows it is done at once.
    if (progress.tutorialShown) {
        tutorialDelay.reset();
        OnTutorialFinished();
    }
}

// ---- Progress

bool ISpyBaseBoard::SaveProgress(const std::string& path) {
    if (!gameplayStarted || finishing || IsLevelCompleted() || IsTimeUp()) return true;
    SimpleXml document;
    ispy::SceneProgress progress = ispy::CaptureProgress(*scene, *controller, sceneStamp);
    SaveOwnState(progress);
    progress.tutorialShown = !tutorialDelay;
    WriteProgress(progress, document);
    return document.Save(path);
}

void ISpyBaseBoard::LoadProgress(const std::string& path) {
    if (std::exchange(progressRead, true)) return;
    const std::optional<platform::FileInfo> file = platform::GetFileInfo(path);
    if (!file) return;
    // What the player keeps there is theirs, and stays where it is.
    if (file->isFolder) {
        return Lark::WarnAboutFile(path,
                                   "is no progress of this level (it is a folder); the level starts "
                                   "afresh, and the folder cannot be set aside");
    }
    SimpleXml document;
    std::string fault;
    std::optional<ispy::SceneProgress> progress;
    if (!document.Load(path)) {
        fault = "it cannot be read";
    } else {
        progress = ispy::ReadProgress(document, *scene, *controller, sceneStamp, sceneText, fault);
    }
    if (progress && !FitsOwnState(*progress)) {
        progress.reset();
        fault = "the board's own numbers do not fit";
    }
    if (!progress) return SetProgressAside(path, fault);
    // A file that holds only its declaration has nothing to restore.
    if (!progress->stamp.empty()) savedProgress = std::move(progress);
}

void ISpyBaseBoard::SetProgressAside(const std::string& path, const std::string& fault) const {
    // One set aside before stays as it was.
    std::string aside = path + ".damaged";
    for (int number = 2; platform::FileExists(aside); ++number)
        aside = path + ".damaged" + std::to_string(number);
    const bool moved = platform::RenameFile(path, aside);
    Lark::WarnAboutFile(path, "is no progress of this level (" + fault + "); the level starts afresh" +
                                  (moved ? ", and the file is kept as " + aside : ""));
}

bool ISpyBaseBoard::RestoreProgress() {
    if (KeepsProgress()) {
        if (const std::string path = game.GetProgressPath(levelName); !path.empty()) LoadProgress(path);
    }
    return savedProgress.has_value();
}
