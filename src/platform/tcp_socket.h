// A TCP connection whose operations never wait, except for the look-up of a name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// The first IPv4 address of a name or of a dotted address.
std::optional<uint32_t> ResolveHost(const std::string& host);

class TcpSocket {
public:
    enum class Direction { Read, Write };
    enum class Readiness { Ready, TimedOut, Failed };

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    [[nodiscard]] bool IsOpen() const { return descriptor >= 0; }
    /// Once the socket is ready for writing, `IsConnected` tells how the attempt ended.
    bool StartConnecting(uint32_t address, uint16_t port);
    [[nodiscard]] bool IsConnected() const;

    [[nodiscard]] Readiness Wait(Direction direction, int timeoutMs) const;
    /// How many bytes went; 0 for a failure.
    size_t Send(std::string_view bytes);
    /// How many bytes came; 0 when the other side has closed in order, and nothing for a failure.
    std::optional<size_t> Receive(std::span<char> buffer);

private:
    int descriptor;
};

}  // namespace platform
