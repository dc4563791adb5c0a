#include "base/xml/xml_reader.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdint>

#include "base/byte_reader.h"
#include "base/pak/pak_file.h"
#include "base/text.h"

namespace Lark {

using Kind = XmlReaderElement::Kind;

bool XmlReaderElement::StoreAttribute(const std::string& name, const std::string& attributeValue) {
    if (name != "/") attributesInOrder.emplace_back(name, attributeValue);
    return attributes.insert_or_assign(name, attributeValue).second;
}

bool XmlReader::OpenFile(std::string_view path) {
    const auto text = PakReadWholeFile(path);
    OpenText(text.value_or(""));
    filePath = path;
    return text || Fail("Unable to open file " + filePath);
}

void XmlReader::OpenText(std::string text) {
    const bool keep = keepComments;
    *this = XmlReader();
    keepComments = keep;
    input = std::move(text);
    Accept(kUtf8Signature);
}

bool XmlReader::ReadNextItem(XmlReaderElement& element) {
    do {
        element = XmlReaderElement{.section = section};
        if (HasFailed() || !ReadItem(element)) return false;
    } while (element.kind == Kind::Comment && !keepComments);
    return true;
}

void XmlReader::SetError(std::string text) {
    error = std::move(text);
}

bool XmlReader::ReadItem(XmlReaderElement& element) {
    if (const auto name = std::exchange(pendingEnd, std::nullopt)) return CloseTag(element, *name);
    SkipBlanks();
    if (Rest().empty()) return false;

    if (Accept("<!--")) {
        element.kind = Kind::Comment;
        SkipBlanks();
        return ReadBody("-->", element.instruction);
    }
    if (Accept("<?")) {
        element.kind = Kind::Instruction;
        if (!ReadWord("?", element.value)) return false;
        SkipBlanks();
        return ReadBody("?>", element.instruction);
    }
    if (Accept("</")) return ReadEndTag(element);
    if (Accept("<")) return ReadStartTag(element);
    return ReadText(element);
}

bool XmlReader::ReadText(XmlReaderElement& element) {
    std::string text;
    for (bool quoted = false; quoted || !Rest().starts_with('<');) {
        if (!quoted && Rest().starts_with('>')) return Fail("Unexpected '>'");
        if (!TakeCharacter(text)) return false;
        if (text.back() == '"') quoted = !quoted;
        if (!quoted && IsSpace(text.back())) {
            SkipBlanks();
            text.back() = ' ';
        }
    }
    element.kind = Kind::Text;
    element.value = XmlDecode(TrimRight(text));
    return true;
}

bool XmlReader::ReadBody(std::string_view terminator, std::string& body) {
    while (!Accept(terminator)) {
        if (!TakeCharacter(body)) return false;
    }
    return true;
}

bool XmlReader::ReadStartTag(XmlReaderElement& element) {
    std::string name;
    if (!ReadWord("", name)) return false;
    if (name.empty()) return Fail("Unexpected '>'");
    element.kind = Kind::Start;
    element.value = XmlDecode(name);

    for (SkipBlanks(); !Rest().starts_with('>') && !Rest().starts_with("/>"); SkipBlanks()) {
        std::string attribute;
        std::string value;
        if (!ReadWord("=", attribute)) return false;
        SkipBlanks();
        if (Accept("=") && !ReadWord("", value)) return false;
        // Entities are decoded only in a value that touches the closing "/>".
        element.StoreAttribute(attribute, Rest().starts_with("/>") ? XmlDecode(value) : value);
    }
    if (Accept("/")) pendingEnd = element.value;
    Accept(">");
    section += (section.empty() ? "" : "/") + element.value;
    return true;
}

bool XmlReader::ReadEndTag(XmlReaderElement& element) {
    std::string name;
    if (!ReadWord("", name)) return false;
    for (std::string ignored; !Accept(">");) {
        if (!Accept("/") && !ReadWord("", ignored)) return false;
    }
    return CloseTag(element, XmlDecode(name));
}

bool XmlReader::CloseTag(XmlReaderElement& element, const std::string& name) {
    if (section.empty()) return Fail("Unexpected End");
    const size_t innermost = section.rfind('/') + 1;
    const std::string open = section.substr(innermost);
    if (name != open) return Fail("End '" + name + "' Doesn't Match Start '" + open + "'");
    section.resize(innermost > 0 ? innermost - 1 : 0);
    element.kind = Kind::End;
    element.value = name;
    return true;
}

bool XmlReader::ReadWord(std::string_view stops, std::string& word) {
    SkipBlanks();
    for (bool quoted = false;;) {
        if (!quoted && !Rest().empty()) {
            const char next = Rest().front();
            if (next == '<') return Fail("Unexpected '<'");
            if (IsSpace(next) || next == '>' || Rest().starts_with("/>") || stops.find(next) != stops.npos) {
                return true;
            }
        }
        if (Accept("\"")) {
            quoted = !quoted;
        } else if (!TakeCharacter(word)) {
            return false;
        }
    }
}

bool XmlReader::TakeCharacter(std::string& text) {
    if (Rest().empty()) return Fail("Unexpected End of File");
    int32_t code = 0;
    const auto length = utf8proc_iterate(AsBytes(Rest()).data(), std::ssize(Rest()), &code);
    if (length <= 0 || (code < ' ' && !IsSpace(code))) return Fail("Illegal Character");
    if (code == '\n') ++line;
    text += Rest().substr(0, length);
    position += length;
    return true;
}

bool XmlReader::Accept(std::string_view expected) {
    if (!Rest().starts_with(expected)) return false;
    position += expected.size();
    return true;
}

void XmlReader::SkipBlanks() {
    for (; position < input.size() && IsSpace(input[position]); ++position) {
        if (input[position] == '\n') ++line;
    }
}

bool XmlReader::Fail(std::string text) {
    SetError(std::move(text));
    return false;
}

}  // namespace Lark
