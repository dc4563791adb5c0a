#include "minigames/tricks_search/seek/qv_seek.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"

namespace {

constexpr graphic::TimeWindow kFade{0, 0.5f};
constexpr float kSelectScale = 1.3f;

/// A highlight that ends by itself after a second.
class TempHighlight : public ispy::HighlightEffect {
public:
    void Update(float seconds) override {
        timeLeft -= seconds;
        if (timeLeft < 0) Finish();
        HighlightEffect::Update(seconds);
    }
    [[nodiscard]] bool IsFinished() const override { return timeLeft < 0 && HighlightEffect::IsFinished(); }

private:
    float timeLeft = 1;
};

}  // namespace

void QvSeek::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& /*interfaceDocument*/) {
    const SimpleXmlNode root = levelDocument.GetRoot("Seek");
    highlightTemplate.CopyFrom(
        ispy::HighlightLibrary::Instance().Find(root.GetChild("Highlight").GetString("final")));
    if (const SimpleXmlNode select = root.GetChild("Select"))
        selectTemplate = ParticlesAutoStopWrapper::LoadFromXml(select);
    for (const SimpleXmlNode& node : root.Children("Item")) ReadItem(node);
    pages = ReadPages(root, *sceneLevel);
    // The search has no hint of its own, so the panel offers none.
    progressHint->Withdraw();
    if (!pages.empty()) ShowPage(0);
}

void QvSeek::ReadItem(const SimpleXmlNode& node) {
    const std::vector<SimpleXmlNode> found = node.Children("Found");
    items.push_back({ReadTargets(node, *sceneLevel), FindLayers(*sceneLevel, found, "name"),
                     FindLayers(*sceneLevel, found, "switch"), node.GetBool("multi"), node.GetBool("switch"),
                     node.GetBool("one_for_all")});
    ShowLayers(items.back().switched, false);
}

void QvSeek::ShowPage(size_t index) {
    pageIndex = index;
    for (const LayerList& page : pages) {
        for (ispy::Layer* layer : page) {
            const bool wanted = std::ranges::count(pages[index], layer) > 0;
            if (layer->visible != wanted) ispy::FadeLayer(*layer, wanted, kFade);
        }
    }
}

void QvSeek::OnMouseDown(int atX, int atY, int /*clicks*/) {
    ispy::Layer* layer = sceneLevel->LayerAt(atX, atY);
    for (Item& item : items) {
        if (std::ranges::count(item.search, layer) > 0) OnSearchLayerClicked(item, *layer);
    }
}

void QvSeek::OnSearchLayerClicked(Item& item, ispy::Layer& layer) {
    PlaySelectEffect(layer);
    for (ispy::Layer* target : LayerList(item.search)) {
        if (target != &layer && !item.oneForAll) continue;
        target->boardTag = kFound;
        std::erase(item.search, target);
    }
    ShowFoundHighlight(item, !item.multi || item.search.empty());
}

void QvSeek::PlaySelectEffect(const ispy::Layer& layer) {
    if (selectTemplate) bursts.AddBurst(*selectTemplate, layer.GetPosition());
    PulseLayer(layer, kSelectScale);
}

void QvSeek::ShowFoundHighlight(const Item& item, bool lasting) {
    if (item.switches) {
        FadeLayers(item.found, false, kFade);
        FadeLayers(item.switched, true, kFade);
        return;
    }
    for (ispy::Layer* layer : item.found) {
        FoundHighlight highlight{
            std::make_unique<ispy::Object>(*sceneLevel),
            lasting ? std::make_unique<ispy::HighlightEffect>() : std::make_unique<TempHighlight>()};
        highlight.owner->states = {layer};
        highlight.effect->CopyFrom(&highlightTemplate);
        highlight.effect->owner = highlight.owner.get();
        highlight.effect->Start();
        highlights.push_back(std::move(highlight));
    }
}

void QvSeek::UpdateGame(float seconds) {
    sceneLevel->Update(seconds);
    bursts.UpdateAll(seconds);
    bursts.RemoveFinished();
    if (!pages.empty()) CheckPageDone();
}

void QvSeek::CheckPageDone() {
    const LayerList& page = pages[pageIndex];
    if (FindSought(page) || std::ranges::any_of(page, IsLayerMoving)) return;
    if (pageIndex + 1 < pages.size()) {
        ShowPage(pageIndex + 1);
    } else {
        goalReached = true;
    }
}

void QvSeek::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    bursts.DrawAll(g);
}
