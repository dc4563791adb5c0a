#include "services/xml_values.h"

#include <charconv>

#include "base/xml/simple_xml.h"
#include "display/memory_image.h"
#include "services/game_services.h"
#include "services/texts.h"

namespace {

int HexDigit(char character) {
    int value = 0;
    std::from_chars(&character, &character + 1, value, 16);
    return value;
}

}  // namespace

Lark::Color ParseColorRGBA(std::string_view text) {
    if (text.size() < 8) return Lark::Color::Black;
    const auto channel = [text](size_t at) { return HexDigit(text[at]) * 16 + HexDigit(text[at + 1]); };
    return {channel(0), channel(2), channel(4), channel(6)};
}

Lark::Color XmlReadColor(const SimpleXmlNode& node, std::string_view attribute) {
    return ParseColorRGBA(node.GetString(attribute));
}

std::string XmlReadLocalizedText(const SimpleXmlNode& node, std::string_view attribute) {
    return GameServices::Instance().GetTexts().GetText(node.GetString(attribute));
}

std::unique_ptr<Lark::MemoryImage> XmlReadImage(const SimpleXmlNode& node, std::string_view attribute) {
    return GameServices::Instance().LoadImageForDisplay(node.GetString(attribute));
}
