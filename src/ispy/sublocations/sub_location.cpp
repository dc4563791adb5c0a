#include "ispy/sublocations/sub_location.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "ispy/scene_controller.h"
#include "ispy/sublocations/fader.h"
#include "services/xml_values.h"

namespace ispy {

SubLocationBase::SubLocationBase(std::string name, Object* gate, const SimpleXmlNode& node)
    : fader(std::make_unique<SublocationBlurFader>()), name(std::move(name)), gate(gate) {
    const SimpleXmlNode goal = node.GetChild("Goal");
    if (!goal.GetString("id").empty()) goalText = XmlReadLocalizedText(goal, "id");
}

SubLocationBase::~SubLocationBase() = default;

bool SubLocationBase::Show(SceneController& controller, bool /*show*/) {
    controller.ShowTutorial(name);
    return true;
}

}  // namespace ispy
