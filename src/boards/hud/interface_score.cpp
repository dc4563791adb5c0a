#include "boards/hud/interface_score.h"

#include <cmath>

#include <algorithm>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "services/xml_values.h"

namespace {

constexpr float kTextRise = 70;
constexpr float kTextCeiling = 30;

FontStyle ReadStyle(const SimpleXmlNode& node) {
    return {GameServices::Instance().GetFont(node.GetString("font")), XmlReadColor(node, "color")};
}

}  // namespace

void AddScalePulse(graphic::Graphic& target, graphic::TimeWindow window, float from, float to) {
    target.Add<graphic::ScaleAdvEffector>(window, Lark::PointF{from, from}, Lark::PointF{to, to},
                                          graphic::Eased<graphic::modifiers::SinExpand>());
}

void FloatAway(graphic::Graphic& target, Lark::PointF from) {
    target.SetPosition(from);
    target.Add<graphic::AlphaEffector>({1, 2}, 255, 0);
    target.Add<graphic::MoveEffector>({0, 2}, from,
                                      Lark::PointF{from.x, std::max(kTextCeiling, from.y - kTextRise)},
                                      graphic::Eased<graphic::modifiers::SinExpand>());
}

Lark::Rect FloatAwayReach(const Lark::Rect& start) {
    const float centre = static_cast<float>(start.y) + static_cast<float>(start.height) / 2;
    const int rise = static_cast<int>(std::ceil(centre - std::max(kTextCeiling, centre - kTextRise)));
    return {start.x, start.y - rise, start.width, start.height + rise};
}

ParticlesAutoStopWrapper CreateAutoStopParticles(const SimpleXmlNode& node) {
    return {node.GetString("path"), node.GetFloat("autostop")};
}

InterfaceScore::InterfaceScore(const std::string& configPath)
    : InterfaceScore(SimpleXml("interface/interface_score.xml"), SimpleXml(configPath)) {}

InterfaceScore::InterfaceScore(const SimpleXml& look, const SimpleXml& config)
    : score(GameServices::Instance().GetProfile().score),
      scoreText(ReadStyle(look.GetRoot("Interface")).font),
      inGameStyle(ReadStyle(look.GetRoot("InGame"))),
      inGameBurst(CreateAutoStopParticles(look.GetRoot("InGameParticles"))),
      scoreBurst(CreateAutoStopParticles(look.GetRoot("Particles"))) {
    scoreText.SetColor(XmlReadColor(look.GetRoot("Interface"), "color"));
    SetScoreText();
    scoreText.SetPosition(ReadXmlFloatPoint(config.GetRoot("score")));
}

void InterfaceScore::SetScoreText() {
    scoreText.SetText(Lark::FormatString("%.7d", score));
}

void InterfaceScore::AddScore(int points, Lark::PointF earnedAt) {
    score += points;
    SetScoreText();
    PulseScore();

    graphic::Graphic& text = *floatingTexts.emplace_back(CreateScaledText(inGameStyle.font));
    text.SetColor(inGameStyle.color);
    text.SetText(Lark::FormatString("+%d", points));
    FloatAway(text, earnedAt);

    inGameBursts.AddBurst(inGameBurst, earnedAt);
    scoreBursts.AddBurst(scoreBurst, scoreText.GetCenterWithOffset());
}

void InterfaceScore::PulseScore() {
    AddScalePulse(scoreText, {0, 0.3f}, 2, 1);
    AddScalePulse(scoreText, {0.3f, 0.6f}, 1, 1.5f);
    AddScalePulse(scoreText, {0.6f, 0.9f}, 1.5f, 1);
}

void InterfaceScore::FinishAnimations() {
    scoreText.FinishEffectors();
    for (const auto& text : floatingTexts) text->FinishEffectors();
    for (TParticlesWrapperVector* bursts : {&inGameBursts, &scoreBursts}) {
        for (const auto& burst : *bursts) burst->Extinguish();
    }
}

void InterfaceScore::Update(float seconds) {
    std::erase_if(floatingTexts, [](const auto& text) { return text->AreEffectorsDone(); });
    UpdateGraphics(floatingTexts, seconds);
    scoreText.UpdateEffectors(seconds);
    for (TParticlesWrapperVector* bursts : {&inGameBursts, &scoreBursts}) {
        bursts->RemoveFinished();
        bursts->UpdateAll(seconds);
    }
}

void InterfaceScore::Draw(Lark::Graphics* g) {
    scoreText.Draw(g);
    scoreBursts.DrawAll(g);
}

void InterfaceScore::DrawFlyingEffects(Lark::Graphics* g) {
    inGameBursts.DrawAll(g);
    DrawGraphicList(floatingTexts, g);
}
