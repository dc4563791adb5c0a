#include "ui/fonts/glyph_table.h"

namespace Lark {

GlyphRecord& GlyphTable::GetOrCreate(char16_t character) {
    uint32_t& page = index[character / kPageSize];
    if (page == 0) {
        page = static_cast<uint32_t>(pages.size());
        pages.emplace_back();
    }
    uint32_t& record = pages[page][character % kPageSize];
    if (record == 0) {
        record = static_cast<uint32_t>(records.size());
        records.emplace_back();
    }
    return records[record];
}

}  // namespace Lark
