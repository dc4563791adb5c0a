#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/fault.h"
#include "shell/crash/crash_reporter.h"
#include "shell/crash/crash_windows.h"
#include "shell/probe_app.h"
#include "support/project_paths.h"

namespace test {
namespace {

using namespace Lark;
using namespace std::string_literals;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::KilledBySignal;

[[gnu::noinline]] int RecurseForEver(const volatile int* depth) {
    const volatile int next = *depth + 1;
    return next < 0 ? 0 : RecurseForEver(&next) + next;
}

void OverflowStack() {
    const volatile int depth = 0;
    RecurseForEver(&depth);
}

[[gnu::noinline]] void CallNowhere() {
    void (*volatile nowhere)() = nullptr;
    nowhere();
    std::puts("not a tail call");
}

class Crash : public testing::Test {
protected:
    void SetUp() override {
#ifdef LARK_SANITIZED
        GTEST_SKIP() << "The sanitizer catches the faults itself.";
#endif
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }

    /// Has a process of its own run the code, and returns what it left.
    std::string ReportOf(const std::function<void()>& crash, int signal = SIGSEGV) {
        EXPECT_EXIT((CrashReporter::Install(), crash()), KilledBySignal(signal), "");
        return driver.home.Read("crash.txt");
    }

    AppDriver driver;
};

TEST_F(Crash, ANullWriteIsReportedWithNamesRegistersAndTheApplication) {
    driver.arguments = "-crash";
    EXPECT_THAT(
        ReportOf([&] { driver.Launch<ProbeApp>(); }),
        ContainsRegex("^Exception: Access Violation \\(code 0xc0000005\\) at address .*"
                      "Module: shell_tests\r\nLogical Address: 000.:.*"
                      "platform::ProvokeFault\\(\\)\\+.*fault.cpp line .*Lark::AppBase::Init\\(\\)\\+.*"
                      "RAX:.*RIP:.*Flags:.*System Ver: .*"
                      "Product: Probe\r\nVersion: \r\nTime Loaded: 00:00:00\r\nFullscreen: No\r\n"));
}

TEST_F(Crash, OtherFaultsAreToldApartOnAnyThread) {
    const auto overflow = ContainsRegex("^Exception: Stack Overflow \\(code 0xc00000fd\\).*RecurseForEver");
    EXPECT_THAT(ReportOf(OverflowStack), overflow);
    EXPECT_THAT(ReportOf(CallNowhere), ContainsRegex("Module: unknown.*CallNowhere"));
    EXPECT_THAT(ReportOf([] { platform::Thread(OverflowStack).Join(); }), overflow);
    EXPECT_THAT(ReportOf(std::abort, SIGABRT), HasSubstr("Unknown exception: (code 0x6)"));
}

TEST_F(Crash, LeavesAPlayableDemoEvenWhenTheApplicationsHookCrashesToo) {
    struct WreckedApp : ProbeApp {
        void OnCrash() override { platform::ProvokeFault(); }
    };
    driver.arguments = "-record";
    const auto play = [&] {
        driver.Launch<WreckedApp>();
        driver.Click({30, 40});
        platform::ProvokeFault();
    };
    EXPECT_THAT(ReportOf(play), HasSubstr("Product: Probe"));

    driver.arguments = "-play";
    ProbeApp& app = driver.Launch<ProbeApp>();
    driver.Advance(500);
    EXPECT_THAT(app.probe.heard, testing::ElementsAre("down 1 at 30,40", "up 1"));
}

/// Gives each window in turn its input.
void ShowReport(AppDriver& driver, const CrashReport& report,
                std::map<std::string, std::vector<platform::Event>> inputByCaption) {
    driver.desktop.onIdle = [&] {
        const auto input = inputByCaption.extract(driver.desktop.window->request.title);
        if (!input) return;
        for (const platform::Event& event : input.mapped()) driver.desktop.Post(event);
    };
    ShowErrorDialog(driver.desktop, CrashReport::Unpack(report.Pack()));
    driver.desktop.onIdle = nullptr;
    EXPECT_TRUE(inputByCaption.empty());
}

constexpr platform::Event kPressLeftButton{platform::EventType::MouseDown, 100, 280};
constexpr platform::Event kReleaseLeftButton{platform::EventType::MouseUp, 100, 280};

TEST(CrashWindows, WithoutAServerTheOnlyButtonCloses) {
    AppDriver driver;
    ShowReport(driver, {.errorText = "Boom", .hasApplication = true},
               {{"Fatal Error!", {kPressLeftButton, kReleaseLeftButton}}});
    EXPECT_EQ(driver.desktop.clipboard, "Boom");
}

TEST(CrashWindows, ARetriedReportReachesARealServer) {
    AppDriver driver;
    const std::string command = Python() + " " + SourceDir() + "/tests/shell/report_server.py";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> server(popen(command.c_str(), "r"), pclose);
    int port = 0;
    ASSERT_EQ(std::fscanf(server.get(), "%d", &port), 1);

    std::vector<platform::Event> details;
    for (const char32_t character : std::u32string(U"I\rsneezed")) {
        details.push_back({.type = platform::EventType::Character, .character = character});
    }
    details.insert(details.end(), {kPressLeftButton, kReleaseLeftButton});
    const CrashReport report{.errorTitle = "Title",
                             .errorText = "Boom\r\n",
                             .submitHost = "127.0.0.1:" + std::to_string(port),
                             .hasApplication = true,
                             .productName = "Probe",
                             .productVersion = "1.2",
                             .extraFields = {{"level", "attic"}},
                             .attachment = "\0\1\r\n"s};
    ShowReport(driver, report,
               {{"Fatal Error!", {kPressLeftButton, kReleaseLeftButton}}, {"Error Details", details}});

    ASSERT_EQ(driver.desktop.messages.size(), 1u);
    EXPECT_EQ(driver.desktop.messages[0].text, "Failed to connect to server.");
    std::string parsed(1000, '\0');
    parsed.resize(std::fread(parsed.data(), 1, parsed.size(), server.get()));
    EXPECT_EQ(parsed, R"(
/zizavo_error.php 0
level b'attic'
prod b'Probe'
version b'1.2'
usertext b'I\r\nsneezed'
errortitle b'Title'
errortext b'Boom\r\n'
demofile b'\x00\x01\r\n'
)");
}

}  // namespace
}  // namespace test
