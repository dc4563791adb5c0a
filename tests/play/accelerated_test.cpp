// The sample's levels as the video card draws them, against our own software drawing.

#include <string_view>

#include "play/play_driver.h"
#include "support/pictures.h"
#include "support/video_card.h"
#include "ui/widgets/widget_manager.h"

namespace {

/// As the first base of the fixture, the card outlives the application.
struct CardOwner {
    test::VideoCard card;
};

class AcceleratedPlay : protected CardOwner, public Play, public testing::WithParamInterface<const char*> {
protected:
    AcceleratedPlay() { card.PlugInto(driver.desktop); }

    /// Draws the same moment of the game anew.
    std::unique_ptr<Lark::MemoryImage> DrawWith(bool acceleration) {
        app.Set3DAcceleration(acceleration);
        app.GetWidgetManager()->InvalidateTree();
        app.GetWidgetManager()->DrawScreen();
        app.Redraw();
        EXPECT_EQ(app.IsHardwareDrawing(), acceleration);
        auto picture = test::ImageOf(app.width, driver.desktop.window->ShownPixels());
        test::SavePicture(*picture, level + (acceleration ? "_accelerated" : "_software"));
        return picture;
    }
};

TEST_P(AcceleratedPlay, LooksAsItDoesInSoftware) {
    // The level is loaded for the card, but its dialogs are read in software, which is faster here.
    app.Set3DAcceleration(true);
    Open(GetParam());
    app.Set3DAcceleration(false);
    ReadOn(1000);

    const auto accelerated = DrawWith(true);
    // Sparks and turned pictures are sampled a little differently, at the rims of the torches' eighteen
    // flames and twelve glows most of all.
    const double strays = std::string_view(GetParam()) == "TORCHES" ? 0.02 : 0.01;
    EXPECT_TRUE(test::SamePicture(*accelerated, *DrawWith(false), {.perChannel = 16, .strayShare = strays}));
}

INSTANTIATE_TEST_SUITE_P(Levels, AcceleratedPlay, testing::Values("STUDY", "TORCHES"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
