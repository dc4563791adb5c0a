// The page that shows the scene's tasks in a fixed number of cells. It is the scene's task list as well.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "hidden_object_boards/controller/task_list.h"
#include "hidden_object_boards/panel/tab_button.h"

class QvIspyInterface;
class SimpleXml;

class QvTaskShowerBase : public PanelPage, public ispy::ISpyTaskShower {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The player has chosen the task for a hint. The object is null when there is nothing to point at.
        virtual void ApplyHint(ispy::Object* target, const std::string& kind, float cost) = 0;
        virtual void OnTaskObjectFound() = 0;
        virtual void AddManaFromTask(Lark::Point from, float amount) = 0;
    };

    QvTaskShowerBase(QvIspyInterface& controller, Listener& listener);

    /// From the `Tasks` element.
    void Load(const SimpleXml& document);
    void FillCells() { ShowInitialTasks(GetCellCount()); }

    [[nodiscard]] int GetCellCount() const { return static_cast<int>(cells.size()); }
    /// Null for an empty cell.
    [[nodiscard]] const TaskData* GetCellTask(int cell) const { return cells[cell].task; }
    /// On the screen.
    [[nodiscard]] Lark::Rect GetCellRect(int cell) const;
    [[nodiscard]] bool HasShownTask() const;
    /// For each cell that has one, an object at which a hint can point.
    [[nodiscard]] std::vector<ispy::Object*> PickCellObjects() const;
    /// Null unless exactly one cell has such an object.
    [[nodiscard]] ispy::Object* GetSingleCellObject() const;

    bool TaskFound(const std::string& name, ispy::Object* object) override;
    [[nodiscard]] Lark::PointF GetTaskTargetPoint(const std::string& name,
                                                  const ispy::Object* object) const override;
    void ClearCells() override;
    [[nodiscard]] std::vector<std::string> GetShownTasks() const override;
    void ShowTasks(const std::vector<std::string>& names) override;
    void FillEmptyCells() override;
    void StartHintMode(const std::string& hintKind, float cost) override;
    void EndHintMode() override;

    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;
    void OnMouseMove(int atX, int atY) override { hoveredCell = CellAt(atX, atY); }
    void OnMouseLeave() override { hoveredCell = -1; }
    void OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) override;

protected:
    /// One change of a cell's contents: the new ones roll in from above, over the old.
    struct CellAnimation {
        ImageHandle outgoing;
        ImageHandle incoming;
        float time = 0;
    };
    struct Cell {
        Lark::Rect rect;
        Lark::Point origin;  ///< Of its animations.
        std::unique_ptr<ParticlesWrapper> particles;
        const TaskData* task = nullptr;
        std::deque<CellAnimation> animations;
    };

    /// Finds its own element among the children, and hands it to `LoadCells`.
    virtual void LoadVariant(const SimpleXmlNode& tasksNode) = 0;
    void LoadCells(const SimpleXmlNode& node);

    /// Makes the contents fit the cell's task. False when they stay as they are.
    virtual bool RefreshContents(int cell) = 0;
    /// With the cell's corner at that point.
    virtual void DrawCell(Lark::Graphics* g, int cell, Lark::Point corner) const = 0;
    /// The corner at which its contents are drawn at rest, and in the pictures of a change.
    [[nodiscard]] virtual Lark::Point GetRestingCorner(int cell) const {
        return {cells[cell].rect.x, cells[cell].rect.y};
    }
    [[nodiscard]] virtual Lark::Point GetRollingCorner() const { return {}; }
    /// Where a find flies to, in the page's coordinates.
    [[nodiscard]] virtual Lark::PointF GetCellTarget(int cell) const = 0;
    [[nodiscard]] virtual ispy::Object* PickCellObject(int cell) const;
    [[nodiscard]] ispy::HintCandidates GetHintCandidates(const TaskData& task,
                                                         const ispy::Object* except = nullptr) const;

    void ReplaceTask(TaskData* oldTask, TaskData* newTask) override;
    void OnTaskProgress(bool completed, const TaskData& task) override;
    [[nodiscard]] bool IsTaskShown(const TaskData& task) const override { return FindCell(&task) >= 0; }
    /// On a scene of several pages, only what is on the present one can be asked for.
    bool DependenciesMet(const TaskData& task) override;
    /// The first that shows the task or, for null, the first empty one; else -1.
    [[nodiscard]] int FindCell(const TaskData* task) const;

    QvIspyInterface& controller;
    std::vector<Cell> cells;

private:
    struct AnimationFrame {
        ImageHandle picture;
        int incomingHeight;
        int outgoingHeight;
    };

    /// True when the cell's looks have changed.
    bool PutInCell(int cell, const TaskData* task);
    [[nodiscard]] ImageHandle PictureOfCell(int cell) const;
    [[nodiscard]] int CellAt(int atX, int atY) const;
    void DrawContents(Lark::Graphics* g) override;
    void DrawAnimation(Lark::Graphics* g, const Cell& cell) const;

    Listener& listener;
    std::vector<AnimationFrame> frames;
    float animationLength = 0;
    ImageHandle hoverPicture;
    int hoveredCell = -1;

    bool inHintMode = false;
    std::string pendingHint;
    float pendingCost = 0;
};
