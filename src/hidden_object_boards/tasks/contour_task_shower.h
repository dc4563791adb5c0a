// The task page that shows the silhouettes of what is wanted. Every thing to find is a task of its own.
#pragma once

#include <vector>

#include "hidden_object_boards/tasks/task_shower_base.h"

class QvContourTaskShower : public QvTaskShowerBase {
public:
    QvContourTaskShower(QvIspyInterface& controller, Listener& listener);

private:
    void LoadVariant(const SimpleXmlNode& tasksNode) override;
    bool RefreshContents(int cell) override;
    void DrawCell(Lark::Graphics* g, int cell, Lark::Point corner) const override;
    [[nodiscard]] Lark::Point GetRollingCorner() const override { return {1, 0}; }
    [[nodiscard]] Lark::PointF GetCellTarget(int cell) const override;

    Lark::Color color;
    std::vector<ImageHandle> silhouettes;
};
