// The tables of visible texts. Code and data files hold ids; the texts are UTF-8.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Labels, messages and captions: `<text id="BUTTON_OK" value="OK"/>`.
class Texts {
public:
    /// A file that does not load leaves the table empty.
    explicit Texts(const std::string& path);

    /// The first "%PLAYERNAME%" becomes the player's name. A missing id gives "Undefined text: " and the id.
    [[nodiscard]] std::string GetText(std::string_view id) const;
    /// The text as it is stored; empty for a missing id.
    [[nodiscard]] const std::string& FindText(std::string_view id) const;
    /// One of the remarks on an item that is used in the wrong place.
    [[nodiscard]] std::string GetRandomIncorrectApplyText() const;
    /// Only replaces; the table gains no ids.
    void SetText(std::string_view id, std::string text);

private:
    TextTable texts;
    std::vector<std::string> incorrectApplyTexts;
};

/// The names of levels, `<level id="" name=""/>`, and their own texts, `<text id="" value=""/>`.
class LevelTexts {
public:
    explicit LevelTexts(const std::string& path);

    /// A missing id is its own text.
    [[nodiscard]] std::string GetText(std::string_view id) const;
    /// Empty for a missing id.
    [[nodiscard]] const std::string& FindText(std::string_view id) const;

private:
    TextTable texts;
};
