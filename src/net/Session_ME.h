#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "net/Message.h"
#include "net/ProxySettings.h"
#include "net/TcpClient.h"

// The one TCP session with the game server: a connect thread per attempt,
// then a sender and a receiver thread per connection, and the XOR stream
// keyed by the server's -27 message.
//
// Every attempt gets its own Connection object, and its threads act only on
// it: an old receiver that ends late never tears down a newer connection.
class Session_ME {
public:
    // Requests kept while no connection takes them; the oldest go first.
    static constexpr size_t kMaxSendQueue = 512;
    // A length field above this ends the receiving before any allocation.
    static constexpr int32_t kMaxPayload = 16 * 1024 * 1024;
    // Received bytes waiting for the main thread before the receiver pauses.
    static constexpr size_t kMaxQueuedReceiveBytes = 64 * 1024 * 1024;
    // A connection that ends this soon after it was made counts as failed.
    static constexpr int64_t kFailedConnectionMs = 500;
    static constexpr int8_t kKeyCommand = -27;

    static Session_ME& gI();

    // Set before each connect; receives every server message.
    std::atomic<Cmd_Message*> messageHandler{nullptr};
    // Set before each connect (main thread); an attempt keeps the settings
    // it started with.
    ProxySettings proxy;
    std::atomic<bool> isConnected{false};
    std::atomic<bool> isConnecting{false};

    // Starts an attempt unless one runs or a connection is open.
    void connect(const std::string& host, int32_t port);
    // Queues a request for the sender; never blocks.
    void sendMessage(std::shared_ptr<Message> message);
    // Main thread: dispatches the received messages in arrival order.
    void update();
    // Dispatches at once on the main thread, else queues for it.
    void onRecieveMsg(std::shared_ptr<Message> message);
    void close();
    void cleanNetwork();

    // Whether the current connection has its key.
    bool keyReady() const;
    size_t sendQueueSize() const;
    // A copy of the requests waiting for the sender, oldest first.
    std::vector<std::shared_ptr<Message>> pendingRequests() const;
    // Forgets the requests waiting for the sender. Only a connection's
    // sender empties the queue otherwise; a program that runs the game
    // without one (the unit tests) starts each run from an empty queue.
    void dropPendingRequests();

    // The XOR state of one direction: the key and the next key position.
    struct KeyState {
        std::vector<int8_t> key;
        size_t index = 0;
        uint8_t apply(uint8_t byte);
    };

    // One request as it goes on the wire; with a key every byte is XORed and
    // the key state advances, without one the frame is plain. Nothing when
    // the payload does not fit the two-byte length.
    static std::optional<std::vector<uint8_t>> frameRequest(const Message& message, KeyState* key);

    // Cuts the received stream into messages; -27 sets the key and is not
    // delivered. Runs on the receiver thread over the socket, or over any
    // byte source.
    class MessageCollector {
    public:
        using ReadFully = std::function<bool(uint8_t*, size_t)>;
        using Deliver = std::function<void(std::shared_ptr<Message>)>;
        using KeyReceived = std::function<void(const std::vector<int8_t>&)>;

        MessageCollector(ReadFully read, Deliver deliver, KeyReceived keyReceived);
        // Reads and hands over frames until a read fails.
        void run();
        // One frame; nothing when the stream ends, fails or is malformed.
        std::shared_ptr<Message> readMessage();
        void getKey(Message& message);
        bool keyReady() const { return keyReady_; }

    private:
        bool readBytes(uint8_t* data, size_t size);
        ReadFully read_;
        Deliver deliver_;
        KeyReceived keyReceived_;
        KeyState key_;
        bool keyReady_ = false;
    };

private:
    struct Connection;
    class Sender;

    Session_ME() = default;

    // Whether a keyed frame of this command has a four-byte length.
    static bool hasLongLength(int8_t command);

    void NetworkInit(const std::shared_ptr<Connection>& connection);
    void doConnect(const std::shared_ptr<Connection>& connection);
    // A client connected to the server, through the account's proxy if any.
    static std::unique_ptr<TcpClient> openClient(const std::string& host, int32_t port, const ProxySettings& proxy);
    // Body of the receiver thread.
    void receive(const std::shared_ptr<Connection>& connection);
    bool doSendMessage(Connection& connection, const Message& message);
    // Ends `connection`; the session forgets it only when it is the current one.
    void endConnection(const std::shared_ptr<Connection>& connection);
    void queueReceived(std::shared_ptr<Message> message, const std::atomic<bool>& dropped);
    void wakeSender();
    void wakeReceiver();
    void reportConnectionFail();

    mutable std::mutex connectionLock_;
    std::shared_ptr<Connection> current_;

    mutable std::mutex sendLock_;
    std::condition_variable sendReady_;
    std::deque<std::shared_ptr<Message>> sendQueue_;

    mutable std::mutex receiveLock_;
    std::condition_variable receiveDrained_;
    std::deque<std::shared_ptr<Message>> receiveQueue_;
    size_t receiveQueueBytes_ = 0;
};
