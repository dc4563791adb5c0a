// Several layers bound together, so that one object, effect or action can move or fade them all.
#pragma once

#include <vector>

#include "ispy/layer.h"

namespace ispy {

class Level;

/// Its picture passes every change on to those of the members. They stay in the level's draw list, where
/// they draw themselves and take the hits.
class LayerGroup : public Layer {
public:
    /// From a `Group` element.
    LayerGroup(const SimpleXmlNode& node, const Level& level);

    void Load(const SimpleXmlNode& /*node*/, Lark::PointF /*levelOffset*/) override {}
    /// A hidden group is not updated, so hiding it leaves its members as they are.
    void Update(float seconds) override;
    void SetOwner(Object* object) override;
    void SetOffset(Lark::PointF /*offset*/) override {}
    void Move(Lark::PointF /*distance*/) override {}

    [[nodiscard]] std::optional<HorizontalExtent> GetHorizontalExtent() const override;
    [[nodiscard]] graphic::Graphic* GetGraphic() const override;
    /// A new picture of all the members together.
    [[nodiscard]] ImageHandle GetImage() const override;
    [[nodiscard]] const std::vector<Layer*>& GetMembers() const { return members; }

private:
    std::vector<Layer*> members;
    int reach = 1;  ///< How many pictures a change to this one visits, through all the groups within it.
    // What the members were last told.
    bool passedVisible = true;
    bool passedEnabled = true;
};

}  // namespace ispy
