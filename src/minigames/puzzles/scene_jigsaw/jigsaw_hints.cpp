#include "minigames/puzzles/scene_jigsaw/jigsaw_hints.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "minigames/puzzles/countdown.h"

using graphic::Eased;
using graphic::MoveEffector;
using Lark::PointF;

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kPulsesPerSecond = 0.5f;
constexpr int kMostPulses = 100;
/// A group's pieces move apart as much as they swell, so that it grows as one.
constexpr float kSpread = 0.2f;
constexpr float kCalmSeconds = 0.1f;

PointF MiddleOf(const std::vector<JigSaw::Piece*>& group) {
    PointF least = ISpyPiece::From(*group.front()).GetCenter();
    PointF most = least;
    for (JigSaw::Piece* member : group) {
        const PointF center = ISpyPiece::From(*member).GetCenter();
        least = {std::min(least.x, center.x), std::min(least.y, center.y)};
        most = {std::max(most.x, center.x), std::max(most.y, center.y)};
    }
    return (least + most) / 2;
}

}  // namespace

PictureHint::PictureHint(ispy::Layer& layer, const SimpleXmlNode& node)
    : layer(layer),
      showTime(node.GetFloat("time")),
      shown(layer.GetPosition()),
      away(shown + ReadXmlFloatPoint(node) - layer.picture->GetDrawPosition()) {
    layer.visible = false;
}

bool PictureHint::Start() {
    if (showTime <= 0) return false;
    layer.visible = true;
    layer.picture->ClearEffectors();
    layer.picture->Add<MoveEffector>({0, kSlideSeconds}, away, shown,
                                     Eased<graphic::modifiers::SinDiminish>());
    SlideAway(shown, showTime - kSlideSeconds);
    return true;
}

void PictureHint::SlideAway(PointF from, float start) {
    layer.picture->Add<MoveEffector>({start, start + kSlideSeconds}, from, away,
                                     Eased<graphic::modifiers::SinExpand>());
}

void PictureHint::OnClick(Lark::Point point) {
    if (!layer.HitTest(point.x, point.y)) return;
    layer.picture->ClearEffectors();
    SlideAway(layer.GetPosition(), 0);
}

bool PictureHint::Update() {
    if (!layer.visible || !layer.picture->AreEffectorsDone()) return false;
    layer.visible = false;
    return true;
}

void ConnectHint::Start(JigSaw& puzzle, JigSaw::Piece& first, JigSaw::Piece& second) {
    remaining = duration;
    pulsing.clear();
    for (JigSaw::Piece* piece : {&first, &second}) {
        puzzle.BringGroupToFront(*piece);
        PulseGroupOf(*piece);
    }
}

void ConnectHint::PulseGroupOf(JigSaw::Piece& piece) {
    const int pulses = std::min(Lark::Trunc(duration * kPulsesPerSecond), kMostPulses);
    const std::vector<JigSaw::Piece*> group = piece.GetGroup();
    const PointF middle = MiddleOf(group);
    for (JigSaw::Piece* each : group) {
        ISpyPiece& member = *pulsing.emplace_back(&ISpyPiece::From(*each));
        member.Calm(0);
        const PointF spread = (member.GetCenter() - middle) * kSpread;
        for (int pulse = 0; pulse < pulses; ++pulse) {
            const float period = duration / static_cast<float>(pulses);
            const float start = period * static_cast<float>(pulse);
            member.Pulse({start, start + period}, spread);
        }
    }
}

void ConnectHint::OnClick(Lark::Point point) {
    const auto isHit = [point](const ISpyPiece* piece) { return piece->face->HitTest(point.x, point.y); };
    if (!IsActive() || std::ranges::none_of(pulsing, isHit)) return;
    remaining = kCalmSeconds;
    for (ISpyPiece* piece : pulsing) piece->Calm(kCalmSeconds);
}

bool ConnectHint::Update(float seconds) {
    return RunsOut(remaining, seconds);
}
