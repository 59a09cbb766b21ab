/*
 * Opens a tunnel by sending an HTTP CONNECT request to a proxy and checking the status line of the
 * reply. CreateProxyTcpClient connects, sends the text built by connectRequest and returns the
 * client only when tunnelGranted accepts the header from readReplyHeader. On a failure after
 * connecting, the local client is destroyed as the exception leaves, which closes the socket.
 */
#include "net/TcpProxy.h"

#include <openssl/evp.h>

#include <string_view>

#include "net/ProxyException.h"
#include "platform/Crypto.h"

namespace {
std::string base64(const std::string& bytes) {
    // Each started group of three bytes becomes four characters, and EVP_EncodeBlock adds a
    // terminating zero. Five bytes need 4 * (7 / 3) + 1 = 9; the call returns 8, and resize drops
    // the zero.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Reads the reply header up to its blank line, byte by byte so that nothing
// after it is taken from the stream.
std::string readReplyHeader(TcpClient& client) {
    std::string header;
    uint8_t byte = 0;
    // Bounds the memory a reply can take; a header that completes at exactly kMaxReplyHeader bytes
    // is still accepted.
    while (header.size() < TcpProxy::kMaxReplyHeader) {
        if (!client.readFully(&byte, 1)) throw ProxyException("The HTTP proxy closed the connection.");
        header.push_back(static_cast<char>(byte));
        if (header.ends_with("\r\n\r\n")) return header;
    }
    throw ProxyException("The HTTP proxy reply header is too long.");
}

// The status line must be "HTTP/1.0 200" or "HTTP/1.1 200" (then a reason
// or the line end).
bool tunnelGranted(const std::string& header) {
    const std::string_view line(header);
    const bool version = line.starts_with("HTTP/1.0 200") || line.starts_with("HTTP/1.1 200");
    // Index 12 is in range because readReplyHeader returns only text ending in a blank line, so a
    // matching header has at least 12 + 4 characters. The test rejects longer digit runs such as
    // 2000.
    return version && (line[12] == ' ' || line[12] == '\r');
}
}  // namespace

std::string TcpProxy::connectRequest(const std::string& destinationHost, int32_t destinationPort,
                                     const std::string& userName, const std::string& password) {
    std::string credentials = userName + ":" + password;
    // A colon marks an IPv6 literal, whose last group could not be told from the port without
    // brackets.
    const std::string host =
        destinationHost.find(':') != std::string::npos ? "[" + destinationHost + "]" : destinationHost;
    std::string request = "CONNECT " + host + ":" + std::to_string(destinationPort) + " HTTP/1.1\r\n" +
                          "Proxy-Authorization: Basic " + base64(credentials) + "\r\n\r\n";
    // Base64 is reversible, so the returned text still carries the password; CreateProxyTcpClient
    // wipes it after sending.
    Crypto::wipe(credentials.data(), credentials.size());
    return request;
}

std::unique_ptr<TcpClient> TcpProxy::CreateProxyTcpClient(const std::string& destinationHost, int32_t destinationPort,
                                                          const std::string& proxyHost, int32_t proxyPort,
                                                          const std::string& userName, const std::string& password) {
    std::unique_ptr<TcpClient> client;
    try {
        client = TcpClient::connect(proxyHost, proxyPort);
    } catch (const SocketError&) {
        throw ProxyException("Connection to proxy host " + proxyHost + " on port " + std::to_string(proxyPort) +
                                 " failed.",
                             std::current_exception());
    }
    std::string request = connectRequest(destinationHost, destinationPort, userName, password);
    const bool sent = client->writeAll(reinterpret_cast<const uint8_t*>(request.data()), request.size());
    // Wiped before `sent` is tested, so that a failed write clears the credentials too.
    Crypto::wipe(request.data(), request.size());
    if (!sent) throw ProxyException("The HTTP proxy closed the connection.");
    if (!tunnelGranted(readReplyHeader(*client))) {
        client->shutdown();
        throw ProxyException("The HTTP proxy refused the tunnel to " + destinationHost + ".");
    }
    return client;
}
