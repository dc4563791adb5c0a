#include "ispy/scrolling_level.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/game_services.h"

namespace ispy {

ScrollingLevel::ScrollingLevel()
    : dimension{GameServices::Instance().GetWidth(), GameServices::Instance().GetHeight()} {}

void ScrollingLevel::LoadExtra(const SimpleXml& /*layerFile*/, const SimpleXml& meta) {
    const SimpleXmlNode info = meta.GetRoot("ScrollInfo");
    // Read as floats, which holds them to a range where sums cannot overflow.
    if (const auto node = info.GetChild("Offset")) scrollOffset = ToPoint(ReadXmlFloatPoint(node));
    if (const auto node = info.GetChild("Dimension")) dimension = ToPoint(ReadXmlFloatPoint(node));
}

}  // namespace ispy
