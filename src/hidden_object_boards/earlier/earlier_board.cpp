#include "hidden_object_boards/earlier/earlier_board.h"

#include <algorithm>
#include <set>

#include "services/time_step.h"

/// Takes what is found to the board's list.
class EarlierISpyBoard::Controller : public ispy::Interface {
public:
    explicit Controller(EarlierISpyBoard& board)
        : Interface(*board.scene, board, board.GetGeneralHint()), board(board) {}

    void OnTaskObjectFound(const std::string& taskName, ispy::Object* object) override {
        Interface::OnTaskObjectFound(taskName, object);
        board.findList->OnObjectFound(object);
    }
    [[nodiscard]] bool AreAnimationsDone() const override { return board.findList->IsIdle(); }

private:
    [[nodiscard]] Lark::PointF GetFlightTarget(const ispy::Object& object) const override {
        return object.clicker ? board.findList->GetObjectCellCenter(&object)
                              : Interface::GetFlightTarget(object);
    }

    EarlierISpyBoard& board;
};

EarlierISpyBoard::EarlierISpyBoard(GameServices& game, const std::string& scenePath,
                                   const std::string& interfacePath)
    : ISpyBaseBoard(game, scenePath) {
    ISpyBaseBoard::LoadScene({}, scenePath, interfacePath);
    if (controller->autoHighlights) {
        const ispy::ISpyTaskShower noTasks(nullptr);
        controller->autoHighlights->CollectHandPointObjects(*scene, noTasks);
    }
}

std::unique_ptr<ispy::Interface> EarlierISpyBoard::CreateInterface(const std::string& /*type*/) {
    return std::make_unique<Controller>(*this);
}

void EarlierISpyBoard::Update() {
    ISpyBaseBoard::Update();
    findList->Update(kTimeStep);
}

// ---- Progress

void EarlierISpyBoard::SaveOwnState(ispy::SceneProgress& progress) const {
    for (const ispy::Object* object : findList->GetShown())
        progress.slots.push_back(object ? object->name : "");
}

bool EarlierISpyBoard::FitsOwnState(const ispy::SceneProgress& progress) const {
    return progress.boardState.empty() && FitsSlots(progress);
}

bool EarlierISpyBoard::FitsSlots(const ispy::SceneProgress& progress) const {
    if (std::ssize(progress.slots) > findList->GetSlotCount()) return false;
    std::set<std::string> shown;
    return std::ranges::all_of(
        progress.slots, [&](const std::string& name) { return name.empty() || shown.insert(name).second; });
}

void EarlierISpyBoard::RestoreOwnState(const ispy::SceneProgress& progress) {
    std::vector<ispy::Object*> shown;
    for (const std::string& name : progress.slots)
        shown.push_back(name.empty() ? nullptr : scene->FindObject(name));
    findList->ShowAsLeft(shown);
}
