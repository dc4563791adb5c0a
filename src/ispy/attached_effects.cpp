#include "ispy/attached_effects.h"

#include <algorithm>

#include "ispy/effects/effect.h"

namespace ispy {

AttachedEffects::~AttachedEffects() {
    for (Effect* effect : effects) std::erase(effect->listedIn, this);
}

void AttachedEffects::Add(Effect* effect) {
    Remove(effect);
    effects.push_back(effect);
    effect->listedIn.push_back(this);
}

void AttachedEffects::Remove(Effect* effect) {
    if (std::erase(effects, effect) > 0) std::erase(effect->listedIn, this);
}

bool AttachedEffects::Contains(const Effect* effect) const {
    return std::ranges::find(effects, effect) != effects.end();
}

}  // namespace ispy
