// Makes close-ups by the "type" of their `SubLocation` element.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ispy/sublocations/sub_location.h"

namespace ispy {

class Level;

/// The gate may be null.
using SubLocationMaker = std::unique_ptr<SubLocationBase> (*)(Level& parent, Object* gate,
                                                              const std::string& name,
                                                              const SimpleXmlNode& node);

/// The maker of a kind whose constructor takes those arguments.
template <class Kind>
std::unique_ptr<SubLocationBase> MakeSubLocation(Level& parent, Object* gate, const std::string& name,
                                                 const SimpleXmlNode& node) {
    return std::make_unique<Kind>(parent, gate, name, node);
}

/// For the kinds that higher layers bring. Call it at start-up, before any thread loads a level.
void RegisterSubLocationKind(const std::string& kind, SubLocationMaker maker);

/// Null when the kind, which is compared exactly, is not known.
std::unique_ptr<SubLocationBase> CreateSubLocation(std::string_view kind, const std::string& name,
                                                   Object* gate, Level& parent, const SimpleXmlNode& node);

}  // namespace ispy
