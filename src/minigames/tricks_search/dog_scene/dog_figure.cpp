#include "minigames/tricks_search/dog_scene/dog_figure.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"
#include "services/xml_values.h"

namespace {

constexpr float kDefaultFramesPerSecond = 10;
// The idle figure pants.
constexpr float kBreathScale = 1.04f;
constexpr float kBreathTime = 0.4f;

}  // namespace

DogFigure::DogFigure(const SimpleXmlNode& node)
    : lair(ReadXmlRect(node.GetChild("Lair"))),
      threshold(node.GetFloat("threshold")),
      idleEffector(refs::make_counted<graphic::MegaScaleEffector>(1, kBreathScale, kBreathTime)),
      clickColor(XmlReadColor(node, "click_color")) {
    for (const SimpleXmlNode& frame : node.Children("Image"))
        picture.AddFrame(GameServices::Instance().LoadImageForDisplay(frame.GetString("path")));
    picture.SetAnimationSpeed(node.GetFloat("fps", kDefaultFramesPerSecond));
    picture.StopAnimation();
    picture.SetPosition(ToPointF(CenterOf(lair)));

    const SimpleXmlNode appear = node.GetChild("Appear");
    appearEffector = refs::make_counted<graphic::MoveEffector>(
        graphic::TimeWindow{0, appear.GetFloat("time")}, picture.center, ReadXmlFloatPoint(appear),
        graphic::Eased<graphic::modifiers::SinExpand>());
}

void DogFigure::Update(float seconds, Lark::Point pointer) {
    if (IsHidden()) {
        if (lair.Contains(pointer)) lingered += seconds;
        if (lingered > threshold) {
            state = State::Appear;
            picture.AddEffector(appearEffector);
        }
    } else if (state == State::Appear && picture.AreEffectorsDone()) {
        state = State::Idle;
        picture.SetEffector(idleEffector);
        picture.ResumeAnimation();
    }
    picture.Update(seconds);
}

void DogFigure::Draw(Lark::Graphics* g) {
    if (!IsHidden()) picture.Draw(g);
}
