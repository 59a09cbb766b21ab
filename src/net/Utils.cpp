/*
 * Gives a client's remote address and port as text, turning a null pointer into an exception
 * before it is dereferenced.
 */
#include "net/Utils.h"

#include <stdexcept>

#include "net/TcpClient.h"

namespace {
const TcpClient& required(const TcpClient* client) {
    if (!client) throw std::invalid_argument("client");
    return *client;
}
}  // namespace

std::string Utils::GetHost(const TcpClient* client) { return required(client).remoteAddress(); }

std::string Utils::GetPort(const TcpClient* client) { return required(client).remotePort(); }
