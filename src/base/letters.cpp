#include "base/letters.h"

#include <utf8proc.h>

namespace Lark {

bool IsLetter(char16_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsLowerCaseLetter(char16_t character) {
    return utf8proc_category(character) == UTF8PROC_CATEGORY_LL;
}

}  // namespace Lark
