// The task pages that name what is wanted.
#pragma once

#include <string>
#include <vector>

#include "hidden_object_boards/tasks/task_shower_base.h"

/// Eight names. Things of one task name share a cell, with their count.
class QvTaskShower : public QvTaskShowerBase {
public:
    QvTaskShower(QvIspyInterface& controller, Listener& listener);

protected:
    struct Label {
        std::string text;
        Lark::Color color;
    };

    void LoadVariant(const SimpleXmlNode& tasksNode) override;
    void LoadNames(const SimpleXmlNode& node, const std::string& fontPath);
    /// Such an element may bring a font of its own.
    void LoadNamesWithFont(const SimpleXmlNode& tasksNode, const char* element);
    [[nodiscard]] virtual std::string GetTaskText(const TaskData& task) const;

    void ReplaceTask(TaskData* oldTask, TaskData* newTask) override;
    bool RefreshContents(int cell) override;
    void DrawCell(Lark::Graphics* g, int cell, Lark::Point corner) const override;
    [[nodiscard]] Lark::PointF GetCellTarget(int cell) const override;

    Lark::Font* font = nullptr;
    std::vector<Label> labels;

private:
    /// From the cell's top.
    [[nodiscard]] int GetBaseline(int cell) const;
    void Introduce(const std::string& topic, bool onlyUnseen) const;

    Lark::Color clickerColor;
    Lark::Color scriptedColor;
};

class QvNames4TaskShower : public QvTaskShower {
public:
    using QvTaskShower::QvTaskShower;

protected:
    void LoadVariant(const SimpleXmlNode& tasksNode) override { LoadNamesWithFont(tasksNode, "Names4"); }
};

/// Two cells, for texts of several lines.
class QvNames2TaskShower : public QvTaskShower {
public:
    using QvTaskShower::QvTaskShower;

private:
    void LoadVariant(const SimpleXmlNode& tasksNode) override;
    void DrawCell(Lark::Graphics* g, int cell, Lark::Point corner) const override;
    /// The box hangs from the origin of the cell's animations.
    [[nodiscard]] Lark::Point GetRestingCorner(int cell) const override {
        return {cells[cell].rect.x, cells[cell].origin.y};
    }

    Lark::Point box;
};

/// Shows no counts. With one of a pair picked, a hint for that task points at the other.
class QvPairsTaskShower : public QvNames4TaskShower {
public:
    using QvNames4TaskShower::QvNames4TaskShower;

private:
    [[nodiscard]] std::string GetTaskText(const TaskData& task) const override { return task.text; }
    [[nodiscard]] ispy::Object* PickCellObject(int cell) const override;
};
