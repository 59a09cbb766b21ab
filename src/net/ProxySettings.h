#pragma once
#include <cstdint>
#include <string>

// The proxy the session reaches the game server through, as the launcher
// set it for this account.
struct ProxySettings {
    bool useProxy = false;
    // Kind "1" is SOCKS5; any other kind, or none, is HTTP CONNECT.
    bool hasProxyKind = false;
    std::string proxyKind;
    std::string proxyHost;
    int32_t proxyPort = 0;
    std::string proxyUser;
    std::string proxyPassword;
};
