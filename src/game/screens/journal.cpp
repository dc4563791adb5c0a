#include "game/screens/journal.h"

#include <iterator>
#include <optional>
#include <string>

#include "display/geometry_readers.h"
#include "game/base_app.h"
#include "graphic/image_graphic.h"
#include "services/xml_values.h"

namespace {

constexpr const char* kDescription = "interface/journal.xml";
constexpr const char* kButtons[] = {"previous", "next", "close"};

}  // namespace

std::vector<std::string> QvJournal::ListPictures(const std::string& level) {
    std::vector<std::string> paths = BoardDialog::ListPictures(kDescription, kButtons);
    const SimpleXml description(kDescription);
    for (SimpleXmlNode entry = description.GetRoot("Entry"); entry; entry.Next()) {
        if (!level.empty() && entry.GetString("level") == level) paths.push_back(entry.GetString("picture"));
    }
    return paths;
}

std::vector<std::string> QvJournal::ListFonts() {
    const SimpleXml description(kDescription);
    std::vector<std::string> paths{description.GetRoot("Caption").GetString("font")};
    std::erase_if(paths, [](const std::string& path) { return path.empty(); });
    return paths;
}

QvJournal::QvJournal(BaseApp& app)
    : MenuScreen(app, kDescription, Kind::Overlay), caption(description.GetRoot("Caption"), {}) {
    AddButton("previous", "BUTTON_PREVIOUS", [this] { TurnTo(page - 1); });
    AddButton("next", "BUTTON_NEXT_PAGE", [this] { TurnTo(page + 1); });
    AddButton("close", "BUTTON_CLOSE", [this] { closing = true; });

    // Between two levels it opens at the entry of the level just won. Otherwise it opens at the entry that a
    // scene asked for, unless a completed level has added a later one.
    const PlayerProfile& player = app.GetProfile();
    const std::string justWon =
        player.IsLevelCompleted(app.GetCurrentLevelName()) ? app.GetCurrentLevelName() : "";
    int opening = 0;
    std::optional<int> openingForTheWin;
    for (SimpleXmlNode entry = description.GetRoot("Entry"); entry; entry.Next()) {
        const bool byLevel = entry.HasAttribute("level");
        const float value = entry.GetFloat("value");
        if (byLevel ? !player.IsLevelCompleted(entry.GetString("level")) : value > player.journalValue)
            continue;
        if (byLevel || value <= player.journalShowValue) opening = static_cast<int>(entries.size());
        if (byLevel && entry.GetString("level") == justWon)
            openingForTheWin = static_cast<int>(entries.size());
        entries.push_back(entry);
    }
    TurnTo(openingForTheWin.value_or(opening));
}

void QvJournal::TurnTo(int newPage) {
    page = newPage;
    FindControl("previous")->SetVisible(page > 0);
    FindControl("next")->SetVisible(page + 1 < std::ssize(entries));
    if (entries.empty()) return;
    illustration = app.LoadImageForDisplay(entries[page].GetString("picture"));
    caption.text = XmlReadLocalizedText(entries[page], "text");
}

void QvJournal::DrawContent(Lark::Graphics* g) {
    DrawImageCentered(g, illustration.get(), ReadXmlPoint(description.GetRoot("Illustration")));
    caption.Draw(g);
}
