#include "shell/demo/demo_dialogs.h"

#include "shell/forms/form.h"
#include "shell/forms/list_box.h"
#include "ui/widgets/edit_widget.h"

namespace Lark {
namespace {

constexpr Point kDialogCorner{64, 64};

}  // namespace

std::optional<std::string> AskForJumpTime(platform::Desktop& desktop, const std::string& text) {
    constexpr int kLongestText = 500;
    Form form(desktop, "Jump To Time", {kDialogCorner.x, kDialogCorner.y, 300, 81});
    EditWidget& edit = form.AddEdit({8, 8, 285, 24}, text);
    edit.maxChars = kLongestText;

    std::optional<std::string> answer;
    const auto accept = [&] {
        answer = edit.GetTextUtf8();
        form.Close();
    };
    const auto cancel = [&] { form.Close(); };
    form.AddButton({45, 41, 90, 24}, "Ok", accept);
    form.AddButton({150, 41, 90, 24}, "Cancel", cancel);
    form.OnKey(platform::kKeyReturn, accept);
    form.OnKey(platform::kKeyEscape, cancel);
    form.Run();
    return answer;
}

std::optional<size_t> AskForMarker(platform::Desktop& desktop, const std::vector<std::string>& entries) {
    Form form(desktop, "Marker List", {kDialogCorner.x, kDialogCorner.y, 300, 325});
    std::optional<size_t> chosen;
    form.Add<ListBox>(Rect(10, 10, 280, 305), form.font, entries,
                      [&](size_t index) {
                          chosen = index;
                          form.Close();
                      })
        .TakeFocus();
    form.OnKey(platform::kKeyEscape, [&] { form.Close(); });
    form.Run();
    return chosen;
}

}  // namespace Lark
