// What a command of a font descriptor is made of: tokens and parenthesised lists.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Lark {

struct DataElement;

/// One token as written, quotes included, or after expansion the bare text.
using SingleDataElement = std::u16string;
using ListDataElement = std::vector<DataElement>;

struct DataElement {
    std::variant<SingleDataElement, ListDataElement> value;

    /// Null for a list.
    [[nodiscard]] const SingleDataElement* AsSingle() const { return std::get_if<SingleDataElement>(&value); }
    /// Null for a token.
    [[nodiscard]] const ListDataElement* AsList() const { return std::get_if<ListDataElement>(&value); }
};

}  // namespace Lark
