// Live constants: write `M(12)`, `M(2.5f)` or `M("text")` in place of a literal. While the program runs,
// edit the literal, save the file and press Alt+R with the debug keys on: the new value is in use at once.
//
// Only the first on a line can be edited, and lines must not move. For the main thread.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

namespace Lark {

struct ModValRecord {
    bool overridden = false;
    /// The two that the literal is not are zero or empty.
    int integer = 0;
    double real = 0;
    std::string text;
};

/// The bytes that each use leaves in the program: a state, the index of its record, a mark by which a
/// scan finds it, and its place in the source.
class ModValTag {
public:
    static constexpr size_t kMarkOffset = 5;
    static constexpr size_t kLocationOffset = 15;

    explicit ModValTag(char* tagBytes) : bytes(tagBytes) {}

    /// Registers the tag on its first use.
    [[nodiscard]] ModValRecord& Record() const;

private:
    friend ModValRecord& RegisterModVal(ModValTag tag);
    char* bytes;
};

/// Gives the tag a record, and has its source file read by every reparse from now on.
ModValRecord& RegisterModVal(ModValTag tag);

template <class Value>
Value ModVal(ModValTag tag, Value literal) {
    const ModValRecord& record = tag.Record();
    if (!record.overridden) return literal;
    if constexpr (std::is_arithmetic_v<Value>) {
        return static_cast<Value>(record.integer + record.real);
    } else {
        return record.text.c_str();
    }
}

}  // namespace Lark

#define LARK_MOD_VAL_TEXT(number) #number
#define LARK_MOD_VAL_AT(line, serial, literal)                                                         \
    ::Lark::ModVal(                                                                                    \
        [] {                                                                                           \
            static char tag[] =                                                                        \
                "\1\0\0\0\0LARKMODVAL" __FILE__ LARK_MOD_VAL_TEXT(line) "," LARK_MOD_VAL_TEXT(serial); \
            return ::Lark::ModValTag(tag);                                                             \
        }(),                                                                                           \
        literal)

#define M(literal) LARK_MOD_VAL_AT(__LINE__, __COUNTER__, literal)
#define M1 M
#define M2 M
#define M3 M
#define M4 M
#define M5 M
#define M6 M
#define M7 M
#define M8 M
#define M9 M
