#include "minigames/tricks_search/timed_differences/difference_set.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"

DifferenceSet::DifferenceSet(const SimpleXml& config) {
    for (SimpleXmlNode node = config.GetRoot("OffsetLayer"); node; node.Next())
        copies.push_back(ReadXmlRect(node));
    for (SimpleXmlNode node = config.GetRoot("Difference"); node; node.Next()) {
        const Lark::PointF corner = ReadXmlFloatPoint(node, "x1", "y1");
        const Lark::PointF size = ReadXmlFloatPoint(node, "x2", "y2") - corner;
        differences.push_back({{corner.x, corner.y, size.x, size.y}, node.GetBool("clue")});
    }
}

std::vector<DifferenceSet::Difference> DifferenceSet::SetFoundAt(Lark::Point point) {
    const auto holdsPoint = [&](const Lark::Rect& area) { return area.Contains(point); };
    std::vector<Difference> hits;
    for (Difference& difference : differences) {
        if (difference.found || std::ranges::none_of(InEveryCopy(difference.area), holdsPoint)) continue;
        difference.found = true;
        hits.push_back(difference);
    }
    return hits;
}

int DifferenceSet::CountFound() const {
    return static_cast<int>(std::ranges::count(differences, true, &Difference::found));
}

std::vector<Lark::Rect> DifferenceSet::InEveryCopy(const Lark::Rect& area) const {
    std::vector<Lark::Rect> areas;
    for (const Lark::Rect& copy : copies)
        areas.push_back(area.Translated(copy.x - copies[0].x, copy.y - copies[0].y));
    return areas;
}

std::vector<Lark::Rect> DifferenceSet::GetHintRects() const {
    const auto open = std::ranges::find(differences, false, &Difference::found);
    return open == differences.end() ? std::vector<Lark::Rect>() : InEveryCopy(open->area);
}

std::vector<Lark::Point> DifferenceSet::GetTwinsOf(Lark::Point point) const {
    const Lark::Rect* source = nullptr;
    for (const Lark::Rect& copy : copies) {
        if (copy.Contains(point)) source = &copy;
    }
    std::vector<Lark::Point> twins;
    for (const Lark::Rect& copy : copies) {
        if (source && &copy != source)
            twins.push_back(point + Lark::Point{copy.x - source->x, copy.y - source->y});
    }
    return twins;
}
