#include "shell/crash/crash_reporter.h"

#include "base/pak/pak_file.h"
#include "platform/desktop.h"
#include "platform/fault.h"
#include "platform/process.h"
#include "shell/app_base.h"
#include "shell/crash/crash_windows.h"
#include "shell/crash/fault_text.h"

namespace Lark {

AppBase* CrashReporter::App = nullptr;
std::string CrashReporter::SubmitHost;

namespace {

using platform::AttemptAfterFault;

constexpr const char* kCrashFile = "crash.txt";

std::string GetSystemInfo() {
    std::string info = "System Ver: " + platform::SystemVersion() + "\r\n";
    if (CrashReporter::App) info += "Media Ver: " + platform::MediaLibraryVersion() + "\r\n";
    return info;
}

void AddApplicationInfo(AppBase& app, CrashReport& report) {
    report.hasApplication = true;
    report.productName = app.productName;
    report.productVersion = app.productVersion;
    if (const std::string info = app.GetCrashReportInfo(); !info.empty()) report.errorText += "\r\n" + info;
}

void AddAttachment(AppBase& app, CrashReport& report) {
    std::string path = app.FinishDemoAfterCrash();
    if (const std::string extra = app.GetExtraCrashText(); !extra.empty()) path = extra;
    if (report.submitHost.empty()) return;
    if (!path.empty()) report.attachment = PakReadWholeFile(path).value_or("");
    app.AddCrashReportFields(report.extraFields);
}

/// Any step may fail in a crashed process, so the file is written first with what is surest and then
/// again with all there is.
void HandleException(const platform::Fault& fault) {
    const auto save = [](std::string_view text) { platform::WriteFileAfterFault(kCrashFile, text); };
    AttemptAfterFault([&] { save(DescribeFault(fault, SymbolNames::Decorated)); });

    CrashReport report;
    const bool heapWorks = AttemptAfterFault([&] {
        report.errorTitle = TitleOfFault(fault);
        report.errorText = std::string(DescribeFault(fault, SymbolNames::Readable)) + GetSystemInfo();
        report.submitHost = CrashReporter::SubmitHost;
    });
    if (!heapWorks)
        return platform::RestartWithMessage(fault.signal, DescribeFault(fault, SymbolNames::Decorated));

    AppBase* app = CrashReporter::App;
    if (app) AttemptAfterFault([&] { AddApplicationInfo(*app, report); });
    AttemptAfterFault([&] { save(report.errorText + "\r\n"); });
    if (app) {
        AttemptAfterFault([&] { app->OnCrash(); });
        AttemptAfterFault([&] { AddAttachment(*app, report); });
    }
    AttemptAfterFault([&] {
        platform::WriteDebugOutput(report.errorText);
        platform::RestartWithMessage(fault.signal, report.Pack());
    });
}

/// A process that was started to show a report does nothing else, and never reaches `main`.
void ShowReportOfPreviousProcess() {
    const std::optional<platform::RestartMessage> restart = platform::TakeRestartMessage();
    if (!restart) return;
    ShowErrorDialog(*platform::MakeSystemDesktop(), CrashReport::Unpack(restart->message));
    platform::DieOfSignal(restart->signal);
}

const struct Installation {
    Installation() {
        ShowReportOfPreviousProcess();
#ifndef LARK_SANITIZED
        CrashReporter::Install();
#endif
    }
    ~Installation() {
        CrashReporter::Uninstall();
    }
} installation;

}  // namespace

void CrashReporter::Install() {
    platform::SetFaultHandler(HandleException);
}

void CrashReporter::Uninstall() {
    platform::SetFaultHandler(nullptr);
}

}  // namespace Lark
