// The command language of font descriptors: its syntax, its definitions and its kinds of parameter.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fonts/data_element.h"

namespace Lark {

/// Reads a descriptor and hands each command, split into elements, to the derived class.
class DescParser {
public:
    virtual ~DescParser() = default;

    /// Runs a file of the archive or the disk up to its first failing command. True when none failed.
    bool LoadFile(const std::string& path);
    bool RunCommandText(std::u16string_view text);

    /// Names of definitions ignore case. Null when there is none.
    [[nodiscard]] const DataElement* FindDefinition(std::u16string_view name) const;
    /// The last message that was reported.
    [[nodiscard]] const std::string& GetErrorText() const { return errorText; }

    /// A number or a quoted text, as opposed to a name.
    static bool IsLiteralToken(std::u16string_view token);
    /// Of each run of the token's quote character, one is removed: 'it''s' gives it's.
    static std::u16string StripQuotes(std::u16string_view token);
    static std::u16string ElementToText(const DataElement& element);

protected:
    /// Returns false, so that a failing step can end with `return ReportError(...)`.
    virtual bool ReportError(const std::string& message);
    /// The first element is a token. False stops the load.
    virtual bool ExecuteCommand(const ListDataElement& command) = 0;

    /// Stores a list expanded, a name as what it stands for, and any other token as written.
    bool Define(std::u16string_view name, const DataElement& value);
    /// A copy with names replaced by their definitions and texts stripped of their quotes.
    std::optional<ListDataElement> ExpandList(const ListDataElement& source);

    /// Reads the token exactly as written: no definition applies.
    static std::optional<int> ReadInt(const DataElement& element);
    [[nodiscard]] std::optional<std::u16string> ReadText(const DataElement& element) const;
    std::optional<std::vector<std::u16string>> ReadTextList(const DataElement& element);
    std::optional<std::vector<int>> ReadIntList(const DataElement& element);
    std::optional<std::vector<double>> ReadRealList(const DataElement& element);
    std::optional<ListDataElement> ReadElementList(const DataElement& element);

    int currentLine = 0;            ///< Where the running command begins; 0 between loads.
    std::u16string currentCommand;  ///< Empty between loads.

private:
    bool SplitTokens(std::u16string_view& text, ListDataElement& target, int depth);
    bool TakeToken(std::u16string_view& text, SingleDataElement& token);
    const DataElement* RequireDefinition(std::u16string_view name);
    bool ChargeForCopy(const DataElement& element, int depth = 0);

    std::string errorText;
    std::map<std::u16string, DataElement> definitions;
    size_t copiedSize = 0;
};

}  // namespace Lark
