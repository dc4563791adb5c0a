// One thing for sale, as the scene shows it: its picture, its price tag, and a table card for each state.
#pragma once

#include <memory>

#include "graphic/image_graphic.h"
#include "graphic/meta_graphic.h"

namespace ispy {
class Layer;
class Level;
}  // namespace ispy

class AuctionArticle {
public:
    /// From an `Object` child of `auction`. Null, with a warning, when a layer that it needs is missing.
    static std::unique_ptr<AuctionArticle> Load(const SimpleXmlNode& node, const SimpleXmlNode& auction,
                                                const ispy::Level& scene);

    [[nodiscard]] ispy::Layer& GetLayer() const { return *layer; }
    [[nodiscard]] bool Owns(const ispy::Layer* candidate) const;
    /// The price tag does not count.
    [[nodiscard]] bool HitTest(int x, int y) const;

    /// These change the cards and return a copy of the picture that flies to or from the money.
    std::unique_ptr<graphic::Graphic> ShowBought(Lark::PointF money);
    std::unique_ptr<graphic::Graphic> ShowReturned(Lark::PointF money);

    void StartPulse();
    void UpdatePulse(float seconds) { whole.UpdateEffectors(seconds); }
    void StopPulse();
    void DrawAgain(Lark::Graphics* g) const;

private:
    void GroupPictures();
    [[nodiscard]] std::unique_ptr<graphic::Graphic> CopyPicture() const;
    [[nodiscard]] float GetTinyScale() const;

    ispy::Layer* layer = nullptr;
    ispy::Layer* table = nullptr;
    ispy::Layer* selectedTable = nullptr;
    ispy::Layer* priceTag = nullptr;  ///< May be null.
    graphic::MetaGraphic whole;
};
