// The sample game's sound lists, as their author would check them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/project_paths.h"

namespace {

/// An element of the data that registers a sound: under the value of `nameAttribute`, or else under `name`.
struct Registration {
    const char* element;
    const char* nameAttribute;
    const char* name;
    const char* pathAttribute;
};

constexpr Registration kRegistrations[] = {
    {"Sound", "id", "", "path"},
    {"StepsSound", "name", "", "path"},
    {"WrongClick", "", "wrong_click", "sound"},
    {"FoundClue", "", "found_clue", "sound"},
};

std::map<std::string, std::string> AttributesOf(const std::string& tag) {
    static const std::regex kAttribute(R"re(([A-Za-z_]+)="([^"]*)")re");
    std::map<std::string, std::string> attributes;
    for (auto match = std::sregex_iterator(tag.begin(), tag.end(), kAttribute);
         match != std::sregex_iterator(); ++match)
        attributes[(*match)[1]] = (*match)[2];
    return attributes;
}

}  // namespace

// A sound keeps the file that it was first registered with for the whole run, so a list that gives its name
// another file plays the first one's sound in its place.
TEST(SampleSounds, NoNameStandsForTwoFiles) {
    // The files of each name, with the data files that give them.
    std::map<std::string, std::map<std::string, std::set<std::string>>> filesByName;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceDir() + "/sample")) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream file(entry.path());
        const std::string content{std::istreambuf_iterator<char>(file), {}};
        const std::string where = std::filesystem::relative(entry.path(), test::SourceDir()).string();
        for (const Registration& kind : kRegistrations) {
            const std::regex tag("<" + std::string(kind.element) + R"re((\s[^>]*)?>)re");
            for (auto match = std::sregex_iterator(content.begin(), content.end(), tag);
                 match != std::sregex_iterator(); ++match) {
                auto attributes = AttributesOf(match->str());
                const std::string name = *kind.nameAttribute ? attributes[kind.nameAttribute] : kind.name;
                filesByName[name][attributes[kind.pathAttribute]].insert(where);
            }
        }
    }
    EXPECT_GT(filesByName.size(), 50u);
    for (const auto& [name, files] : filesByName) {
        if (files.size() == 1) continue;
        std::string places;
        for (const auto& [path, elsewhere] : files) {
            for (const std::string& place : elsewhere) places += "\n  " + path + " in " + place;
        }
        ADD_FAILURE() << "\"" << name << "\" stands for " << files.size() << " files:" << places;
    }
}
