// A crowded hidden-object scene: the time of one frame, and how loading grows with its size.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/text.h"
#include "figure.h"
#include "ispy/level.h"
#include "services/time_step.h"
#include "support/fake_game.h"

namespace {

/// The picture "thing" is a disc with a soft edge.
class SceneGame : public test::FakeGame {
public:
    /// A full background under that many layers, each with a scripted object.
    void WriteScene(int things) {
        AddPicture("room", GetWidth(), GetHeight(), 0xFF604020);
        std::string layers = "<Layer name='room' path='room'/>";
        std::string objects;
        for (int i = 0; i < things; ++i) {
            layers += Lark::FormatString("<Layer name='thing%d' path='thing' x='%d' y='%d'/>", i,
                                         i * 131 % 924, i * 73 % 668);
            objects += Lark::FormatString(
                "<Object name='thing%d'><Clicker/><Click action='ChangeFlag' set='found%d'/></Object>"
                "<Task name='thing%d' object='thing%d'/>",
                i, i, i, i);
        }
        folder.Write("scene.xml", layers);
        folder.Write("scene_meta.xml", objects);
    }

    int thingSize = 100;

protected:
    std::unique_ptr<Lark::MemoryImage> LoadImageFile(const std::string& path, bool commit) override {
        if (path != "thing") return FakeGame::LoadImageFile(path, commit);
        auto image = std::make_unique<Lark::MemoryImage>();
        image->Create(thingSize, thingSize);
        uint32_t* pixels = image->GetBits();
        const int half = thingSize / 2;
        for (int i = 0; i < thingSize * thingSize; ++i) {
            const double inside = half - std::hypot(i % thingSize - half, i / thingSize - half);
            pixels[i] = static_cast<uint32_t>(std::clamp(inside * 32, 0.0, 255.0)) << 24 | 0xC0A040;
        }
        image->MarkBitsChanged();
        return image;
    }
};

std::unique_ptr<ispy::Level> LoadScene() {
    auto level = std::make_unique<ispy::Level>();
    SimpleXml meta;
    level->LoadLevel("scene.xml", meta);
    return level;
}

const bench::Figure kFrame("scene of 300 layers, update and draw / full-screen OVER", bench::AtMost(10), [] {
    SceneGame game;
    game.WriteScene(300);
    const auto level = LoadScene();
    Lark::Graphics* g = game.BeginFrame();
    const double seconds = bench::Seconds([&] {
        level->Update(kTimeStep);
        level->Draw(g);
    });
    return seconds / bench::FullScreenOverSeconds();
});

const bench::Figure kLoading("loading 2,000 layers and objects / 200", bench::AtMost(15), [] {
    const auto secondsFor = [](int things) {
        SceneGame game;
        game.WriteScene(things);
        // Tiny pictures, so that their pixels do not hide the cost of the lookups.
        game.AddPicture("room", 1, 1);
        game.thingSize = 2;
        return bench::Seconds(LoadScene);
    };
    return secondsFor(2000) / secondsFor(200);
});

}  // namespace
