#include "ui/fonts/font_data.h"
#include "ui/fonts/font_fixture.h"

namespace Lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using FontDescriptor = FontFixture;

TEST_F(FontDescriptor, ReadsCommentsQuotesListsAndDefinitions) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"# Define X 1;\n  Define\n X\t(1,,2 (3)'a'); # Define X 2;", u"(1, 2, (3), a)"},
        {"Define X (1,\r\n  # 2,\r\n 3)", u"(1, 3)"},
        {"Define X a#b", u"a#b"},
        {R"-(Define X ('a;b', "it's", 'it''s', '', '\\', 'a\'b\'', "(,)"))-",
         u"(a;b, it's, it's, ', \\, ab', (,))"},
        {"Define Y 'kept'; define x y", u"'kept'"},
        {"Define Y (1, 2); Define X 0; DEFINE X (y, -5, +5, 0x1F);;", u"((1, 2), -5, +5, 0x1F)"},
        {"CreateHorzSpanRectList X (10, 20, 0, 16) (5, 6, 7)",
         u"((10, 20, 5, 16), (15, 20, 6, 16), (21, 20, 7, 16))"},
        {"SetCharMap ('a') ('b'); Define Y 1", u""},
    };
    for (const auto& [descriptor, expected] : cases) {
        const ImageFont font = Load(descriptor);
        EXPECT_TRUE(font.IsLoaded()) << descriptor;
        EXPECT_EQ(font.LookupDefine(u"x"), expected) << descriptor;
    }
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(FontDescriptor, AnErrorNamesTheFileTheLineAndTheCommand) {
    const std::string path =
        folder.Write("bad.txt", "# one\r\nCreateLayer A;\r\n\r\n  LayerSetAscent\r\n A x;Bad");
    FontData data;
    EXPECT_FALSE(data.LoadDescriptorFile(path, host));
    EXPECT_THAT(host.messages,
                ElementsAre("Font Descriptor Error in " + path +
                            "\r\nInvalid Paramater Type on Line 4:\r\n\r\nLayerSetAscent\nA x"));
}

TEST_F(FontDescriptor, EachFaultHasItsMessageAndLeavesAFontThatDrawsNothing) {
    const std::string wrongType = "Invalid Paramater Type";
    const std::string outside = "Image rectangle out of bounds";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Define X 'a", {"Unterminated Single Quotes"}},
        {"Define X \"a", {"Unterminated Double Quotes"}},
        {"Define X a)", {"Unexpected List End"}},
        {"Define X(1)", {"Unexpected List Start"}},
        {"Define X " + std::string(100000, '('), {"Unexpected List Start"}},
        {"Define X (1", {"Unterminated List"}},
        {"(Define) X", {"Missing Command"}},
        {"Define X (Nope)", {"Unable to Dereference \"Nope\""}},
        {"Define 5 5", {wrongType}},
        {"Frobnicate", {"Unknown Command"}},
        {"LayerSetAscent Main", {"Invalid Number of Parameters"}},
        {"LayerSetAscent Nope 1", {"Undefined Layer", wrongType}},
        {"Define N 3; LayerSetAscent Main N", {wrongType}},
        {"LayerSetDrawMode Main 2", {wrongType}},
        {"LayerSetColorMult Main (1, 1, 1)", {wrongType}},
        {"LayerSetOffset Main (1, +2)", {wrongType}},
        {"LayerSetImage Main 'missing'", {"Failed to Load Image"}},
        {"LayerSetCharWidths Main Chars (1)", {"List Size Mismatch"}},
        {"LayerSetCharWidths Main Nope (1)", {"Unable to Dereference \"Nope\"", wrongType}},
        {"LayerSetCharWidths Main ('ab') (1)", {wrongType}},
        {"LayerSetKerningPairs Main ('a') (1)", {wrongType}},
        {"LayerSetCharOffsets Main ('a') ((1))", {wrongType}},
        {"SetCharMap ('a') ('bc')", {wrongType}},
        {"CreateLayer B; LayerSetImageMap B ('a') ((0,0,1,1))", {"Layer image not set"}},
        {"LayerSetImageMap Main ('a') ((5,0,4,4))", {outside}},
        {"LayerSetImageMap Main ('a') ((5,0,-4,4))", {outside}},
        {"LayerSetImageMap Main ('a') ((0,1,4,2147483647))", {outside}},
    };
    for (const auto& [command, expected] : cases) {
        SCOPED_TRACE(command.substr(0, 80));
        host.messages.clear();
        ImageFont font = LoadMainAnd(command);
        ASSERT_EQ(host.messages.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_THAT(host.messages[i], HasSubstr("\r\n" + expected[i] + " on Line 4:"));
        }
        EXPECT_EQ(font.StringWidth(u"AV") + font.GetAscent(), 0);
        EXPECT_EQ(Drawn(font, u"AV", 4), "....");
    }
}

TEST_F(FontDescriptor, DefinitionsThatKeepDoublingAreRefused) {
    std::string descriptor = "Define X '" + std::string(100000, 'x') + "';";
    for (int i = 0; i < 50; ++i) descriptor += "Define X (X, X);";
    EXPECT_FALSE(Load(descriptor).IsLoaded());
    EXPECT_THAT(host.messages, ElementsAre(HasSubstr("Definition Too Large")));
}

TEST_F(FontDescriptor, AMissingFileIsSilent) {
    EXPECT_FALSE(ImageFont(host, folder / "none.txt").IsLoaded());
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(FontDescriptor, ATakenLayerNameIsShownButTheLoadGoesOn) {
    FontData data;
    const std::string path = folder.Write("twice.txt",
                                          "CreateLayer A; CreateLayer a; LayerSetColorMult a (1.0, 0.5, 0.0, "
                                          "1.0); LayerSetColorAdd A 0xFF0000");
    ASSERT_TRUE(data.LoadDescriptorFile(path, host));
    EXPECT_THAT(host.messages, ElementsAre(HasSubstr("Layer Already Exists")));
    ASSERT_EQ(data.GetLayers().size(), 2u);
    EXPECT_EQ(data.GetLayers()[0].colorMultiplier, Color(255, 127, 0, 255));
    EXPECT_EQ(data.GetLayers()[0].colorAddend, Color(255, 0, 0, 255));
    EXPECT_FALSE(data.LoadDescriptorFile(path, host));
}

}  // namespace
}  // namespace Lark
