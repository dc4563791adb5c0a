// What many sprites of one picture ask of the video card.
#include <stdexcept>

#include "display/graphics.h"
#include "figure.h"
#include "support/app_driver.h"
#include "support/pictures.h"
#include "support/video_card.h"

namespace {

struct Traffic {
    int drawCalls;
    int uploads;
};

/// The sums over that many frames of 2,000 sprites each.
Traffic DrawSprites(int frames) {
    test::VideoCard card;
    test::AppDriver driver;
    card.PlugInto(driver.desktop);
    auto& app = driver.Create<Lark::AppBase>();
    app.autoDetect3D = true;
    driver.Start();
    if (!app.IsHardwareDrawing()) throw std::runtime_error("the video card failed its test");

    const auto sprite = test::SolidImage(16, 16, 0x80FFC040);
    card.drawCalls = card.uploads = 0;
    for (int frame = 0; frame < frames; ++frame) {
        Lark::Graphics g(app.display->GetScreenImage());
        for (int index = 0; index < 2000; ++index) g.DrawImage(sprite.get(), index % 600, index % 450);
        app.Redraw();
    }
    return {card.drawCalls, card.uploads};
}

const bench::Figure kDrawCalls("3D: draw calls for 2,000 sprites of one texture", bench::AtMost(20),
                               [] { return DrawSprites(1).drawCalls; });

const bench::Figure kUploads("3D: uploads of an unchanged image in 10 frames", bench::AtMost(1),
                             [] { return DrawSprites(10).uploads; });

}  // namespace
