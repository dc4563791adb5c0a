// Damaged demo recordings, loaded and played to their end.
#include <climits>
#include <span>

#include "input_file.h"
#include "shell/demo/demo_file.h"
#include "shell/demo/demo_stream.h"

namespace {

/// Takes every event, as playback would if it ran for ever.
void PlayThrough(std::span<const uint8_t> events) {
    Lark::DemoStream stream;
    stream.Load(events);
    for (size_t taken = 0; stream.Due(INT_MAX); ++taken) {
        fuzz::Require(taken <= events.size() * 8, "every event takes at least one bit");
        stream.Take();
    }
    fuzz::Require(stream.AtEnd(), "a stream ends where no whole event is left");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayThrough({data, size});

    std::string error;
    const auto file = Lark::DemoFile::Read(fuzz::WriteInputFile(data, size, ".dmo"), "1.0", error);
    fuzz::Require(file.has_value() == error.empty(), "a demo that is refused says why");
    if (file) PlayThrough(file->events);
    return 0;
}
