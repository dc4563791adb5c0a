// The game's own dialogs, kept by id, and the deferred deletion of widgets.

#include <utility>

#include "shell/app_base.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

std::optional<int> ListenerIdOf(int dialogId, int buttonId) {
    if (buttonId == Dialog::kYesButtonId) return dialogId + AppBase::kDialogYesOffset;
    if (buttonId == Dialog::kNoButtonId) return dialogId + AppBase::kDialogNoOffset;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<Dialog> AppBase::CreateDialog(int id, bool modal, const std::string& header,
                                              const std::string& lines, const std::string& footer,
                                              DialogButtons buttons) {
    return std::make_unique<Dialog>(nullptr, nullptr, id, modal, header, lines, footer, buttons);
}

Dialog* AppBase::ShowDialog(int id, bool modal, const std::string& header, const std::string& lines,
                            const std::string& footer, DialogButtons buttons) {
    CloseDialog(id);
    std::unique_ptr<Dialog> dialog = CreateDialog(id, modal, header, lines, footer, buttons);
    Dialog* shown = dialog.get();
    AddDialog(id, std::move(dialog));
    return shown;
}

void AppBase::AddDialog(int id, std::unique_ptr<Dialog> dialog) {
    CloseDialog(id);
    Dialog* added = dialog.get();
    if (added->width == 0) {
        const int dialogWidth = width / 2;
        added->Resize((width - dialogWidth) / 2, height / 5, dialogWidth,
                      added->GetPreferredHeight(dialogWidth));
    }
    dialogs[id] = std::move(dialog);
    widgetManager->AddWidget(added);
    if (added->IsModal()) {
        widgetManager->PushModalLayerDefault(added);
        OnModalDialogAdded();
    }
}

void AppBase::AddDialogObject(std::unique_ptr<Dialog> dialog) {
    const int id = dialog->id;
    AddDialog(id, std::move(dialog));
}

Dialog* AppBase::GetDialog(int id) {
    const auto found = dialogs.find(id);
    return found == dialogs.end() ? nullptr : found->second.get();
}

int AppBase::GetDialogCount() {
    return static_cast<int>(dialogs.size());
}

bool AppBase::CloseDialog(int id) {
    return CloseDialogEx(id, true, true);
}

bool AppBase::CloseDialogObject(Dialog* dialog) {
    return CloseDialog(dialog->id);
}

bool AppBase::CloseDialogEx(int id, bool removeWidget, bool deleteWidget) {
    auto entry = dialogs.extract(id);
    if (!entry) return false;
    Dialog* dialog = entry.mapped().release();

    if (dialog->result == Dialog::kNoResult) dialog->result = 0;
    if (removeWidget || deleteWidget) widgetManager->RemoveWidget(dialog);
    if (dialog->IsModal()) {
        OnModalDialogRemoving();
        widgetManager->PopModalLayer(dialog);
    }
    if (deleteWidget) QueueWidgetDelete(std::unique_ptr<Widget>(dialog));
    return true;
}

void AppBase::OnDialogButtonPress(int dialogId, int buttonId) {
    if (const std::optional<int> id = ListenerIdOf(dialogId, buttonId)) OnButtonPress(*id);
}

void AppBase::OnDialogButtonDepress(int dialogId, int buttonId) {
    if (const std::optional<int> id = ListenerIdOf(dialogId, buttonId)) OnButtonDepress(*id);
}

void AppBase::QueueWidgetDelete(std::unique_ptr<Widget> widget) {
    widgetDeletions.Queue(std::move(widget), stepDepth);
}

void AppBase::DeleteQueuedWidgets() {
    widgetDeletions.DeleteFrom(stepDepth, *widgetManager);
}

}  // namespace Lark
