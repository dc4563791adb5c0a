#include "services/statistics.h"

#include <ctime>
#include <utility>

#include "base/text.h"
#include "platform/files.h"

namespace {

std::string NameAttribute(std::string_view name) {
    std::string attribute = " name=\"";
    for (const char character : name) {
        const bool isMarkup = std::string_view("&<>\"\n").find(character) != std::string_view::npos;
        attribute += isMarkup ? Lark::FormatString("&#%d;", character) : std::string(1, character);
    }
    return attribute + '"';
}

}  // namespace

void Statistics::GameStart(std::string file) {
    path = std::move(file);
    Write("GameStart", "");
}

void Statistics::GameEnd() {
    Write("GameEnd", "");
    path.clear();
}

void Statistics::LevelStart(std::string_view name, bool replay) {
    Write("LevelStart", NameAttribute(name) + Lark::FormatString(R"( replay="%d")", replay));
}

void Statistics::LevelEnd(std::string_view name, const LevelStatistics& values) {
    Write("LevelEnd",
          NameAttribute(name) +
              Lark::FormatString(R"( result="%d" time_left="%d" hints="%d" help="%d" penalties="%d")",
                                 static_cast<int>(values.result), values.timeLeft, values.hintsUsed,
                                 values.helpPressed, values.penaltyCount));
}

void Statistics::Write(const char* element, const std::string& attributes) const {
    if (path.empty()) return;
    const long long now = std::time(nullptr);
    platform::AppendToFile(path,
                           Lark::FormatString("<%s time=\"%lld\"%s/>\n", element, now, attributes.c_str()));
}
