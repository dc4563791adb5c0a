// Makes sense of a server's answer as its bytes arrive.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Lark {

class HttpReply {
public:
    /// An answer that is malformed or cut off has failed too.
    enum class Outcome { Incomplete, Done, NotFound, Failed };

    void Receive(std::string_view bytes);
    /// The server has closed the connection.
    void Finish();

    Outcome outcome = Outcome::Incomplete;
    std::optional<size_t> contentLength;
    std::string content;

private:
    enum class Expecting { Status, Header, ChunkSize, ChunkData, ChunkEnd, CountedBody, OpenBody };

    /// False when it needs more bytes.
    bool Step();
    void ReadStatus(std::string_view line);
    void ReadHeader(std::string_view line);
    void StartBody();
    void ReadChunkSize(std::string_view line);
    void ReadBody();

    Expecting expecting = Expecting::Status;
    std::string unread;
    bool chunked = false;
    size_t bytesDue = 0;
};

}  // namespace Lark
