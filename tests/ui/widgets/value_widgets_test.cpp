#include <gmock/gmock.h>

#include "support/test_font.h"
#include "support/widget_stage.h"
#include "ui/widgets/list_widget.h"
#include "ui/widgets/scrollbar_widget.h"
#include "ui/widgets/slider.h"

namespace Lark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ValueWidgets : public testing::Test, public SliderListener, public ScrollListener, public ListListener {
protected:
    void OnSliderChanged(int /*id*/, double value) override { heard.push_back(value); }
    void OnListClicked(int /*id*/, int index, int /*clickCount*/) override { heard.push_back(index); }

    /// Its track runs from 10 to 110.
    void AddBar(double units, double page) {
        bar.ResizeWithButtons(0, 0, 10, 120);
        stage.manager.AddWidget(&bar);
        bar.SetPageSize(page);
        bar.SetMaxValue(units);
    }

    test::WidgetStage stage;
    test::BlockFont font;
    ScrollbarWidget bar{this};
    std::vector<double> heard;
};

TEST_F(ValueWidgets, ASliderJumpsToAClickAndFollowsItsThumb) {
    MemoryImage thumb;
    thumb.Create(20, 20);
    for (const bool horizontal : {true, false}) {
        const auto at = [&](int along) { return horizontal ? Point{along, 5} : Point{5, along}; };
        Slider slider(nullptr, &thumb, 1, this);
        slider.horizontal = horizontal;
        stage.Add(slider, horizontal ? Rect(0, 0, 200, 20) : Rect(0, 0, 20, 200));
        heard.clear();
        stage.Press(at(50));
        EXPECT_THAT(heard, IsEmpty());
        stage.Release(at(50));

        stage.Press(at(50));  // Five pixels into the thumb.
        for (const int along : {95, 220, 230, -10}) stage.MoveTo(at(along));
        stage.Release(at(-10));
        EXPECT_THAT(heard, ElementsAre(0.25, 0.5, 1, 0, 0));
        stage.manager.RemoveWidget(&slider);
    }
}

TEST_F(ValueWidgets, HoldingTheTrackPagesUntilTheThumbReachesTheMouse) {
    AddBar(100, 10);
    stage.Press({5, 45});
    const std::pair<int, double> steps[] = {{24, 10}, {1, 20}, {4, 20}, {1, 30}, {100, 30}};
    for (const auto& [updates, value] : steps) {
        stage.Update(updates);
        EXPECT_EQ(bar.value, value);
    }
}

TEST_F(ValueWidgets, ArrowsRepeatAndTheThumbDrags) {
    AddBar(100, 10);
    stage.Press({5, 115});
    stage.Update(24);
    EXPECT_EQ(bar.value, 1);
    stage.Update(3);
    stage.Release({5, 115});
    EXPECT_EQ(bar.value, 4);
    stage.Drag({5, 16}, {5, 57});
    EXPECT_EQ(bar.value, 45);
    stage.Drag({5, 57}, {5, 500});
    EXPECT_EQ(bar.value, 90);
}

TEST_F(ValueWidgets, ABarWithNothingToScrollIsHarmless) {
    AddBar(0, 0);
    EXPECT_EQ(bar.GetThumbLength(), 0);
    EXPECT_EQ(bar.GetThumbOffset(), 10);
    AddBar(20, 20);
    EXPECT_TRUE(bar.disabled);
    EXPECT_EQ(bar.GetThumbOffset(), 10);

    AddBar(1000, 999);  // The thumb rounds up to the whole track.
    stage.Drag({5, 50}, {5, 60});
    EXPECT_EQ(bar.value, 0);

    bar.SetAutoHide(true);
    AddBar(1000, 1);
    EXPECT_TRUE(bar.visible);
    EXPECT_EQ(bar.GetThumbLength(), 8);
    AddBar(10, 20);
    EXPECT_FALSE(bar.visible);
}

TEST_F(ValueWidgets, ChainedListsKeepTheirRowsTogether) {
    ListWidget scores(&font, nullptr), names(&font, nullptr);
    scores.childList = &names;
    names.parentList = &scores;
    scores.maxNumericPlaces = 3;
    for (const auto& [name, score] : {std::pair{"b", "100"}, {"d", "9"}, {"c", "20"}}) {
        scores.SetItemText(names.AddItem(name, true), score);
    }
    EXPECT_EQ(names.AddItem("e", true), 3);
    EXPECT_THAT(scores.items, ElementsAre("100", "20", "9", "-"));
    names.RemoveItem(names.FindItem("e"));
    names.RemoveItem(names.FindItem("B"));
    names.SetItemColorByText("b", Color::White);

    scores.SortItems(true);
    EXPECT_THAT(names.items, ElementsAre("d", "c", "b"));
    EXPECT_EQ(scores.itemColors[2], Color::White);
    scores.sortFromChild = true;
    scores.SortItems(true);
    EXPECT_THAT(scores.items, ElementsAre("100", "20", "9"));
}

TEST_F(ValueWidgets, AListScrollsHighlightsAndReportsClicks) {
    ListWidget list(&font, this);
    ScrollbarWidget listBar(&list);
    list.scrollbar = &listBar;
    stage.Add(list, {0, 0, 100, 8 + 4 * 12});
    for (int i = 0; i < 12; ++i) list.AddItem("item", false);
    stage.manager.SetFocus(&list);
    stage.manager.MouseWheel(-1);
    stage.Click({50, 4 + 12});
    stage.manager.MouseWheel(-1);
    stage.Click({50, 4});
    EXPECT_THAT(heard, ElementsAre(6, 8));

    list.SetSelectedIndex(9);
    EXPECT_EQ(stage.ColorAt({5, 5}), 0x00C000u);
    EXPECT_EQ(stage.ColorAt({90, 17}), 0x000080u);
    EXPECT_EQ(stage.ColorAt({5, 29}), 0x000000u);
    list.RemoveAllItems();
    EXPECT_EQ(list.hiliteIdx, ListWidget::kNoItem);
    EXPECT_EQ(list.position, 0);
}

}  // namespace
}  // namespace Lark
