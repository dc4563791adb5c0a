// The frame around the selected element of a grid.
#pragma once

#include <string>

#include "display/graphics.h"
#include "display/memory_image.h"
#include "minigames/puzzles/grid/grid_drawer.h"
#include "services/game_services.h"

template <class T>
class GridSelection {
public:
    GridSelection(int width, int height, const GridDrawer& drawer, const std::string& imagePath)
        : width(width),
          height(height),
          drawer(drawer),
          image(GameServices::Instance().LoadImageForDisplay(imagePath)) {}

    /// Empty while nothing is selected.
    [[nodiscard]] Lark::Rect GetRect() const {
        return selected ? drawer.GetCellRect(width, height, selected->column, selected->row) : Lark::Rect();
    }
    void Draw(Lark::Graphics* g) const {
        if (selected && image) g->DrawImage(image.get(), GetRect(), image->GetRect());
    }

    T* selected = nullptr;

private:
    int width;
    int height;
    const GridDrawer& drawer;
    ImageHandle image;
};
