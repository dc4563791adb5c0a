// Cuts the text of a font descriptor into its commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Lark {

struct DescriptorCommand {
    std::u16string text;  ///< Without comments and the closing semicolon; quotes and escapes stay in.
    int line = 0;         ///< Of its first character, from 1.
};

/// A command ends at a semicolon outside quotes. A line that begins with '#' is a comment.
class CommandScanner {
public:
    /// The text must outlive the scanner.
    explicit CommandScanner(std::u16string_view text) : rest(text) {}

    /// The next command that is not empty, or nothing at the end of the text.
    std::optional<DescriptorCommand> Next();

private:
    DescriptorCommand ReadUpToSemicolon();
    void SkipBlanksAndComments();

    std::u16string_view rest;
    int line = 1;
};

}  // namespace Lark
