#include "hidden_object_boards/earlier/named_picture_set.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "graphic/image_graphic.h"

namespace {

std::unique_ptr<graphic::Graphic> LoadPicture(const SimpleXmlNode& node, int alpha) {
    auto picture = CreateImageGraphic(node.GetString("path"));
    picture->SetTopLeft(ReadXmlFloatPoint(node));
    picture->SetAlpha(alpha);
    return picture;
}

}  // namespace

void NamedPictureSet::Load(const std::string& name, const SimpleXmlNode& normal,
                           const SimpleXmlNode& highlighted) {
    pairs[name] = {LoadPicture(normal, 255), LoadPicture(highlighted, 0)};
}

void NamedPictureSet::Highlight(const std::string& name) {
    const auto found = pairs.find(name);
    if (found == pairs.end()) return;
    found->second.normal->Add<graphic::AlphaEffector>({0, 1}, 255, 0);
    found->second.highlighted->Add<graphic::AlphaEffector>({0, 1}, 0, 255);
}

Lark::PointF NamedPictureSet::GetPosition(const std::string& name) const {
    const auto found = pairs.find(name);
    return found == pairs.end() ? Lark::PointF() : found->second.normal->GetCenterWithOffset();
}

bool NamedPictureSet::IsIdle() const {
    // The two pictures of a pair fade in step.
    return std::ranges::all_of(pairs,
                               [](const auto& entry) { return entry.second.normal->AreEffectorsDone(); });
}

void NamedPictureSet::Update(float seconds) {
    for (const auto& [name, pair] : pairs) {
        pair.normal->UpdateEffectors(seconds);
        pair.highlighted->UpdateEffectors(seconds);
    }
}

void NamedPictureSet::Draw(Lark::Graphics* g) const {
    for (const auto& [name, pair] : pairs) pair.normal->Draw(g);
    for (const auto& [name, pair] : pairs) pair.highlighted->Draw(g);
}
