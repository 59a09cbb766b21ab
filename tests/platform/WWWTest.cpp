// Background HTTP download against a local server: a whole body arrives; a
// refused connection, an error status, a silent server, an oversized body
// and a bad address all take the failure path with no result text.

#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/unity/WWW.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

using UnityEngine::WWW;

namespace {
// `python3 -m http.server` on a free loopback port, serving the current
// folder; stopped when the object goes.
class HttpServer {
public:
    HttpServer() {
        // The port is known only from the server's first output line, so the constructor blocks on
        // that line and returns once the server has announced itself. If the pipe, the fork or the
        // launch fails, port() stays 0, which a test can check before it builds a url.
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            close(out[0]);
            // Port 0 lets the system pick a free one, and -u turns off Python's buffering, without
            // which the line would sit in the child while the parent waits for it.
            execlp("python3", "python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", nullptr);
            // Reached only when python3 cannot be started; _exit skips the exit handlers and stdio
            // buffers copied from the test process.
            _exit(127);
        }
        // With the parent's write end closed, a child that dies early gives fgets an end of file
        // instead of an endless wait.
        close(out[1]);
        // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
        FILE* lines = fdopen(out[0], "r");
        char line[256];
        if (lines && std::fgets(line, sizeof line, lines)) {
            const char* at = std::strstr(line, " port ");
            // " port " is 6 characters long, so at + 6 points to the digits, and atoi stops at the
            // blank after them: 41234 in the line above.
            if (at) port_ = std::atoi(at + 6);
        }
        // The read end stays open as long as the server runs, because its request log goes to the
        // same pipe and writes to a closed one would fail.
        output_ = lines;
    }
    ~HttpServer() {
        // The check matters because pid_ is -1 when no child was started, and kill(-1, ...) would
        // signal every process the user may signal. waitpid then collects the child so that no
        // zombie is left.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (output_) std::fclose(output_);
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    FILE* output_ = nullptr;
};

// A loopback socket that accepts connections (the kernel's backlog) and
// never answers.
class SilentServer {
public:
    SilentServer() { fd_ = listenOnLoopback(port_); }
    ~SilentServer() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port with nothing listening.
int closedPort() {
    // The port number is copied out before taken is destroyed, so the caller gets a port that was
    // free a moment ago and is closed by now.
    SilentServer taken;
    return taken.port();
}

// Polls as the frame loop would; false if the download never ends.
bool waitDone(const WWW& www) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!www.isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// An ASSERT in here leaves only this helper and the calling test goes on. The second one also
// guards the dereference of error() on the line after it.
void expectFailure(const WWW& www) {
    ASSERT_TRUE(waitDone(www));
    ASSERT_TRUE(www.error());
    EXPECT_FALSE(www.error()->empty());
    EXPECT_EQ(www.text(), "");
    EXPECT_TRUE(www.bytes().empty());
    EXPECT_FLOAT_EQ(www.progress(), 0);
}
}  // namespace

class WWWTest : public BaseTest {};

TEST_F(WWWTest, WholeBodyArrives) {
    // The folder has to be made before the server, since the forked child inherits the current
    // folder. Destruction runs the other way round, so the server stops before its folder goes.
    TempDir dir;
    std::string body = "Thông báo\n";
    // Gives 18,902 bytes with the first line, whose accented letters take two bytes each, so a
    // body cut short or counted in characters would not compare equal.
    for (int i = 0; i < 2000; ++i) body += "line " + std::to_string(i) + "\n";
    TempDir::write("notice.txt", body);
    HttpServer server;
    ASSERT_GT(server.port(), 0);
    WWW www(server.url("/notice.txt"));
    ASSERT_TRUE(waitDone(www));
    EXPECT_FALSE(www.error());
    EXPECT_EQ(www.text(), body);
    EXPECT_EQ(std::string(www.bytes().begin(), www.bytes().end()), body);
    EXPECT_FLOAT_EQ(www.progress(), 1);
    EXPECT_EQ(www.responseHeaders().count("Server"), 1u);
    EXPECT_EQ(www.responseHeaders().count("Content-Length"), 0u);  // describes the body
}

// An empty text is also what a failure returns; the unset error and the progress of 1 tell the two
// apart.
TEST_F(WWWTest, EmptyBodyIsASuccess) {
    TempDir dir;
    TempDir::write("empty.txt", "");
    HttpServer server;
    WWW www(server.url("/empty.txt"));
    ASSERT_TRUE(waitDone(www));
    EXPECT_FALSE(www.error());
    EXPECT_EQ(www.text(), "");
    EXPECT_FLOAT_EQ(www.progress(), 1);
}

// The server sends an HTML page along with its 404. That page must not show up in text() or
// bytes(), and the status is reported in the error message alone.
TEST_F(WWWTest, ErrorStatusIsAFailureAndItsPageIsNoResult) {
    TempDir dir;
    HttpServer server;
    WWW www(server.url("/missing.txt"));
    expectFailure(www);
    EXPECT_NE(www.error()->find("404"), std::string::npos);
}

TEST_F(WWWTest, RefusedConnectionFails) {
    WWW www("http://127.0.0.1:" + std::to_string(closedPort()) + "/x");
    expectFailure(www);
}

TEST_F(WWWTest, SilentServerTimesOut) {
    SilentServer server;
    // The kernel completes the connection and no reply ever follows, so only a time limit can end
    // this download. The limits are static and are set before the object is built.
    WWW::limits = {1000, 800};
    WWW www("http://127.0.0.1:" + std::to_string(server.port()) + "/x");
    expectFailure(www);
}

TEST_F(WWWTest, OversizedBodyFails) {
    TempDir dir;
    // The limit is inclusive: one byte more than kMaxBodyBytes fails, exactly kMaxBodyBytes
    // arrives whole.
    TempDir::write("big.txt", std::string(WWW::kMaxBodyBytes + 1, 'x'));
    TempDir::write("fits.txt", std::string(WWW::kMaxBodyBytes, 'x'));
    HttpServer server;
    WWW big(server.url("/big.txt"));
    expectFailure(big);
    WWW fits(server.url("/fits.txt"));
    ASSERT_TRUE(waitDone(fits));
    EXPECT_FALSE(fits.error());
    EXPECT_EQ(fits.text().size(), WWW::kMaxBodyBytes);
}

TEST_F(WWWTest, BadAddressesFail) {
    for (const char* url : {"not a url", "file:///etc/passwd", "ftp://127.0.0.1/x", ""}) {
        // Names the address in failures raised inside expectFailure, which would otherwise point
        // to the same helper lines for each address.
        SCOPED_TRACE(url);
        WWW www(url);
        expectFailure(www);
    }
}

TEST_F(WWWTest, ResultIsEmptyUntilDoneAndDisposeDoesNotStopIt) {
    SilentServer server;
    WWW::limits = {1000, 300};
    WWW www("http://127.0.0.1:" + std::to_string(server.port()) + "/x");
    www.Dispose();
    // These three checks run while the request is still pending, so they show that Dispose neither
    // ends the download nor sets an error.
    EXPECT_FALSE(www.isDone());
    EXPECT_FALSE(www.error());
    EXPECT_EQ(www.text(), "");
    ASSERT_TRUE(waitDone(www));
    EXPECT_TRUE(www.error());
    // Dropping the object while its download runs is safe.
    { WWW dropped("http://127.0.0.1:" + std::to_string(server.port()) + "/y"); }
    // Keeps the test alive while the abandoned download runs on, so that a late access to the
    // destroyed object would happen here and not in a later test.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}
