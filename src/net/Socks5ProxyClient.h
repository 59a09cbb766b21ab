#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/TcpClient.h"

// A TCP client tunnelled through a SOCKS5 proxy with user name and password
// authentication. Every failure that is not an argument error is a
// ProxyException; there is never a fallback to a direct connection.
class Socks5ProxyClient {
public:
    Socks5ProxyClient(std::string proxyHost, int32_t proxyPort, std::string proxyUserName,
                      std::string proxyPassword);
    ~Socks5ProxyClient();

    std::unique_ptr<TcpClient> CreateConnection(const std::string& destinationHost, int32_t destinationPort);

    // The CONNECT request for a destination (exposed for its byte layout).
    static std::vector<uint8_t> connectRequest(const std::string& destinationHost, int32_t destinationPort);

private:
    std::string proxyHost_;
    int32_t proxyPort_;
    std::string proxyUserName_;
    std::string proxyPassword_;
    std::unique_ptr<TcpClient> client_;

    void NegotiateServerAuthMethod();
    void SendCommand(uint8_t command, const std::string& destinationHost, int32_t destinationPort);
    [[noreturn]] void HandleProxyCommandError(const std::vector<uint8_t>& reply, const std::string& destinationHost,
                                              int32_t destinationPort);
    void send(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> receive(size_t count);
    [[noreturn]] void failClosed(const std::string& message);
};
