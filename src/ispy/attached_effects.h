// The effects that a layer updates and draws along with itself.
#pragma once

#include <vector>

namespace ispy {

class Effect;

/// It owns none of them, and either side may be destroyed first.
class AttachedEffects {
public:
    AttachedEffects() = default;
    ~AttachedEffects();
    AttachedEffects(const AttachedEffects&) = delete;
    AttachedEffects& operator=(const AttachedEffects&) = delete;

    /// An effect that is listed already moves to the end.
    void Add(Effect* effect);
    void Remove(Effect* effect);
    [[nodiscard]] bool Contains(const Effect* effect) const;

    /// Visits each effect once, although visits may change the list: one that is added meanwhile waits for
    /// the next walk, and one that is removed is passed over.
    void ForEach(const auto& visit) {
        for (Effect* effect : std::vector(effects)) {
            if (Contains(effect)) visit(*effect);
        }
    }

private:
    std::vector<Effect*> effects;
};

}  // namespace ispy
