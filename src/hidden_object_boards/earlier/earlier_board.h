// The base of the earlier scene modes: a plain scene, with a find list in place of the task list.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "hidden_object_boards/earlier/object_shower.h"
#include "hidden_object_boards/ispy_base_board.h"

class EarlierISpyBoard : public ISpyBaseBoard {
public:
    [[nodiscard]] const ISpyObjectShower& GetFindList() const { return *findList; }

    void Update() override;
    void OnTutorialFinished() override { findList->OpenSlots(); }

protected:
    /// The slots keep what they showed.
    void SaveOwnState(ispy::SceneProgress& progress) const override;
    [[nodiscard]] bool FitsOwnState(const ispy::SceneProgress& progress) const override;
    void RestoreOwnState(const ispy::SceneProgress& progress) override;
    [[nodiscard]] bool FitsSlots(const ispy::SceneProgress& progress) const;

    /// Loads the scene, whose file also holds the story and the tutorial.
    EarlierISpyBoard(GameServices& game, const std::string& scenePath, const std::string& interfacePath);

    /// Each mode's constructor calls this once.
    template <class List>
    List& CreateFindList(const std::string& interfacePath, auto&&... arguments) {
        findList =
            std::make_unique<List>(interfacePath, *scene, std::forward<decltype(arguments)>(arguments)...);
        return static_cast<List&>(*findList);
    }

private:
    class Controller;

    std::unique_ptr<ispy::Interface> CreateInterface(const std::string& type) final;
    [[nodiscard]] bool IsEverythingFound() const final { return findList->IsEverythingFound(); }
    void DrawFindList(Lark::Graphics* g) final { findList->DrawSlots(g); }

    std::unique_ptr<ISpyObjectShower> findList;
};
