// The announcement fetch, from the game to the canvas, against a one-shot
// HTTP responder on 127.0.0.1.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "net/Net.h"
#include "support/Loopback.h"
#include "support/NetTestSupport.h"
#include "ui/GameMidlet.h"

namespace {
// Answers each connection with `response`, for as many as `count`.
class HttpResponder {
public:
    // The socket listens and port_ is filled in before the thread starts, so url() is valid and a
    // client can connect as soon as the constructor returns.
    HttpResponder(std::string response, int count) : response_(std::move(response)) {
        fd_ = listenOnLoopback(port_);
        thread_ = std::thread([this, count] {
            for (int i = 0; i < count; ++i) serveOne();
        });
    }
    // The thread may still be blocked in accept. Shutting the socket down wakes it with an error,
    // so its loop runs out and join can return; destroying a thread that is still joinable would
    // end the process.
    ~HttpResponder() {
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void serveOne() {
        const int client = accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        std::string request;
        char buffer[1024];
        // The request may arrive in pieces, so it is read up to the blank line that ends the
        // headers. A closed or failed connection also ends the loop.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        // MSG_NOSIGNAL makes a client that has already gone an error result here, not a SIGPIPE
        // that kills the test program.
        send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
        close(client);
    }

    std::string response_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// size() counts bytes, as Content-Length requires; "ủ" alone takes three in UTF-8.
std::string ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The marker differs from every expected result, including the empty text of a failed fetch, so
// waiting for it to change works for success and failure alike.
void fetchUntilDelivered() {
    GameCanvas::setDisconnectReason("<unset>");
    ASSERT_TRUE(nettest::pumpUntil([] {
        Net::update();
        return GameCanvas::disconnectReason() != "<unset>";
    }));
}

class NetTest : public GameTest {};

TEST_F(NetTest, TheFetchedTextBecomesTheDisconnectReason) {
    HttpResponder server(ok("Bảo trì máy chủ đến 10h"), 1);
    GameMidlet::connectHTTP(server.url("/notice/s0.txt"));
    fetchUntilDelivered();
    EXPECT_EQ(GameCanvas::disconnectReason(), "Bảo trì máy chủ đến 10h");
}

TEST_F(NetTest, AFailedFetchGivesTheEmptyText) {
    GameMidlet::connectHTTP("http://127.0.0.1:" + std::to_string(nettest::freePort()) + "/notice/s1.txt");
    fetchUntilDelivered();
    EXPECT_EQ(GameCanvas::disconnectReason(), "");
}

TEST_F(NetTest, AnErrorPageIsNotAnAnnouncement) {
    HttpResponder server("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found", 1);
    GameMidlet::connectHTTP(server.url("/notice/world.txt"));
    fetchUntilDelivered();
    EXPECT_EQ(GameCanvas::disconnectReason(), "");
}

// Each fetch has its own responder, so the text shows which answer got through.
TEST_F(NetTest, OnlyTheLaterOfTwoFetchesIsDelivered) {
    HttpResponder first(ok("the first announcement"), 1);
    HttpResponder second(ok("the second announcement"), 1);
    GameMidlet::connectHTTP(first.url("/a"));
    GameMidlet::connectHTTP(second.url("/b"));
    fetchUntilDelivered();
    EXPECT_EQ(GameCanvas::disconnectReason(), "the second announcement");
    // The first one's answer, arriving at any time, changes nothing.
    GameCanvas::setDisconnectReason("kept");
    // Leaves time for a late answer, then updates once more so that it would be delivered if it
    // still counted.
    nettest::pumpFor(200);
    Net::update();
    EXPECT_EQ(GameCanvas::disconnectReason(), "kept");
}
}  // namespace
