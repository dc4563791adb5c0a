#include "story/characters.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/xml_values.h"

namespace {

std::unique_ptr<Character> ReadCharacter(const SimpleXmlNode& node, const CharacterNames& names) {
    const bool named = node.HasAttribute("name");
    const std::string path = named ? names.GetPicture(node.GetString("name")) : node.GetString("path");
    std::unique_ptr<Character> character;
    if (named && path.find(".xml") != std::string::npos) {
        character = std::make_unique<AnimatedCharacter>(path);
    } else {
        character = std::make_unique<Character>(path);
    }
    const float shift = node.GetFloat("shift");
    character->name = named ? node.GetString("name") : names.GetName(path);
    character->onStage = ReadXmlFloatPoint(node) + character->GetCenterOffset();
    character->offStage = character->onStage + Lark::PointF{shift, std::abs(shift) / 2};
    return character;
}

}  // namespace

CharacterNames::CharacterNames(const std::string& path) {
    const SimpleXml xml(path);
    for (SimpleXmlNode node = xml.GetRoot("Character"); node; node.Next())
        namesByPicture[node.GetString("pic_path")] = node.GetString("name");
}

std::string CharacterNames::GetName(const std::string& picture) const {
    const auto found = namesByPicture.find(picture);
    return found == namesByPicture.end() ? "" : found->second;
}

std::string CharacterNames::GetPicture(const std::string& name) const {
    const auto found =
        std::ranges::find_if(namesByPicture, [&](const auto& entry) { return entry.second == name; });
    return found == namesByPicture.end() ? "" : found->first;
}

Characters::Characters(const SimpleXmlNode& node, CharactersHandler& handler) : handler(handler) {
    const SimpleXml globals("globals.xml");
    const SimpleXmlNode look = globals.GetRoot("Dialog");
    backgroundColor = XmlReadColor(look.GetChild("background"), "color");
    blurCoefficient = look.GetChild("blur").GetInt("coef");
    darkness = look.GetChild("blur").GetInt("dark");
    const CharacterManner manner{
        .walkTime = node.GetFloat("time", look.GetChild("character_walk").GetFloat("time")),
        .transitionTime = look.GetChild("time").GetFloat("range"),
        .listenScale = {look.GetChild("x_scale").GetFloat("range"),
                        look.GetChild("y_scale").GetFloat("range")},
        .listenColor = XmlReadColor(look.GetChild("char"), "color")};

    const CharacterNames names("languages/eng_characters_map.xml");
    for (const SimpleXmlNode& child : node.Children("character"))
        characters.emplace_back(ReadCharacter(child, names))->manner = manner;
    MakeSpeaker(static_cast<int>(characters.size()) - 1);
}

void Characters::Update(float seconds) {
    const bool wasBusy = AnyBusy();
    for (const auto& character : characters) character->Update(seconds);
    if (particles) particles->Update(seconds);
    if (particles && particles->IsFinished()) particles.reset();
    if (IsBusy()) {
        // A listener may still be turning when the last walk ends; the report waits for him.
        readyPending |= wasBusy;
        return;
    }
    if (std::exchange(readyPending, false) || wasBusy) handler.OnCharactersReady();
    hidden = hiding;
    if (std::exchange(speakerChanged, false)) handler.OnSpeakerChanged(current);
}

void Characters::Draw(Lark::Graphics* g) {
    for (const auto& character : characters) character->Draw(g);
    if (particles) particles->Draw(g);
}

Character* Characters::Get(int index) const {
    return index >= 0 && index < std::ssize(characters) ? characters[index].get() : nullptr;
}

void Characters::MakeSpeaker(int index) {
    current = index;
    for (const auto& character : characters) character->speaker = character.get() == Get(index);
}

void Characters::SetSpeaker(int index) {
    if (index == current || !Get(index)) return;
    speakerChanged = true;
    MakeSpeaker(index);
    for (const auto& character : characters) character->speaker ? character->Talk() : character->Listen();
}

void Characters::WalkInSpeaker(int index) {
    constexpr float kElbowRoom = 100;
    if (!Get(index)) return;
    MakeSpeaker(index);
    for (const auto& character : characters) {
        if (character->speaker) {
            character->WalkIn();
        } else if (std::abs(character->onStage.x - GetSpeaker()->onStage.x) < kElbowRoom) {
            character->WalkOut();
        } else {
            character->Listen();
        }
    }
}

void Characters::SwapSpeaker(int index, float seconds, const std::string& particlePath) {
    if (!Get(index) || !GetSpeaker()) return;
    GetSpeaker()->PlaceOnStage();
    GetSpeaker()->FadeOut(seconds);
    Get(index)->PlaceOnStage();
    Get(index)->FadeIn(seconds);
    if (!particlePath.empty()) particles.emplace(particlePath, seconds).CenterOnScreen();
}

void Characters::WalkOutOthers(int index) {
    for (const auto& character : characters) {
        if (character.get() != Get(index)) character->WalkOut();
    }
}

void Characters::HideAll() {
    hiding = true;
    WalkOutOthers(-1);
}

void Characters::DimAll() {
    for (const auto& character : characters) {
        if (!character->IsListening()) character->Listen();
    }
}

void Characters::FinishAnimations() {
    const bool wasBusy = AnyBusy();
    for (const auto& character : characters) character->FinishAnimations();
    if (std::exchange(readyPending, false) || wasBusy) handler.OnCharactersReady();
}

void Characters::Reset() {
    hiding = hidden = readyPending = false;
    for (const auto& character : characters) character->Reset();
}

bool Characters::AnyBusy() const {
    return std::ranges::any_of(characters, &Character::IsBusy);
}

bool Characters::IsBusy() const {
    return !std::ranges::all_of(characters, &Character::IsIdle);
}

int Characters::IndexOf(const std::string& name) const {
    return static_cast<int>(std::ranges::find(characters, name, &Character::name) - characters.begin());
}

bool Characters::IsOnLeft(const std::string& name) const {
    constexpr float kMiddle = 400;
    const Character* character = Get(IndexOf(name));
    return character != nullptr && character->onStage.x <= kMiddle;
}
