// A scene that is a strip of equal pages, shown one at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <vector>

#include "ispy/level.h"
#include "services/game_services.h"

namespace ispy {

/// What lies across an edge belongs to both pages.
struct Page {
    int left = 0;
    int right = 0;
    std::unordered_set<const Layer*> layers;
    std::unordered_set<const Object*> objects;
};

enum class ScrollState { Idle = 0, Scrolling = 1, Arrived = 2 };

/// While it scrolls, the scene stands still and the mouse is locked. Its timers do not run.
class MultiScreenLevel : public Level {
public:
    MultiScreenLevel();

    [[nodiscard]] LevelKind GetKind() const override { return LevelKind::MultiScreen; }
    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    [[nodiscard]] Layer* LayerAt(int x, int y) const override;
    [[nodiscard]] Layer* LayerInRect(const Lark::Rect& rect) const override;
    [[nodiscard]] Lark::Point GetViewOrigin() const override { return {pageOffset, 0}; }

    /// Always to the right, round the end of the strip if need be, to the next page that has something left
    /// to find. False when there is none, or a scroll is under way.
    bool ScrollToNextPage(float delay);
    ScrollState UpdateScroll(float seconds);
    [[nodiscard]] bool IsScrolling() const { return scroll.has_value(); }

    /// False while scrolling.
    [[nodiscard]] bool IsOnCurrentPage(const Object* object) const;
    [[nodiscard]] const Page& GetCurrentPage() const { return pages[currentPage]; }
    [[nodiscard]] size_t GetPageIndex() const { return currentPage; }
    [[nodiscard]] size_t GetPageCount() const { return pages.size(); }
    /// At once, as the scene is set up; an index beyond the last page is ignored.
    void TurnToPage(size_t index);
    [[nodiscard]] static bool IsPageComplete(const Page& page);

    // Read from the element `Pages` for the board.
    float wrongTimeout = 0;
    int wrongCount = 0;

protected:
    void LoadExtra(const SimpleXml& layerFile, const SimpleXml& meta) override;

private:
    struct Scroll {
        Scroll(size_t steps, float delay) : steps(steps), elapsed(-delay) {}

        size_t steps;  ///< In pages.
        float elapsed;
        InputLock inputLock;
    };

    [[nodiscard]] Page BuildPage(int left) const;
    [[nodiscard]] int GetStripWidth() const { return pages.back().right; }
    [[nodiscard]] LayerFilter OnCurrentPage() const;

    int pageWidth;
    std::vector<Page> pages;  ///< Never empty.
    size_t currentPage = 0;
    int pageOffset = 0;
    float scrollTime = 1;  ///< Seconds for each page.
    std::optional<Scroll> scroll;
};

}  // namespace ispy
