#include "story/story_texts.h"

#include <algorithm>
#include <sstream>

#include "base/numbers.h"
#include "base/text.h"
#include "display/geometry_readers.h"
#include "platform/files.h"

namespace story {
namespace {

/// A byte-order mark counts as a blank.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\xEF\xBB\xBF"};
    for (size_t before = text.npos; text.size() != before;) {
        before = text.size();
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return std::string(text);
}

std::vector<std::string_view> TagsIn(std::string_view head) {
    std::vector<std::string_view> tags;
    for (size_t open = head.find('['); open != head.npos; open = head.find('[', open + 1)) {
        if (const size_t close = head.find(']', open); close != head.npos)
            tags.push_back(head.substr(open + 1, close - open - 1));
    }
    return tags;
}

/// As in `swapnext, "ps/puff.ps", 0.5`.
void ReadSwap(std::string_view tag, DialogLine& line) {
    line.swapNext = true;
    const std::vector<std::string> pieces = SplitString(",;", tag);
    if (pieces.size() > 1 && pieces[1].size() > 1) line.swapName = pieces[1].substr(1, pieces[1].size() - 2);
    if (double seconds = 0; pieces.size() > 2 && Lark::StringToDouble(pieces[2], seconds))
        line.swapValue = static_cast<float>(seconds);
}

/// One tag can mean several things: story files rely on a position that also gives the width.
void ReadTag(std::string_view tag, DialogLine& line) {
    if (line.buttons.empty() && (tag == "yesno" || tag == "next")) line.buttons = tag;
    if (!line.position && tag.find(',') != tag.npos) line.position = ParseIntPair(tag);
    if (!line.width && Lark::LeadingInt(tag) != 0) line.width = Lark::LeadingInt(tag);
    if (tag == "solo") line.solo = true;
    if (tag == "mirror_v" && !line.mirrorV) line.mirrorV = true;
    if (tag == "mirror_h" && !line.mirrorH) line.mirrorH = true;
    if (tag == "no_mirror_v") line.mirrorV = false;
    if (tag == "no_mirror_h") line.mirrorH = false;
    if (!line.swapNext && tag.starts_with("swapnext")) ReadSwap(tag, line);
}

}  // namespace

DialogLine DialogLine::Parse(std::string_view line) {
    const size_t colon = line.find(':');
    const std::string_view head = line.substr(0, colon);
    DialogLine parsed{.character = std::string(head.substr(0, head.find('[')))};
    if (colon != line.npos) parsed.text = line.substr(colon + 1);
    for (const std::string_view tag : TagsIn(head)) ReadTag(tag, parsed);
    if (parsed.position == Lark::Point{-1, -1}) parsed.position.reset();
    if (parsed.width == -1) parsed.width.reset();
    return parsed;
}

Texts& Texts::Instance() {
    static Texts texts;
    return texts;
}

void Texts::Load(const std::string& path) {
    std::istringstream file(platform::ReadWholeFile(path).value_or(""));
    std::vector<DialogLine>* block = nullptr;
    for (std::string raw; std::getline(file, raw);) {
        const std::string line = Trimmed(raw);
        if (line.starts_with('#')) continue;
        if (line.empty()) {
            block = nullptr;
        } else if (block) {
            block->push_back(DialogLine::Parse(line));
        } else {
            block = &(blocks[line] = {});
        }
    }
}

const std::vector<DialogLine>* Texts::Find(std::string_view name) const {
    const auto found = blocks.find(Trimmed(name));
    return found == blocks.end() ? nullptr : &found->second;
}

}  // namespace story
