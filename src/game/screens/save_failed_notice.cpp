#include "game/screens/save_failed_notice.h"

#include "base/text.h"

SaveFailedNotice::SaveFailedNotice(BaseApp& app, const std::string& path)
    : MenuScreen(app, kFile, Kind::Overlay), path(path) {
    constexpr std::string_view kPlace = "%s";
    const std::string shown = Lark::EscapeMalformedUtf8(path);
    for (DialogText& text : texts) {
        if (const size_t at = text.text.find(kPlace); at != std::string::npos)
            text.text.replace(at, kPlace.size(), shown);
    }
    AddButton("ok_button", "BUTTON_OK", [this] { Close(); });
}

std::string SaveFailedNotice::GetWording() const {
    std::string wording;
    for (const DialogText& text : texts) wording += text.text + "\n";
    return wording;
}
