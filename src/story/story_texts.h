// What the characters say: a plain text file of named blocks, one spoken line to a line.
//
//     STUDY_BEGIN
//     Tallis: Hello?
//     Orlo[solo][yesno]: Is that you?
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"

namespace story {

/// Texts are UTF-8 and are not trimmed.
struct DialogLine {
    static DialogLine Parse(std::string_view line);

    std::string character;
    std::string text;
    std::string buttons;  ///< "yesno", "next" or nothing.
    std::optional<Lark::Point> position;
    std::optional<int> width;
    std::optional<bool> mirrorV;
    std::optional<bool> mirrorH;
    bool solo = false;
    bool swapNext = false;
    std::string swapName;  ///< The particles of the swap.
    float swapValue = 1;   ///< Its length in seconds.
};

/// Filled before the first screen, and only read afterwards.
class Texts {
public:
    static Texts& Instance();

    /// A missing file changes nothing.
    void Load(const std::string& path);
    /// Null when there is no such block.
    [[nodiscard]] const std::vector<DialogLine>* Find(std::string_view name) const;

private:
    std::map<std::string, std::vector<DialogLine>> blocks;
};

}  // namespace story
