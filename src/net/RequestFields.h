#pragma once
// The payload fields of requests, for the GlobalService_*.cpp files only:
// each request lists its fields in wire order, e.g.
//   build(-22, fields(S{itemId}, B{kind}));
#include <cstdint>
#include <stdexcept>
#include <string>

#include "net/myWriter.h"

namespace request {

// A field that cannot be produced; the request goes out with the fields
// written before it.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One byte: the low 8 bits.
struct B {
    int32_t value;
    void writeTo(myWriter& w) const { w.writeByte(value); }
};

// Two bytes: the low 16 bits, high byte first.
struct S {
    int32_t value;
    void writeTo(myWriter& w) const { w.writeShort(value); }
};

struct I {
    int32_t value;
    void writeTo(myWriter& w) const { w.writeInt(value); }
};

// A 16-bit byte count, then the UTF-8 bytes.
struct U {
    std::string text;
    void writeTo(myWriter& w) const { w.writeUTF(text); }
};

// The largest list that a one-byte count can describe: a longer list would
// wrap to a wrong count, so it is refused.
inline constexpr int32_t kMaxByteCount = 127;

// A one-byte list count, refused above 127.
inline void writeByteCount(myWriter& w, size_t count) {
    if (count > static_cast<size_t>(kMaxByteCount)) throw FieldError("list too long for a byte count");
    w.writeByte(static_cast<int32_t>(count));
}

// A list element that must be present.
template <class Pointer>
const auto& entry(const Pointer& element) {
    if (!element) throw FieldError("missing list entry");
    return *element;
}

// The fields in order, as one writing step for GlobalService::build.
template <class... Fields>
auto fields(Fields... list) {
    return [=](myWriter& w) { (list.writeTo(w), ...); };
}

}  // namespace request
