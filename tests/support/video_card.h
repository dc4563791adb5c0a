// Gives a headless desktop a real video card, Mesa's, which a test can watch and disguise.
#pragma once

#include <memory>
#include <optional>

#include "platform/desktop.h"
#include "platform/headless_desktop.h"

namespace test {

/// Make it before the application, and let it live longer. It passes for a hardware card unless told
/// otherwise.
class VideoCard {
public:
    VideoCard();
    void PlugInto(platform::HeadlessDesktop& headless);

    // What the application finds.
    bool emulated = false;
    uint64_t memory = uint64_t{4} << 30;
    /// With these, textures are kept in memory in whatever format is asked for, and are not drawn.
    std::optional<platform::AcceleratorCaps> caps;
    bool drawFails = false;
    bool ignoresAdding = false;

    // What it did.
    int drawCalls = 0;
    int uploads = 0;

private:
    class Spy;
    std::unique_ptr<platform::Desktop> desktop;
    std::unique_ptr<platform::Window> window;
};

}  // namespace test
