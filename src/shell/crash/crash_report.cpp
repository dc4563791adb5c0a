#include "shell/crash/crash_report.h"

#include <cstdint>

#include "base/buffer.h"
#include "base/byte_reader.h"
#include "base/text.h"

namespace Lark {
namespace {

constexpr const char* kBoundary = "---------------------------7d3e1f30eec";
/// No text begins with it.
constexpr uint8_t kPackedMark = 0;

constexpr std::string CrashReport::*kTexts[] = {
    &CrashReport::errorTitle, &CrashReport::errorText,   &CrashReport::userText,
    &CrashReport::submitHost, &CrashReport::productName, &CrashReport::productVersion,
};

// A buffer's own strings are too short for these.

void WriteText(Buffer& buffer, std::string_view text) {
    buffer.WriteLong(static_cast<int32_t>(text.size()));
    buffer.WriteBytes(AsBytes(text));
}

std::string ReadText(ByteReader& reader) {
    return std::string(AsText(reader.Take(reader.Read<uint32_t>())));
}

std::string FormPart(const std::string& name, const std::string& value, const char* more = "") {
    return FormatString("--%s\r\nContent-Disposition: form-data; name=\"%s\"%s\r\n\r\n", kBoundary,
                        name.c_str(), more) +
           value + "\r\n";
}

}  // namespace

std::string CrashReport::Pack() const {
    Buffer buffer;
    buffer.WriteByte(kPackedMark);
    buffer.WriteBoolean(hasApplication);
    for (const auto text : kTexts) WriteText(buffer, this->*text);
    buffer.WriteBoolean(attachment.has_value());
    if (attachment) WriteText(buffer, *attachment);
    for (const auto& [name, value] : extraFields) {
        WriteText(buffer, name);
        WriteText(buffer, value);
    }
    return std::string(AsText(buffer.GetData()));
}

CrashReport CrashReport::Unpack(std::string_view packed) {
    ByteReader reader(AsBytes(packed));
    if (reader.Read<uint8_t>() != kPackedMark) return {.errorText = std::string(packed)};
    CrashReport report;
    report.hasApplication = reader.Read<uint8_t>() != 0;
    for (const auto text : kTexts) report.*text = ReadText(reader);
    if (reader.Read<uint8_t>() != 0) report.attachment = ReadText(reader);
    while (!reader.Rest().empty()) {
        const std::string name = ReadText(reader);
        report.extraFields[name] = ReadText(reader);
    }
    return report;
}

std::string CrashReport::BuildRequest() const {
    std::string body;
    for (const auto& [name, value] : extraFields) body += FormPart(name, value);
    body += FormPart("prod", productName);
    body += FormPart("version", productVersion);
    body += FormPart("usertext", userText);
    body += FormPart("errortitle", errorTitle);
    body += FormPart("errortext", errorText);
    if (attachment) {
        body += FormPart("demofile", *attachment,
                         "; filename=\"ravive.dmo\"\r\nContent-Type: application/octet-stream");
    }
    body += FormatString("--%s--\r\n", kBoundary);

    std::string request = "POST /zizavo_error.php HTTP/1.1\r\n";
    request += FormatString("Content-Type: multipart/form-data; boundary=%s\r\n", kBoundary);
    request += "User-Agent: Mozilla/4.0 (compatible; ravive)\r\n";
    request += "Host: " + submitHost + "\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return request + "Connection: close\r\n\r\n" + body;
}

}  // namespace Lark
