/*
 * Wraps a connected TCP socket in blocking reads and writes of exact length. connect resolves the
 * host, tries its addresses in order through connectOne and gives the first open descriptor to a
 * new TcpClient, which closes it on destruction. The transfer loops absorb partial results and
 * interrupted calls, and they share the shutDown_ flag with shutdown, which ends them.
 */
#include "net/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Frees the resolver's list on every way out of connect, the throws included.
struct AddressList {
    addrinfo* head = nullptr;
    ~AddressList() {
        if (head) freeaddrinfo(head);
    }
};

// Connects one address within the time limit; the descriptor or -1.
int connectOne(const addrinfo& address) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return -1;
    const int flags = fcntl(fd, F_GETFL);
    // Non-blocking mode lets connect return at once, so that poll can bound the wait.
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int result = ::connect(fd, address.ai_addr, address.ai_addrlen);
    if (result != 0 && errno == EINPROGRESS) {
        pollfd waiter{fd, POLLOUT, 0};
        // Starts as a timeout so that a poll result other than 1 counts as failure. Once the
        // socket is ready, SO_ERROR supplies the real outcome, because a refused connection also
        // ends the wait.
        int error = ETIMEDOUT;
        if (poll(&waiter, 1, TcpClient::kConnectTimeoutMs) == 1) {
            socklen_t length = sizeof error;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        }
        result = error == 0 ? 0 : -1;
    }
    if (result != 0) {
        ::close(fd);
        return -1;
    }
    // Restores blocking mode, which readFully and writeAll depend on: they would take EAGAIN for a
    // failure.
    fcntl(fd, F_SETFL, flags);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

std::string describe(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    // The two families keep the address at different offsets, so the pointer must match ss_family;
    // anything but AF_INET is taken as IPv6.
    const void* raw = address.ss_family == AF_INET
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    if (!inet_ntop(address.ss_family, raw, text, sizeof text)) return {};
    return text;
}
}  // namespace

std::unique_ptr<TcpClient> TcpClient::connect(const std::string& host, int32_t port) {
    if (port <= 0 || port > 65535) throw SocketError("port out of range");
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    AddressList addresses;
    const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses.head);
    if (status != 0) throw SocketError(std::string("cannot resolve host: ") + gai_strerror(status));
    for (const addrinfo* a = addresses.head; a; a = a->ai_next) {
        const int fd = connectOne(*a);
        if (fd >= 0) return std::unique_ptr<TcpClient>(new TcpClient(fd));
    }
    throw SocketError("connection failed");
}

TcpClient::~TcpClient() { ::close(fd_); }

bool TcpClient::readFully(uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::recv(fd_, data, size, 0);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the peer ended the stream. The flag is tested after recv, so bytes that come
        // in once shutdown was called are not delivered.
        if (n <= 0 || shutDown_) return false;
        bytesReceived.fetch_add(static_cast<uint64_t>(n), std::memory_order_relaxed);
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool TcpClient::writeAll(const uint8_t* data, size_t size) {
    while (size > 0) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which by default ends the process.
        const ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || shutDown_) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void TcpClient::shutdown() {
    // Set before the socket call, so that a thread woken by it already sees the flag.
    shutDown_ = true;
    ::shutdown(fd_, SHUT_RDWR);
}

std::string TcpClient::remoteAddress() const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    return describe(address);
}

std::string TcpClient::remotePort() const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    const in_port_t port = address.ss_family == AF_INET
                               ? reinterpret_cast<const sockaddr_in&>(address).sin_port
                               : reinterpret_cast<const sockaddr_in6&>(address).sin6_port;
    return std::to_string(ntohs(port));
}
