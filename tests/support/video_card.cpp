#include "support/video_card.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

bool mesaWasLoaded = false;

}  // namespace

/// Mesa's driver is unloaded before the leak check, which can then neither find nor name what it kept.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker's runtime calls it by this name.
extern "C" int __lsan_is_turned_off() {
    return mesaWasLoaded ? 1 : 0;
}

namespace test {

using namespace platform;

namespace {

struct SpyTexture : Texture {
    SpyTexture(std::unique_ptr<Texture> real, int& uploads) : real(std::move(real)), uploads(uploads) {}

    VideoResult Write(std::span<const std::byte> texels) override {
        ++uploads;
        if (real) return real->Write(texels);
        kept.assign(texels.begin(), texels.end());
        return VideoResult::Ok;
    }
    VideoResult Read(std::span<std::byte> texels) override {
        if (real) return real->Read(texels);
        std::ranges::copy(kept, texels.begin());
        return VideoResult::Ok;
    }
    VideoResult SetPalette(std::span<const uint32_t> /*colors*/) override { return VideoResult::Ok; }

    std::unique_ptr<Texture> real;
    std::vector<std::byte> kept;
    int& uploads;
};

}  // namespace

class VideoCard::Spy : public Accelerator {
public:
    Spy(VideoCard& card, Window& shownIn)
        : card(card), shownIn(shownIn), real(card.window->OpenAccelerator()) {
        if (!real) throw std::runtime_error("Mesa's OpenGL is not available");
    }

    AdapterInfo Adapter() const override {
        AdapterInfo adapter = real->Adapter();
        adapter.emulated = card.emulated;
        return adapter;
    }
    AcceleratorCaps Caps() const override { return card.caps.value_or(real->Caps()); }
    VideoResult GetVideoMemory(uint64_t& bytes) const override {
        bytes = card.memory;
        return VideoResult::Ok;
    }
    VideoResult CreateTarget(int width, int height) override { return real->CreateTarget(width, height); }
    std::unique_ptr<Texture> CreateTexture(int width, int height, TextureFormat format) override {
        return std::make_unique<SpyTexture>(card.caps ? nullptr : real->CreateTexture(width, height, format),
                                            card.uploads);
    }
    VideoResult BeginScene() override { return real->BeginScene(); }
    VideoResult ClearToBlack() override { return real->ClearToBlack(); }
    VideoResult Draw(Primitive primitive, std::span<const Vertex> vertices, const DrawState& state) override {
        ++card.drawCalls;
        if (card.drawFails) return VideoResult::SurfaceLost;
        Texture* texture = state.texture ? static_cast<SpyTexture*>(state.texture)->real.get() : nullptr;
        return real->Draw(primitive, vertices,
                          {texture, card.ignoresAdding ? Blend::Alpha : state.blend, state.linear});
    }
    VideoResult ReadTarget(const PixelRect& area, std::span<uint32_t> pixels) override {
        return real->ReadTarget(area, pixels);
    }
    VideoResult WriteTarget(const PixelRect& area, std::span<const uint32_t> pixels) override {
        return real->WriteTarget(area, pixels);
    }
    bool Present(const PixelRect& area, bool waitForRefresh) override {
        std::vector<uint32_t> pixels(static_cast<size_t>(area.width) * area.height);
        real->ReadTarget({0, 0, area.width, area.height}, pixels);
        return real->Present(area, false) &&
               shownIn.Present({pixels.data(), area.width, area.height, area.width * 4}, waitForRefresh);
    }

private:
    VideoCard& card;
    Window& shownIn;
    std::unique_ptr<Accelerator> real;
};

VideoCard::VideoCard() {
    mesaWasLoaded = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LP_NUM_THREADS", "0", 1);
    desktop = MakeSystemDesktop();
    window = desktop->OpenWindow({.width = 64, .height = 64});
    if (!window) throw std::runtime_error("SDL's offscreen driver is not available");
}

void VideoCard::PlugInto(HeadlessDesktop& headless) {
    headless.openAccelerator = [this](Window& shownIn) { return std::make_unique<Spy>(*this, shownIn); };
}

}  // namespace test
