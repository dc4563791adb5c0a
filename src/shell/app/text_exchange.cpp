// Text that leaves or enters the application: the clipboard and the plain log.

#include "base/text.h"
#include "platform/files.h"
#include "shell/app_base.h"

namespace Lark {

void AppBase::SetClipboardText(const std::string& text) {
    desktop.SetClipboardText(WideToUtf8(MultiByteToWide(text, CodePage::Ansi)));
}

std::string AppBase::GetClipboardText() {
    return WideToAnsi(Utf8ToWide(desktop.GetClipboardText()));
}

void AppBase::AppendToLogFile(const std::string& text) {
    if (logFilePath.empty()) return;
    if (firstLogWrite.exchange(false)) platform::ReplaceFile(logFilePath, kUtf8Signature);
    platform::AppendToFile(logFilePath, text + "\n");
}

}  // namespace Lark
