// Which server the canvas connects to (world, server index, typed override,
// the settings table of "Data/client.ini"), and what the player sees when a
// connection fails, is lost, or is lost while the announcement text is held:
// against the scripted game server and an HTTP server on 127.0.0.1.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "account/LoginScreen.h"
#include "net/Message.h"
#include "net/Net.h"
#include "platform/T.h"
#include "support/BotSupport.h"
#include "support/NetTestSupport.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/MsgDialog.h"
#include "ui/ServerChoice.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;
using Endpoint = ServerChoice::Endpoint;

namespace {
// One lookup in the server table: the settings text is added to the file, and an empty one leaves
// the built-in addresses to answer.
struct TableCase {
    const char* name;
    int world;
    int index;
    const char* settings;
    Endpoint expected;
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class GameServerTable : public GameTestWithParam<TableCase> {};

TEST_P(GameServerTable, ChoosesTheRowOfWorldAndServer) {
    const TableCase& c = GetParam();
    TempDir dir;
    // The row's settings follow a line with another key, so the lookup has to find its own key
    // among several.
    TempDir::write("Data/client.ini", std::string("account_key=abcdefghijkl\n") + c.settings);
    EXPECT_EQ(ServerChoice::gameServer(c.world, c.index), c.expected);
}

// World 0 reads "server.0.<index>" for its listed servers and "server.0.other" for the rest, as
// index 9 shows; world 1 reads "server.1" whatever the index. A value with no port, with port
// 65536 or with a blank in the host counts as absent: index 3 with "c.example:65536" still gives
// the built-in port 2228.
INSTANTIATE_TEST_SUITE_P(
    ServerChoice, GameServerTable,
    ::testing::Values(
        TableCase{"world0Server0", 0, 0, "", {"127.0.0.1", 2228}},
        TableCase{"world0Server1", 0, 1, "", {"127.0.0.1", 2228}},
        TableCase{"world0Server2IsHostBSecondPort", 0, 2, "", {"127.0.0.1", 2239}},
        TableCase{"world0Server3", 0, 3, "", {"127.0.0.1", 2228}},
        TableCase{"world0Server7FallsBackToHostA", 0, 7, "", {"127.0.0.1", 2220}},
        TableCase{"world0NegativeServer", 0, -1, "", {"127.0.0.1", 2220}},
        TableCase{"world1AnyServer", 1, 3, "", {"127.0.0.1", 2228}},
        TableCase{"configuredHostWithHyphens", 0, 1, "server.0.1 = game-b.example.net:2239\n",
                  {"game-b.example.net", 2239}},
        TableCase{"configuredWorld1", 1, 0, "server.1=w1.example.org:4000\nserver.0.0=a.example:1\n",
                  {"w1.example.org", 4000}},
        TableCase{"configuredOtherRow", 0, 9, "server.0.other=a.example:2220\n", {"a.example", 2220}},
        TableCase{"settingWithoutPortIsIgnored", 0, 3, "server.0.3=c.example\n", {"127.0.0.1", 2228}},
        TableCase{"settingWithPortOutOfRangeIsIgnored", 0, 3, "server.0.3=c.example:65536\n",
                  {"127.0.0.1", 2228}},
        TableCase{"settingWithBlankInHostIsIgnored", 0, 0, "server.0.0=a b:2228\n", {"127.0.0.1", 2228}}),
    [](const auto& info) { return std::string(info.param.name); });

// In world 0 the parity of the attempt number picks the row: 4 and 6 take "download.0.even", 5
// takes "download.0.odd". World 1 has a single row, so attempt 5 finds its only host there.
TEST(ServerChoice, TwoDownloadAttemptsInARowAlternateTheWorld0Hosts) {
    TempDir dir;
    TempDir::write("Data/client.ini", "download.0.even=host-a.example:2229\ndownload.0.odd=host-b.example:2229\n"
                                      "download.1=w1.example:2229\n");
    EXPECT_EQ(ServerChoice::downloadServer(0, 4), (Endpoint{"host-a.example", 2229}));
    EXPECT_EQ(ServerChoice::downloadServer(0, 5), (Endpoint{"host-b.example", 2229}));
    EXPECT_EQ(ServerChoice::downloadServer(0, 6), (Endpoint{"host-a.example", 2229}));
    EXPECT_EQ(ServerChoice::downloadServer(1, 5), (Endpoint{"w1.example", 2229}));
}

// No settings file is written here, so both worlds answer from their built-in download address,
// whose port differs from the game ports above.
TEST(ServerChoice, DownloadServersDefaultToPort2229) {
    TempDir dir;
    EXPECT_EQ(ServerChoice::downloadServer(0, 1), (Endpoint{"127.0.0.1", 2229}));
    EXPECT_EQ(ServerChoice::downloadServer(1, 0), (Endpoint{"127.0.0.1", 2229}));
}

struct NoticeCase {
    const char* name;
    int world;
    int index;
    const char* settings;
    const char* expected;
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class AnnouncementAddress : public GameTestWithParam<NoticeCase> {};

TEST_P(AnnouncementAddress, FollowsWorldAndServer) {
    const NoticeCase& c = GetParam();
    TempDir dir;
    TempDir::write("Data/client.ini", c.settings);
    EXPECT_EQ(ServerChoice::announcementUrl(c.world, c.index), c.expected);
}

// In world 0, server 0 has its own address under "notice.0.0" and servers 2 and 3 share
// "notice.0.other"; world 1 uses "notice.1". A configured address is taken only with an http or
// https scheme and no blank in it; otherwise the built-in one is returned, never an empty text.
INSTANTIATE_TEST_SUITE_P(
    ServerChoice, AnnouncementAddress,
    ::testing::Values(
        NoticeCase{"world0Server0", 0, 0, "", "http://127.0.0.1/notice/s0.txt"},
        NoticeCase{"world0Server2", 0, 2, "", "http://127.0.0.1/notice/s1.txt"},
        NoticeCase{"world1", 1, 0, "", "http://127.0.0.1/notice/world.txt"},
        NoticeCase{"configuredHttps", 0, 3, "notice.0.other=https://news.example/notice/s1.txt\n",
                   "https://news.example/notice/s1.txt"},
        NoticeCase{"fileAddressIsIgnored", 1, 0, "notice.1=file:///etc/passwd\n",
                   "http://127.0.0.1/notice/world.txt"},
        NoticeCase{"addressWithBlankIsIgnored", 0, 0, "notice.0.0=http://a.example/x y\n",
                   "http://127.0.0.1/notice/s0.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// One text to split; std::nullopt as the expected value means that the whole text is refused, not
// that a part of it is kept.
struct SplitCase {
    const char* name;
    const char* text;
    std::optional<Endpoint> expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class TypedAddress : public GameTestWithParam<SplitCase> {};

// A stored "host-port" splits at its last minus sign, so host names with
// hyphens keep them; anything else is not an address.
TEST_P(TypedAddress, SplitsAtTheLastMinusSign) {
    EXPECT_EQ(ServerChoice::parse(GetParam().text, '-'), GetParam().expected);
}

// "game-1.example.net-2228" is cut at its last minus sign into "game-1.example.net" and 2228,
// while "-3000" leaves an empty host and is refused. The port must be digits only and lie in 1 to
// 65535, so "+3000" and "30x0" fail, and 99999999999, too large for a 32-bit int, must be refused
// rather than wrap to some valid port.
INSTANTIATE_TEST_SUITE_P(
    ServerChoice, TypedAddress,
    ::testing::Values(SplitCase{"address", "10.0.0.5-3000", Endpoint{"10.0.0.5", 3000}},
                      SplitCase{"hostWithHyphens", "game-1.example.net-2228", Endpoint{"game-1.example.net", 2228}},
                      SplitCase{"highestPort", "a-65535", Endpoint{"a", 65535}},
                      SplitCase{"hostAlone", "game.example.net", std::nullopt},
                      SplitCase{"noPort", "game.example.net-", std::nullopt},
                      SplitCase{"noHost", "-3000", std::nullopt},
                      SplitCase{"portNotANumber", "host-30x0", std::nullopt},
                      SplitCase{"signedPort", "host-+3000", std::nullopt},
                      SplitCase{"portZero", "host-0", std::nullopt},
                      SplitCase{"portTooHigh", "host-65536", std::nullopt},
                      SplitCase{"hugePort", "host-99999999999", std::nullopt},
                      SplitCase{"blankInHost", "bad host-3000", std::nullopt},
                      SplitCase{"pathInHost", "../x-3000", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> arguments;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class Format : public GameTestWithParam<FormatCase> {};

TEST_P(Format, FillsNumberedPlaceholders) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(GameMidlet::format(c.pattern, c.arguments), c.expected);
}

// Placeholders may come in any order and repeat, and doubled braces stand for literal ones: "{{0}}
// {0}" with "x" gives "{0} x". Any error in the pattern, or an index with no argument, yields an
// empty string instead of a half-filled one.
INSTANTIATE_TEST_SUITE_P(
    GameMidlet, Format,
    ::testing::Values(FormatCase{"one", "Hãy đến gặp {0} để nhận nhiệm vụ mới.", {"Ông Già"},
                                 "Hãy đến gặp Ông Già để nhận nhiệm vụ mới."},
                      FormatCase{"reordered", "{1} - {0} - {1}", {"a", "b"}, "b - a - b"},
                      FormatCase{"escapedBraces", "{{0}} {0}", {"x"}, "{0} x"},
                      FormatCase{"missingArgument", "{0} {1}", {"x"}, ""},
                      FormatCase{"unclosed", "{0", {"x"}, ""},
                      FormatCase{"strayClose", "a } b", {"x"}, ""},
                      FormatCase{"notAnIndex", "{x}", {"x"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameMidlet, TheOneArgumentFormFillsPlaceholderZero) {
    EXPECT_EQ(GameMidlet::format("Cấp {0}", "10"), "Cấp 10");
}

// Both texts are std::string rather than const char*, because one raw text holds a NUL byte in its
// middle and would end there as a C string.
struct ReasonCase {
    const char* name;
    std::string raw;
    std::string kept;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class ReasonText : public GameTestWithParam<ReasonCase> {};

// Reasons come from the server or a web page: only plain text is kept.
TEST_P(ReasonText, IsKeptAsPlainText) {
    GameCanvas::setDisconnectReason(GetParam().raw);
    EXPECT_EQ(GameCanvas::disconnectReason(), GetParam().kept);
}

// Control characters become blanks one for one, except the line feed, which stays: "a\r\nb" turns
// into "a \nb". A NUL byte empties the whole text, while an invalid UTF-8 byte such as 0xFF is
// replaced by U+FFFD, the bytes EF BF BD, and the rest is kept.
INSTANTIATE_TEST_SUITE_P(
    GameCanvas, ReasonText,
    ::testing::Values(ReasonCase{"plain", "Bảo trì máy chủ", "Bảo trì máy chủ"},
                      ReasonCase{"controlCharacters", "a\r\nb\tc\x1b[31md\x7f", "a \nb c [31md "},
                      ReasonCase{"binary", std::string("text\0more", 9), ""},
                      ReasonCase{"malformedUtf8", "ok \xff end", "ok \xEF\xBF\xBD end"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameCanvas, ALongReasonIsCutAtACharacterBoundary) {
    std::string raw;
    for (int i = 0; i < 2000; ++i) raw += "ấ";  // 3 bytes each
    GameCanvas::setDisconnectReason(raw);
    const std::string kept = GameCanvas::disconnectReason();
    // Dividing by 3 and multiplying again rounds the limit down to whole characters. A limit of
    // 1000 bytes, for instance, would keep 333 characters, or 999 bytes, rather than end with a
    // broken one.
    EXPECT_EQ(kept.size(), GameCanvas::kMaxReasonBytes / 3 * 3);
    EXPECT_EQ(kept, raw.substr(0, kept.size()));
}

// --- against the scripted game server ---

std::string frameAction(int command, const std::string& payloadHex) {
    // The payload is pasted between the quotes without escaping, which hex digits do not need. For
    // command 61 and no payload the result is {"command": 61, "payload": ""}.
    return R"({"command": )" + std::to_string(command) + R"(, "payload": ")" + payloadHex + R"("})";
}

// Gives each connection test its own settings file, a known world and server, and a session that
// is closed at the end. The tests choose the server only through that file and the canvas statics,
// so both must be set before connect or connectDownload is called.
class CanvasConnection : public GameTest {
protected:
    void SetUp() override {
        // The test's own thread takes the main thread's part, since the canvas builds its
        // connection dialogs there and not on a session thread.
        nettest::becomeMainThread();
        T::loadT();
        // World and server are static and other tests change them; zero makes the "server.0.0" row
        // the one that a plain connect uses.
        GameCanvas::worldIndex = 0;
        GameCanvas::serverIndex = 0;
    }
    // The session is a single shared object that outlives the test, so a connection left open
    // would carry on into the next one.
    void TearDown() override { Session_ME::gI().close(); }
    // The lost-connection box ends the bot; counted instead.
    BotEnds botEnds;

    static void settings(const std::string& text) { TempDir::write("Data/client.ini", text); }
    static std::string row(const std::string& name, int port) {
        return name + "=127.0.0.1:" + std::to_string(port) + "\n";
    }
    static bool accepted(const ScriptedServer& server) {
        return pumpUntil([&] { return !server.events("accept").empty(); });
    }

    // A member rather than a local, so the settings file stays in place through the whole test and
    // TearDown.
    TempDir dir;
};

struct RouteCase {
    const char* name;
    int world;
    int index;
    // Rows of the settings file; "{port}" is the scripted server, "{dead}" a
    // port nothing listens on.
    std::vector<std::string> rows;
    // A typed address in the "host-port" form, with the same marks as the rows; empty leaves the
    // choice to the table.
    const char* ipOverride;
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class ConnectRoute : public CanvasConnection, public ::testing::WithParamInterface<RouteCase> {};

std::string withPorts(std::string text, int port, int dead) {
    for (auto [mark, value] : {std::pair{"{port}", port}, std::pair{"{dead}", dead}}) {
        // Each search starts again from the beginning and replaces one mark, until none is left.
        // It ends because the digits put in never form a mark themselves.
        for (size_t at; (at = text.find(mark)) != std::string::npos;) {
            text.replace(at, std::string(mark).size(), std::to_string(value));
        }
    }
    return text;
}

// The connection reaches the scripted server by the chosen route, and the
// dispatcher is in place: the server's position request (61) is answered.
TEST_P(ConnectRoute, ReachesTheChosenServerWithTheDispatcherInstalled) {
    const RouteCase& c = GetParam();
    ScriptedServer server(R"({"after_key": [)" + frameAction(61, "") + "]}");
    // Nothing listens on this port, so a connection that takes the wrong route is refused and
    // cannot pass the test by chance.
    const int dead = nettest::freePort();
    std::string file;
    for (const auto& line : c.rows) file += withPorts(line, server.port(), dead) + "\n";
    settings(file);
    GameCanvas::worldIndex = c.world;
    GameCanvas::serverIndex = c.index;
    GameCanvas::ipOverride = withPorts(c.ipOverride, server.port(), dead);
    // Cleared first, so that finding it set afterwards proves that connect itself installed it and
    // not an earlier test.
    GameCanvas::readMessenge = nullptr;

    GameCanvas::connect();
    EXPECT_EQ(Session_ME::gI().messageHandler, &GlobalMessageHandler::gI());
    EXPECT_NE(GameCanvas::readMessenge, nullptr);
    EXPECT_FALSE(GameCanvas::downloadMode);
    // The client sends one frame of its own before the answer, so the reply to 61 is the second
    // frame, index 1. Its payload is checked below as hex: eight digits, that is four zero bytes.
    ASSERT_TRUE(pumpUntil([&] {
        const auto frames = server.frames();
        return frames.size() >= 2 && frames[1].command == 61;
    }));
    EXPECT_EQ(server.frames()[1].payload, "00000000");
}

INSTANTIATE_TEST_SUITE_P(
    GameCanvas, ConnectRoute,
    ::testing::Values(RouteCase{"tableRow", 0, 2, {"server.0.2=127.0.0.1:{port}", "server.0.0=127.0.0.1:{dead}"}, ""},
                      RouteCase{"tableOtherRow", 0, 7, {"server.0.other=localhost:{port}"}, ""},
                      RouteCase{"world1", 1, 2, {"server.1=127.0.0.1:{port}"}, ""},
                      RouteCase{"overrideBeatsTable", 0, 0, {"server.0.0=127.0.0.1:{dead}"}, "127.0.0.1-{port}"},
                      RouteCase{"hostOverrideWithoutPortIsIgnored", 0, 1, {"server.0.1=127.0.0.1:{port}"},
                                "127.0.0.1"},
                      RouteCase{"overrideWithBadPortIsIgnored", 0, 1, {"server.0.1=127.0.0.1:{port}"},
                                "127.0.0.1-{port}x"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reason kept from an earlier connection would otherwise be shown as the cause when the new one
// is lost.
TEST_F(CanvasConnection, ConnectEmptiesTheHeldReason) {
    ScriptedServer server("{}");
    settings(row("server.0.0", server.port()));
    GameCanvas::setDisconnectReason("Máy chủ bảo trì đến 10 giờ");
    GameCanvas::connect();
    EXPECT_EQ(GameCanvas::disconnectReason(), "");
}

TEST_F(CanvasConnection, DownloadAttemptsAlternateBetweenTheTwoHosts) {
    ScriptedServer hostA("{}");
    ScriptedServer hostB("{}");
    settings(row("download.0.even", hostA.port()) + row("download.0.odd", hostB.port()));
    // The attempt counter is set by hand. Attempts 0 and 2 are even and reach the first host,
    // attempt 1 reaches the second, which gives the two and one accepted connections counted
    // below.
    for (int attempt : {0, 1, 2}) {
        GameCanvas::downloadAttempts = attempt;
        GameCanvas::connectDownload();
        EXPECT_TRUE(GameCanvas::downloadMode);
        ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); })) << attempt;
        // Every attempt uses the one shared session, so it is closed before the next one starts.
        Session_ME::gI().close();
    }
    EXPECT_EQ(hostA.events("accept").size(), 2u);
    EXPECT_EQ(hostB.events("accept").size(), 1u);
}

TEST_F(CanvasConnection, ALostDownloadConnectionShowsNothing) {
    ScriptedServer server(R"({"close_after_ms": 700})");
    settings(row("download.0.even", server.port()));
    GameCanvas::connectDownload();
    // The server records its close before the client need have noticed it, so both ends are waited
    // for in turn. The short pump after that gives a late dialog time to appear; without it the
    // test could pass too early.
    ASSERT_TRUE(pumpUntil([&] { return !server.events("closed").empty(); }));
    ASSERT_TRUE(pumpUntil([] { return !Session_ME::gI().isConnected; }));
    nettest::pumpFor(100);
    EXPECT_FALSE(GameCanvas::deferredDisconnect);
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
}

// What the player should see: no box, the text for a connection that never properly began, or the
// text for one that was lost.
enum class Shown { Nothing, CannotConnect, Lost };

// One way for a connection to end. The screen and the download flag are set before connecting; the
// box's kind, ids and close command are compared only when a box is expected.
struct ReactionCase {
    const char* name;
    // Scenario of the scripted server; none: nothing listens.
    const char* scenario;
    GameCanvas::ScreenKind screen;
    bool download;
    Shown shown;
    int kind;
    std::vector<int> ids;
    bool closeCommand;
};

void PrintTo(const ReactionCase& c, std::ostream* os) { *os << c.name; }

class ConnectionReaction : public CanvasConnection, public ::testing::WithParamInterface<ReactionCase> {};

// What the player is shown when the connection fails (within 500 ms) or is
// lost (later), by the screen that is current.
TEST_P(ConnectionReaction, DependsOnWhenTheConnectionEndedAndTheScreen) {
    const ReactionCase& c = GetParam();
    std::optional<ScriptedServer> server;
    // The server is optional so that a row without a scenario starts none; its connection then
    // goes to a free port and is refused.
    if (c.scenario) server.emplace(c.scenario);
    const int port = server ? server->port() : nettest::freePort();
    // The game row and the download row both name the same port, so either kind of connection
    // meets the same scenario.
    settings(row("server.0.0", port) + row("download.0.even", port));
    GameCanvas::currentScreenKind = c.screen;
    c.download ? GameCanvas::connectDownload() : GameCanvas::connect();

    // Rows that expect no box end here, because there is none to look into. Absence cannot be
    // waited for, so the test first sees the connection end and then pumps for a while longer
    // before it checks.
    if (c.shown == Shown::Nothing) {
        ASSERT_TRUE(pumpUntil([] { return !Session_ME::gI().isConnected || Session_ME::gI().isConnecting; }));
        ASSERT_TRUE(pumpUntil([&] { return !server || !server->events("closed").empty(); }));
        nettest::pumpFor(300);
        EXPECT_FALSE(GameCanvas::currentDialog.has_value());
        return;
    }
    ASSERT_TRUE(pumpUntil([] { return GameCanvas::currentDialog.has_value(); }));
    const MsgDialog& box = *GameCanvas::currentDialog;
    EXPECT_EQ(box.dialogKind, c.kind);
    EXPECT_EQ(box.commandIds, c.ids);
    EXPECT_EQ(box.closeCommand, c.closeCommand);
    EXPECT_EQ(BotEnds::count, c.shown == Shown::Lost ? 1 : 0) << "a lost connection ends the bot";
    if (c.shown == Shown::Lost) {
        EXPECT_EQ(box.text, GameCanvas::connectionLostText());
    } else {
        // A failed connection has two possible texts, and the row does not fix which one, so
        // either is accepted.
        EXPECT_TRUE(box.text == GameCanvas::cannotConnectText() || box.text == GameCanvas::maintenanceText());
    }
    EXPECT_TRUE(pumpUntil([] { return !Session_ME::gI().isConnected || Session_ME::gI().isConnecting; }));
}

using Kind = GameCanvas::ScreenKind;
constexpr int kRetry = GameCanvas::kRetryCommand;
constexpr int kExit = GameCanvas::kExitCommand;

// With the limit at 500 ms, a close after 100 ms counts as a failure to connect and one after 700
// ms as a loss. A loss offers retry and exit on an ordinary screen, but only exit during login or
// map loading. Download connections show nothing, whether they are refused or lost.
INSTANTIATE_TEST_SUITE_P(
    GameCanvas, ConnectionReaction,
    ::testing::Values(
        ReactionCase{"refused", nullptr, Kind::Other, false, Shown::CannotConnect, MsgDialog::kNormal, {}, true},
        ReactionCase{"endedAfter100ms", R"({"close_after_ms": 100})", Kind::Other, false, Shown::CannotConnect,
                     MsgDialog::kNormal, {}, true},
        ReactionCase{"lostAfter700ms", R"({"close_after_ms": 700})", Kind::Other, false, Shown::Lost,
                     MsgDialog::kReconnect, {kRetry, kExit}, false},
        ReactionCase{"lostOnTheLoginScreen", R"({"close_after_ms": 700})", Kind::Login, false, Shown::Lost,
                     MsgDialog::kNormal, {kExit}, false},
        ReactionCase{"lostWhileLoadingAMap", R"({"close_after_ms": 700})", Kind::LoadMap, false, Shown::Lost,
                     MsgDialog::kNormal, {kExit}, false},
        ReactionCase{"downloadLost", R"({"close_after_ms": 700})", Kind::UpdateImage, true, Shown::Nothing, 0, {},
                     false},
        ReactionCase{"downloadRefused", nullptr, Kind::UpdateImage, true, Shown::Nothing, 0, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A static web folder on 127.0.0.1 (python3 -m http.server).
class WebFolder {
public:
    WebFolder() : dir_(nettest::scratchDir()), port_(nettest::freePort()) {
        process_ = std::make_unique<nettest::ChildProcess>(std::vector<std::string>{
            "python3", "-m", "http.server", std::to_string(port_), "--bind", "127.0.0.1", "--directory", dir_.string()});
        // The web server is a separate process and needs time to start, so the constructor returns
        // only once the port accepts connections. If it never does, the exception fails the test
        // here and not later at a missing announcement.
        if (!pumpUntil([&] { return nettest::accepting(port_); }, 20000)) throw std::runtime_error("no web server");
    }
    ~WebFolder() {
        // The process is stopped before its folder is removed, so it no longer serves from it. The
        // error_code overload is used because an exception leaving a destructor would end the
        // program.
        process_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    void write(const std::string& path, const std::string& content) {
        std::filesystem::create_directories((dir_ / path).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before it can be requested.
        std::ofstream(dir_ / path, std::ios::binary) << content;
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    std::filesystem::path dir_;
    int port_;
    std::unique_ptr<nettest::ChildProcess> process_;
};

// The connecting box fetches the announcement on its 200th frame; when the
// connection is then lost, the announcement replaces the standard text once.
TEST_F(CanvasConnection, ALostConnectionShowsTheAnnouncementFetchedWhileConnecting) {
    const std::string announcement = "Máy chủ đang bảo trì, mở lại lúc 10 giờ.";
    WebFolder web;
    web.write("notice/s1.txt", announcement);
    // The server closes when message 77 arrives, which lets the test decide the moment of the
    // loss: after the announcement is held, and late enough not to count as a failure to connect.
    ScriptedServer server(R"({"steps": [{"when": 77, "send": [{"close": true}]}]})");
    // Server 2 takes its game address from "server.0.2" but its announcement from the shared
    // "notice.0.other", so the settings need both rows.
    GameCanvas::serverIndex = 2;
    settings(row("server.0.2", server.port()) + "notice.0.other=" + web.url("/notice/s1.txt") + "\n");

    GameCanvas::connect();
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));
    GameCanvas::Start_Waiting_Connect_DiaLog("Đang kiểm tra dữ liệu trò chơi. Vui lòng chờ.", false);
    // Exactly 200 updates, as the fetch starts on the last of them; a shorter loop would leave the
    // wait below with nothing to receive.
    for (int frame = 0; frame < 200; ++frame) GameCanvas::currentDialog->update();
    // The answer arrives some time after the request, so Net::update is run on every poll until
    // the reason is filled.
    ASSERT_TRUE(pumpUntil([] {
        Net::update();
        return !GameCanvas::disconnectReason().empty();
    }));
    EXPECT_EQ(GameCanvas::disconnectReason(), announcement);

    // Lost rather than failed: the connection has lasted more than 500 ms.
    nettest::pumpFor(600);
    Session_ME::gI().sendMessage(std::make_shared<Message>(77));
    // The connecting box is still in the slot, so having a dialog proves nothing here; the change
    // of kind shows that the lost-connection box has replaced it.
    ASSERT_TRUE(pumpUntil([] { return GameCanvas::currentDialog->dialogKind == MsgDialog::kReconnect; }));
    EXPECT_EQ(GameCanvas::currentDialog->text, announcement);
    // Showing the announcement also uses it up, so a later loss falls back to the standard text.
    EXPECT_EQ(GameCanvas::disconnectReason(), "");
}

// --- the standard message boxes ---

using MsgDialogCommands = MsgDialog::Commands;

// The commands have no target and share one caption, since the box tests compare only their ids
// and number.
MsgDialogCommands commandsWithIds(std::vector<int> ids) {
    MsgDialogCommands commands;
    for (int id : ids) commands.addElement(std::make_shared<iCommand>("c", id, -1, nullptr));
    return commands;
}

// The start call is kept as a function so that it runs inside the test, after the fixture is set
// up, and not while the table is being built.
struct StarterCase {
    const char* name;
    std::function<void()> start;
    int kind;
    std::vector<int> ids;
    bool closeCommand;
    // Buttons of the box, its close command included.
    int buttons;
};

void PrintTo(const StarterCase& c, std::ostream* os) { *os << c.name; }

class Starter : public GameTestWithParam<StarterCase> {};

TEST_P(Starter, PutsANewBoxOfItsKindInTheMessageBoxSlot) {
    const StarterCase& c = GetParam();
    // An older box is put in the slot first, so the test can see that the starter replaces it
    // instead of filling it in again.
    GameCanvas::currentDialog = std::make_shared<MsgDialog>();
    const MsgDialog* before = GameCanvas::currentDialog.get();
    c.start();
    ASSERT_TRUE(GameCanvas::currentDialog.has_value());
    const MsgDialog& box = *GameCanvas::currentDialog;
    EXPECT_NE(&box, before);
    EXPECT_EQ(box.dialogKind, c.kind);
    EXPECT_EQ(box.text, "Thông báo");
    EXPECT_EQ(box.commandIds, c.ids);
    EXPECT_EQ(box.closeCommand, c.closeCommand);
    // The close command is a button but is not listed in commandIds. The "titled" row therefore
    // has the ids {6} and two buttons, and "waiting", with neither commands nor close, has none.
    EXPECT_EQ(box.commands.size(), c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    GameCanvas, Starter,
    ::testing::Values(
        StarterCase{"normal", [] { GameCanvas::Start_Normal_DiaLog("Thông báo", commandsWithIds({4, 5}), false); },
                    MsgDialog::kNormal, {4, 5}, false, 2},
        StarterCase{"normalWithOneCommand",
                    [] {
                        GameCanvas::Start_Normal_DiaLog("Thông báo", std::make_shared<iCommand>("c", 4, -1, nullptr),
                                                        true);
                    },
                    MsgDialog::kNormal, {4}, true, 2},
        StarterCase{"onlyClose", [] { GameCanvas::Start_Normal_Only_CmdClose_DiaLog("Thông báo"); }, MsgDialog::kNormal,
                    {}, true, 1},
        StarterCase{"titled",
                    [] { GameCanvas::Start_Normal_DiaLog_New("Thông báo", commandsWithIds({6}), true, "Tiêu đề"); },
                    MsgDialog::kNormal, {6}, true, 2},
        StarterCase{"reconnect",
                    [] { GameCanvas::Start_ReConect_DiaLog("Thông báo", commandsWithIds({12, 13}), false); },
                    MsgDialog::kReconnect, {12, 13}, false, 2},
        StarterCase{"waiting", [] { GameCanvas::Start_Waiting_DiaLog("Thông báo", false); }, MsgDialog::kWaiting, {},
                    false, 0},
        StarterCase{"waitingConnect", [] { GameCanvas::Start_Waiting_Connect_DiaLog("Thông báo", true); },
                    MsgDialog::kWaitingConnect, {}, true, 1},
        StarterCase{"timed", [] { GameCanvas::Start_Time_DiaLog("Thông báo", false, 3, commandsWithIds({7})); },
                    MsgDialog::kTimed, {7}, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Starter, TheTitledBoxKeepsItsTitle) {
    GameCanvas::Start_Normal_DiaLog_New("Thông báo", commandsWithIds({6}), false, "Tiêu đề");
    ASSERT_TRUE(GameCanvas::currentDialog.has_value());
    EXPECT_TRUE(GameCanvas::currentDialog->newStyle);
    EXPECT_EQ(GameCanvas::currentDialog->title, "Tiêu đề");
}

// The box is never updated here, so the countdown must still show the full 3 seconds it was given.
TEST_F(Starter, TheTimedBoxCountsTheGivenSeconds) {
    GameCanvas::Start_Time_DiaLog("Thông báo", false, 3, commandsWithIds({7}));
    ASSERT_TRUE(GameCanvas::currentDialog.has_value());
    EXPECT_EQ(GameCanvas::currentDialog->countdown.secondsLeft, 3);
}

// A normal box with no button at all could not be dismissed, so none is made, and what stood in
// either slot is removed as well. Waiting boxes differ: the "waiting" row above is shown with no
// buttons.
TEST_F(Starter, ABoxWithoutAnyCommandShowsNothingAndEmptiesBothSlots) {
    GameCanvas::currentDialog = std::make_shared<MsgDialog>();
    GameCanvas::overlayDialog = std::make_shared<MsgDialog>();
    GameCanvas::Start_Normal_DiaLog("Thông báo", MsgDialogCommands{}, false);
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
    EXPECT_EQ(GameCanvas::overlayDialog, nullptr);
}

// The form is returned and put in neither slot, so it stays unseen until the caller places it.
// Given a number, it keeps that as the request id and uses the default OK command; given a
// command, it uses that one and leaves the request id at 0.
TEST_F(Starter, TheServerFormIsMadeButLeftToTheCaller) {
    auto sent = GameCanvas::Start_Input_Dialog_Server({"Tên", "Mật khẩu"}, "Đăng ký", 7);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->fields.size(), 2u);
    EXPECT_EQ(sent->requestId, 7);
    EXPECT_EQ(sent->okCommand, InputDialog::defaultOkCommand);

    auto ok = std::make_shared<iCommand>("OK", 3, -1, nullptr);
    auto own = GameCanvas::Start_Input_Dialog_Server({"Tên"}, "Đăng ký", ok);
    EXPECT_EQ(own->requestId, 0);
    EXPECT_EQ(own->okCommand, ok);
    EXPECT_EQ(GameCanvas::overlayDialog, nullptr);
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
}

// The reaction waits for the main thread: a session thread only marks it.
TEST_F(CanvasConnection, TheLostConnectionDialogIsBuiltOnTheMainThreadOnce) {
    // The thread is joined at once, so the mark is certain to be set before it is checked, and any
    // dialog already built on the wrong thread would be seen.
    std::thread([] { GameCanvas::dialogDisconect(); }).join();
    EXPECT_TRUE(GameCanvas::deferredDisconnect);
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
    // The game screen must exist before the dialog is built, because the retry and exit commands
    // are aimed at it.
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    GameCanvas::showDeferredDialogs();
    EXPECT_FALSE(GameCanvas::deferredDisconnect);
    ASSERT_TRUE(GameCanvas::currentDialog.has_value());
    // Retry and exit, both handled by the game screen.
    const auto& commands = GameCanvas::currentDialog->commands;
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands.elementAt(0)->caption, "Thử lại");
    EXPECT_EQ(commands.elementAt(1)->caption, "Thoát");
    for (const auto& command : commands.list) EXPECT_EQ(command->target, GameCanvas::gameScreen.get());
    // The box is removed by hand and the same call repeated: the mark was cleared the first time,
    // so the dialog must not come back.
    GameCanvas::currentDialog.reset();
    GameCanvas::showDeferredDialogs();
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
}
}  // namespace
