// Any flag expression against any set of flags.
#include "input_file.h"
#include "ispy/flags.h"

/// The first line lists the flags that are set; the rest is the expression.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string_view list = text.substr(0, lineEnd);
    const std::string_view expression = text.substr(std::min(lineEnd + 1, text.size()));

    ispy::Flags flags;
    flags.AddFlags(list);
    const bool holds = flags.Evaluate(expression);
    fuzz::Require(flags.Evaluate(expression) == holds, "evaluating changes nothing");

    ispy::Flags copy;
    copy.AddFlags(flags.ToText());
    fuzz::Require(copy.ToText() == flags.ToText(), "a set's text lists it again");
    fuzz::Require(copy.Evaluate(expression) == holds, "a set rebuilt from its text evaluates alike");

    flags.MarkForRemoval(list);
    flags.RemoveMarked();
    fuzz::Require(flags.ToText().empty(), "taking out what was put in leaves nothing");
    return 0;
}
