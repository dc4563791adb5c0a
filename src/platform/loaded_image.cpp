#include "platform/loaded_image.h"

#include <link.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

struct Segment {
    const char* modulePath;  ///< Empty for the program itself.
    unsigned number;
    uintptr_t start;
    size_t size;
    bool writable;
};

template <class Visit>
void ForEachSegment(Visit visit) {
    const auto visitModule = [](dl_phdr_info* module, size_t /*size*/, void* data) {
        unsigned number = 0;
        for (const auto& header : std::span(module->dlpi_phdr, module->dlpi_phnum)) {
            if (header.p_type != PT_LOAD) continue;
            (*static_cast<Visit*>(data))(Segment{module->dlpi_name, ++number,
                                                 module->dlpi_addr + header.p_vaddr, header.p_memsz,
                                                 (header.p_flags & PF_W) != 0});
        }
        return 0;
    };
    dl_iterate_phdr(visitModule, &visit);
}

}  // namespace

std::optional<LogicalAddress> GetLogicalAddress(uintptr_t address) {
    std::optional<LogicalAddress> found;
    ForEachSegment([&](const Segment& segment) {
        if (address - segment.start >= segment.size) return;
        const char* name = *segment.modulePath ? basename(segment.modulePath) : program_invocation_short_name;
        found = {name, segment.number, address - segment.start};
    });
    return found;
}

std::vector<std::span<char>> WritableProgramSegments() {
    std::vector<std::span<char>> segments;
    ForEachSegment([&](const Segment& segment) {
        if (segment.writable && !*segment.modulePath) {
            segments.emplace_back(reinterpret_cast<char*>(segment.start), segment.size);
        }
    });
    return segments;
}

}  // namespace platform
