#include "sound/abstract_sound_system.h"

#include "base/xml/simple_xml.h"

namespace {

constexpr float kUpdatesPerSecond = 100;

}  // namespace

void RegisterXmlSounds(const SimpleXmlNode& node, AbstractSoundSystem& system) {
    for (const SimpleXmlNode& sound : node.Children("Sound")) {
        system.LoadSound(sound.GetString("path"), sound.GetString("id"));
    }
}

void FadeInSoundOver(const std::string& name, float seconds, AbstractSoundSystem& system) {
    if (seconds > 0) system.FadeIn(name, system.GetVolume(name) / (seconds * kUpdatesPerSecond));
}

void FadeOutSound(AbstractSoundSystem& system, const std::string& name, float seconds) {
    system.FadeOut(name, system.GetVolume(name) / (seconds > 0 ? seconds * kUpdatesPerSecond : 1));
}
