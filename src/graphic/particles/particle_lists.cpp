#include "graphic/particles/particle_lists.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "services/game_services.h"

ParticlesWrapper& TParticlesWrapperVector::AddBurst(const ParticlesWrapper& prototype,
                                                    Lark::PointF position) {
    emplace_back(prototype.Clone())->SetPosition(position);
    return *back();
}

void TParticlesWrapperVector::MoveAllTo(Lark::PointF position) {
    for (const auto& wrapper : *this) wrapper->SetPosition(position);
}

void TParticlesWrapperVector::UpdateAll(float seconds) {
    for (const auto& wrapper : *this) wrapper->Update(seconds);
}

void TParticlesWrapperVector::DrawAll(Lark::Graphics* g) const {
    for (const auto& wrapper : *this) wrapper->Draw(g);
}

void TParticlesWrapperVector::StopAll() {
    for (const auto& wrapper : *this) wrapper->Stop();
}

void TParticlesWrapperVector::RemoveFinished() {
    std::erase_if(*this, [](const auto& wrapper) { return wrapper->IsFinished(); });
}

TParticlesWrapperVector ParticlesWrapperVector(const std::string& path, int count) {
    TParticlesWrapperVector list;
    while (std::ssize(list) < count) list.push_back(std::make_unique<ParticlesWrapper>(path));
    return list;
}

TParticlesWrapperVector ParticlesAutoStopWrapperVector(const std::string& path, int count, float lifetime) {
    TParticlesWrapperVector list;
    while (std::ssize(list) < count)
        list.push_back(std::make_unique<ParticlesAutoStopWrapper>(path, lifetime));
    return list;
}

TParticlesWrapperVector DifferentParticlesWrapperVector(const SimpleXmlNode& node) {
    TParticlesWrapperVector list;
    for (const SimpleXmlNode& child : node.Children("Particle")) {
        list.emplace_back(CreateParticlesWrapperFromXml(child))->CenterOnScreen();
    }
    return list;
}

TDifferentParticlesWrapperVector::TDifferentParticlesWrapperVector(const SimpleXmlNode& node,
                                                                   std::string_view childName,
                                                                   std::vector<std::string> typeNames)
    : typeNames(std::move(typeNames)) {
    for (const SimpleXmlNode& child : node.Children(childName)) {
        push_back(
            std::make_unique<ParticlesAutoStopWrapper>(child.GetString("path"), child.GetFloat("autostop")));
    }
}

std::unique_ptr<ParticlesWrapper> TDifferentParticlesWrapperVector::CreateFor(std::string_view typeName,
                                                                              Lark::PointF position) const {
    if (empty()) return nullptr;
    const size_t index = std::ranges::find(typeNames, typeName) - typeNames.begin();
    auto burst = at(index < std::min(typeNames.size(), size()) ? index : 0)->Clone();
    burst->SetPosition(position);
    return burst;
}

Fireworks::Fireworks(const SimpleXmlNode& node)
    : prototypes(node, "particle"),
      constantTime(node.GetFloat("constant_time")),
      randomTime(node.GetFloat("random_time")),
      mostBursts(node.GetInt("max")) {}

void Fireworks::Update(float seconds) {
    constexpr int kBurstsToASound = 3;
    bursts.RemoveFinished();
    untilNextBurst -= seconds;
    if (untilNextBurst <= 0 && !prototypes.empty() && std::ssize(bursts) < mostBursts) {
        GameServices& game = GameServices::Instance();
        const ParticlesWrapper& prototype =
            *prototypes[Lark::GameRandBelow(static_cast<int>(prototypes.size()))];
        bursts.AddBurst(prototype, Lark::ToPointF({Lark::GameRandBelow(game.GetWidth()),
                                                   Lark::GameRandBelow(game.GetHeight())}));
        untilNextBurst =
            constantTime + randomTime * static_cast<float>(Lark::GameRand()) / Lark::kGameRandMax;
        if (burstCount++ % kBurstsToASound == 0) game.PlaySound("fireworks");
    }
    bursts.UpdateAll(seconds);
}
