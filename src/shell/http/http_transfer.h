// Sends one ready-made HTTP request in the background and collects the body of the answer.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/tcp_socket.h"
#include "platform/thread.h"

namespace Lark {

/// Demos hold these numbers.
enum class HTTPTransferResult {
    Done = 0,
    Idle = 1,
    Busy = 2,
    NotFound = 3,
    HttpError = 4,  ///< Any other status than 200 and 404, or an answer that is malformed or cut off.
    Aborted = 5,
    SocketError = 6,
    HostNotFound = 7,
    ConnectFailed = 8,
    SendFailed = 9,
};

struct HttpAddress {
    /// From "[protocol://]host[:port][/path]". An address with a control character in it has no host.
    static HttpAddress Parse(std::string_view url);
    bool operator==(const HttpAddress&) const = default;

    std::string protocol;
    std::string host;
    int port = 80;
    std::string path = "/";
};

/// There is no time-out. A demo records each result that is seen here, and its playback sees the same
/// without touching the network.
class HTTPTransfer {
public:
    virtual ~HTTPTransfer();

    /// The request goes out as it is, so it brings its own "Host" header.
    void SendRequestString(const std::string& url, std::string request);
    void Abort() { aborted = true; }
    void Reset();
    void WaitFor();
    HTTPTransferResult GetResultCode();
    /// Only once the result is no longer `Busy`.
    [[nodiscard]] const std::string& GetContent() const { return content; }

    static inline std::atomic<int> NextTransferId = 1;

private:
    using Result = HTTPTransferResult;

    Result Run(const HttpAddress& address, std::string_view request);
    Result ReceiveReply(platform::TcpSocket& socket);
    /// False for a failure and after `Abort`.
    bool WaitForSocket(platform::TcpSocket& socket, platform::TcpSocket::Direction direction) const;
    /// Passes the result through a demo, and returns it.
    Result UpdateStatus();

    int transferId = NextTransferId++;
    std::atomic<bool> aborted = false;
    std::atomic<Result> result = Result::Idle;
    Result lastRecordedResult = Result::Idle;
    std::string content;
    platform::Thread worker;
};

}  // namespace Lark
