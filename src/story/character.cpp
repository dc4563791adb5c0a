#include "story/character.h"

#include <cmath>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/effectors.h"
#include "services/game_services.h"

using namespace graphic;
using Lark::PointF;
using modifiers::SinDiminish;
using modifiers::SinExpand;

namespace {

constexpr PointF kFullSize{1, 1};
constexpr PointF kFarAway{0.5f, 0.5f};

}  // namespace

void Character::Update(float seconds) {
    picture.UpdateEffectors(seconds);
    if (IsIdle()) busy = false;
}

void Character::FinishAnimations() {
    picture.FinishEffectors();
    busy = false;
}

void Character::WalkIn() {
    const float time = manner.walkTime;
    busy = true;
    picture.FinishEffectors();
    picture.SetColor(Lark::Color::White);
    picture.Add<MoveEffector>({0, time}, offStage, onStage, Eased<SinDiminish>());
    picture.Add<ScaleAdvEffector>({0, time}, kFarAway, kFullSize, Eased<SinDiminish>());
    picture.Add<AlphaEffector>({0, time / 2}, 0, 255);
}

void Character::WalkOut() {
    if (!IsOnStage()) return;
    const float time = manner.walkTime;
    busy = true;
    picture.FinishEffectors();
    picture.Add<MoveEffector>({0, time}, onStage, offStage, Eased<SinExpand>());
    picture.Add<ColorizeEffector>({0, time / 4}, picture.color, Lark::Color::White, Eased<SinExpand>());
    picture.Add<ScaleAdvEffector>({0, time}, picture.scale, kFarAway, Eased<SinExpand>());
    picture.Add<AlphaEffector>({0, time / 2}, 255, 0);
}

void Character::Turn(PointF fromScale, PointF toScale, const Lark::Color& toColor) {
    picture.FinishEffectors();
    picture.Add<ScaleAdvEffector>({0, manner.transitionTime}, fromScale, toScale, Eased<SinExpand>());
    picture.Add<ColorizeEffector>({0, manner.transitionTime}, picture.color, toColor, Eased<SinExpand>());
}

void Character::Listen() {
    Turn(kFullSize, manner.listenScale, manner.listenColor);
}

void Character::Talk() {
    Turn(manner.listenScale, kFullSize, Lark::Color::White);
}

void Character::FadeIn(float seconds) {
    picture.Add<AlphaEffector>({0, seconds}, 0, 255);
    busy = true;
}

void Character::FadeOut(float seconds) {
    picture.Add<AlphaEffector>({0, seconds}, 255, 0);
    // A step off its spot, so that it no longer counts as on stage.
    picture.Add<MoveEffector>({seconds, seconds + 0.1f}, picture.center, picture.center + PointF{1, 1});
    busy = true;
}

void Character::PlaceOnStage() {
    picture.FinishEffectors();
    picture.SetPosition(onStage);
    picture.SetScale(1);
    picture.SetColor(Lark::Color::White);
}

void Character::PlaceOffStage() {
    picture.SetPosition(offStage);
    picture.SetAlpha(0);
    picture.SetScale(kFarAway.x);
}

void Character::Reset() {
    picture.SetScale(1);
    picture.SetPosition(offStage);
}

bool Character::IsOnStage() const {
    const PointF away = picture.GetCenterWithOffset() - onStage;
    return std::abs(away.x) < 0.1f && std::abs(away.y) < 0.1f;
}

PointF Character::GetCenterOffset() const {
    return Lark::ToPointF({picture.GetWidth(), picture.GetHeight()}) / 2;
}

AnimatedCharacter::AnimatedCharacter(const std::string& path) : Character("") {
    GameServices& game = GameServices::Instance();
    const SimpleXml xml(path);
    picture.image = game.LoadImageForDisplay(xml.GetRoot("Still").GetString("path"));
    for (const SimpleXmlNode& groupNode : xml.GetRoot("Animations").Children("Group")) {
        ComplexAnimatedGroup group;
        for (const SimpleXmlNode& node : groupNode.Children("Anim")) {
            ComplexEffectAnimation& animation = group.animations.emplace_back();
            animation.offset = ParseFloatPair(node.GetString("offset"));
            for (const SimpleXmlNode& frame : node.Children("frame"))
                animation.frames.AddFrame(game.LoadImageForDisplay(frame.GetString("path")));
            animation.frames.StopAnimation();
            for (const SimpleXmlNode& effect : node.Children("ComplexEffect"))
                animation.effects.emplace_back().LoadFromXml(effect);
        }
        if (!group.animations.empty()) groups.push_back(std::move(group));
    }
}

void AnimatedCharacter::Update(float seconds) {
    Character::Update(seconds);
    const bool wasAnimating = std::exchange(animating, speaker && IsIdle() && IsOnStage() && !groups.empty());
    if (!animating) return;
    if (!wasAnimating) StartAnimations();
    for (ComplexAnimatedGroup& group : groups) group.Update(seconds);
}

void AnimatedCharacter::Draw(Lark::Graphics* g) {
    if (!animating) return Character::Draw(g);
    for (ComplexAnimatedGroup& group : groups) group.animations[group.current].frames.Draw(g);
}

void AnimatedCharacter::StartAnimations() {
    for (ComplexAnimatedGroup& group : groups) {
        for (auto& animation : group.animations)
            animation.frames.SetTopLeft(picture.GetDrawPosition() + animation.offset);
        group.PickRandom();
    }
}

void AnimatedCharacter::ComplexAnimatedGroup::PickRandom() {
    current = Lark::GameRandBelow(static_cast<int>(animations.size()));
    auto& [frames, effects, offset] = animations[current];
    if (!effects.empty())
        frames.SetEffector(effects[Lark::GameRandBelow(static_cast<int>(effects.size()))].Clone());
}

void AnimatedCharacter::ComplexAnimatedGroup::Update(float seconds) {
    ComplexEffectAnimation& animation = animations[current];
    animation.frames.Update(seconds);
    if (!animation.effects.empty() && animation.frames.AreEffectorsDone()) PickRandom();
}
