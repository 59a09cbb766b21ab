/*
 * Checks, repairs and converts UTF-8 text. Everything runs through one decoder that moves a
 * position forward by at least one byte per call, so each loop ends, and that never returns a
 * surrogate or a value past U+10FFFF. The encoder and the UTF-16 conversion rely on that and do no
 * checks of their own.
 */
#include "platform/gfx/Utf8.h"

#include <cstdint>

namespace gfx {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos`, advancing it; a malformed sequence
// consumes one byte and gives U+FFFD.
char32_t decodeOne(std::string_view text, size_t& pos) {
    // char may be signed, so bytes are made unsigned before the comparisons. The caller makes sure
    // pos is inside the text.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const uint8_t next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (C0 AF would give 0x2F, under the minimum 0x80), values past the
    // Unicode range and surrogates.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return value;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

bool isValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        if (decodeOne(text, pos) == kReplacement && pos == start + 1) {
            // U+FFFD itself is three bytes long, so one consumed byte means
            // a malformed sequence.
            return false;
        }
    }
    return true;
}

std::string sanitizeUtf8(std::string_view text) {
    // Valid text comes back byte for byte. Otherwise each bad byte grows to three, so "a", FF, "b"
    // turns from 3 bytes into 5.
    if (isValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    size_t pos = 0;
    while (pos < text.size()) appendUtf8(out, decodeOne(text, pos));
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence gives more units than it has bytes.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = decodeOne(text, pos);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // A surrogate pair: U+1F600 less 0x10000 is 0xF600, giving D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace gfx
