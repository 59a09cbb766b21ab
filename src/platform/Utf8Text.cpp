#include "platform/Utf8Text.h"

namespace {
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Lead {
    size_t length;
    char32_t bits;
    // Smallest code point that needs this many bytes (shorter forms are
    // overlong and malformed).
    char32_t least;
};

bool leadOf(unsigned char byte, Lead& lead) {
    if (byte < 0x80) {
        lead = {1, byte, 0};
    } else if ((byte & 0xE0) == 0xC0) {
        lead = {2, char32_t(byte & 0x1F), 0x80};
    } else if ((byte & 0xF0) == 0xE0) {
        lead = {3, char32_t(byte & 0x0F), 0x800};
    } else if ((byte & 0xF8) == 0xF0) {
        lead = {4, char32_t(byte & 0x07), 0x10000};
    } else {
        return false;
    }
    return true;
}
}  // namespace

char32_t Utf8Text::next(std::string_view text, size_t& at, bool& malformed) {
    malformed = true;
    Lead lead{};
    if (!leadOf(static_cast<unsigned char>(text[at]), lead) || at + lead.length > text.size()) {
        at += 1;
        return kReplacement;
    }
    char32_t c = lead.bits;
    size_t k = 1;
    for (; k < lead.length && continuation(static_cast<unsigned char>(text[at + k])); ++k) {
        c = (c << 6) | char32_t(static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    if (k < lead.length || c < lead.least || !isScalar(c)) {
        at += 1;
        return kReplacement;
    }
    malformed = false;
    at += lead.length;
    return c;
}

std::u32string Utf8Text::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    bool malformed = false;
    for (size_t at = 0; at < text.size();) out.push_back(next(text, at, malformed));
    return out;
}

std::string Utf8Text::encode(char32_t c) {
    if (!isScalar(c)) c = kReplacement;
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Utf8Text::encode(std::u32string_view characters) {
    std::string out;
    out.reserve(characters.size());
    for (char32_t c : characters) out += encode(c);
    return out;
}

std::string Utf8Text::prefix(std::string_view text, size_t count) {
    const std::u32string characters = decode(text);
    return encode(std::u32string_view(characters).substr(0, count));
}

bool Utf8Text::isValid(std::string_view text) {
    bool malformed = false;
    for (size_t at = 0; at < text.size();) {
        next(text, at, malformed);
        if (malformed) return false;
    }
    return true;
}

std::string Utf8Text::sanitize(std::string_view text) {
    if (isValid(text)) return std::string(text);
    return encode(decode(text));
}

std::u16string Utf8Text::toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    bool malformed = false;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = next(text, at, malformed);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
            continue;
        }
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    return out;
}
