// What the application keeps and asks about the video card.

#include "display/d3d/d3d_interface.h"
#include "display/d3d/d3d_tester.h"
#include "shell/app_base.h"

namespace Lark {

bool AppBase::Is3DSupported() const {
    return display && display->d3dTester && display->d3dTester->IsSupported();
}

bool AppBase::Is3DRecommended() const {
    return display && display->d3dTester && display->d3dTester->IsRecommended();
}

VideoCardVerdict AppBase::LoadVideoCardVerdict() {
    SettingsFile& file = GetSettingsFile();
    const auto read = [&file]<class Value>(const std::string& name, Value& into) {
        const SettingValue stored = file.Read("Test3D\\" + name);
        if (const Value* value = std::get_if<Value>(&stored)) into = *value;
    };
    VideoCardVerdict verdict;
    read("Version", verdict.version);
    read("MinVidMemory", verdict.minVideoMemory);
    read("RecVidMemory", verdict.recVideoMemory);
    read("DisplayGUID", verdict.displayGuid);
    read("FailureReason", verdict.failureReason);
    read("Warning", verdict.warning);
    return verdict;
}

// These go straight to the file: a demo must not record what its playback will not repeat.

void AppBase::StoreVideoCardVerdict(const VideoCardVerdict& verdict) {
    SettingsFile& file = GetSettingsFile();
    file.BeginChanges();
    file.Write("Test3D\\Version", verdict.version);
    file.Write("Test3D\\MinVidMemory", verdict.minVideoMemory);
    file.Write("Test3D\\RecVidMemory", verdict.recVideoMemory);
    file.Write("Test3D\\DisplayGUID", verdict.displayGuid);
    file.Write("Test3D\\FailureReason", verdict.failureReason);
    file.Write("Test3D\\Warning", verdict.warning);
    file.EndChanges();
}

void AppBase::OnAcceleratorError(const std::string& text) {
    if (!playingDemo) GetSettingsFile().Write("Test3D\\RuntimeError", text);
}

/// A player who switched acceleration on has the last word before it becomes the stored choice.
/// Tells whether the player was asked.
bool AppBase::Confirm3DChoice() {
    if (!changed3DThisRun) return false;
    if (bool stored = false; ReadSettingBool("Is3D", stored) || Is3DRecommended()) {
        WriteSettingBool("Is3D", IsHardwareDrawing());
        return false;
    }
    if (!IsHardwareDrawing()) return false;
    const bool keep =
        AskToKeep3D(GetString("HARDWARE_ACCEL_SWITCHED_ON",
                              "Hardware Acceleration was switched on during this session.\r\n"
                              "If this resulted in slower performance, it should be switched off.\r\n"
                              "Would you like to keep Hardware Acceleration switched on?"));
    if (keep) WriteSettingBool("Is3D", true);
    return true;
}

void AppBase::OfferToDropFailing3D() {
    if (!display || !display->d3dInterface->renderTargetFailed || screenSaverMode) return;
    const bool keep = AskToKeep3D(
        GetString("HARDWARE_ACCEL_NOT_WORKING",
                  "Hardware Acceleration may not have been working correctly during this session.\r\n"
                  "If you noticed graphics problems, you may want to turn off Hardware Acceleration.\r\n"
                  "Would you like to keep Hardware Acceleration switched on?"));
    if (!keep) WriteSettingBool("Is3D", false);
}

bool AppBase::AskToKeep3D(const std::string& question) {
    const std::string caption =
        companyDisplayName + " " +
        GetString("HARDWARE_ACCEL_CONFIRMATION", "Hardware Acceleration Confirmation");
    return desktop.ShowMessage(question, caption, platform::MessageStyle::YesNoQuestion) ==
           platform::MessageAnswer::Yes;
}

}  // namespace Lark
