#include "minigames/tricks_search/card_groups/card_graphic.h"

#include "base/xml/simple_xml.h"
#include "graphic/effectors.h"
#include "minigames/tricks_search/trick_base/trick_widgets.h"

using namespace graphic;

CardGraphic::CardGraphic(const SimpleXmlNode& card, const SimpleXmlNode& pack, int value)
    : value(value),
      scale(pack.GetFloat("initial_scale")),
      face(card.GetString("path")),
      back(pack.GetString("back")),
      flipTime(pack.GetFloat("flop_time")),
      selectedParticles(pack.GetChild("SelectedParticles").GetString("path")),
      flipEndParticles(LoadWaitingParticles(pack.GetChild("FlopEndParticles"))) {
    selectedParticles.Stop();
}

void CardGraphic::SetFaceUp(bool up) {
    faceUp = up;
    face.SetScale(scale);
    back.SetScale(scale);
}

void CardGraphic::SetPosition(Lark::PointF center) {
    face.SetPosition(center);
    back.SetPosition(center);
    PlaceParticles();
}

void CardGraphic::PlaceParticles() {
    selectedParticles.SetPosition(GetVisibleSide().GetCenterWithOffset());
    flipEndParticles.SetPosition(GetVisibleSide().GetCenterWithOffset());
}

void CardGraphic::StartFlip(float delay) {
    const Lark::PointF flat{scale, scale};
    const Lark::PointF onEdge{0.1f, 1.3f * scale};
    const float middle = delay + flipTime / 2;
    firstHalf = refs::make_counted<ScaleAdvEffector>(TimeWindow{delay, middle}, flat, onEdge,
                                                     Eased<modifiers::SinExpand>());
    secondHalf = refs::make_counted<ScaleAdvEffector>(TimeWindow{middle, delay + flipTime}, onEdge, flat,
                                                      Eased<modifiers::SinDiminish>());
    GetVisibleSide().AddEffector(firstHalf);
    GetHiddenSide().AddEffector(secondHalf);
}

bool CardGraphic::IsAtRest() const {
    return !firstHalf && face.AreEffectorsDone() && back.AreEffectorsDone();
}

void CardGraphic::Update(float seconds) {
    if (firstHalf && firstHalf->IsFinished()) {
        firstHalf = {};
        SetFaceUp(!faceUp);
    }
    if (secondHalf && secondHalf->IsFinished()) {
        secondHalf = {};
        flipEndParticles.Restart();
    }
    face.UpdateEffectors(seconds);
    back.UpdateEffectors(seconds);
    GetHiddenSide().SetPosition(GetVisibleSide().GetCenterWithOffset());
    PlaceParticles();
    selectedParticles.Update(seconds);
    flipEndParticles.Update(seconds);
}

void CardGraphic::Draw(Lark::Graphics* g) {
    selectedParticles.Draw(g);
    GetVisibleSide().Draw(g);
    flipEndParticles.Draw(g);
}

cards_cf_trick::CardGraphicsCollection::CardGraphicsCollection(const SimpleXmlNode& node) {
    for (const SimpleXmlNode& card : node.Children("card"))
        cards.push_back(std::make_unique<CardGraphic>(card, node, static_cast<int>(cards.size() % 13)));
}
