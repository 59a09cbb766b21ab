/*
 * Copies text while replacing each byte that does not start a well-formed UTF-8 sequence. sanitize
 * asks sequenceLength at each position it reaches whether to copy a whole sequence or replace one
 * byte.
 */
#include "net/Utf8.h"

#include <cstdint>

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at `i`, or 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF are malformed).
size_t sequenceLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    size_t length = 0;
    uint32_t minimum = 0;
    uint32_t value = 0;
    if ((c & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, value = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, value = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, value = c & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(next)) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // E2 82 AC gives 2, then 0x82, then 0x20AC, which passes its minimum of 0x800; C0 80 gives 0,
    // below 0x80, and is refused.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}
}  // namespace

std::string Utf8::sanitize(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            out += kReplacement;
            // Skipping one byte keeps a valid character that follows a broken start: E2 82 41
            // gives two replacements, then A.
            i += 1;
            continue;
        }
        out.append(bytes.substr(i, length));
        i += length;
    }
    return out;
}
