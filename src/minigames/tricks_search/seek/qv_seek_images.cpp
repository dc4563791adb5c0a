#include "minigames/tricks_search/seek/qv_seek_images.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"
#include "ispy/effects/layer_fade.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"

namespace {

/// A find that is larger than this shrinks for a moment; a smaller one swells.
constexpr int kLargeSize = 70;
/// Of an item's picture while some of its targets are missing.
constexpr int kIncompleteAlpha = 70;
constexpr graphic::TimeWindow kFlight{1, 2};
constexpr graphic::TimeWindow kCountChange{2, 2.5f};

}  // namespace

void QvSeekImages::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) {
    const SimpleXmlNode root = levelDocument.GetRoot("Seek");
    for (const SimpleXmlNode& node : root.Children("Item")) {
        items.push_back({ReadTargets(node, *sceneLevel),
                         FindAndHideLayer(*sceneLevel, node.GetString("highlight")),
                         ReadCountMarks(node, *sceneLevel)});
        const Item& item = items.back();
        if (item.highlight) item.highlight->picture->SetAlpha(0);
        for (const CountMark& mark : item.marks) mark.layer->visible = mark.left == item.search.size();
        total += item.search.size();
    }
    pages = ReadPages(root, *sceneLevel);
    lister = sceneLevel->FindObject(root.GetString("lister"));
    pageFade = graphic::ReadTimeWindow(root);
    if (!pages.empty()) ShowLayers(pages.front(), true);
    sceneLevel->waitForEffects = true;
    SearchBoard::ReadConfig(levelDocument, interfaceDocument);
}

bool QvSeekImages::FindAt(int atX, int atY) {
    ispy::Layer* layer = sceneLevel->LayerAt(atX, atY);
    const size_t foundBefore = found;
    for (Item& item : items) {
        const size_t entries = std::erase(item.search, layer);
        if (entries == 0) continue;
        found += entries;
        game.PlaySound("object_found");
        FlyToLister(*layer, item);
        UpdateCountMarks(item);
        for (LayerList& page : pages) std::erase(page, layer);
    }
    return found > foundBefore;
}

void QvSeekImages::FlyToLister(ispy::Layer& target, const Item& item) {
    graphic::Graphic& picture = *target.picture;
    PulseLayer(target, std::max(picture.GetWidth(), picture.GetHeight()) > kLargeSize ? 0.5f : 2);
    picture.Add<graphic::RotateEffector>(kFlight, 0.0f, 2 * kPi);
    if (item.highlight) {
        graphic::Graphic& listed = *item.highlight->picture;
        picture.Add<graphic::MoveEffector>(kFlight, picture.center, listed.center,
                                           graphic::Eased<graphic::modifiers::FullArc>());
        item.highlight->visible = true;
        listed.Add<graphic::AlphaEffector>({2, 2.5f}, listed.color.alpha, 255);
        if (!item.search.empty()) listed.Add<graphic::AlphaEffector>({2.5f, 3}, 255, kIncompleteAlpha);
    }
    ispy::FadeLayer(target, false, {1.6f, kFlight.end});
}

std::vector<QvSeekImages::CountMark> QvSeekImages::ReadCountMarks(const SimpleXmlNode& item,
                                                                  const ispy::Level& scene) {
    std::vector<CountMark> marks;
    for (const SimpleXmlNode& node : item.Children("Left")) {
        if (ispy::Layer* layer = scene.FindLayer(node.GetString("mark")))
            marks.push_back({layer, static_cast<size_t>(std::max(0, node.GetInt("count")))});
    }
    return marks;
}

void QvSeekImages::UpdateCountMarks(const Item& item) {
    for (const CountMark& mark : item.marks) {
        const bool show = mark.left == item.search.size();
        if (show != mark.layer->visible) ispy::FadeLayer(*mark.layer, show, kCountChange);
    }
}

const ispy::Layer* QvSeekImages::PickHintLayer() const {
    return pageIndex < pages.size() ? FindSought(pages[pageIndex]) : nullptr;
}

void QvSeekImages::UpdateGame(float seconds) {
    SearchBoard::UpdateGame(seconds);
    if (pages.empty() || !sceneLevel->AreEffectsDone()) return;
    if (pageIndex == pages.size()) {
        goalReached = true;
    } else if (!FindSought(pages[pageIndex])) {
        TurnPage();
    }
}

void QvSeekImages::TurnPage() {
    if (++pageIndex == pages.size()) return;
    game.PlaySound("text_new");
    FadeLayers(pages[pageIndex - 1], false, pageFade);
    if (lister) lister->OnClick();
    FadeLayers(pages[pageIndex], true, pageFade);
}
