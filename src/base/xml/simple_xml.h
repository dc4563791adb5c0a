// The game's XML files: a document, and a cursor on its elements. All values live in attributes.
//
//     SimpleXml xml("levels.xml");
//     for (const SimpleXmlNode& level : xml.GetRoot("Levels").Children("Level")) {
//         Add(level.GetString("name"), level.GetInt("time"));
//     }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

/// Designates the n-th child element of one name under a parent, and must not outlive the document.
///
/// A node whose element does not exist is invalid: it reads "", 0 and false, its children are
/// invalid, and writing to it does nothing. Names are matched exactly.
class SimpleXmlNode {
public:
    SimpleXmlNode() = default;
    /// The first child of that name.
    SimpleXmlNode(TiXmlNode* parent, std::string_view name);

    [[nodiscard]] bool IsValid() const { return GetElement() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    [[nodiscard]] const std::string& GetName() const { return name; }
    /// Moves on to the next sibling of the same name.
    SimpleXmlNode& Next();

    [[nodiscard]] SimpleXmlNode GetChild(std::string_view childName) const;
    [[nodiscard]] bool HasChild(std::string_view childName) const;
    /// Every child of that name, in order.
    [[nodiscard]] std::vector<SimpleXmlNode> Children(std::string_view childName) const;
    /// The children of any name, up to the first that is no element, such as a comment.
    [[nodiscard]] std::vector<SimpleXmlNode> LeadingElements() const;

    /// An empty value counts.
    [[nodiscard]] bool HasAttribute(std::string_view attribute) const;
    [[nodiscard]] std::string GetString(std::string_view attribute) const;
    /// "12px" reads as 12, "abc" as 0.
    [[nodiscard]] int GetInt(std::string_view attribute) const;
    [[nodiscard]] double GetDouble(std::string_view attribute) const;
    [[nodiscard]] float GetFloat(std::string_view attribute) const;
    /// True for any number but 0, so "true" reads as false.
    [[nodiscard]] bool GetBool(std::string_view attribute) const;

    /// These give the fallback only when the attribute is missing.
    [[nodiscard]] std::string GetString(std::string_view attribute, std::string_view fallback) const;
    [[nodiscard]] int GetInt(std::string_view attribute, int fallback) const;
    [[nodiscard]] float GetFloat(std::string_view attribute, float fallback) const;
    [[nodiscard]] bool GetBool(std::string_view attribute, bool fallback) const;

    void SetString(std::string_view attribute, std::string_view value);
    void SetInt(std::string_view attribute, int value);
    /// With six decimals.
    void SetFloat(std::string_view attribute, float value);
    void SetBool(std::string_view attribute, bool value);
    /// Appends an empty element and designates it.
    SimpleXmlNode AddChild(std::string_view childName);

private:
    friend class SimpleXml;

    static SimpleXmlNode Append(TiXmlNode* parent, std::string_view name);
    [[nodiscard]] TiXmlElement* GetElement() const;
    [[nodiscard]] const char* FindAttribute(std::string_view attribute) const;

    /// The index of an element that was just appended, until it is needed.
    static constexpr int kUncounted = -1;

    [[nodiscard]] int CountEarlierSiblings() const;

    TiXmlNode* parent = nullptr;
    std::string name;
    int index = 0;
    /// Elements are only ever appended, so one that was found stays the n-th of its name.
    TiXmlElement* found = nullptr;
};

/// One document. It always comes from the disk, never from an archive.
class SimpleXml {
public:
    /// A new document that holds only its declaration.
    SimpleXml();
    explicit SimpleXml(std::string_view path);
    SimpleXml(SimpleXml&&) noexcept;
    SimpleXml& operator=(SimpleXml&&) noexcept;
    ~SimpleXml();

    /// Whether the last load succeeded.
    [[nodiscard]] bool IsOk() const { return ok; }
    [[nodiscard]] const std::string& GetPath() const { return path; }

    /// A failure is warned about. A file that cannot be opened leaves the content as it was;
    /// otherwise the nodes taken so far must not be used again.
    bool Load(std::string_view newPath);
    /// Like `Load`, from text in memory.
    bool Parse(std::string_view text);
    /// False, with a warning, when it cannot be written; the old file is then left whole.
    bool Save(std::string_view newPath);
    /// What `Save` writes.
    [[nodiscard]] std::string ToText() const;

    /// The first top-level element of that name.
    [[nodiscard]] SimpleXmlNode GetRoot(std::string_view name) const;
    /// The first top-level element, whatever its name.
    [[nodiscard]] SimpleXmlNode GetFirstRoot() const;
    [[nodiscard]] bool HasRoot(std::string_view name) const;
    SimpleXmlNode AddRoot(std::string_view name);

private:
    bool Fail(const char* description);

    std::unique_ptr<TiXmlDocument> document;
    std::string path;
    bool ok = true;
    bool hasSignature = false;
};
