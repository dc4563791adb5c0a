// Which characters are letters, in any script.
#pragma once

namespace Lark {

bool IsLetter(char16_t character);
bool IsLowerCaseLetter(char16_t character);

}  // namespace Lark
