// The mana that pays for hints. It is carried from level to level.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class SimpleXml;

struct HintCost {
    float cost = 0;
    // The slideshow of the sphere's hints: seconds to show and to wait, and the number of rounds.
    float show = 0;
    float delay = 0;
    int repeat = 0;
};

class Mana {
public:
    /// Reads the `Mana` and `HintCost` elements.
    void Load(const SimpleXml& globals);
    /// Keeps the amount between 0 and the maximum.
    void AddMana(float delta);
    /// A kind without an entry is free.
    [[nodiscard]] HintCost GetHintCost(std::string_view kind) const;

    float current = 0;
    float maximum = 1;
    float growth = 0;   ///< For each second of play.
    float penalty = 0;  ///< For wrong clicks.
    float bonus = 0;    ///< For a completed task.

private:
    std::map<std::string, HintCost, std::less<>> hintCosts{{"SphereObject", {0, 0.5f, 3.0f, 2}},
                                                           {"SphereContours", {0, 0.5f, 2.0f, 1}}};
};
