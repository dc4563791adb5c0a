#include "minigames/puzzles/maze/maze_heroes.h"

#include <cmath>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"

graphic::AnimatedImageGraphic LoadMazeAnimation(const SimpleXmlNode& node, float framesPerSecond) {
    graphic::AnimatedImageGraphic animation;
    for (const SimpleXmlNode& frame : node.Children("Image")) {
        animation.AddFrame(GameServices::Instance().LoadImageForDisplay(frame.GetString("path")));
    }
    animation.SetAnimationSpeed(framesPerSecond);
    return animation;
}

MazeHero::MazeHero(const SimpleXmlNode& node, Lark::PointF position)
    : position(position), particles(node.GetString("path")) {
    for (const SimpleXmlNode& look : node.Children("Look")) {
        looks.push_back({LoadMazeAnimation(look, look.GetFloat("fps")), ReadXmlFloatPoint(look)});
        looks.back().animation.StopAnimation();
    }
    if (looks.empty()) looks.emplace_back();
}

void MazeHero::SetWalking(bool walking) {
    graphic::AnimatedImageGraphic& animation = looks[current].animation;
    if (!walking) {
        animation.StopAnimation();
    } else if (animation.stopped) {
        animation.PlayAnimation();
    }
}

void MazeHero::SetLook(Facing facing) {
    const auto look = static_cast<size_t>(facing);
    if (look < looks.size() && look != current) previous = std::exchange(current, look);
}

void MazeHero::Update(float seconds, float fade) {
    graphic::AnimatedImageGraphic& shown = looks[current].animation;
    shown.Update(seconds);
    if (previous) {
        graphic::AnimatedImageGraphic& old = looks[*previous].animation;
        old.Update(seconds);
        // The new look appears over the old one, and only then does that fade.
        if (fade <= 0) {
            previous.reset();
            shown.SetAlpha(255);
        } else if (fade < 0.5f) {
            shown.SetAlpha(Lark::Trunc(fade * 2 * 255));
        } else {
            old.SetAlpha(Lark::Trunc(255 - (fade - 0.5f) * 2 * 255));
        }
    }
    particles.SetPosition(position + looks[current].particleOffset);
    particles.Update(seconds);
}

void MazeHero::Draw(Lark::Graphics* g) {
    const auto drawLook = [&](size_t look) {
        looks[look].animation.SetPosition(position);
        looks[look].animation.Draw(g);
    };
    if (previous) drawLook(*previous);
    drawLook(current);
    particles.Draw(g);
}

MazeHeroes::MazeHeroes(const SimpleXmlNode& node, Lark::PointF center)
    : switchTime(node.GetFloat("switch_time")) {
    const std::vector<SimpleXmlNode> members = node.Children("Hero");
    const float radius = members.size() > 1 ? node.GetFloat("radius") : 0;
    float angle = ToRadians(node.GetFloat("angle"));
    for (const SimpleXmlNode& member : members) {
        heroes.emplace_back(member, center + Lark::PointF{std::cos(angle), std::sin(angle)} * radius);
        angle += 2 * kPi / static_cast<float>(members.size());
    }
}

void MazeHeroes::SetWalking(bool walking) {
    for (MazeHero& hero : heroes) hero.SetWalking(walking);
}

void MazeHeroes::SetDirection(Facing newFacing) {
    if (std::exchange(facing, newFacing) == newFacing) return;
    switchTimer = 0;
    for (MazeHero& hero : heroes) hero.SetLook(facing);
}

void MazeHeroes::Update(float seconds) {
    if (switchTimer && (*switchTimer += seconds) > switchTime) switchTimer.reset();
    const float fade = switchTimer && switchTime > 0 ? *switchTimer / switchTime : -1;
    for (MazeHero& hero : heroes) hero.Update(seconds, fade);
}

void MazeHeroes::Draw(Lark::Graphics* g) {
    for (MazeHero& hero : heroes) hero.Draw(g);
}
