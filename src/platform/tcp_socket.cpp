#include "platform/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

std::optional<uint32_t> ResolveHost(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

TcpSocket::TcpSocket()
    : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP)) {}

TcpSocket::~TcpSocket() {
    if (IsOpen()) close(descriptor);
}

bool TcpSocket::StartConnecting(uint32_t address, uint16_t port) {
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}};
    return connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
           errno == EINPROGRESS;
}

bool TcpSocket::IsConnected() const {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

TcpSocket::Readiness TcpSocket::Wait(Direction direction, int timeoutMs) const {
    pollfd request{descriptor, static_cast<short>(direction == Direction::Read ? POLLIN : POLLOUT)};
    const int count = poll(&request, 1, timeoutMs);
    if (count > 0) return Readiness::Ready;
    return count == 0 || errno == EINTR ? Readiness::TimedOut : Readiness::Failed;
}

size_t TcpSocket::Send(std::string_view bytes) {
    return std::max<ssize_t>(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0);
}

std::optional<size_t> TcpSocket::Receive(std::span<char> buffer) {
    const ssize_t count = recv(descriptor, buffer.data(), buffer.size(), 0);
    return count < 0 ? std::nullopt : std::optional<size_t>(count);
}

}  // namespace platform
