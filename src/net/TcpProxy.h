#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/TcpClient.h"

// A TCP client tunnelled through an HTTP proxy with CONNECT and Basic proxy
// authorisation. A proxy that cannot be reached or does not answer 200 is a
// ProxyException: a direct connection would bypass the proxy the account
// asked for.
class TcpProxy {
public:
    static constexpr size_t kMaxReplyHeader = 8192;

    static std::unique_ptr<TcpClient> CreateProxyTcpClient(const std::string& destinationHost, int32_t destinationPort,
                                                           const std::string& proxyHost, int32_t proxyPort,
                                                           const std::string& userName, const std::string& password);
    // The request text for a destination and credentials.
    static std::string connectRequest(const std::string& destinationHost, int32_t destinationPort,
                                      const std::string& userName, const std::string& password);
};
