#include "ispy/tasks.h"

#include "base/text.h"
#include "base/xml/simple_xml.h"

namespace ispy {

void Dependency::Load(const SimpleXmlNode& node) {
    flags = node.GetString("flags");
    tasks = SplitString(" .,;|", node.GetString("tasks"));
    next = node.GetString("next");
    priority = node.GetInt("priority");
}

}  // namespace ispy
