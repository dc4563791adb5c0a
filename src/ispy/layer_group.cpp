#include "ispy/layer_group.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/image_canvas.h"
#include "graphic/meta_graphic.h"
#include "ispy/level.h"

namespace ispy {
namespace {

/// Far beyond any real scene. Groups that list each other twice over would double it with each one.
constexpr int kLongestReach = 2000;

/// The rectangle round all the layers, of which there is at least one.
Lark::Rect BoundsOf(const std::vector<Layer*>& layers) {
    constexpr double kFar = std::numeric_limits<double>::max();
    double left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (const Layer* layer : layers) {
        const Lark::RectD bounds(layer->GetBounds());
        left = std::min(left, bounds.x);
        top = std::min(top, bounds.y);
        right = std::max(right, bounds.Right());
        bottom = std::max(bottom, bounds.Bottom());
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

LayerGroup::LayerGroup(const SimpleXmlNode& node, const Level& level) : Layer(node.GetString("name")) {
    auto meta = std::make_unique<graphic::MetaGraphic>();
    for (const SimpleXmlNode& entry : node.Children("Layer")) {
        Layer* member = level.FindLayer(entry.GetString("name"));
        if (!member) continue;
        const auto* inner = dynamic_cast<const LayerGroup*>(member);
        if (inner && reach + inner->reach > kLongestReach) {
            Lark::Warn("The group %s is nested too deeply to take in %s", name.c_str(), inner->name.c_str());
            continue;
        }
        reach += inner ? inner->reach : 1;
        member->assign = entry.GetBool("assign", true);
        members.push_back(member);
    }
    // This comes before it has children, since they would be moved along.
    if (!members.empty()) meta->CopyPlacementFrom(*members.front()->picture);
    for (Layer* member : members) meta->children.push_back(member->picture.get());
    meta->UpdateTopLeft();

    if (node.HasAttribute("anchor_x")) {
        const Lark::PointF anchor = ReadXmlFloatPoint(node, "anchor_x", "anchor_y") + level.offset;
        for (graphic::Graphic* child : meta->children) child->SetPivot(anchor - child->GetDrawPosition());
    }
    picture = std::move(meta);
}

void LayerGroup::Update(float seconds) {
    if (std::exchange(passedVisible, visible) != visible) {
        for (Layer* member : members) member->visible = visible;
    }
    if (std::exchange(passedEnabled, IsEnabled()) != IsEnabled()) {
        for (Layer* member : members) member->enabled = passedEnabled;
    }
    Layer::Update(seconds);
}

void LayerGroup::SetOwner(Object* object) {
    for (Layer* member : members) {
        if (member->assign) member->SetOwner(object);
    }
    owner = object;
}

std::optional<HorizontalExtent> LayerGroup::GetHorizontalExtent() const {
    return members.empty() ? std::nullopt : members.front()->Layer::GetHorizontalExtent();
}

graphic::Graphic* LayerGroup::GetGraphic() const {
    return members.empty() ? nullptr : members.front()->picture.get();
}

ImageHandle LayerGroup::GetImage() const {
    if (members.empty()) return {};
    const Lark::Rect bounds = BoundsOf(members);
    if (bounds.IsEmpty()) return {};
    ImageCanvas canvas(bounds.width, bounds.height);
    canvas.graphics.Translate(-bounds.x, -bounds.y);
    for (const Layer* member : members) member->picture->Draw(&canvas.graphics);
    return canvas.image;
}

}  // namespace ispy
