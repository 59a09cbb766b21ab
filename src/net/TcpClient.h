#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// A connect or transfer failure of a TCP client.
class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A connected TCP client socket. Reads and writes block; `shutdown` may be
// called from any thread and wakes a thread blocked in either. The
// descriptor is released only when the object goes, so a thread still
// inside a call never meets a reused descriptor.
class TcpClient {
public:
    static constexpr int kConnectTimeoutMs = 15000;
    // Bytes every connection of this process has received so far; a sign of
    // life of a download while its messages are still incomplete.
    static inline std::atomic<uint64_t> bytesReceived{0};

    // Resolves `host` and connects to the first address that answers.
    static std::unique_ptr<TcpClient> connect(const std::string& host, int32_t port);

    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Reads exactly `size` bytes; false when the stream ends or fails first.
    bool readFully(uint8_t* data, size_t size);
    // Writes all `size` bytes; false when the stream fails first.
    bool writeAll(const uint8_t* data, size_t size);
    void shutdown();

    // The remote end as text; empty when the socket has none.
    std::string remoteAddress() const;
    std::string remotePort() const;

private:
    explicit TcpClient(int fd) : fd_(fd) {}
    int fd_;
    std::atomic<bool> shutDown_{false};
};
