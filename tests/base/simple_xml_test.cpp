#include "base/xml/simple_xml.h"

#include <gmock/gmock.h>

#include <random>

#include "base/diag/warning.h"
#include "support/temp_folder.h"

TEST(SimpleXml, WalksSameNamedSiblingsAndReadsDefaultsForWhatIsMissing) {
    const test::TempFolder folder;
    folder.Write("Data/Level.xml",
                 "<R>\r\n<A n=' -3.9' on='true' e=''/><B/><!-- <A/> --><A n='12px' on='2' t='é&amp;'/></R>");
    const SimpleXml xml(folder / "data\\level.XML");
    ASSERT_TRUE(xml.IsOk());
    EXPECT_FALSE(xml.HasRoot("r"));
    EXPECT_EQ(xml.GetRoot("R").Children("A").size(), 2U);

    SimpleXmlNode node = xml.GetRoot("R").GetChild("A");
    EXPECT_EQ(node.GetInt("n"), -3);
    EXPECT_EQ(node.GetFloat("n"), -3.9F);
    EXPECT_FALSE(node.GetBool("on"));
    EXPECT_TRUE(node.HasAttribute("e"));
    EXPECT_EQ(node.GetInt("e", 5), 0);
    EXPECT_EQ(node.GetInt("E", 5), 5);

    EXPECT_EQ(node.Next().GetInt("n"), 12);
    EXPECT_TRUE(node.GetBool("on"));
    EXPECT_EQ(node.GetString("t"), "é&");

    EXPECT_FALSE(node.Next());
    node.SetInt("n", 1);
    EXPECT_FALSE(node.AddChild("C"));
    EXPECT_EQ(node.GetChild("C").GetString("n"), "");

    xml.GetRoot("R").AddChild("A").SetInt("n", 3);
    EXPECT_EQ(node.GetInt("n"), 3) << "the node still means the third A";
}

TEST(SimpleXml, SavesInTheStandardLayout) {
    const test::TempFolder folder;
    SimpleXml xml;
    SimpleXmlNode root = xml.AddRoot("Profile");
    root.SetString("name", "old");
    root.SetFloat("volume", 0.5F);
    root.SetString("name", "<Zoë>");
    root.AddChild("Item").SetInt("n", -7);
    root.AddChild("Item").SetBool("won", true);
    ASSERT_TRUE(xml.Save(folder / "p.xml"));
    EXPECT_EQ(folder.Read("p.xml"), R"(<?xml version="0.1" encoding="UTF8" ?>
<Profile name="&lt;Zoë&gt;" volume="0.500000">
    <Item n="-7" />
    <Item won="1" />
</Profile>
)");

    SimpleXml signedXml(folder.Write("s.xml", "\xEF\xBB\xBF<A/>"));
    ASSERT_TRUE(signedXml.Save(folder / "s.xml"));
    EXPECT_EQ(folder.Read("s.xml"), "\xEF\xBB\xBF<A />\n");

    const Lark::WarningCapture warnings;
    EXPECT_FALSE(xml.Save(folder / "missing/p.xml"));
    EXPECT_TRUE(warnings.Mentions("missing/p.xml"));
}

TEST(SimpleXml, AnyTextComesBackFromASave) {
    const test::TempFolder folder;
    for (const char* text : {"\"it's\"", " two  blanks ", "line\nfeed", "&amp;", "&#x41;", "a&#x\"<"}) {
        SimpleXml xml;
        xml.AddRoot("A").SetString("t", text);
        ASSERT_TRUE(xml.Save(folder / "a.xml"));
        EXPECT_EQ(SimpleXml(folder / "a.xml").GetRoot("A").GetString("t"), text);
    }
}

TEST(SimpleXml, BadFilesFailWithALineThatNamesThem) {
    const test::TempFolder folder;
    // The parser would stop early on the last three without an error, and give a document cut short.
    std::vector<std::string> texts{"",
                                   "<a><b></a>",
                                   "\xEF\xBB\xBF<a b='\xF0",
                                   "<!DOCTYPE Levels [ <!ELEMENT Levels ANY> ]>\n<Levels><Level/></Levels>",
                                   "<a/>\n<b/> more",
                                   "<a/>\n<b/>\n<"};
    // Nested without end, each level only seeming to be closed.
    for (const char* level : {"<a b='/>'>", "<a><![CDATA[></a>]]>", "<a><!--></a>-->"}) {
        std::string& deep = texts.emplace_back();
        for (int i = 0; i < 200'000; ++i) deep += level;
    }
    for (const std::string& text : texts) {
        const Lark::WarningCapture warnings;
        EXPECT_FALSE(SimpleXml(folder.Write("bad.xml", text)).IsOk());
        EXPECT_THAT(warnings.Lines(),
                    testing::ElementsAre(testing::MatchesRegex("ERROR <.+>"), testing::HasSubstr("bad.xml")));
    }

    const Lark::WarningCapture warnings;
    SimpleXml xml(folder.Write("good.xml", "<A/>"));
    EXPECT_FALSE(xml.Load(folder / "missing.xml"));
    EXPECT_TRUE(xml.HasRoot("A"));
}

TEST(SimpleXml, SurvivesScrambledText) {
    const Lark::WarningCapture warnings;
    const std::string whole =
        "<?xml version='1.0' encoding='UTF-8' ?><a b='é&#x41;&#66;'><!-- c --><d>é</d></a>";
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text = whole.substr(0, 1 + random() % whole.size());
        for (int i = 0; i < 2; ++i) text[random() % text.size()] = whole[random() % whole.size()];
        SimpleXml().Parse(text);
    }
    EXPECT_GT(warnings.Lines().size(), 1000U);
}

TEST(SimpleXml, BuildsAndSavesManyAlikeElements) {
    // Each new element once counted all those of its name before it: this took minutes.
    constexpr int kCount = 400'000;
    const test::TempFolder folder;
    SimpleXml xml;
    SimpleXmlNode root = xml.AddRoot("Profile");
    for (int i = 0; i < kCount; ++i) root.AddChild("Completed").SetInt("n", i);
    SimpleXmlNode last = root.AddChild("Completed");
    ASSERT_TRUE(xml.Save(folder / "p.xml"));

    EXPECT_FALSE(last.Next()) << "an element just added is the last of its name";
    root.AddChild("Completed").SetInt("n", -1);
    EXPECT_EQ(last.GetInt("n"), -1) << "the next one, added later";
    const SimpleXml loaded(folder / "p.xml");
    SimpleXmlNode first = loaded.GetRoot("Profile").GetChild("Completed");
    EXPECT_EQ(first.GetInt("n"), 0);
    EXPECT_EQ(loaded.GetRoot("Profile").Children("Completed").size(), kCount + 1U);
}
