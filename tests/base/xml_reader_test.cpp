#include "base/xml/xml_reader.h"

#include <gmock/gmock.h>

using Lark::XmlReader;
using Lark::XmlReaderElement;

namespace {

/// Each item as "kind section|value|body attributes", and then any error with its line.
std::vector<std::string> Items(std::string text, bool keepComments = false) {
    XmlReader reader;
    reader.SetKeepComments(keepComments);
    reader.OpenText(std::move(text));
    std::vector<std::string> items;
    for (XmlReaderElement item; reader.ReadNextItem(item);) {
        constexpr const char* kKinds[] = {"none ", "start ", "end ", "text ", "instruction ", "comment "};
        items.push_back(kKinds[static_cast<int>(item.kind)] + item.section + '|' + item.value + '|' +
                        item.instruction);
        for (const auto& [name, value] : item.attributesInOrder) items.back() += ' ' + name + '=' + value;
    }
    if (reader.HasFailed())
        items.push_back(std::to_string(reader.GetLineNumber()) + ": " + reader.GetErrorText());
    return items;
}

TEST(XmlReader, GivesOneItemAtATime) {
    EXPECT_THAT(Items("<?xml v=\"1\"?>\n<A z=\"<&lt; >\" y = a/b bare>\n one \n two&amp; <!-- <no> -->"
                      "<B x=\"&lt;\"/><C /></A >\n"),
                testing::ElementsAre("instruction |xml|v=\"1\"",
                                     "start |A| z=<&lt; > y=a/b bare=", "text A|one two&|", "start A|B| x=<",
                                     "end A/B|B|", "start A|C|", "end A/C|C|", "end A|A|"));
    EXPECT_THAT(Items("<!-- a > b-->", true), testing::ElementsAre("comment ||a > b"));
}

TEST(XmlReader, StopsWithAMessageAndALine) {
    const char* const cases[][2] = {
        {"<A>\n<B>\n</A>", "3: End 'A' Doesn't Match Start 'B'"},
        {"</A>", "1: Unexpected End"},
        {"<A <", "1: Unexpected '<'"},
        {"\na > b", "2: Unexpected '>'"},
        {"<A b=\"\n", "2: Unexpected End of File"},
        {"<A></A ", "1: Unexpected End of File"},
        {"<!-- ", "1: Unexpected End of File"},
        {"<A\x01>", "1: Illegal Character"},
        {"<A\xFF>", "1: Illegal Character"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(Items(text).back(), error) << text;
}

}  // namespace
