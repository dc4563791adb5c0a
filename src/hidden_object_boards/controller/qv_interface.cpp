#include "hidden_object_boards/controller/qv_interface.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "graphic/spline_effector.h"
#include "services/xml_values.h"

namespace {

constexpr int kRegionsAcross = 3;
constexpr float kTakeOff = 0.8f;
constexpr float kFlyingAlpha = 180;

}  // namespace

void QvIspyInterface::Load(const SimpleXml& document) {
    Interface::Load(document);
    const SimpleXmlNode flight = document.GetRoot("FindEffect");
    trailPrototype = ParticlesWrapper(flight.GetString("particles"));
    trailDelay = flight.GetFloat("particle_delay");
    flySize = flight.GetFloat("fly_size");
    for (const SimpleXmlNode& node : flight.Children("Spline")) {
        const int area = node.GetInt("area");
        if (area < 1 || area > std::ssize(regions)) continue;
        regions[area - 1].time = node.GetFloat("time");
        regions[area - 1].path.LoadFromFile(node.GetString("path"));
    }
    if (const SimpleXmlNode node = document.GetRoot("Kolba").GetChild("FlyingMana").GetChild("Spline"))
        flyingManaPath.LoadFromFile(node.GetString("path"));
    if (const SimpleXmlNode node = document.GetRoot("HintMode")) LoadHintMode(node);
}

void QvIspyInterface::LoadHintMode(const SimpleXmlNode& node) {
    graphic::Graphic& ribbon =
        *banner.emplace_back(CreateImageGraphic(node.GetChild("Bg").GetString("path")));
    ribbon.SetTopLeft(ReadXmlFloatPoint(node.GetChild("Bg")));
    graphic::Graphic& text =
        *banner.emplace_back(CreateScaledText(game.GetFont(node.GetChild("Font").GetString("path"))));
    text.SetColor(XmlReadColor(node.GetChild("Text"), "color"));
    text.SetText(XmlReadLocalizedText(node.GetChild("Text"), "text"));
    text.SetPosition(ribbon.center);
    pulseAlpha = node.GetChild("PulseEffect").GetFloat("alpha");
    pulseTime = node.GetChild("PulseEffect").GetFloat("time");
}

void QvIspyInterface::ShowHintModeBanner(bool show) {
    if (std::exchange(bannerShown, show) != show && show) PulseHintMode();
}

void QvIspyInterface::PulseHintMode() {
    for (const auto& part : banner) {
        part->ClearEffectors();
        part->Add<graphic::AlphaEffector>({0, pulseTime / 2}, 255, pulseAlpha);
        part->Add<graphic::AlphaEffector>({pulseTime / 2, pulseTime}, pulseAlpha, 255);
    }
}

void QvIspyInterface::Update(float seconds) {
    Interface::Update(seconds);
    UpdateAlways(seconds);
    if (!bannerShown) return;
    if (AreGraphicsFinished(banner)) PulseHintMode();
    UpdateGraphics(banner, seconds);
}

void QvIspyInterface::UpdateAlways(float seconds) {
    leftoverTrails.UpdateAll(seconds);
    leftoverTrails.RemoveFinished();
}

void QvIspyInterface::DrawFoundEffects(Lark::Graphics* g) {
    Interface::DrawFoundEffects(g);
    if (bannerShown) DrawGraphicList(banner, g);
    leftoverTrails.DrawAll(g);
}

std::unique_ptr<ispy::FoundData> QvIspyInterface::CreateFoundEffect(ispy::Object& object) {
    if (customFindEffect || object.IsNoRemove()) return Interface::CreateFoundEffect(object);
    return std::make_unique<QvFoundEffect>(*this, object);
}

const QvIspyInterface::Region& QvIspyInterface::RegionAt(Lark::PointF point) const {
    const auto third = [](float at, int extent) {
        return std::clamp(Lark::Trunc(at * kRegionsAcross / static_cast<float>(extent)), 0,
                          kRegionsAcross - 1);
    };
    return regions[third(point.y, game.GetHeight()) * kRegionsAcross + third(point.x, game.GetWidth())];
}

QvIspyInterface::QvFoundEffect::QvFoundEffect(QvIspyInterface& controller, ispy::Object& object)
    : FoundData(object), controller(controller), trailDelay(controller.trailDelay) {
    if (!layer) return;
    trail = controller.trailPrototype.Clone();
    if (trailDelay > 0) trail->Extinguish();
    StartFlight();
}

void QvIspyInterface::QvFoundEffect::StartFlight() {
    const Lark::PointF start = LiftPicture();
    graphic::Graphic& picture = *layer->picture;
    AddPulse(0.1f);
    picture.Add<graphic::AlphaEffector>({0.45f, 1.15f}, 255, kFlyingAlpha);
    const auto size = static_cast<float>(std::max(picture.GetWidth(), picture.GetHeight()));
    if (controller.flySize > 0 && controller.flySize < size)
        picture.Add<graphic::ScaleEffector>({kTakeOff, 1.15f}, 1, controller.flySize / size);

    // The way on to the flask is never flown; it only bends the approach to the target.
    const Region& region = controller.RegionAt(start);
    im::NaturalCubicSpline path;
    path.SetGranularity(48);
    path.AddPoint(ToPoint(start), false);
    path.AppendPoints(region.path.GetControlPoints(), false);
    const int segmentsToTarget = path.GetPointCount();
    path.AddPoint(ToPoint(controller.GetFlightTarget(object)), false);
    path.AppendPoints(controller.flyingManaPath.GetControlPoints());

    const graphic::TimeWindow flight{kTakeOff, kTakeOff + region.time};
    picture.Add<graphic::MoveAlongSplineEffector>(flight, path, 0,
                                                  path.GetLengthOfSegments(segmentsToTarget));
    picture.Add<graphic::RotateEffector>(flight, 0, 2 * kPi);
    picture.Add<graphic::AlphaEffector>({flight.end - 0.0875f, flight.end}, kFlyingAlpha, 0);
}

void QvIspyInterface::QvFoundEffect::Update(float seconds) {
    if (!trail) return;
    layer->Update(seconds);
    if (trailDelay > 0 && (trailDelay -= seconds) <= 0) trail->Start();
    trail->SetPosition(layer->picture->GetCenterWithOffset());
    trail->Update(seconds);
    if (!IsDone()) return;
    trail->Stop();
    controller.leftoverTrails.push_back(std::move(trail));
}

void QvIspyInterface::QvFoundEffect::Draw(Lark::Graphics* g) {
    if (trail) trail->Draw(g);
    if (layer) layer->Draw(g);
}
