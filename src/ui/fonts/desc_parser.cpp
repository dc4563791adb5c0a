#include "ui/fonts/desc_parser.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/numbers.h"
#include "base/pak/pak_file.h"
#include "base/text.h"
#include "ui/fonts/command_scanner.h"

namespace Lark {
namespace {

// Definitions made of definitions can double with every command. These bounds are far above any
// font's needs and keep a damaged file from exhausting the stack or the memory.
constexpr int kDeepestList = 64;
constexpr size_t kMostBytesCopied = size_t{256} << 20;

constexpr std::string_view kUtf16Signature = "\xFF\xFE";

std::u16string DecodeBySignature(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Signature)) return Utf8ToWide(bytes.substr(kUtf8Signature.size()));
    if (!bytes.starts_with(kUtf16Signature)) return MultiByteToWide(bytes, CodePage::Ansi);
    std::u16string text;
    for (size_t i = kUtf16Signature.size(); i + 1 < bytes.size(); i += 2) {
        text +=
            static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    }
    return text;
}

bool IsQuote(char16_t c) {
    return c == u'\'' || c == u'"';
}

bool IsSeparator(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u',';
}

template <class Number, class Convert>
std::optional<std::vector<Number>> ConvertAll(const std::optional<std::vector<std::u16string>>& texts,
                                              Convert convert) {
    if (!texts) return std::nullopt;
    std::vector<Number> numbers;
    for (const std::u16string& text : *texts) {
        if (!convert(text, numbers.emplace_back())) return std::nullopt;
    }
    return numbers;
}

}  // namespace

bool DescParser::LoadFile(const std::string& path) {
    errorText.clear();
    const std::optional<std::string> bytes = PakReadWholeFile(path);
    if (!bytes) return false;

    const std::u16string text = DecodeBySignature(*bytes);
    CommandScanner scanner(text);
    bool succeeded = true;
    while (succeeded) {
        std::optional<DescriptorCommand> command = scanner.Next();
        if (!command) break;
        currentLine = command->line;
        currentCommand = std::move(command->text);
        succeeded = RunCommandText(currentCommand);
    }
    currentLine = 0;
    currentCommand.clear();
    return succeeded;
}

bool DescParser::RunCommandText(std::u16string_view text) {
    ListDataElement command;
    if (!SplitTokens(text, command, 0)) return false;
    if (command.empty()) return true;
    if (command.front().AsList()) return ReportError("Missing Command");
    return ExecuteCommand(command);
}

bool DescParser::ReportError(const std::string& message) {
    errorText = message;
    return false;
}

/// Takes elements off the front of the text up to its end or, inside a list, the closing parenthesis.
bool DescParser::SplitTokens(std::u16string_view& text, ListDataElement& target, int depth) {
    while (!text.empty()) {
        const char16_t c = text.front();
        if (IsSeparator(c)) {
            text.remove_prefix(1);
        } else if (c == u')') {
            text.remove_prefix(1);
            return depth > 0 || ReportError("Unexpected List End");
        } else if (c == u'(') {
            if (depth == kDeepestList) return ReportError("Unexpected List Start");
            text.remove_prefix(1);
            ListDataElement list;
            if (!SplitTokens(text, list, depth + 1)) return false;
            target.push_back({std::move(list)});
        } else {
            SingleDataElement token;
            if (!TakeToken(text, token)) return false;
            if (!token.empty()) target.push_back({std::move(token)});
        }
    }
    return depth == 0 || ReportError("Unterminated List");
}

bool DescParser::TakeToken(std::u16string_view& text, SingleDataElement& token) {
    char16_t openQuote = 0;
    for (bool escaped = false; !text.empty(); text.remove_prefix(1)) {
        const char16_t c = text.front();
        if (escaped) {
            escaped = false;
        } else if (c == u'\\') {
            escaped = true;
            continue;
        } else if (openQuote != 0) {
            if (c == openQuote) openQuote = 0;
        } else if (IsQuote(c)) {
            openQuote = c;
        } else if (c == u'(') {
            return ReportError("Unexpected List Start");
        } else if (c == u')' || IsSeparator(c)) {
            break;
        }
        token += c;
    }
    if (openQuote == 0) return true;
    return ReportError(openQuote == u'\'' ? "Unterminated Single Quotes" : "Unterminated Double Quotes");
}

bool DescParser::IsLiteralToken(std::u16string_view token) {
    if (token.empty()) return false;
    const char16_t first = token.front();
    return (first >= u'0' && first <= u'9') || first == u'-' || first == u'+' || IsQuote(first);
}

std::u16string DescParser::StripQuotes(std::u16string_view token) {
    if (token.empty() || !IsQuote(token.front())) return std::u16string(token);
    const char16_t quote = token.front();
    std::u16string text;
    for (size_t i = 1; i < token.size(); ++i) {
        if (token[i] != quote || token[i - 1] == quote) text += token[i];
    }
    return text;
}

std::u16string DescParser::ElementToText(const DataElement& element) {
    if (const SingleDataElement* token = element.AsSingle()) return *token;
    std::u16string text = u"(";
    std::u16string_view separator;
    for (const DataElement& item : *element.AsList()) {
        text.append(std::exchange(separator, u", ")).append(ElementToText(item));
    }
    return text + u")";
}

const DataElement* DescParser::FindDefinition(std::u16string_view name) const {
    const auto found = definitions.find(WideToUpper(name));
    return found != definitions.end() ? &found->second : nullptr;
}

const DataElement* DescParser::RequireDefinition(std::u16string_view name) {
    const DataElement* definition = FindDefinition(name);
    if (!definition) ReportError("Unable to Dereference \"" + WideToUtf8(name) + "\"");
    return definition;
}

bool DescParser::ChargeForCopy(const DataElement& element, int depth) {
    const SingleDataElement* token = element.AsSingle();
    copiedSize += sizeof(DataElement) + (token ? token->size() * sizeof(char16_t) : 0);
    if (copiedSize > kMostBytesCopied || depth > kDeepestList) return ReportError("Definition Too Large");
    return token || std::ranges::all_of(*element.AsList(), [&](const DataElement& item) {
               return ChargeForCopy(item, depth + 1);
           });
}

bool DescParser::Define(std::u16string_view name, const DataElement& value) {
    DataElement stored;
    if (const ListDataElement* list = value.AsList()) {
        std::optional<ListDataElement> expanded = ExpandList(*list);
        if (!expanded) return false;
        stored.value = std::move(*expanded);
    } else {
        const DataElement* named = FindDefinition(*value.AsSingle());
        if (named && !ChargeForCopy(*named)) return false;
        stored = named ? *named : value;
    }
    definitions[WideToUpper(name)] = std::move(stored);
    return true;
}

std::optional<ListDataElement> DescParser::ExpandList(const ListDataElement& source) {
    ListDataElement target;
    for (const DataElement& item : source) {
        const SingleDataElement* token = item.AsSingle();
        if (!token) {
            std::optional<ListDataElement> list = ExpandList(*item.AsList());
            if (!list) return std::nullopt;
            target.push_back({std::move(*list)});
        } else if (IsLiteralToken(*token)) {
            target.push_back({StripQuotes(*token)});
        } else {
            const DataElement* definition = RequireDefinition(*token);
            if (!definition || !ChargeForCopy(*definition)) return std::nullopt;
            target.push_back(*definition);
        }
    }
    return target;
}

std::optional<int> DescParser::ReadInt(const DataElement& element) {
    const SingleDataElement* token = element.AsSingle();
    int value = 0;
    if (!token || !WideStringToInt(*token, value)) return std::nullopt;
    return value;
}

std::optional<std::u16string> DescParser::ReadText(const DataElement& element) const {
    const SingleDataElement* token = element.AsSingle();
    if (const DataElement* definition = token ? FindDefinition(*token) : nullptr) {
        token = definition->AsSingle();
    }
    if (!token) return std::nullopt;
    return StripQuotes(*token);
}

std::optional<std::vector<std::u16string>> DescParser::ReadTextList(const DataElement& element) {
    if (element.AsSingle() && !RequireDefinition(*element.AsSingle())) return std::nullopt;
    const std::optional<ListDataElement> items = ReadElementList(element);
    if (!items) return std::nullopt;
    std::vector<std::u16string> texts;
    for (const DataElement& item : *items) {
        if (!item.AsSingle()) return std::nullopt;
        texts.push_back(*item.AsSingle());
    }
    return texts;
}

std::optional<std::vector<int>> DescParser::ReadIntList(const DataElement& element) {
    return ConvertAll<int>(ReadTextList(element), WideStringToInt);
}

std::optional<std::vector<double>> DescParser::ReadRealList(const DataElement& element) {
    return ConvertAll<double>(ReadTextList(element), WideStringToDouble);
}

std::optional<ListDataElement> DescParser::ReadElementList(const DataElement& element) {
    if (const ListDataElement* list = element.AsList()) return ExpandList(*list);
    const DataElement* definition = FindDefinition(*element.AsSingle());
    if (!definition || !definition->AsList() || !ChargeForCopy(*definition)) return std::nullopt;
    return *definition->AsList();
}

}  // namespace Lark
