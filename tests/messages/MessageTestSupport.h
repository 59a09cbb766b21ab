#pragma once
// Payloads built by hand for the message handlers, and the requests the
// handlers leave in the session's send queue.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/Message.h"
#include "net/Session_ME.h"

namespace msgtest {

using Bytes = std::vector<int8_t>;

// A payload written field by field, big-endian as on the wire.
class Payload {
public:
    Payload& b(int value) {
        bytes_.push_back(static_cast<int8_t>(value));
        return *this;
    }
    Payload& s(int value) { return b(value >> 8).b(value); }
    Payload& i(int32_t value) { return s(value >> 16).s(value); }
    Payload& l(int64_t value) { return i(static_cast<int32_t>(value >> 32)).i(static_cast<int32_t>(value)); }
    Payload& utf(const std::string& text) {
        s(static_cast<int>(text.size()));
        for (char c : text) b(c);
        return *this;
    }
    Payload& raw(const Bytes& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }
    // The payload without its last `n` bytes.
    Bytes cut(size_t n) const { return Bytes(bytes_.begin(), bytes_.end() - static_cast<long>(n)); }
    const Bytes& bytes() const { return bytes_; }
    operator Bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// One skill of the skill list and of -28; the effect type picks its splash.
inline Payload skillRecord(int id, int type, int level, int effectType = 10) {
    Payload p;
    p.s(id).s(id).s(id + 1).b(type).b(3).utf("Chém").s(effectType).s(5).b(1).s(0).i(100).s(5).i(1500).b(0).utf("");
    p.b(level).s(0).b(0).b(0).b(0).b(0).b(0);
    return p;
}

inline Message received(int8_t command, Bytes payload) { return Message(command, std::move(payload)); }

inline std::string hex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int8_t b : bytes) {
        const auto u = static_cast<uint8_t>(b);
        out += {digits[u >> 4], digits[u & 15]};
    }
    return out;
}

struct Sent {
    int command;
    std::string payload;
    bool operator==(const Sent&) const = default;
};

// Every request waiting in the send queue, oldest first.
inline std::vector<Sent> sent() {
    std::vector<Sent> out;
    for (const auto& message : Session_ME::gI().pendingRequests()) {
        out.push_back({message->command, hex(message->writer->getData().value_or(Bytes{}))});
    }
    return out;
}

// The same without the picture requests (-51) a missing picture sends.
inline std::vector<Sent> sentExceptPictures() {
    std::vector<Sent> out;
    for (Sent& s : sent())
        if (s.command != -51) out.push_back(std::move(s));
    return out;
}

inline void PrintTo(const Sent& s, std::ostream* os) { *os << "{" << s.command << ", " << s.payload << "}"; }

}  // namespace msgtest
