#include "ispy/multi_screen_level.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "graphic/modifiers.h"
#include "services/time_step.h"

namespace ispy {
namespace {

// Far beyond any real scene; they keep a damaged file from taking for ever to load.
constexpr int kMostPages = 1000;
constexpr int kWidestPage = 100'000;

}  // namespace

MultiScreenLevel::MultiScreenLevel() : pageWidth(GameServices::Instance().GetWidth()), pages{BuildPage(0)} {}

void MultiScreenLevel::LoadExtra(const SimpleXml& /*layerFile*/, const SimpleXml& meta) {
    const SimpleXmlNode node = meta.GetRoot("Pages");
    if (const int width = node.GetInt("width"); width > 0) pageWidth = std::min(width, kWidestPage);
    scrollTime = node.GetFloat("scroll_time", scrollTime);
    wrongTimeout = node.GetFloat("wrong_timeout");
    wrongCount = node.GetInt("wrong_count");

    const int count = std::clamp(node.GetInt("count"), 1, kMostPages);
    pages.clear();
    for (int index = 0; index < count; ++index) pages.push_back(BuildPage(index * pageWidth));
    currentPage = 0;
    pageOffset = 0;
}

Page MultiScreenLevel::BuildPage(int left) const {
    Page page{left, left + pageWidth};
    for (const auto& layer : GetLayers()) {
        // A layer that is nowhere in particular is on every page.
        const auto extent = layer->GetHorizontalExtent();
        if (extent && (extent->right < page.left || extent->left > page.right)) continue;
        page.layers.insert(layer.get());
        if (layer->owner) page.objects.insert(layer->owner);
    }
    return page;
}

Level::LayerFilter MultiScreenLevel::OnCurrentPage() const {
    return [&page = GetCurrentPage()](const Layer& layer) { return page.layers.contains(&layer); };
}

void MultiScreenLevel::Update(float seconds) {
    if (scroll) return;
    RemoveIdleLayers();
    UpdateLayers(seconds, OnCurrentPage());
    RunFlagHandlers();
}

void MultiScreenLevel::Draw(Lark::Graphics* g) {
    if (!scroll) return DrawLayers(g, GetViewOrigin(), OnCurrentPage());
    DrawLayers(g, GetViewOrigin());
    if (pageOffset + GameServices::Instance().GetWidth() > GetStripWidth()) {
        DrawLayers(g, {pageOffset - GetStripWidth(), 0});
    }
}

Layer* MultiScreenLevel::LayerAt(int x, int y) const {
    return scroll ? nullptr : Level::LayerAt(x, y);
}

Layer* MultiScreenLevel::LayerInRect(const Lark::Rect& rect) const {
    return scroll ? nullptr : Level::LayerInRect(rect);
}

void MultiScreenLevel::TurnToPage(size_t index) {
    if (index >= pages.size() || scroll) return;
    currentPage = index;
    pageOffset = GetCurrentPage().left;
}

bool MultiScreenLevel::ScrollToNextPage(float delay) {
    if (scroll) return false;
    for (size_t steps = 1; steps < pages.size(); ++steps) {
        if (IsPageComplete(pages[(currentPage + steps) % pages.size()])) continue;
        scroll.emplace(steps, delay);
        // The other pages are about to come into view, and have not been updated.
        Level::Update(kTimeStep);
        return true;
    }
    return false;
}

ScrollState MultiScreenLevel::UpdateScroll(float seconds) {
    if (!scroll) return ScrollState::Idle;
    scroll->elapsed += seconds;
    const auto steps = static_cast<float>(scroll->steps);
    const float duration = scrollTime * steps;
    if (scroll->elapsed > duration) {
        currentPage = (currentPage + scroll->steps) % pages.size();
        pageOffset = GetCurrentPage().left;
        scroll.reset();
        return ScrollState::Arrived;
    }
    if (scroll->elapsed > 0) {
        const float progress = graphic::modifiers::CosEaseFull(scroll->elapsed / duration);
        const int distance = Lark::Trunc(progress * steps * static_cast<float>(pageWidth));
        pageOffset = (GetCurrentPage().left + distance) % GetStripWidth();
    }
    return ScrollState::Scrolling;
}

bool MultiScreenLevel::IsOnCurrentPage(const Object* object) const {
    return !scroll && GetCurrentPage().objects.contains(object);
}

bool MultiScreenLevel::IsPageComplete(const Page& page) {
    return std::ranges::all_of(page.objects,
                               [](const Object* object) { return !object->clicker || object->found; });
}

}  // namespace ispy
