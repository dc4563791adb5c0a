// All that is known of a crash, as it passes from the crashed process to the one that shows and sends it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Lark {

struct CrashReport {
    [[nodiscard]] std::string Pack() const;
    /// Also takes the bare text of a report, which is all that a process without a heap can hand over.
    static CrashReport Unpack(std::string_view packed);

    /// The whole HTTP request that delivers the report to `submitHost`.
    [[nodiscard]] std::string BuildRequest() const;

    std::string errorTitle;
    std::string errorText;
    std::string userText;
    std::string submitHost;

    /// Without an application the rest is empty, and nothing can be sent.
    bool hasApplication = false;
    std::string productName;
    std::string productVersion;
    std::map<std::string, std::string> extraFields;
    /// The bytes of a file, as a rule the demo that was being recorded.
    std::optional<std::string> attachment;
};

}  // namespace Lark
