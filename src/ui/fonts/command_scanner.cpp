#include "ui/fonts/command_scanner.h"

namespace Lark {

std::optional<DescriptorCommand> CommandScanner::Next() {
    while (!rest.empty()) {
        DescriptorCommand command = ReadUpToSemicolon();
        if (!command.text.empty()) return command;
    }
    return std::nullopt;
}

DescriptorCommand CommandScanner::ReadUpToSemicolon() {
    SkipBlanksAndComments();
    DescriptorCommand command{.line = line};
    char16_t openQuote = 0;
    bool escaped = false;
    while (!rest.empty()) {
        const char16_t c = rest.front();
        rest.remove_prefix(1);
        if (c == u'\r') continue;
        if (c == u';' && openQuote == 0) break;
        command.text += c;

        if (escaped) {
            escaped = false;
        } else if (openQuote == 0) {
            if (c == u'\'' || c == u'"') openQuote = c;
        } else if (c == openQuote) {
            openQuote = 0;
        } else {
            escaped = c == u'\\';
        }

        if (c == u'\n') {
            ++line;
            SkipBlanksAndComments();
        }
    }
    return command;
}

void CommandScanner::SkipBlanksAndComments() {
    for (bool inComment = false; !rest.empty(); rest.remove_prefix(1)) {
        const char16_t c = rest.front();
        if (c == u'\n') {
            ++line;
            inComment = false;
        } else if (c == u'#') {
            inComment = true;
        } else if (!inComment && c != u' ' && c != u'\t' && c != u'\r') {
            return;
        }
    }
}

}  // namespace Lark
