/*
 * Splits a look message into id, data and picture, deciding by signature which of its two blocks
 * is the picture.
 */
#include "effects/LookMessage.h"

#include <algorithm>
#include <array>

#include "messages/MessageLimits.h"
#include "net/myReader.h"

namespace {
constexpr std::array<uint8_t, 8> kPng{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<uint8_t, 3> kJpeg{0xFF, 0xD8, 0xFF};

template <size_t N>
bool startsWith(const std::vector<int8_t>& bytes, const std::array<uint8_t, N>& signature) {
    // The length test comes first so a short block isn't read past its end. The cast is needed
    // because the bytes are signed: 0x89 is held as -119.
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin(),
                                           [](uint8_t s, int8_t b) { return s == static_cast<uint8_t>(b); });
}
}  // namespace

bool LookMessage::isPicture(const std::vector<int8_t>& bytes) {
    return startsWith(bytes, kPng) || startsWith(bytes, kJpeg);
}

std::optional<LookMessage> LookMessage::read(const std::vector<int8_t>& bytes) {
    myReader r(bytes);
    LookMessage message;
    std::vector<int8_t> first;
    try {
        message.id = r.readShort();
        first = MessageLimits::readBlock(r, r.readShort());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::vector<int8_t> rest = MessageLimits::readRest(r);
    // Only the first block is tested, so it counts as the picture even if the rest also starts
    // with a signature.
    if (isPicture(first)) {
        message.picture = std::move(first);
        message.data = std::move(rest);
    } else {
        message.data = std::move(first);
        message.picture = std::move(rest);
    }
    return message;
}
