// The session against the scripted game server (tests/server), which was
// written from the protocol alone: both sides check each other.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <vector>

#include "automation/Vantrel.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/MainThread.h"
#include "platform/T.h"
#include "support/BotSupport.h"
#include "support/NetTestSupport.h"
#include "world/Player.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;

namespace {
// Runs the real Session_ME over loopback against a ScriptedServer whose JSON scenario sets the
// key, the frames, the delays and the closing. Received messages pass through GlobalMessageHandler
// to RecordingHandlers, which logs command, text and thread. The tests compare that log with the
// frames the server saw, the dialog on show and the session's flags. Session_ME is one shared
// instance, so each test must leave it closed, which the fixture's TearDown does.
struct Dispatched {
    int command;
    std::string text;
    bool onMainThread;
};

// Records what reaches a few handlers, reading their payload as the real
// ones would.
class RecordingHandlers : public ReadMessenge {
public:
    std::vector<Dispatched> seen;
    bool closeSessionInChatTab = false;

    void Thanh_Toan(Message& m) override { record(m, m.reader->readStringUTF()); }
    void ChatTab(Message& m) override {
        record(m, m.reader->readStringUTF());
        // The entry is recorded before closing, so the test can see that this handler ran and that
        // nothing followed it.
        if (closeSessionInChatTab) Session_ME::gI().close();
    }
    // Recording the number of unread bytes checks that a big payload arrived whole without keeping
    // a copy of it.
    void getDataEff(Message& m) override { record(m, std::to_string(m.reader->available())); }
    void loadImage(Message& m) override { record(m, std::to_string(m.reader->readShort())); }
    // Reads more than the payload holds.
    void Friend(Message& m) override {
        // The scenario sends a single byte, so this four-byte read fails and the record below adds
        // no entry.
        m.reader->readInt();
        record(m, "unreachable");
    }

private:
    // Callers read the payload while building the argument, so a read that throws leaves no entry
    // in seen.
    void record(Message& m, std::string text) {
        seen.push_back({m.command, std::move(text), MainThread::isCurrent()});
    }
};

// Encodes a text as the protocol's string in hex: a two-byte length, high byte first, then the
// bytes. "ab" becomes "00026162". The length counts UTF-8 bytes, not characters.
std::string hexText(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out = {digits[text.size() >> 12 & 15], digits[text.size() >> 8 & 15], digits[text.size() >> 4 & 15],
                       digits[text.size() & 15]};
    // The unsigned type matters for Vietnamese letters: as a signed char, a byte from 0x80 up
    // would shift to a negative index into digits.
    for (unsigned char c : text) out += {digits[c >> 4], digits[c & 15]};
    return out;
}

// A server frame action of the scenario.
std::string send(int command, const std::string& payloadHex) {
    // The result is one bare JSON object; the caller supplies the surrounding array and the
    // commas.
    return R"({"command": )" + std::to_string(command) + R"(, "payload": ")" + payloadHex + R"("})";
}

class SessionTest : public GameTest {
protected:
    void SetUp() override {
        // The handlers record whether they run on the main thread, so the test's own thread has to
        // take that role first.
        nettest::becomeMainThread();
        T::loadT();
        GameCanvas::readMessenge = &handlers;
    }
    // Closing here ends the session while handlers, which readMessenge points to, is still alive.
    void TearDown() override { Session_ME::gI().close(); }
    // The lost-connection box ends the bot; counted instead.
    BotEnds botEnds;

    // The message handler is set before connecting, so the first frame to arrive already has a
    // receiver. The server must exist by then, because its port is read here.
    void connect(const ScriptedServer& server) {
        Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
        Session_ME::gI().connect("127.0.0.1", server.port());
    }

    static std::shared_ptr<Message> request(int8_t command) { return std::make_shared<Message>(command); }

    RecordingHandlers handlers;
};

TEST_F(SessionTest, RequestBuiltBeforeTheKeyGoesOutAfterItByteExact) {
    // The key comes 300 ms late, so a request that did not wait for it would reach the server
    // first and unkeyed.
    ScriptedServer server(R"({"key": [17, 34, 51], "key_delay_ms": 300, "steps": [{"when": 5, "send": [)" +
                          send(99, hexText("answer")) + "]}]}");
    auto message = request(5);
    message->writer->writeShort(0x0102);
    message->writer->writeUTF("ab");
    Session_ME::gI().sendMessage(message);
    connect(server);
    // Two frames are awaited: the client's own -27, sent without a key, and then the queued
    // request.
    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= 2; }));

    const auto frames = server.frames();
    EXPECT_EQ(frames[0].command, -27);
    EXPECT_EQ(frames[0].payload, "");
    EXPECT_FALSE(frames[0].keyed);
    EXPECT_EQ(frames[1].command, 5);
    // 0102 is the short, 0002 the text's length and 6162 the letters "ab".
    EXPECT_EQ(frames[1].payload, "010200026162");
    EXPECT_TRUE(frames[1].keyed);
    // This compares positions in the server's log: the key must have been sent before the request
    // came in.
    EXPECT_LT(server.indexOf("\"event\": \"key\""), server.indexOf("\"command\": 5"));
    ASSERT_TRUE(pumpUntil([&] { return !handlers.seen.empty(); }));
    EXPECT_EQ(handlers.seen[0].text, "answer");
}

TEST_F(SessionTest, MessagesReachTheirHandlersOnTheMainThreadInArrivalOrder) {
    // 99 and 18 carry texts; 76 and -101 have four-byte lengths once keyed;
    // -29's handler reads past its end; 90 has no handler; 61 is answered.
    ScriptedServer server(R"({"key": [5, 250, 7, 9], "after_key": [)" + send(99, hexText("một")) + "," +
                          send(-29, "01") + "," + send(90, "ffff") + "," + send(76, std::string(140000, 'a')) +
                          "," + send(18, hexText("hai")) + "," + send(-101, "0102") + "," + send(61, "00") +
                          "]}");
    connect(server);
    // The client's two frames are its opening -27 and the answer to 61, which is why the answer is
    // read at index 1 below.
    ASSERT_TRUE(pumpUntil([&] { return handlers.seen.size() >= 4 && server.frames().size() >= 2; }));

    // Seven messages are sent but four leave an entry: -29 fails in its handler, 90 has none and
    // 61 is answered without reaching a recorder. That 76 and the later ones still arrive shows
    // that a failing handler does not stop the dispatch.
    ASSERT_EQ(handlers.seen.size(), 4u);
    // 140000 hex digits are 70000 bytes, more than a two-byte length can express; the bytes 01 02
    // read as a short give 258.
    const std::vector<std::pair<int, std::string>> expected = {{99, "một"}, {76, "70000"}, {18, "hai"}, {-101, "258"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(handlers.seen[i].command, expected[i].first) << i;
        EXPECT_EQ(handlers.seen[i].text, expected[i].second) << i;
        EXPECT_TRUE(handlers.seen[i].onMainThread) << i;
    }
    const auto answer = server.frames()[1];
    EXPECT_EQ(answer.command, 61);
    EXPECT_EQ(answer.payload, "00000000");
    EXPECT_TRUE(Session_ME::gI().isConnected);
}

TEST_F(SessionTest, MessageMinus88ForbidsAutomaticReconnection) {
    ScriptedServer server(R"({"after_key": [)" + send(-88, "") + "]}");
    connect(server);
    ASSERT_TRUE(pumpUntil([] { return Player::autoReconnectStep == 6; }));
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
}

TEST_F(SessionTest, CloseDuringDispatchLeavesTheRestOfTheFrameUndispatched) {
    handlers.closeSessionInChatTab = true;
    ScriptedServer server(R"({"after_key": [{"sleep_ms": 50}, )" + send(18, hexText("x")) + "," +
                          send(99, hexText("y")) + "]}");
    connect(server);
    // Both messages are queued before the main thread takes any.
    ASSERT_TRUE(pumpUntil([&] { return !handlers.seen.empty(); }));
    // The further pumping gives the second message time to show up if it were still going to be
    // dispatched.
    nettest::pumpFor(200);
    ASSERT_EQ(handlers.seen.size(), 1u);
    EXPECT_EQ(handlers.seen[0].command, 18);
    EXPECT_FALSE(Session_ME::gI().isConnected);
    // A close made by the client itself must not be reported to the player as a lost connection.
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
}

// One way for the server to hang up, with the reaction expected. retry marks a lost connection,
// which offers retry and exit and ends the bot; without it the attempt merely failed and the
// dialog can just be closed.
struct EndCase {
    const char* name;
    int closeAfterMs;
    int dialogKind;
    bool retry;
};

// GoogleTest finds this by argument type and prints the name in failure output; otherwise it would
// dump the struct's bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ServerCloses : public SessionTest, public ::testing::WithParamInterface<EndCase> {};

// Within 500 ms of connecting the attempt counts as failed; later the
// connection counts as lost.
TEST_P(ServerCloses, ReactsByHowLongTheConnectionLasted) {
    const EndCase& c = GetParam();
    ScriptedServer server(R"({"close_after_ms": )" + std::to_string(c.closeAfterMs) + "}");
    connect(server);
    ASSERT_TRUE(pumpUntil([] { return GameCanvas::currentDialog.has_value(); }));
    const auto& dialog = *GameCanvas::currentDialog;
    EXPECT_EQ(dialog.kind, c.dialogKind);
    EXPECT_EQ(BotEnds::count, c.retry ? 1 : 0) << "a lost connection ends the bot";
    if (c.retry) {
        EXPECT_EQ(dialog.text, GameCanvas::connectionLostText());
        EXPECT_EQ(dialog.commandIds, (std::vector<int>{GameCanvas::kRetryCommand, GameCanvas::kExitCommand}));
    } else {
        // A failed attempt may show either text, so both are accepted.
        EXPECT_TRUE(dialog.text == GameCanvas::cannotConnectText() || dialog.text == GameCanvas::maintenanceText());
        EXPECT_TRUE(dialog.closeCommand);
    }
    // The flag is waited for, as it may drop later than the dialog appears.
    EXPECT_TRUE(pumpUntil([] { return !Session_ME::gI().isConnected; }));
}

// The two delays lie on either side of the 500 ms limit: 200 counts as failed, 600 as lost. The
// lambda turns each name into the test's suffix, so names need to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Session, ServerCloses,
                         ::testing::Values(EndCase{"after200ms", 200, GameCanvas::kNormalDialog, false},
                                           EndCase{"after600ms", 600, GameCanvas::kReconnectDialog, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, NothingListeningIsAFailedConnection) {
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    // The fixture's connect needs a running server, so this test connects to a free port by
    // itself.
    Session_ME::gI().connect("127.0.0.1", nettest::freePort());
    ASSERT_TRUE(pumpUntil([] { return GameCanvas::currentDialog.has_value(); }));
    EXPECT_TRUE(GameCanvas::currentDialog->closeCommand);
    EXPECT_FALSE(GameCanvas::deferredDisconnect);
    // A failed attempt keeps the session marked until the game closes it.
    EXPECT_TRUE(Session_ME::gI().isConnecting);
    Session_ME::gI().close();
    EXPECT_FALSE(Session_ME::gI().isConnected);
}

TEST_F(SessionTest, ServerReasonReplacesTheStandardTextOnce) {
    GameCanvas::setDisconnectReason("Máy chủ bảo trì 15p");
    ScriptedServer server(R"({"close_after_ms": 100})");
    connect(server);
    ASSERT_TRUE(pumpUntil([] { return GameCanvas::currentDialog.has_value(); }));
    EXPECT_EQ(GameCanvas::currentDialog->text, "Máy chủ bảo trì 15p");
    // Showing the reason uses it up, so a later disconnect falls back to the standard text.
    EXPECT_EQ(GameCanvas::disconnectReason(), "");
}

// Bad input ends the receiving like a failed read: the message after it is
// never dispatched and the client reacts as to a lost or failed connection.
struct BadInput {
    const char* name;
    // This is pasted into the scenario as raw JSON, so one case may hold several steps separated
    // by commas.
    std::string afterKey;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadServerInput : public SessionTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadServerInput, EndsTheReceivingWithoutDispatchingMore) {
    ScriptedServer server(R"({"after_key": [)" + GetParam().afterKey + "," + send(99, hexText("after")) + "]}");
    connect(server);
    ASSERT_TRUE(pumpUntil([] { return GameCanvas::currentDialog.has_value(); }));
    // The extra wait would let the valid 99 sent after the bad frame reach its handler if
    // receiving had gone on.
    nettest::pumpFor(100);
    EXPECT_TRUE(handlers.seen.empty());
    EXPECT_FALSE(Session_ME::gI().isConnected);
}

// 16777217 is 16 * 1024 * 1024 + 1, one byte over the limit, and 2147483647 is the largest 32-bit
// length. The last case announces 300 bytes, sends five and closes after 50 ms, so the read ends
// in the middle of the payload.
INSTANTIATE_TEST_SUITE_P(
    Session, BadServerInput,
    ::testing::Values(
        BadInput{"negativeFourByteLength", R"({"command": 76, "length": -5, "length_bytes": 4})"},
        BadInput{"lengthAbove16MiB", R"({"command": -101, "length": 16777217, "length_bytes": 4})"},
        BadInput{"absurdLength", R"({"command": -93, "length": 2147483647, "length_bytes": 4})"},
        BadInput{"payloadShorterThanLength",
                 R"({"command": 99, "payload": "0005616263", "length": 300}, {"sleep_ms": 50}, {"close": true})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The count is announced separately from the key bytes: three bytes are configured while the
// message claims zero or -1.
struct KeyCount {
    const char* name;
    int count;
};

void PrintTo(const KeyCount& c, std::ostream* os) { *os << c.name; }

class KeyCountBelowOne : public SessionTest, public ::testing::WithParamInterface<KeyCount> {};

TEST_P(KeyCountBelowOne, LeavesTheKeyUnsetAndNothingIsSent) {
    ScriptedServer server(R"({"key": [1, 2, 3], "key_count": )" + std::to_string(GetParam().count) + "}");
    Session_ME::gI().sendMessage(request(7));
    connect(server);
    ASSERT_TRUE(pumpUntil([&] { return !server.events("key").empty(); }));
    nettest::pumpFor(300);
    EXPECT_FALSE(Session_ME::gI().keyReady());
    EXPECT_TRUE(Session_ME::gI().isConnected);
    // The single frame is the client's -27; request 7 stays in the send queue, because without a
    // key nothing may leave it.
    EXPECT_EQ(server.frames().size(), 1u);
    EXPECT_EQ(Session_ME::gI().sendQueueSize(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Session, KeyCountBelowOne,
                         ::testing::Values(KeyCount{"zero", 0}, KeyCount{"negative", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, TwoConnectsInARowMakeOneAttempt) {
    ScriptedServer server("{}");
    connect(server);
    // The second call comes while the first attempt is under way or just done, and must be
    // ignored; the server counts accepted connections to prove it.
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));
    nettest::pumpFor(200);
    EXPECT_EQ(server.events("accept").size(), 1u);
}

TEST_F(SessionTest, AnOldConnectionEndingNeverTouchesTheNewOne) {
    ScriptedServer server("{}");
    connect(server);
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));
    Session_ME::gI().close();
    connect(server);
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));
    // The server has now seen the first connection end. The 200 ms after it give the client's old
    // side time to finish, which must not disturb the connection now in use.
    ASSERT_TRUE(pumpUntil([&] { return !server.events("closed").empty(); }));
    nettest::pumpFor(200);
    Session_ME::gI().sendMessage(request(9));
    // The three frames are one -27 for each connection and then request 9. Connections are
    // numbered from 0, so the new one is 1.
    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= 3; }));
    EXPECT_EQ(server.frames()[2].conn, 1);
    EXPECT_EQ(server.frames()[2].command, 9);
    EXPECT_TRUE(Session_ME::gI().isConnected);
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
    EXPECT_FALSE(GameCanvas::deferredDisconnect);
}

TEST_F(SessionTest, TheSendQueueKeepsOnlyTheNewestRequestsWhileUnconnected) {
    // Ten requests too many are queued, numbered from 0. Numbers 0 to 9 are pushed out, so the
    // first request sent after the -27 carries 10, which is 000a.
    const int total = static_cast<int>(Session_ME::kMaxSendQueue) + 10;
    for (int i = 0; i < total; ++i) {
        auto message = request(11);
        message->writer->writeShort(i);
        Session_ME::gI().sendMessage(message);
    }
    EXPECT_EQ(Session_ME::gI().sendQueueSize(), Session_ME::kMaxSendQueue);
    ScriptedServer server("{}");
    connect(server);
    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= 2; }));
    EXPECT_EQ(server.frames()[1].payload, "000a");
}
}  // namespace
