#include "shell/http/http_reply.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace Lark {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::optional<size_t> ParseSize(std::string_view text, int base) {
    const std::string digits = Trim(text);
    const char* end = digits.data() + digits.size();
    size_t size = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, size, base);
    return error == std::errc() && stop == end ? std::optional(size) : std::nullopt;
}

}  // namespace

void HttpReply::Receive(std::string_view bytes) {
    unread += bytes;
    while (outcome == Outcome::Incomplete && Step()) {
    }
}

void HttpReply::Finish() {
    if (outcome != Outcome::Incomplete) return;
    outcome = expecting == Expecting::OpenBody ? Outcome::Done : Outcome::Failed;
}

bool HttpReply::Step() {
    if (unread.empty()) return false;
    if (expecting == Expecting::ChunkData || expecting == Expecting::CountedBody ||
        expecting == Expecting::OpenBody) {
        ReadBody();
        return true;
    }

    const size_t end = unread.find(kLineEnd);
    if (end == std::string::npos) return false;
    const std::string line = unread.substr(0, end);
    unread.erase(0, end + kLineEnd.size());
    switch (expecting) {
        case Expecting::Status: ReadStatus(line); break;
        case Expecting::Header: line.empty() ? StartBody() : ReadHeader(line); break;
        case Expecting::ChunkSize: ReadChunkSize(line); break;
        default:
            expecting = Expecting::ChunkSize;
            if (!line.empty()) outcome = Outcome::Failed;
    }
    return true;
}

void HttpReply::ReadStatus(std::string_view line) {
    constexpr size_t kCodeStart = 9;
    const bool isStatus = line.starts_with("HTTP/1.") && line.size() > kCodeStart;
    const std::string_view code = isStatus ? line.substr(kCodeStart, 3) : "";
    if (code != "200") outcome = code == "404" ? Outcome::NotFound : Outcome::Failed;
    expecting = Expecting::Header;
}

void HttpReply::ReadHeader(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = line.substr(0, colon);
    const std::string value = Trim(line.substr(colon + 1));
    if (EqualsNoCase(name, "Transfer-Encoding")) chunked = !EqualsNoCase(value, "identity");
    if (EqualsNoCase(name, "Content-Length")) {
        contentLength = ParseSize(value, 10);
        if (!contentLength) outcome = Outcome::Failed;
    }
}

void HttpReply::StartBody() {
    expecting = chunked ? Expecting::ChunkSize : contentLength ? Expecting::CountedBody : Expecting::OpenBody;
    bytesDue = contentLength.value_or(std::string::npos);
    if (!chunked && bytesDue == 0) outcome = Outcome::Done;
}

void HttpReply::ReadChunkSize(std::string_view line) {
    const std::optional<size_t> size = ParseSize(line.substr(0, line.find(';')), 16);
    bytesDue = size.value_or(0);
    if (bytesDue == 0) outcome = size ? Outcome::Done : Outcome::Failed;
    expecting = Expecting::ChunkData;
}

void HttpReply::ReadBody() {
    const size_t count = std::min(bytesDue, unread.size());
    content.append(unread, 0, count);
    unread.erase(0, count);
    bytesDue -= count;
    if (bytesDue > 0) return;
    if (expecting == Expecting::CountedBody) outcome = Outcome::Done;
    expecting = Expecting::ChunkEnd;
}

}  // namespace Lark
