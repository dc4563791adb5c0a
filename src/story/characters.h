// The stage of a story dialog: who stands where, and who speaks.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphic/particles/particles_wrapper.h"
#include "story/character.h"

class CharactersHandler {
public:
    /// Every walk and fade has ended.
    virtual void OnCharactersReady() = 0;
    virtual void OnSpeakerChanged(int /*index*/) {}

protected:
    ~CharactersHandler() = default;
};

/// Pairs each portrait with the name under which the story knows it.
class CharacterNames {
public:
    explicit CharacterNames(const std::string& path);
    [[nodiscard]] std::string GetName(const std::string& picture) const;
    [[nodiscard]] std::string GetPicture(const std::string& name) const;

private:
    std::map<std::string, std::string> namesByPicture;
};

/// An index that names nobody is ignored.
class Characters {
public:
    Characters(const SimpleXmlNode& node, CharactersHandler& handler);

    void Update(float seconds);
    void Draw(Lark::Graphics* g);

    void SetSpeaker(int index);
    /// Whoever stands too close to its spot walks out.
    void WalkInSpeaker(int index);
    /// Cross-fades the speaker into another character.
    void SwapSpeaker(int index, float seconds, const std::string& particlePath);
    void WalkOutOthers(int index);
    void HideAll();
    void DimAll();
    void FinishAnimations();
    void Reset();

    /// Somebody is walking or fading.
    [[nodiscard]] bool AnyBusy() const;
    /// Somebody is changing in any way.
    [[nodiscard]] bool IsBusy() const;
    [[nodiscard]] Character* Get(int index) const;
    [[nodiscard]] Character* GetSpeaker() const { return Get(current); }
    /// The number of characters when nobody has that name.
    [[nodiscard]] int IndexOf(const std::string& name) const;
    [[nodiscard]] bool IsOnLeft(const std::string& name) const;

    // The look of what lies behind the stage.
    Lark::Color backgroundColor;
    int blurCoefficient = 0;
    int darkness = 0;

    bool hiding = false;
    bool hidden = false;

private:
    void MakeSpeaker(int index);

    CharactersHandler& handler;
    std::vector<std::unique_ptr<Character>> characters;
    int current = -1;
    bool speakerChanged = false;
    bool readyPending = false;
    std::optional<ParticlesAutoStopWrapper> particles;
};
