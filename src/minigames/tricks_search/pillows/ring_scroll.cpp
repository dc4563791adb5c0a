#include "minigames/tricks_search/pillows/ring_scroll.h"

#include <iterator>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/tint_scope.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"
#include "services/game_services.h"
#include "services/xml_values.h"

namespace {

constexpr graphic::TimeWindow kOpening{0, 1};

}  // namespace

void RingScroll::Load(const SimpleXmlNode& node, const ispy::Level& scene) {
    GameServices& game = GameServices::Instance();
    closeLayer = scene.FindLayer(node.GetString("close"));
    openLayer = FindAndHideLayer(scene, node.GetString("open"));
    finalLayer = FindAndHideLayer(scene, node.GetString("final"));

    if (const SimpleXmlNode writing = node.GetChild("Text")) {
        style = {game.GetFont(writing.GetString("font")), XmlReadColor(writing, "color")};
        text = XmlReadLocalizedText(writing, "format");
        textPlace = ReadXmlPoint(writing);
    }
    const SimpleXmlNode line = node.GetChild("Line");
    sparks = ParticlesAutoStopWrapper(line.GetString("path"), line.GetFloat("stop"));
    sparks.CenterOnScreen();
    sparks.Stop();
    for (const SimpleXmlNode& frame : line.Children("Anim"))
        stroke.AddFrame(game.LoadImageForDisplay(frame.GetString("path")));
    stroke.blendMode = static_cast<graphic::FrameBlend>(line.GetInt("smooth"));
    stroke.SetAnimationSpeed(line.GetFloat("fps"));
    stroke.playOnce = true;
    for (const SimpleXmlNode& number : node.Children("Number")) numbers.push_back({ReadXmlPoint(number)});
}

void RingScroll::Open() {
    if (!openLayer || openLayer->visible) return;
    ispy::FadeLayer(*openLayer, true, kOpening);
    if (closeLayer) ispy::FadeLayer(*closeLayer, false, kOpening);
}

bool RingScroll::IsFullyOpen() const {
    return IsLayerVisible(openLayer) && IsLayerAtRest(openLayer);
}

void RingScroll::CrossNumber(int index) {
    if (index >= std::ssize(numbers) || stroke.frames.empty()) return;
    FinishCrossing();
    beingCrossed = index;
    stroke.PlayAnimation();
    stroke.SetTopLeft(ToPointF(numbers[index].corner));
}

void RingScroll::FinishCrossing() {
    if (beingCrossed) numbers[*beingCrossed].crossed = true;
    beingCrossed.reset();
}

void RingScroll::Update(float seconds) {
    if (beingCrossed) stroke.Update(seconds);
    if (stroke.stopped) FinishCrossing();
    sparks.Update(seconds);
}

void RingScroll::Draw(Lark::Graphics* g) {
    if (IsLayerVisible(openLayer)) {
        // The ink comes in more slowly than the paper.
        const int paper = openLayer->picture->color.alpha;
        const int ink = paper * paper / 256;
        stroke.SetAlpha(ink);
        if (beingCrossed) stroke.Draw(g);

        const TintScope tint(g, {255, 255, 255, ink});
        for (const auto& [corner, crossed] : numbers) {
            if (crossed) g->DrawImage(stroke.frames.back().get(), corner.x, corner.y);
        }
        g->SetFont(style.font);
        g->SetColor({style.color.red, style.color.green, style.color.blue, ink});
        g->DrawString(text, textPlace.x, textPlace.y);
    }
    if (IsLayerVisible(finalLayer)) sparks.Draw(g);
}
