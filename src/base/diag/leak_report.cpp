#include "base/diag/leak_report.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <string>

#include "base/diag/warning.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace Lark {
namespace {

struct LeakRecord {
    int size;
    std::string file;
    int line;
};

std::mutex mutex;
std::map<const void*, LeakRecord> records;

std::string DateAndTime() {
    const std::tm now = platform::LocalTime();
    char text[64];
    return {text, std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y\n", &now)};
}

}  // namespace

void LeakReport::RecordAllocation(const void* address, int size, std::string_view file, int line) {
    const std::scoped_lock lock(mutex);
    records[address] = {size, std::string(file), line};
}

void LeakReport::RecordRelease(const void* address) {
    const std::scoped_lock lock(mutex);
    records.erase(address);
}

void LeakReport::DumpLeaks() {
    constexpr size_t kRuleLength = 59;
    const std::scoped_lock lock(mutex);
    std::string report = FormatString("Memory Leak Report for %s\n", DateAndTime().c_str());
    long long total = 0;
    for (const auto& [address, leak] : records) {
        report += FormatString("%s(%d) : Leak %d byte%s\n", leak.file.c_str(), leak.line, leak.size,
                               leak.size > 1 ? "s" : "");
        total += leak.size;
    }
    report += std::string(kRuleLength, '-') + '\n';
    report += FormatString("Total Unfreed: %lld bytes (%lldKB)\n\n", total, total / 1024);
    if (platform::ReplaceFile("mem_leaks.txt", report)) DebugOutput("\n%s", report.c_str());
}

}  // namespace Lark
