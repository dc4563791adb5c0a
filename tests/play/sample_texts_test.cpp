// The sample game's text tables, as their author would check them.

#include <gtest/gtest.h>

#include <map>

#include "base/xml/simple_xml.h"
#include "support/project_paths.h"

TEST(SampleTexts, NoIdStandsForTwoTexts) {
    for (const char* table : {"languages/eng.xml", "languages/eng_levels.xml"}) {
        const SimpleXml document(test::SourceDir() + "/sample/" + table);
        ASSERT_TRUE(document.IsOk()) << table;
        std::map<std::string, int> uses;
        for (const char* kind : {"text", "level"}) {
            for (SimpleXmlNode entry = document.GetRoot(kind); entry; entry.Next())
                ++uses[entry.GetString("id")];
        }
        EXPECT_GT(uses.size(), 10u) << table;
        for (const auto& [id, count] : uses) EXPECT_EQ(count, 1) << table << " gives " << id << " twice";
    }
}
