#include "shell/http/http_transfer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/numbers.h"
#include "shell/app_base.h"
#include "shell/http/http_reply.h"

namespace Lark {

using platform::TcpSocket;

HttpAddress HttpAddress::Parse(std::string_view url) {
    HttpAddress address;
    // A line break would add headers to any request that names the address.
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return address;

    if (const size_t slashes = url.find("//"); slashes != std::string_view::npos) {
        address.protocol = url.substr(0, std::max<size_t>(slashes, 1) - 1);
        url.remove_prefix(slashes + 2);
    }
    if (const size_t slash = url.find('/'); slash != std::string_view::npos) {
        address.path = url.substr(slash);
        url = url.substr(0, slash);
    }
    const size_t colon = url.find(':');
    if (colon != std::string_view::npos) address.port = LeadingInt(url.substr(colon + 1));
    address.host = url.substr(0, colon);
    return address;
}

HTTPTransfer::~HTTPTransfer() {
    Abort();
    worker.Join();
}

void HTTPTransfer::Reset() {
    Abort();
    WaitFor();
    transferId = NextTransferId++;
    result = lastRecordedResult = Result::Idle;
    content.clear();
    aborted = false;
}

void HTTPTransfer::SendRequestString(const std::string& url, std::string request) {
    Reset();
    transferId = NextTransferId++;
    result = Result::Busy;
    if (AppInstance && AppInstance->playingDemo) return;
    worker = platform::Thread([this, address = HttpAddress::Parse(url), request = std::move(request)] {
        const Result outcome = Run(address, request);
        result = aborted ? Result::Aborted : outcome;
    });
}

void HTTPTransfer::WaitFor() {
    worker.Join();
    UpdateStatus();
}

HTTPTransferResult HTTPTransfer::GetResultCode() {
    return UpdateStatus();
}

HTTPTransferResult HTTPTransfer::Run(const HttpAddress& address, std::string_view request) {
    TcpSocket socket;
    if (!socket.IsOpen()) return Result::SocketError;
    const std::optional<uint32_t> host =
        address.host.empty() ? std::nullopt : platform::ResolveHost(address.host);
    if (!host) return Result::HostNotFound;
    if (!std::in_range<uint16_t>(address.port) || !socket.StartConnecting(*host, address.port) ||
        !WaitForSocket(socket, TcpSocket::Direction::Write) || !socket.IsConnected()) {
        return Result::ConnectFailed;
    }

    while (!request.empty()) {
        if (!WaitForSocket(socket, TcpSocket::Direction::Write)) return Result::SocketError;
        const size_t sent = socket.Send(request);
        if (sent == 0) return Result::SendFailed;
        request.remove_prefix(sent);
    }
    return ReceiveReply(socket);
}

HTTPTransferResult HTTPTransfer::ReceiveReply(TcpSocket& socket) {
    HttpReply reply;
    std::array<char, 256> piece;
    while (reply.outcome == HttpReply::Outcome::Incomplete) {
        if (!WaitForSocket(socket, TcpSocket::Direction::Read)) return Result::SocketError;
        const std::optional<size_t> count = socket.Receive(piece);
        if (!count) return Result::SocketError;
        *count > 0 ? reply.Receive({piece.data(), *count}) : reply.Finish();
    }
    content = std::move(reply.content);
    if (reply.outcome == HttpReply::Outcome::Done) return Result::Done;
    return reply.outcome == HttpReply::Outcome::NotFound ? Result::NotFound : Result::HttpError;
}

bool HTTPTransfer::WaitForSocket(TcpSocket& socket, TcpSocket::Direction direction) const {
    constexpr int kAbortCheckMs = 100;
    while (!aborted) {
        const TcpSocket::Readiness readiness = socket.Wait(direction, kAbortCheckMs);
        if (readiness != TcpSocket::Readiness::TimedOut) return readiness == TcpSocket::Readiness::Ready;
    }
    return false;
}

HTTPTransferResult HTTPTransfer::UpdateStatus() {
    constexpr DemoEventCode kCode = DemoEventCode::HttpResult;
    if (!AppInstance) return result;
    if (const DemoEvent* due = AppInstance->PeekDemoEvent(kCode); due && due->first == transferId) {
        const DemoEvent event = *AppInstance->TakeDemoEvent(kCode);
        content = event.bytes;
        result = static_cast<Result>(event.second);
    }

    // The worker may end at any moment, and the caller must see what the demo is told.
    const Result seen = result;
    if (std::exchange(lastRecordedResult, seen) != seen) {
        AppInstance->RecordDemoEvent(
            {kCode, transferId, static_cast<int>(seen), seen == Result::Busy ? std::string() : content});
    }
    return seen;
}

}  // namespace Lark
