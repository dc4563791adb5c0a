// Shows a crash report and, if there is a server and the player wishes, sends it.
#pragma once

#include "shell/crash/crash_report.h"

namespace platform {
class Desktop;
}

namespace Lark {

/// Returns when the last window is closed.
void ShowErrorDialog(platform::Desktop& desktop, CrashReport report);

}  // namespace Lark
