// The cursor on a document's elements: moving among them, and reading and writing their attributes.
#include <tinyxml.h>

#include <map>

#include "base/numbers.h"
#include "base/text.h"
#include "base/xml/simple_xml.h"

SimpleXmlNode::SimpleXmlNode(TiXmlNode* parent, std::string_view name) : parent(parent), name(name) {
    found = GetElement();
}

SimpleXmlNode& SimpleXmlNode::Next() {
    if (index == kUncounted) index = CountEarlierSiblings();
    ++index;
    found = found ? found->NextSiblingElement(name.c_str()) : GetElement();
    return *this;
}

SimpleXmlNode SimpleXmlNode::GetChild(std::string_view childName) const {
    return {GetElement(), childName};
}

bool SimpleXmlNode::HasChild(std::string_view childName) const {
    return GetChild(childName).IsValid();
}

std::vector<SimpleXmlNode> SimpleXmlNode::Children(std::string_view childName) const {
    std::vector<SimpleXmlNode> children;
    for (SimpleXmlNode child = GetChild(childName); child; child.Next()) children.push_back(child);
    return children;
}

std::vector<SimpleXmlNode> SimpleXmlNode::LeadingElements() const {
    std::vector<SimpleXmlNode> elements;
    std::map<std::string, int> countOfName;
    TiXmlElement* element = GetElement();
    for (TiXmlNode* child = element ? element->FirstChild() : nullptr; child && child->ToElement();
         child = child->NextSibling()) {
        SimpleXmlNode& node = elements.emplace_back(element, child->Value());
        node.index = countOfName[node.name]++;
        node.found = child->ToElement();
    }
    return elements;
}

bool SimpleXmlNode::HasAttribute(std::string_view attribute) const {
    return FindAttribute(attribute) != nullptr;
}

std::string SimpleXmlNode::GetString(std::string_view attribute) const {
    return GetString(attribute, "");
}

int SimpleXmlNode::GetInt(std::string_view attribute) const {
    return GetInt(attribute, 0);
}

double SimpleXmlNode::GetDouble(std::string_view attribute) const {
    return Lark::LeadingDouble(GetString(attribute));
}

float SimpleXmlNode::GetFloat(std::string_view attribute) const {
    return GetFloat(attribute, 0);
}

bool SimpleXmlNode::GetBool(std::string_view attribute) const {
    return GetBool(attribute, false);
}

std::string SimpleXmlNode::GetString(std::string_view attribute, std::string_view fallback) const {
    const char* value = FindAttribute(attribute);
    return std::string(value ? value : fallback);
}

int SimpleXmlNode::GetInt(std::string_view attribute, int fallback) const {
    const char* value = FindAttribute(attribute);
    return value ? Lark::LeadingInt(value) : fallback;
}

float SimpleXmlNode::GetFloat(std::string_view attribute, float fallback) const {
    const char* value = FindAttribute(attribute);
    return value ? static_cast<float>(Lark::LeadingDouble(value)) : fallback;
}

bool SimpleXmlNode::GetBool(std::string_view attribute, bool fallback) const {
    return GetInt(attribute, fallback ? 1 : 0) != 0;
}

void SimpleXmlNode::SetString(std::string_view attribute, std::string_view value) {
    if (TiXmlElement* element = GetElement()) {
        element->SetAttribute(std::string(attribute).c_str(), std::string(value).c_str());
    }
}

void SimpleXmlNode::SetInt(std::string_view attribute, int value) {
    SetString(attribute, std::to_string(value));
}

void SimpleXmlNode::SetFloat(std::string_view attribute, float value) {
    SetString(attribute, Lark::FormatString("%f", value));
}

void SimpleXmlNode::SetBool(std::string_view attribute, bool value) {
    SetInt(attribute, value ? 1 : 0);
}

SimpleXmlNode SimpleXmlNode::AddChild(std::string_view childName) {
    return Append(GetElement(), childName);
}

SimpleXmlNode SimpleXmlNode::Append(TiXmlNode* parent, std::string_view name) {
    if (!parent) return {};
    SimpleXmlNode node;
    node.parent = parent;
    node.name = name;
    node.found = parent->LinkEndChild(new TiXmlElement(node.name.c_str()))->ToElement();
    // Counting the siblings before it would make a file of many alike elements slow to build.
    node.index = kUncounted;
    return node;
}

int SimpleXmlNode::CountEarlierSiblings() const {
    int count = 0;
    for (const TiXmlNode* sibling = found->PreviousSibling(name.c_str()); sibling;
         sibling = sibling->PreviousSibling(name.c_str())) {
        count += sibling->ToElement() != nullptr;
    }
    return count;
}

TiXmlElement* SimpleXmlNode::GetElement() const {
    return found ? found : TiXmlHandle(parent).ChildElement(name.c_str(), index).ToElement();
}

const char* SimpleXmlNode::FindAttribute(std::string_view attribute) const {
    const TiXmlElement* element = GetElement();
    for (auto* each = element ? element->FirstAttribute() : nullptr; each; each = each->Next()) {
        if (each->Name() == attribute) return each->Value();
    }
    return nullptr;
}
