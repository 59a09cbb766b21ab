#pragma once
#include <string>

class TcpClient;

class Utils {
public:
    // The remote address and port of the client as text; empty when the
    // socket has no remote end. An absent client is an argument error.
    static std::string GetHost(const TcpClient* client);
    static std::string GetPort(const TcpClient* client);
};
