#include "display/d3d/d3d_tester.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/text.h"
#include "display/d3d/texel_packing.h"
#include "display/ddraw/error_names.h"
#include "platform/files.h"

namespace Lark {

using platform::Blend;
using platform::TextureFormat;
using platform::VideoResult;

struct D3DTester::TestException : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Two plain images, one drawn over the other.
struct D3DTester::BlendTest {
    Blend blend;
    uint32_t first;
    uint32_t second;
    uint32_t secondTint;
    uint32_t expected;
    const char* failure;
    const char* warning;
};

namespace {

constexpr int kVerdictVersion = 2;
constexpr int kTargetSide = 100;
constexpr int kImageSide = 64;
constexpr size_t kImagePixels = size_t{kImageSide} * kImageSide;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

int ColorDistanceSq(uint32_t a, uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int difference = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        sum += difference * difference;
    }
    return sum;
}

bool LooksLike(uint32_t pixel, uint32_t expected) {
    return ColorDistanceSq(pixel, expected) <= 3 * 16 * 16;
}

/// In a picture of even width, the columns are black and white in turn.
uint32_t StripeAt(size_t index) {
    return index % 2 == 0 ? kBlack : kWhite;
}

/// Nothing when there is no such list.
std::optional<bool> FileHasMatchingLine(const char* path, const std::string& description) {
    const std::optional<std::string> list = platform::ReadWholeFile(path);
    if (!list) return {};
    return std::ranges::any_of(SplitString("\r\n", *list),
                               [&](const std::string& line) { return FindNoCase(description, line) >= 0; });
}

int YearOfFile(const std::string& path) {
    const auto file = platform::GetFileInfo(path);
    if (!file) return 0;
    using namespace std::chrono;
    return static_cast<int>(year_month_day(floor<days>(sys_seconds(seconds(file->writeTime)))).year());
}

}  // namespace

bool D3DTester::IsDriverSupported(const std::string& description, int driverYear) {
    constexpr int kFirstTrustedYear = 2002;
    if (FileHasMatchingLine("vhwb.dat", description).value_or(false)) return false;
    if (const auto listed = FileHasMatchingLine("vhw.dat", description)) return *listed;
    const auto names = [&](const char* maker) { return FindNoCase(description, maker) >= 0; };
    return driverYear >= kFirstTrustedYear || names("nvidia") || names("radeon") || names("ati ");
}

void D3DTester::SetVideoMemoryLimits(int minimumMB, int recommendedMB) {
    verdict.minVideoMemory = minimumMB;
    verdict.recVideoMemory = recommendedMB;
}

void D3DTester::Run(platform::Window& window) {
    if (!host.IsPlayingDemo()) {
        verdict.version = kVerdictVersion;
        writeResult = false;
        device = window.OpenAccelerator();
        try {
            if (RunChecks(window.Screen())) RunRenderTests();
        } catch (const TestException& exception) {
            Fail(exception.what());
        }
        // The cache has answered, or a check failed before it was asked.
        if (!writeResult) freshResult = true;
        host.StoreVideoCardVerdict(verdict);
        texture = nullptr;
        device = nullptr;
    }
    host.RecordOrReplayVerdict(verdict, freshResult, adapter.emulated);
}

bool D3DTester::RunChecks(const platform::ScreenInfo& screen) {
    if (!device) return Fail("No DirectDrawCreateEx");
    adapter = device->Adapter();
    verdict.displayGuid.assign(adapter.id.begin(), adapter.id.end());
    if (!CheckVideoMemory(screen) || ReadCachedResult()) return false;

    writeResult = true;
    if (!IsDriverSupported(adapter.description, YearOfFile(adapter.driverPath))) {
        verdict.warning = "Unsupported video card: " + adapter.description;
    }
    return CreateTestObjects();
}

bool D3DTester::CheckVideoMemory(const platform::ScreenInfo& screen) {
    uint64_t bytes = 0;
    if (const VideoResult result = device->GetVideoMemory(bytes); Failed(result)) {
        verdict.warning = "GetAvailableVidMem failed: " + GetDirectXErrorName(result);
        return true;
    }
    // What the desktop occupies counts as available.
    bytes += static_cast<uint64_t>(screen.colorDepth / 8) * screen.width * screen.height;
    if (std::cmp_less(bytes >> 20, verdict.minVideoMemory)) return Fail("Not enough video memory.");
    if (std::cmp_less(bytes >> 20, verdict.recVideoMemory)) verdict.warning = "Low video memory.";
    return true;
}

/// A failure is never taken on trust: the card gets another try at every start.
bool D3DTester::ReadCachedResult() {
    const VideoCardVerdict cached = host.LoadVideoCardVerdict();
    freshResult = cached.version != verdict.version || cached.minVideoMemory != verdict.minVideoMemory ||
                  cached.recVideoMemory != verdict.recVideoMemory ||
                  cached.displayGuid != verdict.displayGuid;
    if (freshResult || !cached.failureReason.empty()) return false;
    verdict.warning = cached.warning;
    return true;
}

bool D3DTester::CreateTestObjects() {
    CheckHR(device->CreateTarget(kTargetSide, kTargetSide), "CreateSurface (Primary)");
    if (const platform::AcceleratorCaps caps = device->Caps(); !caps.Supports(TextureFormat::Argb8888)) {
        verdict.warning = "A8R8G8B8 texture format not supported.";
        if (!caps.Supports(TextureFormat::Argb4444))
            return Fail("A4R4G4B4 and A8R8G8B8 texture formats not supported.");
        textureFormat = TextureFormat::Argb4444;
    }
    texture = device->CreateTexture(kImageSide, kImageSide, textureFormat);
    CheckHR(texture ? VideoResult::Ok : VideoResult::OutOfVideoMemory, "CreateSurface (TextureSurface1)");
    return true;
}

void D3DTester::RunRenderTests() {
    constexpr BlendTest kBlendTests[] = {
        {Blend::Alpha, 0xFF0000FF, 0x80FF0000, kWhite, 0x7F007F, "Alpha blend Not Supported",
         "Alpha blend test not uniform."},
        {Blend::Add, 0xFF404040, 0xFF404040, kWhite, 0x808080, "Additive blend not supported.",
         "Additive blend test not uniform."},
        {Blend::AlphaAdd, 0xFF404040, 0x80808080, kWhite, 0x808080, "AlphaAdd blend not supported.",
         "AlphaAdd blend test not uniform."},
        {Blend::Alpha, 0xFF0000FF, 0xFFFF0000, 0x80FFFFFF, 0x7F007F, "AlphaModulated blend not supported.",
         "AlphaModulated blend test not uniform."},
    };
    for (const BlendTest& test : kBlendTests) {
        if (!RunBlendTest(test)) return;
    }
    TestClipping();
}

bool D3DTester::RunBlendTest(const BlendTest& test) {
    BeginTestScene();
    DrawTestImage(TestImage(kImagePixels, test.first), 0, kWhite, test.blend);
    DrawTestImage(TestImage(kImagePixels, test.second), 0, test.secondTint, test.blend);

    const TestImage result = CopyPrimary(10);
    if (!std::ranges::all_of(result, [&](uint32_t pixel) { return LooksLike(pixel, test.expected); }))
        return Fail(test.failure);
    if (std::ranges::min(result) != std::ranges::max(result)) verdict.warning = test.warning;
    return true;
}

/// Stripes that reach past the target's corner must keep their places.
void D3DTester::TestClipping() {
    constexpr int kOverhang = 2;
    TestImage stripes(kImagePixels);
    for (size_t index = 0; index < stripes.size(); ++index) stripes[index] = StripeAt(index);
    BeginTestScene();
    DrawTestImage(stripes, -kOverhang, kWhite, Blend::Alpha);

    const TestImage result = CopyPrimary(kImageSide - kOverhang);
    for (size_t index = 0; index < result.size(); ++index) {
        if (!LooksLike(result[index], StripeAt(index))) verdict.warning = "Clip problem detected.";
    }
}

void D3DTester::BeginTestScene() {
    CheckHR(device->BeginScene(), "");
    CheckHR(device->ClearToBlack(), "Clear");
}

void D3DTester::DrawTestImage(const TestImage& image, float corner, uint32_t color, Blend blend) {
    const size_t texelSize = BytesPerTexel(textureFormat);
    std::vector<std::byte> texels(image.size() * texelSize);
    for (size_t index = 0; index < image.size(); ++index)
        StoreTexel(textureFormat, image[index], &texels[index * texelSize]);
    CheckHR(texture->Write(texels), "Lock Texture");

    const auto vertex = [&](float u, float v) {
        return platform::Vertex{corner - 0.5f + u * kImageSide, corner - 0.5f + v * kImageSide, color, u, v};
    };
    const platform::Vertex quad[] = {vertex(0, 0), vertex(0, 1), vertex(1, 0),
                                     vertex(0, 1), vertex(1, 0), vertex(1, 1)};
    CheckHR(device->Draw(platform::Primitive::TriangleList, quad, {texture.get(), blend}), "DrawPrimitive");
}

D3DTester::TestImage D3DTester::CopyPrimary(int side) {
    TestImage pixels(static_cast<size_t>(side) * side);
    CheckHR(device->ReadTarget({0, 0, side, side}, pixels), "CopyPrimary Lock");
    return pixels;
}

bool D3DTester::Fail(std::string text) {
    verdict.failureReason = std::move(text);
    return false;
}

void D3DTester::CheckHR(VideoResult result, const std::string& call) {
    if (Failed(result)) throw TestException("DXError - " + call + ": " + GetDirectXErrorName(result));
}

}  // namespace Lark
