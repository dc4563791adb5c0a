// The base of the hidden-object boards. It owns a scene and the controller that plays it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/base_board.h"
#include "hidden_object_boards/controller/interface.h"
#include "hidden_object_boards/scene_progress.h"

class ISpyBaseBoard : public BaseBoard {
public:
    /// The one file holds the story dialogs, the tutorial and the help.
    ISpyBaseBoard(GameServices& game, const std::string& storyPath)
        : BaseBoard(game, storyPath, storyPath), levelName(game.GetLevelBeingBuilt()) {}

    /// The level factory calls this after the constructor.
    virtual void LoadScene(const std::string& type, const std::string& levelPath,
                           const std::string& interfacePath);

    // These two exist once it is loaded.
    [[nodiscard]] ispy::Level& GetScene() const { return *scene; }
    [[nodiscard]] ispy::Interface& GetController() const { return *controller; }

    void Update() override;
    void UpdateFraction(float fraction) override;
    void DrawBoard(Lark::Graphics* g) override { controller->DrawScene(g); }
    void DrawInterface(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;

    void OnMouseEnter() override { controller->UpdateCursor(); }
    void OnMouseLeave() override { controller->MouseLeave(); }
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDrag(int atX, int atY) override { controller->MouseDrag(atX, atY); }
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseUp(int atX, int atY, int clicks) override;
    /// T makes every task active, and H casts a wand hint.
    bool HandleDebugKey(int key) override;

    [[nodiscard]] bool IsLoaded() const override { return scene && scene->IsLoaded(); }
    [[nodiscard]] std::string GetBoardKind() const override { return "ispy"; }
    [[nodiscard]] int GetStatValue(int index) const override { return controller->GetStatValue(index); }
    void StartGameplay() override;
    void RunSceneFinishActions() override { scene->RunFinishActions(true); }
    void OnFinishEffectDone() override;
    [[nodiscard]] bool KeepsProgress() const override { return true; }
    /// Writes nothing before play has begun, nor once the level is decided.
    bool SaveProgress(const std::string& path) override;
    /// Only the first call reads. A file that does not fit the scene is set aside, and the level starts
    /// afresh.
    void LoadProgress(const std::string& path) override;
    bool RestoreProgress() override;

protected:
    /// The panels take their first tasks, after the scene's start actions and before a saved progress.
    virtual void StartPanels() {}
    /// Adds what the board keeps of its own beside the scene to its progress.
    virtual void SaveOwnState(ispy::SceneProgress& /*progress*/) const {}
    /// False when the progress holds of the board's own what `SaveOwnState` never gives; none at all fits.
    [[nodiscard]] virtual bool FitsOwnState(const ispy::SceneProgress& progress) const {
        return progress.boardState.empty() && progress.slots.empty();
    }
    /// Once the scene is as the player left it; only with a progress that `FitsOwnState` took.
    virtual void RestoreOwnState(const ispy::SceneProgress& /*progress*/) {}
    [[nodiscard]] virtual std::unique_ptr<ispy::Level> CreateLevel(const std::string& type);
    [[nodiscard]] virtual std::unique_ptr<ispy::Interface> CreateInterface(const std::string& type);
    /// Assembles the panels, once the scene and the controller are loaded.
    virtual void LoadLevel(const std::string& /*type*/, const SimpleXml& /*meta*/,
                           const SimpleXml& /*document*/) {}
    [[nodiscard]] virtual bool IsEverythingFound() const;
    /// Called on every update from the last find on, until it ends the level.
    virtual void CheckLevelFinished();
    virtual void DrawFindList(Lark::Graphics* /*g*/) {}

    std::unique_ptr<ispy::Level> scene;
    std::unique_ptr<ispy::Interface> controller;
    bool finishing = false;  ///< Every task is done.

private:
    void SetProgressAside(const std::string& path, const std::string& fault) const;

    std::string levelName;   ///< Whose progress it keeps.
    std::string sceneText;   ///< Of the scene's files, in which every flag that it raises is named.
    std::string sceneStamp;  ///< Tells a progress made for another version of the files.
    bool progressRead = false;
    std::optional<ispy::SceneProgress> savedProgress;  ///< Until it is laid over the scene.
};
