#include "shell/debug/mod_val.h"

#include <filesystem>

#include "shell/debug/mod_val_source.h"
#include "shell/probe_app.h"

namespace test {
namespace {

using namespace Lark;
using testing::HasSubstr;

/// Defined at the end, where the compiler is told that it is reading "tuning.cpp".
std::string Tuning();

TEST(ModVal, ParsesTheThreeKindsOfLiteral) {
    ModValNamedConstants()["kWide"] = 640;
    const std::pair<const char*, std::optional<int>> integers[] = {
        {"12)", 12},    {"0X1F)", 31}, {"-7);", -7}, {"kWide)", 640},
        {"-0x1F)", {}}, {"2.5f)", {}}, {")", {}},    {"12", {}}};
    for (const auto& [text, value] : integers) EXPECT_EQ(ParseModValInt(text), value) << text;
    EXPECT_EQ(ParseModValDouble("-2.5f)"), -2.5);
    EXPECT_EQ(ParseModValDouble("2.5"), std::nullopt);
    EXPECT_EQ(ParseModValString(R"("a\"b\n\\"))"), "a\"b\n\\");
    EXPECT_EQ(ParseModValString(R"("a\q"))"), std::nullopt);
    EXPECT_EQ(ParseModValString(R"("open\)"), std::nullopt);
}

TEST(ModVal, FindsUsesOnlyInCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"f(M(1)); SUM(2); x=M9(3); y=M0(4)", "1 3 "},
        {"\"a\\\" M(1)\\\\\" M(2) '\"' M(3)", "2 3 "},
        {"// M(1) \\\r\n M(2)\n M(3) /* M(4)\n M(5) */ M(6)", "3 6 "},
        {"\"a\\\n M(1)\" M(2)\n\"open\n", "2 ERROR in a.cpp on line 3: Error parsing quotes"},
        {"\n/* open", "ERROR in a.cpp on line 2: Error parsing c comment"},
        {"// open \\", "ERROR in a.cpp on line 1: Error parsing c++ comment"},
    };
    for (const auto& [source, expected] : cases) {
        std::string seen;
        const auto error = ScanModValSource("a.cpp", source, [&](int /*line*/, std::string_view argument) {
            seen += {argument.front(), ' '};
            return true;
        });
        EXPECT_EQ(seen + error.value_or(""), expected);
    }
}

using LiveConstants = ProbeAppTest;

TEST_F(LiveConstants, FollowTheirSourceFileAtAltR) {
    app.debugKeysEnabled = true;
    driver.Start();
    const auto reparse = [&] {
        desktop.messages.clear();
        driver.PressKey(platform::kKeyAlt, 'R');
        return desktop.messages.empty() ? "" : desktop.messages[0].text;
    };
    EXPECT_EQ(reparse(), "WARNING: No file changes detected.  Files parsed: \r\n  none");
    EXPECT_EQ(Tuning(), "1 2 0.5 old");
    EXPECT_EQ(reparse(), "ERROR: Unable to open tuning.cpp for reparsing.");

    const std::string path = driver.home.Write("tuning.cpp", "a = M(10), b = M(20);\n M(3)\n M(\"new\")");
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(1));
    EXPECT_EQ(reparse(), "");
    EXPECT_EQ(desktop.chimeCount, 1);
    EXPECT_EQ(Tuning(), "10 2 3.0 new");
    EXPECT_THAT(reparse(), HasSubstr("Files parsed: \r\n  tuning.cpp"));

    driver.home.Write("tuning.cpp", " M(11)\n M(oops)");
    EXPECT_EQ(reparse(), "ERROR in tuning.cpp on line 2.  Parsing Error.");
    EXPECT_EQ(Tuning(), "11 2 3.0 new");
}

std::string Tuning() {
#line 1 "tuning.cpp"
    const int a = M(1), b = M(2);
    const float share = M(0.5f);
    const char* word = M2("old");
    return FormatString("%d %d %.1f %s", a, b, share, word);
}

}  // namespace
}  // namespace test
