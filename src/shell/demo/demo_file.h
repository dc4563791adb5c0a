// A recorded run on the disk: what it needs to start the same way, and its stream of events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lark {

/// A named moment that playback can jump to.
struct DemoMarker {
    std::string name;
    int update = 0;
};

struct DemoFile {
    /// Nothing, with a message for the user in `error`, unless it is a demo of that version of the product.
    static std::optional<DemoFile> Read(const std::string& path, const std::string& productVersion,
                                        std::string& error);
    bool Write(const std::string& path) const;

    uint32_t randomSeed = 0;
    std::string productVersion;
    std::vector<DemoMarker> markers;
    int length = 0;  ///< In updates.
    std::vector<uint8_t> events;
};

}  // namespace Lark
