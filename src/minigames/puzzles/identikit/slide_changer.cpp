#include "minigames/puzzles/identikit/slide_changer.h"

#include <algorithm>

#include "services/game_services.h"

namespace {

constexpr float kHurriedStep = 0.05f;

}  // namespace

ispy::Layer* PhotoRobotLevel::FindLayer(std::string_view name) const {
    if (name == "prev") return previous;
    return name == "next" ? next : Level::FindLayer(name);
}

SlideChanger::SlideChanger(PhotoRobotLevel& level, const SimpleXmlNode& node) : level(level), owner(level) {
    projector.SetOwner(&owner);
    owner.states.push_back(&projector);
    Reset();
    ispy::LoadEffectList(&owner, node, level.offset, effects);
}

SlideChanger::~SlideChanger() {
    effects.clear();
    level.previous = level.next = nullptr;
}

void SlideChanger::Start(ispy::Layer* from, ispy::Layer& to) {
    if (running) Finish();
    if (from) level.previous = from;
    level.next = &to;
    running = true;
    GameServices::Instance().PlaySound("slide_in");
    for (const auto& effect : effects) effect->Start();
}

bool SlideChanger::AreEffectsDone() const {
    return std::ranges::all_of(effects, &ispy::Effect::IsFinished);
}

void SlideChanger::Update(float seconds) {
    projector.Update(seconds);
    if (running && AreEffectsDone()) Reset();
}

void SlideChanger::Finish() {
    // Some effects never end.
    for (int step = 0; step < graphic::kMostStepsToFinish && !AreEffectsDone(); ++step) {
        for (const auto& effect : effects) {
            if (!effect->IsFinished()) effect->Update(kHurriedStep);
        }
    }
    Reset();
}

void SlideChanger::Reset() {
    for (const auto& effect : effects) effect->Stop();
    level.previous = level.next = &projector;
    running = false;
}
