#include "base/xml/simple_xml.h"

#include <tinyxml.h>

#include <algorithm>

#include "base/diag/warning.h"
#include "base/text.h"
#include "platform/files.h"

namespace {

/// The index of the '>' that ends the tag at `start`; npos when it has none.
size_t TagEnd(std::string_view text, size_t start) {
    for (size_t at = start; (at = text.find_first_of("\"'>", at)) != text.npos; ++at) {
        if (text[at] == '>') return at;
        at = text.find(text[at], at + 1);
        if (at == text.npos) break;
    }
    return text.npos;
}

/// The parser calls itself for each level, so a file could exhaust the stack.
bool NestsTooDeeply(std::string_view text) {
    constexpr int kDeepest = 500;
    int depth = 0;
    for (size_t at = 0; (at = text.find('<', at)) != text.npos && depth <= kDeepest;) {
        const std::string_view tag = text.substr(at);
        if (constexpr std::string_view kComment = "<!--"; tag.starts_with(kComment)) {
            at = text.find("-->", at + kComment.size());
        } else if (tag.starts_with("<![CDATA[")) {
            at = text.find("]]>", at);
        } else if (tag.starts_with("<!") || tag.starts_with("<?")) {
            at = text.find('>', at);
        } else if (tag.starts_with("</")) {
            depth = std::max(depth - 1, 0);
            ++at;
        } else {
            const size_t end = TagEnd(text, at);
            if (end == text.npos || text[end - 1] != '/') ++depth;
            at = end != text.npos ? end : at + 1;
        }
    }
    return depth > kDeepest;
}

/// The text as the parser wants it: with line feeds only, and with room after the end, because it
/// steps over a UTF-8 character without looking whether all its bytes are there.
std::string PrepareForParsing(std::string_view text) {
    constexpr size_t kLongestCharacter = 4;
    std::string prepared;
    prepared.reserve(text.size() + kLongestCharacter);
    char previous = 0;
    for (const char c : text.substr(0, text.find('\0'))) {
        if (c != '\n' || previous != '\r') prepared += c == '\r' ? '\n' : c;
        previous = c;
    }
    return prepared.append(kLongestCharacter, '\0');
}

}  // namespace

SimpleXml::SimpleXml() : document(std::make_unique<TiXmlDocument>()) {
    document->LinkEndChild(new TiXmlDeclaration("0.1", "UTF8", ""));
}

SimpleXml::SimpleXml(std::string_view path) : document(std::make_unique<TiXmlDocument>()) {
    Load(path);
}

SimpleXml::SimpleXml(SimpleXml&&) noexcept = default;
SimpleXml& SimpleXml::operator=(SimpleXml&&) noexcept = default;
SimpleXml::~SimpleXml() = default;

bool SimpleXml::Load(std::string_view newPath) {
    path = newPath;
    const auto text = platform::ReadWholeFile(path);
    return text ? Parse(*text) : Fail("Failed to open file");
}

bool SimpleXml::Parse(std::string_view text) {
    document->Clear();
    hasSignature = text.starts_with(Lark::kUtf8Signature);
    if (NestsTooDeeply(text)) return Fail("Elements are nested too deeply.");
    const std::string prepared = PrepareForParsing(text);
    const char* end = document->Parse(prepared.c_str());
    if (document->Error()) return Fail(document->ErrorDesc());
    // The parser stops without a word at what it cannot read between elements, such as the
    // declarations inside a document type, and takes a tag that the file's end cuts short for one of a kind
    // that it does not know. A whole document ends with the end of a tag.
    const std::string_view whole = std::string_view(prepared.c_str());
    const size_t last = whole.find_last_not_of(" \t\n");
    if ((end && std::string_view(end).find_first_not_of(" \t\n") != std::string_view::npos) ||
        (last != std::string_view::npos && whole[last] != '>')) {
        return Fail("The document does not end where its last element ends.");
    }
    ok = true;
    return true;
}

bool SimpleXml::Save(std::string_view newPath) {
    path = newPath;
    if (platform::ReplaceFile(path, ToText())) return true;
    Lark::WarnAboutFile(path, "cannot be written");
    return false;
}

std::string SimpleXml::ToText() const {
    TiXmlPrinter printer;
    document->Accept(&printer);
    return std::string(hasSignature ? Lark::kUtf8Signature : "") + printer.CStr();
}

SimpleXmlNode SimpleXml::GetRoot(std::string_view name) const {
    return {document.get(), name};
}

SimpleXmlNode SimpleXml::GetFirstRoot() const {
    const TiXmlElement* root = document->RootElement();
    return root ? GetRoot(root->Value()) : SimpleXmlNode();
}

bool SimpleXml::HasRoot(std::string_view name) const {
    return GetRoot(name).IsValid();
}

SimpleXmlNode SimpleXml::AddRoot(std::string_view name) {
    return SimpleXmlNode::Append(document.get(), name);
}

bool SimpleXml::Fail(const char* description) {
    Lark::Warn("ERROR <%s>", description);
    if (!path.empty()) Lark::WarnAboutFile(path, "not loaded");
    ok = false;
    return false;
}
