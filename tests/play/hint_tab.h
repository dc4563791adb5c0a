// The hint button's tab and the digits that it shows, as a player reads them off the screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/font.h"
#include "display/imagelib/image_lib.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_canvas.h"
#include "services/player_profile.h"
#include "support/app_driver.h"
#include "ui/widgets/widget_manager.h"

/// Gold digits on the dark tab.
inline bool IsGold(uint32_t pixel) {
    const int red = static_cast<int>((pixel >> 16) & 0xFF);
    const int blue = static_cast<int>(pixel & 0xFF);
    return red > 120 && red - blue > 50;
}

/// Where the hint button's tab shows its digits, read from the frame: the tab's dark inside, found from a
/// point inside it beside the medallion and above the digits, and the gold strokes of the digits drawn in it.
struct HintTab {
    Lark::Rect inside;
    std::vector<Lark::Point> ink;
    [[nodiscard]] Lark::Rect InkBox() const {
        Lark::Point low = ink.front();
        Lark::Point high = ink.front();
        for (const Lark::Point at : ink) {
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
        return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
    }
};

/// The frame as the tab is read from it: without the decorative particles, such as drifting dust or the
/// sparks that follow a score, that may cross the tab for a moment.
inline ImageLib::Image FrameForHintTab(test::AppDriver& driver, Lark::WidgetManager& widgets,
                                       PlayerProfile& profile) {
    const bool eyeCandies = !profile.disableEyeCandies;
    profile.disableEyeCandies = true;
    widgets.InvalidateTree();
    ImageLib::Image frame = driver.Frame();
    profile.disableEyeCandies = !eyeCandies;
    widgets.InvalidateTree();
    return frame;
}

inline HintTab ReadHintTab(const ImageLib::Image& frame) {
    constexpr Lark::Point kInTab{238, 556};
    const auto pixel = [&](int x, int y) { return frame.pixels[static_cast<size_t>(y) * frame.width + x]; };
    const auto dark = [&](int x, int y) {
        const uint32_t at = pixel(x, y);
        return std::max({at & 0xFF, (at >> 8) & 0xFF, (at >> 16) & 0xFF}) < 50;
    };
    int left = kInTab.x;
    int right = kInTab.x;
    int top = kInTab.y;
    int bottom = kInTab.y;
    while (dark(left - 1, kInTab.y)) --left;
    while (dark(right + 1, kInTab.y)) ++right;
    while (dark(kInTab.x, top - 1)) --top;
    while (dark(kInTab.x, bottom + 1)) ++bottom;
    HintTab tab{{left, top, right - left + 1, bottom - top + 1}, {}};
    // Clear of the rims, which catch the light of a hovered button.
    constexpr int kRim = 3;
    std::vector<Lark::Point> gold;
    for (int y = top + kRim; y <= bottom - kRim; ++y) {
        for (int x = left + kRim; x <= right - kRim; ++x) {
            if (IsGold(pixel(x, y))) gold.push_back({x, y});
        }
    }
    // The digits are joined strokes as tall as one another; a speck of a sparkle that drifts over the tab is
    // far shorter, and no part of the number.
    std::vector<std::vector<Lark::Point>> strokes;
    std::set<std::pair<int, int>> unseen;
    for (const Lark::Point at : gold) unseen.emplace(at.x, at.y);
    for (const Lark::Point start : gold) {
        if (!unseen.erase({start.x, start.y})) continue;
        std::vector<Lark::Point>& stroke = strokes.emplace_back(1, start);
        for (size_t next = 0; next < stroke.size(); ++next) {
            const Lark::Point at = stroke[next];
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (unseen.erase({at.x + dx, at.y + dy})) stroke.push_back({at.x + dx, at.y + dy});
                }
            }
        }
    }
    const auto heightOf = [](const std::vector<Lark::Point>& stroke) {
        const auto [low, high] = std::ranges::minmax(stroke, {}, &Lark::Point::y);
        return high.y - low.y + 1;
    };
    int tallest = 0;
    for (const auto& stroke : strokes) tallest = std::max(tallest, heightOf(stroke));
    for (const auto& stroke : strokes) {
        if (2 * heightOf(stroke) >= tallest) tab.ink.insert(tab.ink.end(), stroke.begin(), stroke.end());
    }
    return tab;
}

/// How many pixels of `one` have none of `other` beside them or on them.
inline size_t CountApart(const std::set<std::pair<int, int>>& one,
                         const std::set<std::pair<int, int>>& other) {
    return static_cast<size_t>(std::ranges::count_if(one, [&](const std::pair<int, int>& at) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (other.contains({at.first + dx, at.second + dy})) return false;
            }
        }
        return true;
    }));
}

/// The pixels that `text` inks in that font, from the corner of its ink.
inline std::set<std::pair<int, int>> InkOf(Lark::Font* font, const std::string& text) {
    ImageCanvas canvas(64, 64);
    canvas.graphics.SetFont(font);
    canvas.graphics.SetColor({255, 255, 255});
    canvas.graphics.DrawString(text, 8, 40);
    const uint32_t* bits = canvas.image->ReadBits();
    std::vector<Lark::Point> ink;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if ((bits[y * 64 + x] >> 24) > 115) ink.push_back({x, y});
        }
    }
    std::set<std::pair<int, int>> shape;
    if (ink.empty()) return shape;
    const int left = std::ranges::min_element(ink, {}, &Lark::Point::x)->x;
    const int top = std::ranges::min_element(ink, {}, &Lark::Point::y)->y;
    for (const Lark::Point at : ink) shape.emplace(at.x - left, at.y - top);
    return shape;
}
