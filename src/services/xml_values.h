// Colours and texts as the data files write them.
#pragma once

#include <string>
#include <string_view>

#include "display/color.h"

class SimpleXmlNode;

/// From eight hexadecimal digits, RRGGBBAA. A shorter text is opaque black, and a wrong digit counts as 0.
Lark::Color ParseColorRGBA(std::string_view text);
Lark::Color XmlReadColor(const SimpleXmlNode& node, std::string_view attribute);

/// The interface text whose id the attribute holds.
std::string XmlReadLocalizedText(const SimpleXmlNode& node, std::string_view attribute);
