// The session through real proxies: microsocks (SOCKS5 with user name and
// password) and tinyproxy (HTTP CONNECT with Basic authorisation).
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>

#include "automation/Vantrel.h"
#include "net/ProxyException.h"
#include "net/Socks5ProxyClient.h"
#include "net/TcpProxy.h"
#include "support/NetTestSupport.h"

using nettest::ProxyServer;
using nettest::pumpUntil;
using nettest::ScriptedServer;

namespace {
constexpr const char* kUser = "pirate";
constexpr const char* kPassword = "s3cret-Pw";

void useProxy(const std::string& kind, int port, const std::string& password) {
    Vantrel::useProxy = true;
    Vantrel::hasProxyKind = true;
    Vantrel::proxyKind = kind;
    Vantrel::proxyHost = "127.0.0.1";
    Vantrel::proxyPort = port;
    Vantrel::proxyUser = kUser;
    Vantrel::proxyPassword = password;
}

void connectTo(int port) {
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().proxy = Vantrel::proxySettings();
    Session_ME::gI().connect("127.0.0.1", port);
}

struct TunnelCase {
    const char* name;
    ProxyServer::Kind proxy;
    const char* typeFile;
};

void PrintTo(const TunnelCase& c, std::ostream* os) { *os << c.name; }

class ProxyFixture : public GameTest {
protected:
    void SetUp() override { nettest::becomeMainThread(); }
    void TearDown() override { Session_ME::gI().close(); }
};

class ThroughProxy : public ProxyFixture, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(ThroughProxy, KeyExchangeAndRequestsRunThroughTheTunnel) {
    const TunnelCase& c = GetParam();
    ProxyServer proxy(c.proxy, kUser, kPassword);
    ScriptedServer server(R"({"key": [9, 8, 7, 6, 5], "after_key": [{"command": 61, "payload": ""}]})");
    useProxy(c.typeFile, proxy.port(), kPassword);
    connectTo(server.port());
    // 61 is answered by the client with a request 61 of four zero bytes.
    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= 2; }));
    const auto frames = server.frames();
    EXPECT_EQ(frames[0].command, -27);
    EXPECT_EQ(frames[1].command, 61);
    EXPECT_EQ(frames[1].payload, "00000000");
    EXPECT_TRUE(frames[1].keyed);
    EXPECT_TRUE(Session_ME::gI().isConnected);
}

// "1" picks SOCKS5; anything else, even "1" with a line break, HTTP CONNECT.
INSTANTIATE_TEST_SUITE_P(
    Proxy, ThroughProxy,
    ::testing::Values(TunnelCase{"socks5", ProxyServer::Kind::Socks5, "1"},
                      TunnelCase{"httpConnect", ProxyServer::Kind::HttpConnect, "0"},
                      TunnelCase{"typeOneWithLineBreakIsHttp", ProxyServer::Kind::HttpConnect, "1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each failure takes the failed-connection path and never falls back to a
// direct connection: the game server sees no connection at all.
struct FailureCase {
    const char* name;
    ProxyServer::Kind proxy;
    bool wrongPassword;
    bool refuseTarget;
    bool listening;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ProxyFails : public ProxyFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ProxyFails, IsAFailedConnectionWithoutDirectFallback) {
    const FailureCase& c = GetParam();
    ScriptedServer server("{}");
    // SOCKS5 refuses a target where nothing listens; tinyproxy one whose
    // port it is not allowed to tunnel to.
    const int target = c.refuseTarget && c.proxy == ProxyServer::Kind::Socks5 ? nettest::freePort() : server.port();
    const int allowedPort = c.refuseTarget && c.proxy == ProxyServer::Kind::HttpConnect ? 443 : 0;
    ProxyServer proxy(c.proxy, kUser, kPassword, allowedPort);
    const int proxyPort = c.listening ? proxy.port() : nettest::freePort();
    useProxy(c.proxy == ProxyServer::Kind::Socks5 ? "1" : "0", proxyPort, c.wrongPassword ? "wrong" : kPassword);
    connectTo(target);
    ASSERT_TRUE(pumpUntil([] { return GameCanvas::currentDialog.has_value(); }));
    EXPECT_TRUE(GameCanvas::currentDialog->closeCommand);
    EXPECT_FALSE(GameCanvas::deferredDisconnect);
    // The attempt itself failed: a tunnel taken as made and lost at once
    // would have ended the connection instead.
    EXPECT_TRUE(Session_ME::gI().isConnecting);
    nettest::pumpFor(100);
    EXPECT_TRUE(server.events("accept").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Proxy, ProxyFails,
    ::testing::Values(FailureCase{"socksWrongPassword", ProxyServer::Kind::Socks5, true, false, true},
                      FailureCase{"socksRefusesTarget", ProxyServer::Kind::Socks5, false, true, true},
                      FailureCase{"socksNotListening", ProxyServer::Kind::Socks5, false, false, false},
                      FailureCase{"httpWrongPassword", ProxyServer::Kind::HttpConnect, true, false, true},
                      FailureCase{"httpRefusesTarget", ProxyServer::Kind::HttpConnect, false, true, true},
                      FailureCase{"httpNotListening", ProxyServer::Kind::HttpConnect, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

class Socks5ProxyClientTest : public GameTest {};

TEST_F(Socks5ProxyClientTest, FailureTextsNeverHoldThePassword) {
    ProxyServer proxy(ProxyServer::Kind::Socks5, kUser, kPassword);
    const std::string wrong = "Wr0ng-Secret";
    try {
        Socks5ProxyClient(std::string("127.0.0.1"), proxy.port(), kUser, wrong).CreateConnection("127.0.0.1", 9);
        FAIL() << "connected";
    } catch (const ProxyException& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("authentification failure"), std::string::npos) << text;
        EXPECT_EQ(text.find(wrong), std::string::npos);
    }
}

TEST_F(Socks5ProxyClientTest, ConnectRequestLayout) {
    const auto ipv4 = Socks5ProxyClient::connectRequest("10.1.2.3", 2228);
    EXPECT_EQ(ipv4, (std::vector<uint8_t>{0x05, 0x01, 0x00, 0x01, 10, 1, 2, 3, 0x08, 0xB4}));
    const std::string name = "game.example-host.vn";
    ASSERT_EQ(name.size(), 20u);
    const auto domain = Socks5ProxyClient::connectRequest(name, 20123);
    ASSERT_EQ(domain.size(), 5u + 20u + 2u);
    EXPECT_EQ(domain[3], 0x03);
    EXPECT_EQ(domain[4], 0x14);
    EXPECT_EQ(std::string(domain.begin() + 5, domain.begin() + 25), name);
    const auto ipv6 = Socks5ProxyClient::connectRequest("::1", 80);
    EXPECT_EQ(ipv6[3], 0x04);
    EXPECT_EQ(ipv6.size(), 4u + 16u + 2u);
    EXPECT_THROW(Socks5ProxyClient::connectRequest(std::string(256, 'h'), 80), ProxyException);
}

TEST_F(Socks5ProxyClientTest, ArgumentChecks) {
    EXPECT_THROW(Socks5ProxyClient("", 1080, "u", "p"), std::invalid_argument);
    for (int port : {0, -1, 65536}) EXPECT_THROW(Socks5ProxyClient("h", port, "u", "p"), std::out_of_range) << port;
    Socks5ProxyClient client("h", 1080, "u", "p");
    EXPECT_THROW(client.CreateConnection("", 80), std::invalid_argument);
    EXPECT_THROW(client.CreateConnection("d", 70000), std::out_of_range);
}

class TcpProxyTest : public GameTest {};

TEST_F(TcpProxyTest, ConnectRequestCarriesBasicAuthorisation) {
    EXPECT_EQ(TcpProxy::connectRequest("game.host", 2228, "Aladdin", "open sesame"),
              "CONNECT game.host:2228 HTTP/1.1\r\nProxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n\r\n");
    EXPECT_EQ(TcpProxy::connectRequest("h", 1, "", ""), "CONNECT h:1 HTTP/1.1\r\nProxy-Authorization: Basic Og==\r\n\r\n");
}
}  // namespace
