// Examines the video card before it is trusted with the screen: its memory, its driver, and five test
// drawings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/ddraw/display_host.h"
#include "platform/accelerator.h"
#include "platform/window.h"

namespace Lark {

/// A pass is remembered by the host, so that later starts skip the drawings.
class D3DTester {
public:
    explicit D3DTester(DisplayHost& host) : host(host) {}

    void SetVideoMemoryLimits(int minimumMB, int recommendedMB);
    void Run(platform::Window& window);

    [[nodiscard]] bool IsSupported() const { return verdict.failureReason.empty(); }
    /// Where the card is only emulated, our own software drawing is the faster.
    [[nodiscard]] bool IsRecommended() const {
        return IsSupported() && verdict.warning.empty() && !adapter.emulated;
    }

    /// By the lists "vhwb.dat" (refused) and "vhw.dat" (accepted) or, without them, by the driver's age.
    static bool IsDriverSupported(const std::string& description, int driverYear);

    VideoCardVerdict verdict;
    bool freshResult = false;

private:
    struct TestException;
    struct BlendTest;
    using TestImage = std::vector<uint32_t>;

    /// True when the drawings are to follow.
    bool RunChecks(const platform::ScreenInfo& screen);
    bool CheckVideoMemory(const platform::ScreenInfo& screen);
    bool ReadCachedResult();
    bool CreateTestObjects();
    void RunRenderTests();
    bool RunBlendTest(const BlendTest& test);
    void TestClipping();
    void BeginTestScene();
    void DrawTestImage(const TestImage& image, float corner, uint32_t color, platform::Blend blend);
    /// The top-left square of the target with that side.
    TestImage CopyPrimary(int side);
    bool Fail(std::string text);
    static void CheckHR(platform::VideoResult result, const std::string& call);

    DisplayHost& host;
    platform::AdapterInfo adapter;
    bool writeResult = false;
    std::unique_ptr<platform::Accelerator> device;
    std::unique_ptr<platform::Texture> texture;
    platform::TextureFormat textureFormat = platform::TextureFormat::Argb8888;
};

}  // namespace Lark
