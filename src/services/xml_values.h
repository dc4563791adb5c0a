// Colours and texts as the data files write them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "display/color.h"

class SimpleXmlNode;
namespace Lark {
class MemoryImage;
}

/// From eight hexadecimal digits, RRGGBBAA. A shorter text is opaque black, and a wrong digit counts as 0.
Lark::Color ParseColorRGBA(std::string_view text);
Lark::Color XmlReadColor(const SimpleXmlNode& node, std::string_view attribute);

/// The interface text whose id the attribute holds.
std::string XmlReadLocalizedText(const SimpleXmlNode& node, std::string_view attribute);

/// The picture whose path the attribute holds, loaded for display. Null when the path is empty or, with a
/// warning, when the file does not load.
std::unique_ptr<Lark::MemoryImage> XmlReadImage(const SimpleXmlNode& node, std::string_view attribute);
