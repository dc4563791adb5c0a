// The framework's switches, which are meant for developers.

#include "shell/command_line.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/paths.h"
#include "platform/fault.h"
#include "shell/app_base.h"
#include "shell/environment.h"

namespace Lark {

std::string AppBase::GetCommandLine() const {
    return environment->GetCommandLine();
}

void AppBase::ParseCommandLine() {
    ParseCommandLineString(std::string(SkipProgramPath(GetCommandLine())));
    skipCommandLine = true;
}

void AppBase::ParseCommandLineString(const std::string& arguments) {
    for (const auto& [name, value] : SplitSwitches(arguments)) HandleCommandLineParam(name, value);
}

void AppBase::HandleCommandLineParam(const std::string& name, const std::string& value) {
    constexpr int kDemosKeptByDefault = 5;
    const int number = LeadingInt(value);

    if (name == "-play" || name == "-playnum") {
        playingDemo = true;
        recordingDemo = false;
        if (name == "-playnum") {
            const int age = std::max(number, 1) - 1;
            demoFilePath =
                NumberedDemoPath(demoFilePrefix, GetNextDemoNumber(demoFilePrefix, age, false) - age);
        }
    } else if (name == "-record" || name == "-recnum") {
        recordingDemo = true;
        playingDemo = false;
        if (name == "-recnum") {
            const int keep = number > 0 ? number : kDemosKeptByDefault;
            demoFilePath =
                NumberedDemoPath(demoFilePrefix, GetNextDemoNumber(demoFilePrefix, keep, true) + 1);
        }
    } else if (name == "-demofile") {
        demoFilePath = InAppDataFolder(value);
    } else if (name == "-crash") {
        platform::ProvokeFault();
    } else if (name == "-screensaver") {
        screenSaverMode = true;
    } else if (name == "-changedir") {
        programFolder = value;
    } else {
        ExitWithError(GetString("INVALID_COMMANDLINE_PARAM", "Invalid command line parameter: ") + name);
    }
}

std::string AppBase::InAppDataFolder(const std::string& path) {
    return path.starts_with('/') ? path : GetAppDataFolder() + path;
}

}  // namespace Lark
