// The gallery's table of contents. Each page is one file in pages/.
#pragma once

#include <memory>

#include "gallery/page.h"

namespace gallery {

std::unique_ptr<Page> MakeDrawingPage(Lark::AppBase& app);
std::unique_ptr<Page> MakeFontsPage(Lark::AppBase& app);
std::unique_ptr<Page> MakeWidgetsPage(Lark::AppBase& app);
std::unique_ptr<Page> MakeSoundPage(Lark::AppBase& app);
std::unique_ptr<Page> MakeMotionPage(Lark::AppBase& app);

struct PageEntry {
    const char* title;
    std::unique_ptr<Page> (*make)(Lark::AppBase& app);
};

inline constexpr PageEntry kPages[] = {
    {"Drawing", MakeDrawingPage}, {"Fonts", MakeFontsPage},   {"Widgets", MakeWidgetsPage},
    {"Sound", MakeSoundPage},     {"Motion", MakeMotionPage},
};

}  // namespace gallery
