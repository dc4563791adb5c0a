// The application's share in a crash report. All of this runs on the thread that crashed.

#include "base/text.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "shell/app_base.h"

namespace Lark {

void AppBase::OnCrash() {
    crashed = true;
    SetMusicVolume(0);
    // No other thread may touch the window. It goes in a moment anyway, with the process.
    if (IsOffMainThread()) return;
    if (mainWindow) mainWindow->Hide();
    UpdateCursor();
}

std::string AppBase::GetCrashReportInfo() {
    const int seconds = static_cast<int>((platform::Ticks() - constructedTick) / 1000);
    return FormatString(
        "Product: %s\r\nVersion: %s\r\nTime Loaded: %02d:%02d:%02d\r\nFullscreen: %s\r\nPrimary ThreadId: "
        "%X\r\n",
        productName.c_str(), productVersion.c_str(), seconds / 3600, seconds / 60 % 60, seconds % 60,
        windowed ? "No" : "Yes", platform::MainThreadId());
}

std::string AppBase::FinishDemoAfterCrash() {
    std::string path = recordingDemo ? demoFilePath : "";
    RecordDemoEvent({DemoEventCode::Filler});
    WriteDemoFile();
    recordingDemo = playingDemo = false;
    return path;
}

}  // namespace Lark
