#include "minigames/tricks_search/auction/auction_article.h"

#include <algorithm>
#include <string>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"

namespace {

using graphic::AlphaEffector;

constexpr int kBlinks = 5;
constexpr float kHalfBlink = 0.1f;
/// The longer side of a flying copy where it meets the money.
constexpr float kTinySize = 20;

graphic::ModifierHandle Smoothly() {
    return graphic::Eased<graphic::modifiers::FullArc>();
}

}  // namespace

std::unique_ptr<AuctionArticle> AuctionArticle::Load(const SimpleXmlNode& node, const SimpleXmlNode& auction,
                                                     const ispy::Level& scene) {
    const std::string name = node.GetString("name");
    auto article = std::make_unique<AuctionArticle>();
    article->layer = scene.FindLayer(name);
    article->table = scene.FindLayer(node.GetString("table", name + auction.GetString("suffix")));
    article->selectedTable =
        FindAndHideLayer(scene, node.GetString("sel_table", name + auction.GetString("sel_suffix")));
    article->priceTag = scene.FindLayer(node.GetString("table_price", name + "_price"));

    if (!article->layer || !article->table || !article->selectedTable) {
        const char* missing = !article->layer ? "object" : !article->table ? "table" : "sel table";
        Lark::Warn("Loading Auction: object %s, error with %s", name.c_str(), missing);
        return nullptr;
    }
    article->GroupPictures();
    return article;
}

void AuctionArticle::GroupPictures() {
    whole.children = {layer->picture.get()};
    for (const ispy::Layer* part : {table, priceTag}) {
        if (!part) continue;
        // They swell about the article's centre.
        part->picture->pivot = part->picture->center - layer->picture->center;
        whole.children.push_back(part->picture.get());
    }
}

bool AuctionArticle::Owns(const ispy::Layer* candidate) const {
    return candidate &&
           (candidate == layer || candidate == table || candidate == selectedTable || candidate == priceTag);
}

bool AuctionArticle::HitTest(int x, int y) const {
    return layer->HitTest(x, y) || table->HitTest(x, y) || selectedTable->HitTest(x, y);
}

std::unique_ptr<graphic::Graphic> AuctionArticle::CopyPicture() const {
    auto copy = std::make_unique<graphic::SharedImageGraphic>(layer->GetImage());
    copy->SetPosition(layer->GetPosition());
    copy->SetAlpha(0);
    return copy;
}

float AuctionArticle::GetTinyScale() const {
    return kTinySize /
           static_cast<float>(std::max({layer->picture->GetWidth(), layer->picture->GetHeight(), 1}));
}

std::unique_ptr<graphic::Graphic> AuctionArticle::ShowBought(Lark::PointF money) {
    selectedTable->visible = true;
    for (int blink = 0; blink < kBlinks; ++blink) {
        const float dark = static_cast<float>(2 * blink + 1) * kHalfBlink;
        selectedTable->picture->Add<AlphaEffector>({dark - kHalfBlink, dark}, 255, 0);
        selectedTable->picture->Add<AlphaEffector>({dark, dark + kHalfBlink}, 0, 255);
    }
    ispy::FadeLayer(*table, false, {1, 1.1f});

    constexpr graphic::TimeWindow kFlight{0.5f, 1.5f};
    auto copy = CopyPicture();
    copy->Add<graphic::MoveEffector>(kFlight, layer->GetPosition(), money, Smoothly());
    copy->Add<graphic::ScaleEffector>(kFlight, 1.0f, GetTinyScale());
    copy->Add<graphic::RotateEffector>(kFlight, 0.0f, 2 * kPi);
    copy->Add<AlphaEffector>({0.5f, 1.4f}, 230, 50);
    copy->Add<AlphaEffector>({1.4f, 1.5f}, 50, 0);
    return copy;
}

std::unique_ptr<graphic::Graphic> AuctionArticle::ShowReturned(Lark::PointF money) {
    // The purchase may still be blinking and fading.
    selectedTable->picture->ClearEffectors();
    table->picture->ClearEffectors();
    selectedTable->visible = false;
    table->picture->SetAlpha(255);
    table->visible = true;

    constexpr graphic::TimeWindow kFlight{0, 1};
    auto copy = CopyPicture();
    copy->Add<graphic::MoveEffector>(kFlight, money, layer->GetPosition(), Smoothly());
    copy->Add<graphic::ScaleEffector>(kFlight, GetTinyScale(), 1.0f);
    copy->Add<graphic::RotateEffector>(kFlight, 2 * kPi, 0.0f);
    copy->Add<AlphaEffector>({0, 0.1f}, 0, 50);
    copy->Add<AlphaEffector>({0.1f, 1}, 50, 230);
    return copy;
}

void AuctionArticle::StartPulse() {
    whole.SetEffector(refs::make_counted<graphic::MegaScaleEffector>(1.0f, 1.05f, 1.2f));
}

void AuctionArticle::StopPulse() {
    whole.ClearEffectors();
    whole.SetScale(1);
}

void AuctionArticle::DrawAgain(Lark::Graphics* g) const {
    for (ispy::Layer* part : {layer, table, selectedTable}) {
        if (part->visible) part->Draw(g);
    }
}
