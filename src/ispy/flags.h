// The named flags of a scene, and the expressions over them that gate its scripts.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace ispy {

/// A flag has no value: it is in the set or not. In a list, names are separated by commas or semicolons.
class Flags {
public:
    /// These say whether the set changed.
    bool AddFlags(std::string_view list);
    bool RemoveFlags(std::string_view list);
    /// Counts as a change even when the sets were equal.
    void Assign(const Flags& source);

    [[nodiscard]] bool HasFlag(std::string_view name) const { return names.contains(name); }
    /// Names with "!", "&" (or "*", "and"), "|" (or "or") and parentheses. An empty expression holds, and one
    /// that lacks an operand or a closing parenthesis does not.
    [[nodiscard]] bool Evaluate(std::string_view expression) const;
    /// Each name followed by " , ".
    [[nodiscard]] std::string ToText() const;

    /// The listed flags stay until `RemoveMarked`, which takes them out without counting as a change.
    void MarkForRemoval(std::string_view list);
    void RemoveMarked();

    /// Set by every change. The level clears it when it runs the FlagChanged handlers.
    bool changed = false;

private:
    bool Erase(std::string_view list);

    std::set<std::string, std::less<>> names;
    std::string marked;
};

}  // namespace ispy
