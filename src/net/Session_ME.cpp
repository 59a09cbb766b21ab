/*
 * Runs the TCP session with the game server. Requests wait in a queue until a sender thread
 * frames, XORs and writes them; a receiver thread cuts the incoming stream into messages, which
 * the main thread takes out in update. connect starts a thread that opens the socket, sends the
 * plain key request and then starts the other two, and the sender holds back until the receiver
 * has taken in the server's key. The queues belong to the session, while socket, key and closed
 * flag belong to one Connection shared by its threads.
 */
#include "net/Session_ME.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "net/Socks5ProxyClient.h"
#include "net/TcpProxy.h"
#include "platform/Crypto.h"
#include "platform/MainThread.h"

namespace {
constexpr size_t kReadChunk = 64 * 1024;

// A steady clock, so a change of the system time cannot distort the measured age of a connection.
int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Threads inherit their creator's name ("Main"); each session thread names
// itself for what it is.
template <class Body>
void startThread(const char* name, Body body) {
    // The thread owns its body and whatever that captures, so nobody has to join it. Only the
    // pointer to the name is copied, so pass a string literal.
    std::thread([name, body = std::move(body)]() mutable {
        pthread_setname_np(pthread_self(), name);
        body();
    }).detach();
}

size_t payloadSize(const Message& message) { return message.reader ? message.reader->buffer.size() : 0; }
}  // namespace

// One connection attempt and, once made, the open connection. Its threads
// hold it until they end; `closed` tells them to stop.
struct Session_ME::Connection {
    std::string host;
    int32_t port = 0;
    ProxySettings proxy;
    std::atomic<bool> closed{false};
    std::atomic<int64_t> connectTime{0};

    std::mutex clientLock;
    std::shared_ptr<TcpClient> client;

    // Published by the receiver when -27 arrives, read by the sender.
    std::mutex keyLock;
    std::vector<int8_t> sessionKey;
    std::atomic<bool> keyReady{false};
    // The sender's own position in the key.
    KeyState sendKey;

    // Returns a shared copy, so the client stays alive during a blocking read or write and the
    // lock is not held meanwhile.
    std::shared_ptr<TcpClient> socket() {
        std::lock_guard lock(clientLock);
        return client;
    }
    // Marks the connection ended and wakes its blocked threads.
    void end() {
        // The flag is set before the shutdown: a receiver woken by it must already see `closed`,
        // or it would report a lost connection.
        closed = true;
        if (auto s = socket()) s->shutdown();
    }
};

// Sends the session's queued requests over one connection until that ends. The next connection
// gets its own Sender, which goes on with what is still queued.
class Session_ME::Sender {
public:
    Sender(Session_ME& session, std::shared_ptr<Connection> connection)
        : session_(session), connection_(std::move(connection)) {}

    void run() {
        while (auto message = next()) {
            const bool written = session_.doSendMessage(*connection_, *message);
            // Requests may carry the account's password; the sent bytes do
            // not stay in memory.
            if (message->writer) Crypto::wipe(message->writer->buffer.data(), message->writer->buffer.size());
            // A request whose write failed is not repeated: it has left the queue and its payload
            // is wiped.
            if (written) continue;
            // A frame cut off half-way would shift the XOR stream for good:
            // end the connection and let the receiver report it lost.
            if (auto s = connection_->socket()) s->shutdown();
            return;
        }
    }

private:
    // The next request once the key is known; nothing once the connection ended.
    std::shared_ptr<Message> next() {
        std::unique_lock lock(session_.sendLock_);
        // Requests queued before the key arrives wait here and later go out in their order. A
        // closed connection ends the wait even without a key.
        session_.sendReady_.wait(lock, [&] {
            return connection_->closed || (connection_->keyReady && !session_.sendQueue_.empty());
        });
        if (connection_->closed) return nullptr;
        auto message = std::move(session_.sendQueue_.front());
        session_.sendQueue_.pop_front();
        return message;
    }

    Session_ME& session_;
    std::shared_ptr<Connection> connection_;
};

Session_ME& Session_ME::gI() {
    // Never destroyed: detached session threads may outlive static teardown.
    static Session_ME* instance = new Session_ME();
    return *instance;
}

void Session_ME::connect(const std::string& host, int32_t port) {
    auto connection = std::make_shared<Connection>();
    connection->host = host;
    connection->port = port;
    connection->proxy = proxy;
    {
        std::lock_guard lock(connectionLock_);
        if (isConnected || isConnecting) return;
        // Both flags and `current_` change under one lock, so two callers cannot both start an
        // attempt. isConnected is true from the start of the attempt; isConnecting tells an
        // attempt from an open connection.
        isConnecting = true;
        isConnected = true;
        current_ = connection;
    }
    startThread("Connect", [this, connection] { NetworkInit(connection); });
}

void Session_ME::NetworkInit(const std::shared_ptr<Connection>& connection) { doConnect(connection); }

std::unique_ptr<TcpClient> Session_ME::openClient(const std::string& host, int32_t port, const ProxySettings& proxy) {
    if (!proxy.useProxy) return TcpClient::connect(host, port);
    if (proxy.hasProxyKind && proxy.proxyKind == "1") {
        return Socks5ProxyClient(proxy.proxyHost, proxy.proxyPort, proxy.proxyUser, proxy.proxyPassword)
            .CreateConnection(host, port);
    }
    return TcpProxy::CreateProxyTcpClient(host, port, proxy.proxyHost, proxy.proxyPort, proxy.proxyUser,
                                          proxy.proxyPassword);
}

// Body of the connect thread. An exception from opening, from the key request or from starting the
// threads ends up in the one catch below.
void Session_ME::doConnect(const std::shared_ptr<Connection>& connection) {
    try {
        std::unique_ptr<TcpClient> opened = openClient(connection->host, connection->port, connection->proxy);
        {
            // The client is stored before `closed` is tested. A close during the opening found no
            // socket to shut down, so this thread does it; a later close finds the socket itself.
            std::lock_guard lock(connection->clientLock);
            connection->client = std::move(opened);
        }
        // Closed while the attempt ran: the game no longer wants it.
        if (connection->closed) {
            connection->end();
            return;
        }
        // Set before the receiver starts, because the receiver measures the connection's age from
        // it.
        connection->connectTime = nowMs();
        {
            std::lock_guard lock(connectionLock_);
            // An attempt that was replaced meanwhile must not clear the flag of the newer one.
            if (current_ == connection) isConnecting = false;
        }
        // Command -27 goes out as 0xE5, followed by a zero length, unkeyed because no key exists
        // yet.
        static const uint8_t kOpening[] = {static_cast<uint8_t>(kKeyCommand), 0, 0};
        if (!connection->socket()->writeAll(kOpening, sizeof kOpening)) throw SocketError("cannot send key request");
        startThread("Sender", [this, connection] { Sender(*this, connection).run(); });
        startThread("Receiver", [this, connection] { receive(connection); });
    } catch (const std::exception&) {
        // Read before `end`, which sets `closed` itself; afterwards a real failure would look like
        // a close by the game.
        const bool stillWanted = !connection->closed;
        connection->end();
        if (stillWanted) reportConnectionFail();
    }
}

void Session_ME::receive(const std::shared_ptr<Connection>& connection) {
    auto socket = connection->socket();
    MessageCollector collector(
        [socket](uint8_t* data, size_t size) { return socket->readFully(data, size); },
        [this, connection](std::shared_ptr<Message> message) { queueReceived(std::move(message), connection->closed); },
        [this, connection](const std::vector<int8_t>& key) {
            {
                std::lock_guard lock(connection->keyLock);
                connection->sessionKey = key;
            }
            // The key is stored before the flag is set, and the wake-up comes last, so a sender
            // that passes its wait finds the whole key.
            connection->keyReady = true;
            wakeSender();
        });
    // Returns when the stream ends, a read fails or a length is out of range; the code below
    // treats these alike.
    collector.run();
    // Ended by the game: nothing to tell.
    if (connection->closed) return;
    if (Cmd_Message* handler = messageHandler) {
        // A connection that ends after 300 ms is reported as failed, one that ends after 2000 ms
        // as lost.
        if (nowMs() - connection->connectTime <= kFailedConnectionMs) {
            handler->onConnectionFail();
        } else {
            handler->onDisconnected();
        }
    }
    endConnection(connection);
}

void Session_ME::reportConnectionFail() {
    if (Cmd_Message* handler = messageHandler) handler->onConnectionFail();
}

bool Session_ME::doSendMessage(Connection& connection, const Message& message) {
    {
        // Only the key is refreshed. The position in sendKey runs on from request to request, as
        // the XOR stream does not restart with each frame.
        std::lock_guard lock(connection.keyLock);
        connection.sendKey.key = connection.sessionKey;
    }
    auto frame = frameRequest(message, &connection.sendKey);
    // A payload the two-byte length cannot describe is dropped, not cut.
    if (!frame) return true;
    auto socket = connection.socket();
    const bool written = socket && socket->writeAll(frame->data(), frame->size());
    // The frame is a second copy of the payload, so it is wiped too, even after a failed write.
    Crypto::wipe(frame->data(), frame->size());
    return written;
}

void Session_ME::sendMessage(std::shared_ptr<Message> message) {
    if (!message) return;
    {
        std::lock_guard lock(sendLock_);
        // At 512 waiting requests the oldest is given up, so the queue never grows past that.
        if (sendQueue_.size() >= kMaxSendQueue) sendQueue_.pop_front();
        sendQueue_.push_back(std::move(message));
    }
    // Wakes every waiter, since the sender of an ended connection may still wait on the same
    // condition and would swallow a single wake-up.
    sendReady_.notify_all();
}

void Session_ME::update() {
    while (true) {
        std::shared_ptr<Message> message;
        {
            // The lock covers only the removal. The handler runs without it, so it can close the
            // session or take its time while the receiver goes on queueing.
            std::lock_guard lock(receiveLock_);
            if (receiveQueue_.empty()) return;
            message = std::move(receiveQueue_.front());
            receiveQueue_.pop_front();
            if (message) receiveQueueBytes_ -= payloadSize(*message);
        }
        receiveDrained_.notify_all();
        // A null entry ends this round; messages behind it wait for the next call.
        if (!message) return;
        // The handler is loaded anew for each message, because handling one may close the session
        // and clear it.
        if (Cmd_Message* handler = messageHandler) handler->onMessage(*message);
    }
}

void Session_ME::onRecieveMsg(std::shared_ptr<Message> message) {
    if (!MainThread::isCurrent()) {
        // This message belongs to no connection, so no closed flag can cancel its wait for room.
        static const std::atomic<bool> kNeverDropped{false};
        queueReceived(std::move(message), kNeverDropped);
        return;
    }
    if (Cmd_Message* handler = messageHandler; handler && message) handler->onMessage(*message);
}

void Session_ME::queueReceived(std::shared_ptr<Message> message, const std::atomic<bool>& dropped) {
    const size_t size = message ? payloadSize(*message) : 0;
    std::unique_lock lock(receiveLock_);
    // The server cannot make the client hold more than a bounded amount that
    // the main thread has not taken yet; the receiver waits instead.
    receiveDrained_.wait(lock, [&] {
        // With 60 MiB waiting, a message of 4 MiB just fits, while one of 5 MiB waits until
        // `update` has taken enough out.
        return dropped || receiveQueue_.empty() || receiveQueueBytes_ + size <= kMaxQueuedReceiveBytes;
    });
    // Checked under the lock that `close` empties the queue with, so that
    // nothing of an ended connection slips in after it.
    if (dropped) return;
    receiveQueueBytes_ += size;
    receiveQueue_.push_back(std::move(message));
}

void Session_ME::close() {
    // The connection ends first, so that its receiver cannot queue anything
    // after the queue was emptied.
    cleanNetwork();
    {
        std::lock_guard lock(receiveLock_);
        receiveQueue_.clear();
        receiveQueueBytes_ = 0;
    }
    // Anything that looks up the handler after this finds none and is dropped until a new one is
    // set.
    messageHandler = nullptr;
}

// Ends the current connection but keeps the handler and both queues, so unsent requests go out
// over the next connection.
void Session_ME::cleanNetwork() {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(connectionLock_);
        // Moved out under the lock, so that the shutdown and the wake-ups below run without
        // holding it.
        connection = std::move(current_);
        isConnected = false;
        isConnecting = false;
    }
    if (connection) connection->end();
    wakeSender();
    wakeReceiver();
}

void Session_ME::endConnection(const std::shared_ptr<Connection>& connection) {
    connection->end();
    wakeSender();
    wakeReceiver();
    std::lock_guard lock(connectionLock_);
    if (current_ != connection) return;
    current_.reset();
    isConnected = false;
    isConnecting = false;
}

// The lock is taken and released before notifying because `closed` and `keyReady` change outside
// it. Without that, the sender could test its condition, miss the change and start waiting just
// after the notification, and sleep on.
void Session_ME::wakeSender() {
    { std::lock_guard lock(sendLock_); }
    sendReady_.notify_all();
}

// The same step for queueReceived, whose `dropped` flag also changes outside the lock.
void Session_ME::wakeReceiver() {
    { std::lock_guard lock(receiveLock_); }
    receiveDrained_.notify_all();
}

bool Session_ME::keyReady() const {
    std::lock_guard lock(connectionLock_);
    return current_ && current_->keyReady;
}

size_t Session_ME::sendQueueSize() const {
    std::lock_guard lock(sendLock_);
    return sendQueue_.size();
}

// Only the pointers are copied: the messages are shared with the queue, and the sender wipes their
// payload after writing.
std::vector<std::shared_ptr<Message>> Session_ME::pendingRequests() const {
    std::lock_guard lock(sendLock_);
    return {sendQueue_.begin(), sendQueue_.end()};
}

void Session_ME::dropPendingRequests() {
    std::lock_guard lock(sendLock_);
    sendQueue_.clear();
}

uint8_t Session_ME::KeyState::apply(uint8_t byte) {
    if (key.empty()) return byte;
    // A new key may be shorter than the one before while the position is kept, so a position past
    // its end starts again at 0. With a three-byte key the positions run 0, 1, 2, 0.
    if (index >= key.size()) index = 0;
    const auto result = static_cast<uint8_t>(byte ^ static_cast<uint8_t>(key[index]));
    index = (index + 1) % key.size();
    return result;
}

std::optional<std::vector<uint8_t>> Session_ME::frameRequest(const Message& message, KeyState* key) {
    const auto data = message.writer ? message.writer->getData() : std::nullopt;
    const size_t size = data ? data->size() : 0;
    // Refused before any byte passes through the key, so a dropped request does not move the key
    // position. 65535 bytes still fit.
    if (size > 0xFFFF) return std::nullopt;
    std::vector<uint8_t> frame;
    frame.reserve(3 + size);
    frame.push_back(static_cast<uint8_t>(message.command));
    // High byte first: a payload of 300 bytes gives 1 and 44.
    frame.push_back(static_cast<uint8_t>(size >> 8));
    frame.push_back(static_cast<uint8_t>(size));
    if (data) frame.insert(frame.end(), data->begin(), data->end());
    if (key) {
        // Command and length are XORed as well, in wire order.
        for (uint8_t& b : frame) b = key->apply(b);
    }
    return frame;
}

bool Session_ME::hasLongLength(int8_t command) {
    return command == -39 || command == -101 || command == -93 || command == 76;
}

Session_ME::MessageCollector::MessageCollector(ReadFully read, Deliver deliver, KeyReceived keyReceived)
    : read_(std::move(read)), deliver_(std::move(deliver)), keyReceived_(std::move(keyReceived)) {}

void Session_ME::MessageCollector::run() {
    while (auto message = readMessage()) {
        // The try covers one message, so a bad one costs only itself and reading goes on with the
        // next frame.
        try {
            if (message->command == kKeyCommand) {
                getKey(*message);
            } else {
                deliver_(std::move(message));
            }
        } catch (const std::exception&) {
            // A malformed key message leaves the key as it was.
        }
    }
}

bool Session_ME::MessageCollector::readBytes(uint8_t* data, size_t size) {
    if (!read_(data, size)) return false;
    // Bytes pass through the key once each and in arrival order; skipping one would garble what
    // follows.
    if (keyReady_) {
        for (size_t i = 0; i < size; ++i) data[i] = key_.apply(data[i]);
    }
    return true;
}

std::shared_ptr<Message> Session_ME::MessageCollector::readMessage() {
    uint8_t commandByte = 0;
    if (!readBytes(&commandByte, 1)) return nullptr;
    const auto command = static_cast<int8_t>(commandByte);
    int64_t length = 0;
    if (keyReady_ && hasLongLength(command)) {
        uint8_t b[4];
        if (!readBytes(b, 4)) return nullptr;
        length = static_cast<int32_t>(uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3]);
    } else if (!keyReady_ && command == -39) {
        uint8_t b[4];
        if (!readBytes(b, 4)) return nullptr;
        length = static_cast<int32_t>(uint32_t{b[3]} << 24 | uint32_t{b[2]} << 16 | uint32_t{b[1]} << 8 | b[0]);
    } else {
        uint8_t b[2];
        if (!readBytes(b, 2)) return nullptr;
        length = b[0] << 8 | b[1];
    }
    // A four-byte length with its top bit set has become negative through the cast. Without a
    // usable length the start of the next frame is unknown, so receiving ends.
    if (length < 0 || length > kMaxPayload) return nullptr;
    // Memory follows the bytes that actually arrive, not the length claimed.
    std::vector<int8_t> payload;
    while (payload.size() < static_cast<size_t>(length)) {
        const size_t chunk = std::min(static_cast<size_t>(length) - payload.size(), kReadChunk);
        // A payload of 150000 bytes grows by 65536, 65536 and 18928.
        payload.resize(payload.size() + chunk);
        if (!readBytes(reinterpret_cast<uint8_t*>(payload.data() + payload.size() - chunk), chunk)) return nullptr;
    }
    return std::make_shared<Message>(command, std::move(payload));
}

void Session_ME::MessageCollector::getKey(Message& message) {
    myReader& reader = *message.reader;
    const int8_t count = reader.readSByte();
    // An empty or negative count leaves the current key in use.
    if (count < 1) return;
    std::vector<int8_t> key(static_cast<size_t>(count));
    for (int8_t& b : key) b = reader.readSByte();
    // Each byte is XORed with the already decoded one before it, so the loop must run forwards: 5,
    // 3, 1 becomes 5, 6, 7.
    for (size_t i = 0; i + 1 < key.size(); ++i) key[i + 1] = static_cast<int8_t>(key[i + 1] ^ key[i]);
    // The position carries over, so a later key goes on where the old one stood. It applies from
    // the next frame, as this one is already read.
    key_ = KeyState{key, key_.index};
    keyReady_ = true;
    // The sender receives the key alone and counts its own position, because the two directions
    // advance independently.
    if (keyReceived_) keyReceived_(key);
}
