// Reads live constants out of C++ source text.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Lark {

/// Names that may stand for an integer literal. A program adds its own.
std::map<std::string, int, std::less<>>& ModValNamedConstants();

/// Each takes the text that follows the opening parenthesis.
std::optional<std::string> ParseModValString(std::string_view text);
std::optional<int> ParseModValInt(std::string_view text);
std::optional<double> ParseModValDouble(std::string_view text);

/// Gets the line number and the rest of the line after the parenthesis; false is a parsing error.
using ModValVisitor = std::function<bool(int line, std::string_view argument)>;

/// Visits each use outside strings and comments. Stops at the first error and returns its message.
std::optional<std::string> ScanModValSource(const std::string& path, std::string_view source,
                                            const ModValVisitor& visit);

}  // namespace Lark
