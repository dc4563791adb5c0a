#include "base/text.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <optional>

#include "base/numbers.h"

using namespace Lark;
using testing::ElementsAre;

TEST(Text, ConvertsBetweenEncodings) {
    EXPECT_EQ(Utf8ToWide("aé€🗝"), u"aé€🗝");
    EXPECT_EQ(WideToUtf8(u"aé€🗝"), "aé€🗝");
    EXPECT_EQ(Utf8ToWide("a\xFFz\xC3"), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(WideToUtf8(std::u16string{0xD83D, 'x'}), "\uFFFDx");

    EXPECT_EQ(MultiByteToWide("\x80\x9F\xE9", CodePage::Ansi), u"€Ÿé");
    EXPECT_EQ(WideToAnsi(u"€Ÿéя"), "\x80\x9F\xE9?");
    EXPECT_EQ(NarrowToWide("\x80\xE9"), u"\x80é");
    EXPECT_EQ(WideToNarrow(u"aé"), "a\xE9");
    EXPECT_EQ(WideToNarrow(u"a€"), "");

    // What is not UTF-8 shows byte by byte, and the rest as it stands.
    EXPECT_EQ(EscapeMalformedUtf8("pl\xFF\xFE"
                                  "ay\xC3"),
              R"(pl\xFF\xFEay\xC3)");
    EXPECT_EQ(EscapeMalformedUtf8("aé€🗝"), "aé€🗝");
    EXPECT_EQ(EscapeMalformedUtf8("\xC0\xAF\xED\xA0\x80"), R"(\xC0\xAF\xED\xA0\x80)");
}

TEST(Text, CaseMeansAToZOnly) {
    EXPECT_EQ(WideToLower(u"AZÉ["), u"azÉ[");
    EXPECT_EQ(ToUpper("az{é"), "AZ{é");
    EXPECT_EQ(CompareNoCase("Key", "kEY"), 0);
    EXPECT_LT(CompareNoCase("_", "A"), 0);
    EXPECT_TRUE(StringLessNoCase()("key", "KEYS"));
    EXPECT_EQ(FindNoCase("a Key", "kEy"), 2);
    EXPECT_EQ(FindNoCase("a", ""), 0);
    EXPECT_EQ(FindNoCase("", ""), -1);
    EXPECT_TRUE(IsLetterOrDigit(u'я') && IsLetterOrDigit(u'7') && !IsLetterOrDigit(u'—'));
}

TEST(Text, IsTrimmedSplitFormattedAndDecoded) {
    EXPECT_EQ(Trim(" \r\n a b\t\n"), "a b");
    EXPECT_THAT(SplitString(",;", " a ;; b ,\tc\n"), ElementsAre("a", "b", "c\n"));
    for (const size_t length : {255, 256, 2'000'000}) {
        const std::string text(length, 'x');
        EXPECT_TRUE(FormatString("%s", text.c_str()) == text) << length;
    }
    EXPECT_EQ(XmlDecode("a&amp;b&lt;&foo;c&"), "a&b<&c&");
    EXPECT_EQ(XmlDecodeWide(u"&amp;lt;&nbsp;&cr;"), u"&lt; \n");
}

TEST(Text, FlagExpressionsAreCutIntoTokens) {
    const auto tokens = [](std::string_view rest) {
        std::vector<std::string> all;
        for (std::string token; ReadExpressionToken(rest, token);) all.push_back(token);
        return all;
    };
    EXPECT_THAT(tokens("a&&!b"), ElementsAre("a", "&", "!", "b"));
    EXPECT_THAT(tokens(" (x) "), ElementsAre("(", "x", ")"));
    EXPECT_THAT(tokens("&| a\tb  or|||*"), ElementsAre("&", "|", "a\tb", "or", "|", "|", "*"));
}

TEST(Numbers, StrictReadersRefuseAnythingElse) {
    const std::pair<const char*, std::optional<int>> ints[] = {
        {"-12", -12}, {"0x1F", 31}, {"0X1f", 31}, {"-", 0}, {"0xFFFFFFFF", -1}, {"12a", {}},
        {" 1", {}},   {"1x2", {}},  {"-0x1", {}}, {"", {}}, {"+1", {}}};
    for (const auto& [text, expected] : ints) {
        int value = 99;
        EXPECT_EQ(StringToInt(text, value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(0)) << text;
    }
    const std::pair<const char*, std::optional<double>> doubles[] = {
        {"3.25", 3.25}, {"-0.5", -0.5}, {"7.", 7},     {".5", 0.5},
        {"1e3", {}},    {"1,5", {}},    {"1.2.3", {}}, {"", {}}};
    for (const auto& [text, expected] : doubles) {
        double value = 99;
        EXPECT_EQ(WideStringToDouble(NarrowToWide(text), value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(0)) << text;
    }
}

TEST(Numbers, LenientReadersTakeWhatTheTextBeginsWith) {
    EXPECT_THAT(ParseIntList("007 12px,0x10; -3.9 ,, +4 abc 99999999999"),
                ElementsAre(7, 12, 0, -3, 4, 0, INT_MAX));
    EXPECT_THAT(ParseFloatList("1.5f -.25 +1e2 nan --1"), ElementsAre(1.5F, -0.25F, 100.0F, 0.0F, 0.0F));

    std::array out{1, 2, 3};
    ParseIntList(out, "5;6");
    EXPECT_THAT(out, ElementsAre(5, 6, 3));
    ParseIntList(out, "9 8 7 6");
    EXPECT_THAT(out, ElementsAre(9, 8, 7));
}

TEST(Numbers, AreGroupedAndReduced) {
    EXPECT_EQ(CommaSeparate(999), "999");
    EXPECT_EQ(CommaSeparate(1234567), "1,234,567");
    EXPECT_EQ(CommaSeparate(-1), "");

    const auto reduced = [](Fraction f) { return std::pair(f.numerator, f.denominator); };
    EXPECT_EQ(reduced({800, 600}), std::pair(4, 3));
    EXPECT_EQ(reduced({0, 5}), std::pair(0, 1));
    EXPECT_EQ(reduced({-7, 0}), std::pair(1, 0));
}
