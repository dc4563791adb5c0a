// The log, the profiler and the leak report.

#include <gmock/gmock.h>

#include <cstdio>

#include "base/diag/leak_report.h"
#include "base/diag/logger.h"
#include "base/diag/performance_timer.h"
#include "base/diag/profiler.h"
#include "platform/clock.h"
#include "support/temp_folder.h"

using namespace Lark;
using testing::EndsWith;

TEST(Logger, FlushesEveryTenRowsAndClosesItsTable) {
    const test::TempFolder folder;
    const std::string opening = "<html><head></head><body><table border=\"1\">\n";
    {
        Logger logger(folder / "log.html");
        for (int i = 0; i < 9; ++i) logger.Log("Sound", LogLevel::Warning, "<%d", i);
        EXPECT_EQ(folder.Read("log.html"), opening);
        logger.Log("Music", LogLevel{7}, "last");
        EXPECT_THAT(folder.Read("log.html"),
                    EndsWith("<tr><td>8</td><td>Sound</td><td>Warning</td><td><8</td></tr>\n"
                             "<tr><td>9</td><td>Music</td><td>Report</td><td>last</td></tr>\n"));
    }
    EXPECT_THAT(folder.Read("log.html"), EndsWith("</tr>\n</table></body></html>\n"));
    Logger(folder / "missing/log.html").Log("Sound", LogLevel::Fatal, "dropped");
}

TEST(Profiler, TimesANestedSectionOnceInMilliseconds) {
    PerformanceTimer timer;
    timer.Start();
    Profiler::Start();
    Profiler::CloseSection("never opened");
    Profiler::OpenSection("Draw");
    Profiler::OpenSection("DRAW");
    platform::Sleep(30);
    Profiler::CloseSection("draw");
    Profiler::CloseSection("draw");
    Profiler::Stop();
    timer.Stop();

    double total = 0;
    double section = 0;
    const std::string results = Profiler::GetResults();
    ASSERT_EQ(
        std::sscanf(results.c_str(), "Total Time: %lf\nDraw (2 calls, %%%*f time): %lf", &total, &section), 2)
        << results;
    EXPECT_LE(section, total);
    EXPECT_GT(section, 10);
    EXPECT_LT(total, timer.GetDuration() * 3);
}

TEST(LeakReport, ListsWhatWasNeverReleased) {
    test::TempFolder folder;
    folder.Enter();
    const char blocks[3] = {};
    LeakReport::RecordAllocation(blocks + 2, 300, "b.cpp", 2);
    LeakReport::RecordAllocation(blocks + 1, 50, "freed.cpp", 9);
    LeakReport::RecordAllocation(blocks, 1, "a.cpp", 1);
    LeakReport::RecordRelease(blocks + 1);
    LeakReport::DumpLeaks();
    EXPECT_THAT(folder.Read("mem_leaks.txt"),
                EndsWith("\n\na.cpp(1) : Leak 1 byte\nb.cpp(2) : Leak 300 bytes\n" + std::string(59, '-') +
                         "\nTotal Unfreed: 301 bytes (0KB)\n\n"));
}
