// The framework's streaming XML reader, through which resource files are read.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lark {

/// One item of the input.
struct XmlReaderElement {
    enum class Kind { None, Start, End, Text, Instruction, Comment };

    /// Inserts or replaces; true when the name is new.
    bool StoreAttribute(const std::string& name, const std::string& attributeValue);

    Kind kind = Kind::None;
    std::string section;      ///< The tags that were open before this item, joined by "/".
    std::string value;        ///< The tag's name, or the text.
    std::string instruction;  ///< The body of an instruction or a comment.
    std::map<std::string, std::string> attributes;
    std::vector<std::pair<std::string, std::string>> attributesInOrder;
};

/// Reads UTF-8. An empty tag, `<a/>`, arrives as a start and an end.
class XmlReader {
public:
    /// Reads from the archives or the disk. False, with the error set, when the file is nowhere.
    bool OpenFile(std::string_view path);
    void OpenText(std::string text);
    void SetKeepComments(bool keep) { keepComments = keep; }

    /// False at the end of the input and on malformed input; `HasFailed` tells which.
    bool ReadNextItem(XmlReaderElement& element);

    void SetError(std::string text);
    [[nodiscard]] bool HasFailed() const { return error.has_value(); }
    [[nodiscard]] std::string GetErrorText() const { return error.value_or(""); }
    [[nodiscard]] int GetLineNumber() const { return line; }
    [[nodiscard]] const std::string& GetFilePath() const { return filePath; }

private:
    bool ReadItem(XmlReaderElement& element);
    bool ReadText(XmlReaderElement& element);
    bool ReadBody(std::string_view terminator, std::string& body);
    bool ReadStartTag(XmlReaderElement& element);
    bool ReadEndTag(XmlReaderElement& element);
    bool CloseTag(XmlReaderElement& element, const std::string& name);
    /// Up to a blank, the end of the tag or one of `stops`; quotes hide these and are dropped.
    bool ReadWord(std::string_view stops, std::string& word);

    [[nodiscard]] std::string_view Rest() const { return std::string_view(input).substr(position); }
    bool TakeCharacter(std::string& text);
    bool Accept(std::string_view expected);
    void SkipBlanks();
    bool Fail(std::string text);

    std::string input;
    size_t position = 0;
    int line = 1;
    std::string filePath;
    std::string section;
    std::optional<std::string> pendingEnd;
    std::optional<std::string> error;
    bool keepComments = false;
};

}  // namespace Lark
