#include "shell/demo/demo_file.h"

#include <algorithm>

#include "base/buffer.h"
#include "base/byte_reader.h"
#include "platform/files.h"

namespace Lark {
namespace {

constexpr int32_t kMagic = 0x42BEEF78;
constexpr int32_t kFormatVersion = 2;
constexpr int32_t kFirstVersionWithMarkers = 2;
constexpr uint16_t kLongestVersionText = 255;

bool ReadMarkers(ByteReader block, std::vector<DemoMarker>& markers) {
    const uint32_t count = block.Read<uint32_t>();
    while (markers.size() < count && !block.RanOut()) {
        const std::string name(AsText(block.Take(block.Read<uint16_t>())));
        markers.push_back({name, static_cast<int>(block.Read<uint32_t>())});
    }
    return !block.RanOut();
}

}  // namespace

std::optional<DemoFile> DemoFile::Read(const std::string& path, const std::string& productVersion,
                                       std::string& error) {
    const auto refuse = [&error](const std::string& reason = "Invalid demo file.") {
        error = reason;
        return std::nullopt;
    };
    const std::optional<std::string> bytes = platform::ReadWholeFile(path);
    if (!bytes) return refuse("Demo file not found: " + path);

    ByteReader reader(AsBytes(*bytes));
    if (reader.Read<uint32_t>() != kMagic) return refuse();
    DemoFile file;
    const auto formatVersion = static_cast<int32_t>(reader.Read<uint32_t>());
    file.randomSeed = reader.Read<uint32_t>();
    file.productVersion = AsText(reader.Take(std::min(reader.Read<uint16_t>(), kLongestVersionText)));
    if (reader.RanOut()) return refuse();
    if (file.productVersion != productVersion) {
        return refuse("This demo file appears to be for '" + file.productVersion + "'");
    }

    if (formatVersion >= kFirstVersionWithMarkers &&
        !ReadMarkers(ByteReader(reader.Take(reader.Read<uint32_t>())), file.markers)) {
        return refuse();
    }
    file.length = static_cast<int>(reader.Read<uint32_t>());
    if (reader.Rest().empty() || file.length < 0) return refuse();
    file.events.assign(reader.Rest().begin(), reader.Rest().end());
    return file;
}

bool DemoFile::Write(const std::string& path) const {
    Buffer markerBlock;
    markerBlock.WriteLong(static_cast<int32_t>(markers.size()));
    for (const DemoMarker& marker : markers) {
        markerBlock.WriteString(marker.name);
        markerBlock.WriteLong(marker.update);
    }

    Buffer file;
    file.WriteLong(kMagic);
    file.WriteLong(kFormatVersion);
    file.WriteLong(static_cast<int32_t>(randomSeed));
    file.WriteString(productVersion);
    file.WriteLong(markerBlock.GetDataLen());
    file.WriteBytes(markerBlock.GetData());
    file.WriteLong(length);
    file.WriteBytes(events);
    return platform::ReplaceFile(path, AsText(file.GetData()));
}

}  // namespace Lark
