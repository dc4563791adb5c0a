// What an attribute of an action asks of a switch.
#pragma once

#include <optional>
#include <string_view>

namespace ispy {

/// "1" is on, "0" is off, "toggle" inverts, and anything else leaves the switch alone.
class StateWord {
public:
    StateWord() = default;
    explicit StateWord(std::string_view text) : toggles(text == "toggle") {
        if (text == "1" || text == "0") value = text == "1";
    }

    void ApplyTo(bool& state) const { state = value.value_or(state != toggles); }

    std::optional<bool> value;  ///< For "1" and "0".

private:
    bool toggles = false;
};

}  // namespace ispy
