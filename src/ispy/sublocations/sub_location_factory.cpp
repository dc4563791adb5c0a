#include "ispy/sublocations/sub_location_factory.h"

#include <functional>
#include <map>

#include "ispy/sublocations/embedded_text.h"

namespace ispy {
namespace {

auto& Makers() {
    // It starts with the engine's own kinds.
    static std::map<std::string, SubLocationMaker, std::less<>> makers{
        {"embedded_ispy", MakeSubLocation<EmbeddedISpy>},
        {"embedded_text", MakeSubLocation<EmbeddedText>},
    };
    return makers;
}

}  // namespace

void RegisterSubLocationKind(const std::string& kind, SubLocationMaker maker) {
    Makers()[kind] = maker;
}

std::unique_ptr<SubLocationBase> CreateSubLocation(std::string_view kind, const std::string& name,
                                                   Object* gate, Level& parent, const SimpleXmlNode& node) {
    const auto found = Makers().find(kind);
    return found == Makers().end() ? nullptr : found->second(parent, gate, name, node);
}

}  // namespace ispy
