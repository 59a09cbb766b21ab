#pragma once
// Child processes and waiting helpers for the session tests: the scripted
// game server (tests/server/game_server.py), microsocks and tinyproxy, each
// on a free port of 127.0.0.1 and stopped again by its destructor.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "messages/GlobalMessageHandler.h"
#include "net/Session_ME.h"
#include "platform/MainThread.h"
#include "ui/GameCanvas.h"

extern char** environ;

namespace nettest {

inline std::filesystem::path scratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "net-test-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// A port nothing listens on right now.
inline int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

inline bool accepting(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// Waits (bounded) for `done`, serving the main thread's per-frame work
// meanwhile, as the frame loop does.
inline bool pumpUntil(const std::function<bool()>& done, int limitMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end) {
        Session_ME::gI().update();
        GameCanvas::showDeferredDialogs();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Serves the main thread's per-frame work for a while.
inline void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
}

// Makes the calling thread the game's main thread.
inline void becomeMainThread() { MainThread::name(); }

class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> argv) {
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        if (posix_spawnp(&pid_, raw[0], nullptr, nullptr, raw.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + argv[0]);
        }
    }
    // A child that does not end on request within five seconds is killed,
    // so that a stuck helper costs a test seconds, not its whole time-out.
    ~ChildProcess() {
        kill(pid_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    pid_t pid_ = 0;
};

// One received frame as the scripted server logged it.
struct ServerFrame {
    int conn = 0;
    int command = 0;
    std::string payload;  // hex
    bool keyed = false;
};

class ScriptedServer {
public:
    explicit ScriptedServer(const std::string& scenarioJson) : dir_(scratchDir()) {
        std::ofstream(dir_ / "scenario.json") << scenarioJson;
        process_ = std::make_unique<ChildProcess>(std::vector<std::string>{
            "python3", std::string(TEST_SOURCE_DIR) + "/server/game_server.py", "--scenario",
            (dir_ / "scenario.json").string(), "--port-file", (dir_ / "port").string(), "--log",
            (dir_ / "log.jsonl").string()});
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(dir_ / "port")) {
            if (std::chrono::steady_clock::now() > end) throw std::runtime_error("game server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream(dir_ / "port") >> port_;
    }
    ~ScriptedServer() {
        process_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    int port() const { return port_; }

    std::vector<std::string> log() const {
        std::ifstream in(dir_ / "log.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Lines of one event kind ("accept", "frame", "key", "closed").
    std::vector<std::string> events(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            if (line.find("\"event\": \"" + name + "\"") != std::string::npos) out.push_back(line);
        }
        return out;
    }

    std::vector<ServerFrame> frames() const {
        static const std::regex pattern(
            R"re("command": (-?\d+), "payload": "([0-9a-f]*)", "keyed": (true|false), "conn": (\d+))re");
        std::vector<ServerFrame> out;
        for (const auto& line : events("frame")) {
            std::smatch m;
            if (!std::regex_search(line, m, pattern)) continue;
            out.push_back({std::stoi(m[4]), std::stoi(m[1]), m[2], m[3] == "true"});
        }
        return out;
    }

    // Index in the log of the first line holding `text`; -1 when none.
    int indexOf(const std::string& text) const {
        const auto lines = log();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

// microsocks (SOCKS5, user name and password) or tinyproxy (HTTP CONNECT
// with Basic authorisation) on a free port.
class ProxyServer {
public:
    enum class Kind { Socks5, HttpConnect };

    // `allowedPort`, for tinyproxy: the only port it tunnels to (0: any).
    ProxyServer(Kind kind, const std::string& user, const std::string& password, int allowedPort = 0)
        : dir_(scratchDir()), port_(freePort()) {
        if (kind == Kind::Socks5) {
            process_ = std::make_unique<ChildProcess>(std::vector<std::string>{
                "/usr/bin/microsocks", "-i", "127.0.0.1", "-p", std::to_string(port_), "-u", user, "-P", password});
        } else {
            std::ofstream conf(dir_ / "tinyproxy.conf");
            conf << "Port " << port_ << "\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nLogLevel Critical\n"
                 << "BasicAuth " << user << " " << password << "\n";
            if (allowedPort) conf << "ConnectPort " << allowedPort << "\n";
            conf.close();
            process_ = std::make_unique<ChildProcess>(
                std::vector<std::string>{"/usr/bin/tinyproxy", "-d", "-c", (dir_ / "tinyproxy.conf").string()});
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!accepting(port_)) {
            if (std::chrono::steady_clock::now() > end) throw std::runtime_error("proxy did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~ProxyServer() {
        process_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    int port() const { return port_; }

private:
    std::filesystem::path dir_;
    int port_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace nettest
