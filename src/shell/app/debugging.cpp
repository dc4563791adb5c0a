// The developer's keys and what they show and save.

#include <algorithm>

#include "base/diag/profiler.h"
#include "base/paths.h"
#include "base/text.h"
#include "display/d3d/d3d_interface.h"
#include "display/imagelib/image_lib.h"
#include "platform/keys.h"
#include "shell/app_base.h"
#include "shell/debug/image_dump.h"
#include "shell/debug/mod_val_reparse.h"
#include "shell/debug/overlays.h"
#include "sound/dsound_manager.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

using platform::MessageStyle;
using platform::TextureFormat;

constexpr double kSlowMotion = 0.25;

std::string Kilobytes(int64_t bytes) {
    return CommaSeparate(static_cast<int>(bytes / 1024));
}

std::string NextScreenshotPath() {
    const std::string folder = GetAppDataFolder() + "_screenshots/";
    const std::string prefix = "image";
    MakeDirectories(folder);
    int64_t highest = 0;
    for (const std::string& path : ListFilesByExtension(folder, "png")) {
        const std::string name = GetFileBaseName(path);
        if (name.starts_with(prefix))
            highest = std::max<int64_t>(highest, LeadingInt(name.substr(prefix.size())));
    }
    return folder + prefix + std::to_string(highest + 1) + ".png";
}

}  // namespace

bool AppBase::HandleDebugKey(int key) {
    const auto& held = widgetManager->keyDown;
    const bool shift = held[platform::kKeyShift];
    switch (key) {
        case 'R':
            if (held[platform::kKeyAlt]) ReparseModVals() ? desktop.Chime() : ResetKeyState();
            return false;
        case platform::kKeyF2: ToggleProfiler(); return false;
        case platform::kKeyF3:
            shift ? overlays->ShowNextKind() : overlays->Toggle();
            widgetManager->InvalidateTree();
            return false;
        case platform::kKeyF8: shift ? Toggle3D() : ShowVideoStats(); return true;
        case platform::kKeyF10:
            if (held[platform::kKeyControl]) {
                timer.updateSpeed = timer.updateSpeed == kSlowMotion ? 1 : kSlowMotion;
            } else {
                singleStepMode = shift ? SingleStep::Off : SingleStep::Requested;
                ResetElapsed();
            }
            return true;
        case platform::kKeyF11: shift ? DumpImages() : TakeScreenshot(); return true;
        default: return false;
    }
}

void AppBase::ToggleProfiler() {
    if (Profiler::IsProfiling()) {
        Profiler::Stop();
        MessageBox(Profiler::GetResults(), "Perf Results", MessageStyle::Notice);
    } else {
        Profiler::Start();
    }
    ResetElapsed();
}

void AppBase::Toggle3D() {
    Set3DAcceleration(!IsHardwareDrawing());
    MessageBox(FormatString("3D-Mode: %s", IsHardwareDrawing() ? "ON" : "OFF"), "Mode Switch",
               MessageStyle::Notice);
}

void AppBase::ShowVideoStats() {
    struct Usage {
        int images = 0;
        int64_t bytes = 0;
    };
    Usage all;
    std::map<TextureFormat, Usage> byFormat;
    images.ForEach([&](const MemoryImage& image) {
        const ImageMemory memory = ImageMemory::Of(image);
        for (Usage* usage : {&all, &byFormat[memory.textureFormat]}) {
            ++usage->images;
            usage->bytes += memory.texture;
        }
    });
    // A card tells how much memory it has but not how much is taken, so only our own use is counted.
    const int64_t total = display->d3dInterface->GetVideoMemory();
    const int64_t used = total > 0 ? all.bytes + int64_t{4} * display->width * display->height : 0;

    const char* support = Is3DRecommended() ? "Recommended" : Is3DSupported() ? "Supported" : "Unsupported";
    std::string text = FormatString("3D-Mode is %s (3D is %s on this system)\r\n\r\n",
                                    IsHardwareDrawing() ? "On" : "Off", support);
    text += FormatString("Num Images: %d\r\n", all.images);
    text += FormatString("Num Sounds: %d\r\n", soundManager->CountSounds());
    text += "Video Memory: " + Kilobytes(used) + "/" + Kilobytes(total) + " KB\r\n";
    text += "Texture Memory: " + Kilobytes(all.bytes) + " KB\r\n";
    for (const TextureFormat format :
         {TextureFormat::Argb8888, TextureFormat::Argb4444, TextureFormat::Rgb565, TextureFormat::Palette8}) {
        text += FormatString("%s: %d - %s KB\r\n", TextureFormatName(format).c_str(), byFormat[format].images,
                             Kilobytes(byFormat[format].bytes).c_str());
    }
    MessageBox(text, "Video Stats", MessageStyle::Notice);
}

void AppBase::PrepareOverlays() {
    std::optional<std::string> clock;
    if (playingDemo) clock = demoPlayback.TimeLeftAt(updateCount, timer.updateStepMs);
    presentWanted |= overlays->Prepare({widgetManager->lastMouseX, widgetManager->lastMouseY}, clock);
}

void AppBase::TakeScreenshot() {
    if (!display || !display->drawSurface) return;
    DDImage frame(display.get());
    frame.SetSurface(display->surfaceOnlyDrawing ? display->backSurface : display->drawSurface);
    if (const uint32_t* bits = frame.GetBits()) {
        ImageLib::WritePNGImage(NextScreenshotPath(),
                                {frame.width, frame.height, {bits, bits + frame.PixelCount()}});
    }
    ResetElapsed();
}

void AppBase::DumpImages() {
    const auto held = images.Lock();
    std::vector<MemoryImage*> all;
    images.ForEach([&all](MemoryImage& image) { all.push_back(&image); });
    WriteImageDump(GetAppDataFolder() + "_dump", all);
}

}  // namespace Lark
