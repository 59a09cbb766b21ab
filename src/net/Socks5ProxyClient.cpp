/*
 * Opens a TCP connection to a destination through a SOCKS5 proxy and hands the connected client to
 * the caller. CreateConnection connects to the proxy, settles authentication, sends the command
 * and reads its reply, strictly in that order because the steps consume bytes of one stream.
 * client_ holds the connection during this exchange, and the steps reach it through send and
 * receive. Transport failures travel up to CreateConnection as SocketError and leave it as
 * ProxyException, while refusals by the proxy end in failClosed, which drops the connection first.
 */
#include "net/Socks5ProxyClient.h"

#include <arpa/inet.h>

#include <array>
#include <stdexcept>

#include "net/ProxyException.h"
#include "platform/Utf8Text.h"
#include "net/Utils.h"
#include "platform/Crypto.h"

namespace {
constexpr uint8_t kVersion = 5;
constexpr uint8_t kNoAuthentication = 0x00;
constexpr uint8_t kUserPassword = 0x02;
constexpr uint8_t kNoAcceptableMethod = 0xFF;
constexpr uint8_t kCommandConnect = 0x01;
constexpr uint8_t kTypeIpv4 = 0x01;
constexpr uint8_t kTypeDomain = 0x03;
constexpr uint8_t kTypeIpv6 = 0x04;
constexpr size_t kMaxField = 255;

const char* const kPortText = "port must be greater than zero and less than 65535";

// Accepts 1 to 65535, which keeps the port within the two bytes that connectRequest writes for it.
void checkPort(int32_t port, const char* name) {
    if (port <= 0 || port > 65535) throw std::out_of_range(std::string(name) + ": " + kPortText);
}

std::string replyReason(uint8_t code) {
    // Indexed directly by reply code, so the null entry stands for code 0, success, and is never
    // returned because the lookup starts at 1. Code 5 gives the refused-connection text, while 9
    // gets the unknown-code message.
    static const std::array<const char*, 9> reasons = {
        nullptr,
        "a general socks destination failure occurred",
        "the connection is not allowed by proxy destination rule set",
        "the network was unreachable",
        "the host was unreachable",
        "the connection was refused by the remote network",
        "the time to live (TTL) has expired",
        "the command issued by the proxy client is not supported by the proxy destination",
        "the address type specified is not supported",
    };
    if (code >= 1 && code < reasons.size()) return reasons[code];
    return "an unknown SOCKS reply with the code value '" + std::to_string(code) + "' was received";
}

// Bytes of the bound address that follow the four-byte reply header, port
// included; 0 for an address type this client does not know.
size_t boundAddressLength(uint8_t type) {
    switch (type) {
        case kTypeIpv4: return 4 + 2;
        case kTypeIpv6: return 16 + 2;
        // Domain replies also land here, since their length depends on a byte that SendCommand has
        // yet to read.
        default: return 0;
    }
}
}  // namespace

Socks5ProxyClient::Socks5ProxyClient(std::string proxyHost, int32_t proxyPort, std::string proxyUserName,
                                     std::string proxyPassword)
    : proxyHost_(std::move(proxyHost)),
      proxyPort_(proxyPort),
      proxyUserName_(std::move(proxyUserName)),
      proxyPassword_(std::move(proxyPassword)) {
    if (proxyHost_.empty()) throw std::invalid_argument("proxyHost");
    checkPort(proxyPort_, "proxyPort");
}

// Overwrites the password before the string releases its memory.
Socks5ProxyClient::~Socks5ProxyClient() { Crypto::wipe(proxyPassword_.data(), proxyPassword_.size()); }

std::unique_ptr<TcpClient> Socks5ProxyClient::CreateConnection(const std::string& destinationHost,
                                                               int32_t destinationPort) {
    if (destinationHost.empty()) throw std::invalid_argument("destinationHost");
    checkPort(destinationPort, "destinationPort");
    try {
        // client_ must be set first, because the two steps below read and write through it.
        client_ = TcpClient::connect(proxyHost_, proxyPort_);
        NegotiateServerAuthMethod();
        SendCommand(kCommandConnect, destinationHost, destinationPort);
        // Moving out leaves client_ null, so ownership of the open tunnel passes wholly to the
        // caller.
        return std::move(client_);
    } catch (const SocketError&) {
        // GetHost and GetPort throw on a null client, hence the checks for the case where connect
        // itself failed. Both must run before the reset, as they ask the open socket for its peer.
        const std::string host = client_ ? Utils::GetHost(client_.get()) : std::string();
        const std::string port = client_ ? Utils::GetPort(client_.get()) : std::string();
        client_.reset();
        throw ProxyException("Connection to proxy host " + host + " on port " + port + " failed.",
                             std::current_exception());
    }
}

std::vector<uint8_t> Socks5ProxyClient::connectRequest(const std::string& destinationHost, int32_t destinationPort) {
    std::vector<uint8_t> request = {kVersion, kCommandConnect, 0x00};
    std::array<uint8_t, 16> address{};
    // inet_pton returns 1 only for a valid literal, so a host name fails both tests and is sent as
    // text for the proxy to resolve.
    if (inet_pton(AF_INET, destinationHost.c_str(), address.data()) == 1) {
        request.push_back(kTypeIpv4);
        request.insert(request.end(), address.begin(), address.begin() + 4);
    } else if (inet_pton(AF_INET6, destinationHost.c_str(), address.data()) == 1) {
        request.push_back(kTypeIpv6);
        request.insert(request.end(), address.begin(), address.end());
    } else {
        // The length goes out in one byte, so a longer name could not be described: 256 would be
        // cast to 0.
        if (destinationHost.size() > kMaxField) throw ProxyException("destination host name is too long");
        request.push_back(kTypeDomain);
        request.push_back(static_cast<uint8_t>(destinationHost.size()));
        request.insert(request.end(), destinationHost.begin(), destinationHost.end());
    }
    // High byte first: port 8080 becomes 31 and 144.
    request.push_back(static_cast<uint8_t>(destinationPort / 256));
    request.push_back(static_cast<uint8_t>(destinationPort % 256));
    return request;
}

void Socks5ProxyClient::NegotiateServerAuthMethod() {
    // Offers both methods, so the proxy's choice decides whether the stored user name and password
    // are sent at all.
    send({kVersion, 2, kNoAuthentication, kUserPassword});
    const uint8_t method = receive(2)[1];
    if (method == kNoAcceptableMethod) {
        failClosed("The proxy destination does not accept the supported proxy client authentication methods.");
    }
    if (method == kNoAuthentication) return;
    // Only the two offered methods can be honoured; anything else would let
    // the tunnel run unauthenticated behind the user's back.
    if (method != kUserPassword) failClosed("The proxy destination chose an authentication method that was not offered.");
    // Each length is sent as one byte, and a size cut down to fit would misalign the fields after
    // it.
    if (proxyUserName_.size() > kMaxField || proxyPassword_.size() > kMaxField) {
        failClosed("Proxy user name or password is longer than 255 bytes.");
    }
    // The leading 1 is the version of the user name and password exchange, numbered apart from the
    // SOCKS version. User "ab" with password "xyz" gives 1, 2, a, b, 3, x, y, z.
    std::vector<uint8_t> request = {0x01, static_cast<uint8_t>(proxyUserName_.size())};
    request.insert(request.end(), proxyUserName_.begin(), proxyUserName_.end());
    request.push_back(static_cast<uint8_t>(proxyPassword_.size()));
    request.insert(request.end(), proxyPassword_.begin(), proxyPassword_.end());
    send(request);
    // The buffer holds a plain copy of the password, so it is cleared once send has finished with
    // it.
    Crypto::wipe(request.data(), request.size());
    if (receive(2)[1] != 0x00) {
        failClosed(
            "Proxy authentification failure!  The proxy server has reported that the userid and/or password is "
            "not valid.");
    }
}

void Socks5ProxyClient::SendCommand(uint8_t command, const std::string& destinationHost, int32_t destinationPort) {
    std::vector<uint8_t> request = connectRequest(destinationHost, destinationPort);
    request[1] = command;
    send(request);
    // The reply is read whole, by its address type, so that none of it is
    // left in the stream for the game protocol to misread.
    const std::vector<uint8_t> reply = receive(4);
    // HandleProxyCommandError does not return, so past this line the proxy has reported success.
    if (reply[1] != 0x00) HandleProxyCommandError(reply, destinationHost, destinationPort);
    size_t rest = boundAddressLength(reply[3]);
    // A domain address starts with its own length byte, and the two extra bytes are the port. A
    // length of 9 means 11 more bytes, and even 0 leaves rest at 2, so the check below catches
    // only unknown types.
    if (reply[3] == kTypeDomain) rest = receive(1)[0] + size_t{2};
    if (rest == 0) failClosed("The proxy reply has an unknown address type.");
    receive(rest);
}

void Socks5ProxyClient::HandleProxyCommandError(const std::vector<uint8_t>& reply, const std::string& destinationHost,
                                                int32_t destinationPort) {
    const std::string response = Utf8Text::sanitize(std::string(reply.begin(), reply.end()));
    failClosed("proxy error: " + replyReason(reply[1]) + " for destination host " + destinationHost +
               " port number " + std::to_string(destinationPort) + ".  Server response (hex): " + response + ".");
}

// A false from writeAll becomes a SocketError, so the negotiation steps need no check of their
// own.
void Socks5ProxyClient::send(const std::vector<uint8_t>& bytes) {
    if (!client_->writeAll(bytes.data(), bytes.size())) throw SocketError("proxy write failed");
}

// Returns exactly `count` bytes or throws, which is why callers index the result without testing
// its size.
std::vector<uint8_t> Socks5ProxyClient::receive(size_t count) {
    std::vector<uint8_t> bytes(count);
    if (!client_->readFully(bytes.data(), count)) throw SocketError("proxy closed the connection");
    return bytes;
}

// Needs a live client_, so it may be called only after connect has succeeded.
void Socks5ProxyClient::failClosed(const std::string& message) {
    client_->shutdown();
    client_.reset();
    throw ProxyException(message);
}
