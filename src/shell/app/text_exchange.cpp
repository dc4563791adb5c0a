// Text that leaves or enters the application: the clipboard and the plain log.

#include "base/text.h"
#include "platform/files.h"
#include "shell/app_base.h"
#include "shell/widget_input.h"

namespace Lark {

void AppBase::SetClipboardText(const std::string& text) {
    if (!playingDemo) desktop.SetClipboardText(WideToUtf8(MultiByteToWide(text, CodePage::Ansi)));
}

std::string AppBase::GetClipboardText() {
    std::string text = playingDemo ? "" : ClipboardTextOf(desktop);
    RecordOrReplayString(text);
    return text;
}

void AppBase::AppendToLogFile(const std::string& text) {
    if (logFilePath.empty()) return;
    if (firstLogWrite.exchange(false)) platform::ReplaceFile(logFilePath, kUtf8Signature);
    platform::AppendToFile(logFilePath, text + "\n");
}

}  // namespace Lark
