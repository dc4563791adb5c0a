#include "shell/crash/crash_windows.h"

#include "shell/forms/form.h"
#include "shell/forms/text_box.h"
#include "shell/http/http_transfer.h"
#include "ui/widgets/button_widget.h"

namespace Lark {
namespace {

using Kind = TextBox::Kind;

constexpr Rect kHeading{8, 8, 384, 84};
constexpr Rect kBody{8, 92, 384, 168};
constexpr Rect kLeftButton{8, 268, 188, 24};
constexpr Rect kRightButton{204, 268, 188, 24};
constexpr Rect kOnlyButton{8, 268, 384, 24};

/// A heading, a text and a choice between going on and stopping.
class ReportPage {
public:
    ReportPage(platform::Desktop& desktop, const std::string& caption, Point corner,
               const std::string& heading)
        : form(desktop, caption, {corner.x, corner.y, 400, 300}) {
        form.Add<TextBox>(kHeading, Kind::Label, boldFont, heading);
    }

    ButtonWidget& AddButton(const Rect& place, const std::string& label, bool goesOn) {
        ButtonWidget& button = form.AddButton(place, label, [this, goesOn] {
            wentOn = goesOn;
            form.Close();
        });
        button.SetFont(&boldFont);
        return button;
    }

    bool Run() {
        form.Run();
        return wentOn;
    }

    SysFont boldFont{"Arial", 9, true};
    Form form;

private:
    bool wentOn = false;
};

bool AskToSend(platform::Desktop& desktop, const CrashReport& report) {
    SysFont reportFont("Courier New", 8);
    ReportPage page(desktop, "Fatal Error!", {64, 64}, "An unexpected error has occured!");
    page.form.Add<TextBox>(kBody, Kind::ReadOnly, reportFont, report.errorText).TakeFocus();
    const bool hasServer = !report.submitHost.empty();
    if (hasServer) page.AddButton(kLeftButton, "Send Report", true).SetDisabled(!report.hasApplication);
    page.AddButton(hasServer ? kRightButton : kOnlyButton, "Close Now", false);
    return page.Run();
}

bool AskForDetails(platform::Desktop& desktop, CrashReport& report) {
    constexpr size_t kLongestUserText = 8192;
    ReportPage page(desktop, "Error Details", {80, 80},
                    "Please help out by providing as much information as you can about this crash.");
    TextBox& details = page.form.Add<TextBox>(kBody, Kind::Editable, page.form.font);
    details.maxChars = kLongestUserText;
    details.TakeFocus();
    page.AddButton(kLeftButton, "Continue", true);
    page.AddButton(kRightButton, "Abort", false);
    const bool goesOn = page.Run();
    report.userText = details.GetText();
    return goesOn;
}

void Submit(platform::Desktop& desktop, const CrashReport& report) {
    constexpr int kPollMs = 20;
    constexpr int kDotMs = 1000;
    constexpr int kDotCycle = 10;
    const std::string waiting = "Please Wait";

    HTTPTransfer transfer;
    const auto send = [&] { transfer.SendRequestString(report.submitHost, report.BuildRequest()); };

    SysFont boldFont("Tahoma", 10, true);
    Form form(desktop, "Submitting Report", {64, 64, 240, 64});
    TextBox& progress = form.Add<TextBox>({24, 10, 224, 24}, Kind::Label, boldFont, waiting);
    form.onCloseRequest = [&] { transfer.Abort(); };
    form.AddButton({72, 36, 96, 22}, "Abort", form.onCloseRequest);

    form.AddTimer(kDotMs, [&, seconds = 0]() mutable {
        std::string text = waiting;
        for (int dots = ++seconds % kDotCycle; dots > 0; --dots) text += " .";
        progress.SetText(text);
    });
    form.AddTimer(kPollMs, [&] {
        const HTTPTransferResult result = transfer.GetResultCode();
        if (result == HTTPTransferResult::Busy) return;
        if (result == HTTPTransferResult::Done || result == HTTPTransferResult::Aborted) return form.Close();
        const platform::MessageAnswer answer = desktop.ShowMessage(
            "Failed to connect to server.", "Connection Failed", platform::MessageStyle::RetryQuestion);
        answer == platform::MessageAnswer::Yes ? send() : form.Close();
    });
    send();
    form.Run();
}

}  // namespace

void ShowErrorDialog(platform::Desktop& desktop, CrashReport report) {
    if (report.hasApplication) desktop.SetClipboardText(report.errorText);
    if (AskToSend(desktop, report) && AskForDetails(desktop, report)) Submit(desktop, report);
}

}  // namespace Lark
