// As a screen saver the application ends at the first real input, and stops for no message box.

#include <utility>

#include "base/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "shell/app_base.h"

namespace Lark {

bool AppBase::FilterScreenSaverInput(const platform::Event& event) {
    using Verdict = ScreenSaverFilter::Verdict;
    const Verdict verdict = screenSaverFilter.Judge(event, platform::Ticks());
    if (verdict != Verdict::End) return verdict == Verdict::Swallow;

    screenSaverFilter.closing = true;
    if (screenSaverPasswordVerifier && initialised) {
        BeginPopup();
        screenSaverFilter.closing = screenSaverPasswordVerifier();
        EndPopup();
    }
    if (!screenSaverFilter.closing) {
        screenSaverFilter.Restart(mainWindow->PointerPosition());
        // Either of these would close the window, password or no password.
        return event.type == platform::EventType::Close || IsCloseKey(event);
    }
    screenSaverFilter.closePosted = event.type != platform::EventType::Close;
    return false;
}

void AppBase::LogScreenSaverError(const std::string& text) {
    constexpr const char* kLogPath = "ScrError.txt";
    const std::tm now = platform::LocalTime();
    const std::string line = FormatString("%s %02d:%02d:%02d %u\n", text.c_str(), now.tm_hour, now.tm_min,
                                          now.tm_sec, platform::Ticks());
    if (std::exchange(screenSaverLogStarted, true)) {
        platform::AppendToFile(kLogPath, line);
    } else {
        platform::ReplaceFile(kLogPath, line);
    }
}

}  // namespace Lark
