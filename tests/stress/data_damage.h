// Ways in which a data file comes to be damaged: an element or an attribute gone, a number made negative
// or huge, the file cut short or missing.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace stress {

enum class Damage { RemoveElement, RemoveAttribute, NegativeNumber, HugeNumber, CutShort, Missing };

/// The names of the kinds, for figures and messages.
const char* NameOf(Damage damage);

/// A kind that suits the file: only text can lose an element, an attribute or a number.
Damage PickDamage(std::string_view bytes, bool isText, std::mt19937& random);

/// The damaged bytes, or nothing for a file that goes missing. Where the file has nothing of that kind
/// (an XML file without numbers, say), it is cut short instead.
std::optional<std::string> ApplyDamage(std::string_view bytes, Damage damage, std::mt19937& random);

/// Ways in which an XML file comes to be one that no reader takes: gone, cut in the middle of a tag,
/// garbage before it, or a document type that declares entities of its own.
enum class Refusal { Missing, CutInATag, Garbage, InnerDoctype };

const char* NameOf(Refusal refusal);
Refusal PickRefusal(std::mt19937& random);
/// Nothing for a file that goes missing.
std::optional<std::string> ApplyRefusal(std::string_view bytes, Refusal refusal);

}  // namespace stress
