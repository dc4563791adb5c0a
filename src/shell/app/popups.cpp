// What the desktop shows over the game: message boxes and the browser.

#include "base/text.h"
#include "platform/clock.h"
#include "shell/app_base.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

using platform::MessageAnswer;
using platform::MessageStyle;

void AppBase::BeginPopup() {
    popupActive = mainWindow && !windowIsWindowed;
}

void AppBase::EndPopup() {
    popupActive = false;
    ResetElapsed();
    ResetKeyState();
    if (widgetManager->heldButtons != 0) ReleasePress();
}

MessageAnswer AppBase::MessageBox(const std::string& text, const std::string& caption, MessageStyle style) {
    if (screenSaverMode) {
        LogScreenSaverError(text);
        return MessageAnswer::Ok;
    }
    BeginPopup();
    const MessageAnswer answer = desktop.ShowMessage(text, caption, style);
    EndPopup();
    return answer;
}

MessageAnswer AppBase::MessageBoxWide(const std::u16string& text, const std::u16string& caption,
                                      MessageStyle style) {
    return MessageBox(WideToUtf8(text), WideToUtf8(caption), style);
}

void AppBase::ShowFatalError(const std::string& text) {
    if (IsOffMainThread()) {
        const std::scoped_lock lock(deferredErrorsMutex);
        deferredErrors.push_back(text);
    } else if (!quitting || screenSaverMode) {
        MessageBox(text, GetString("FATAL_ERROR", "FATAL ERROR"), MessageStyle::Error);
    }
}

void AppBase::ShowFatalErrorWide(const std::u16string& text) {
    ShowFatalError(WideToUtf8(text));
}

void AppBase::ShowDeferredErrors() {
    std::vector<std::string> texts;
    {
        const std::scoped_lock lock(deferredErrorsMutex);
        texts.swap(deferredErrors);
    }
    for (const std::string& text : texts) AppBase::ShowFatalError(text);
}

bool AppBase::OpenUrl(const std::string& url, bool quitAfter) {
    if (urlWatch.pending && url == urlWatch.url) return true;
    urlWatch.pending = true;
    urlWatch.quitAfter = quitAfter;
    urlWatch.url = url;
    urlWatch.openTick = platform::Ticks();
    if (desktop.OpenUrl(url)) return true;
    OnOpenUrlFailed(url);
    return false;
}

void AppBase::OnOpenUrlDone(const std::string& /*url*/) {
    urlWatch.pending = false;
    if (urlWatch.quitAfter) Shutdown();
}

void AppBase::OnOpenUrlFailed(const std::string& /*url*/) {
    urlWatch.pending = false;
}

}  // namespace Lark
