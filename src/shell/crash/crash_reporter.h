// Turns any crash of the process into "crash.txt" in the working folder, and into a window.
#pragma once

#include <string>

namespace Lark {

class AppBase;

/// It is installed before `main` runs, except where a sanitizer has the better tale to tell.
class CrashReporter {
public:
    static void Install();
    static void Uninstall();

    /// Null while there is no application.
    static AppBase* App;
    /// Where reports may be sent: "host", "host:port" or a URL. While it is empty, none can be.
    static std::string SubmitHost;
};

}  // namespace Lark
