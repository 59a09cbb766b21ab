/*
 * Converts between UTF-8 bytes, code points and UTF-16 units, and lowers Latin capitals by table.
 * Decoding, validation and the UTF-16 conversion all walk the text through next, so they agree on
 * what counts as malformed. Cutting and lowering decode to code points, work there and encode
 * again, so their output is valid UTF-8 even when the input is not. Nothing is kept between calls.
 */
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

// Reads sequence length and first payload bits from the lead byte. Returns false for a stray
// continuation byte and for 0xF8 and above, which start no sequence.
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

// The caller must keep at below text.size(), since the first byte is read unchecked. Each call
// moves at forward by one byte or more, which is what ends the callers' loops.
char32_t Utf8Text::next(std::string_view text, size_t& at, bool& malformed) {
    malformed = true;
    Lead lead{};
    // The length test also keeps the loop below from reading past the end when the text stops in
    // mid-sequence.
    if (!leadOf(static_cast<unsigned char>(text[at]), lead) || at + lead.length > text.size()) {
        at += 1;
        return kReplacement;
    }
    char32_t c = lead.bits;
    size_t k = 1;
    for (; k < lead.length && continuation(static_cast<unsigned char>(text[at + k])); ++k) {
        // Each continuation byte adds six bits: E1 BA A0 starts with 1, becomes 0x7A, then 0x1EA0.
        c = (c << 6) | char32_t(static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    // Catches a broken sequence, an overlong form and a surrogate or too large value. C0 80
    // decodes to 0, below the least 0x80, so C0 is replaced alone and 80 is then replaced on its
    // own.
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
    // Every code point takes at least one byte, so the byte count is enough room.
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

// A count beyond the end gives the whole text, because substr clamps it. Malformed bytes count as
// one character each and come out as U+FFFD.
std::string Utf8Text::prefix(std::string_view text, size_t count) {
    const std::u32string characters = decode(text);
    return encode(std::u32string_view(characters).substr(0, count));
}

bool Utf8Text::isValid(std::string_view text) {
    bool malformed = false;
    for (size_t at = 0; at < text.size();) {
        next(text, at, malformed);
        // The flag is needed because a correctly encoded U+FFFD in the text returns the same value
        // as an error.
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
        // Code points past 0xFFFF become a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
        // give D83D and lower ten bits DE00.
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    return out;
}

namespace {
// How the capitals of one block of code points find their small letter.
enum class CaseRule {
    Offset,     // small = capital + offset
    EvenUpper,  // pairs: even capital, odd small
    OddUpper,   // pairs: odd capital, even small
};

// Both ends are inclusive. Paired ranges hold capitals and small letters alike, so the rule must
// leave the small ones unchanged; offset matters to the Offset rule alone.
struct CaseRange {
    char32_t first;
    char32_t last;
    CaseRule rule;
    int32_t offset = 0;
};

// The Latin blocks: Basic Latin, Latin-1, Latin Extended-A, the letters of
// Latin Extended-B that Vietnamese and pinyin use, and Latin Extended
// Additional (where the precomposed Vietnamese letters live).
constexpr CaseRange kCapitals[] = {
    {U'A', U'Z', CaseRule::Offset, 32},
    {0x00C0, 0x00D6, CaseRule::Offset, 32},  // À .. Ö
    {0x00D8, 0x00DE, CaseRule::Offset, 32},  // Ø .. Þ (× is no letter)
    {0x0100, 0x012F, CaseRule::EvenUpper},   // Ā .. į
    {0x0130, 0x0130, CaseRule::Offset, 0x0069 - 0x0130},  // İ
    {0x0132, 0x0137, CaseRule::EvenUpper},   // Ĳ .. ķ
    {0x0139, 0x0148, CaseRule::OddUpper},    // Ĺ .. ň
    {0x014A, 0x0177, CaseRule::EvenUpper},   // Ŋ .. ŷ
    {0x0178, 0x0178, CaseRule::Offset, 0x00FF - 0x0178},  // Ÿ
    {0x0179, 0x017E, CaseRule::OddUpper},    // Ź .. ž
    {0x01A0, 0x01A5, CaseRule::EvenUpper},   // Ơ .. ƥ
    {0x01AF, 0x01B0, CaseRule::OddUpper},    // Ư ư
    {0x01CD, 0x01DC, CaseRule::OddUpper},    // Ǎ .. ǜ
    {0x1E00, 0x1E95, CaseRule::EvenUpper},   // Ḁ .. ẕ
    {0x1E9E, 0x1E9E, CaseRule::Offset, 0x00DF - 0x1E9E},  // ẞ
    {0x1EA0, 0x1EFF, CaseRule::EvenUpper},   // Ạ .. ỿ
};
}  // namespace

// The first range containing c decides, so the ranges must not overlap. U+1EA0 is even in an
// EvenUpper range and gives U+1EA1, which itself stays as it is.
char32_t Utf8Text::toLower(char32_t c) {
    for (const CaseRange& range : kCapitals) {
        if (c < range.first || c > range.last) continue;
        switch (range.rule) {
            case CaseRule::Offset:
                return static_cast<char32_t>(static_cast<int32_t>(c) + range.offset);
            case CaseRule::EvenUpper:
                return c % 2 == 0 ? c + 1 : c;
            case CaseRule::OddUpper:
                return c % 2 == 1 ? c + 1 : c;
        }
    }
    return c;
}

std::string Utf8Text::toLower(std::string_view text) {
    std::u32string characters = decode(text);
    // Lowering can change the byte length, as U+0130 takes two bytes and its small letter one, so
    // it works on code points and not in place.
    for (char32_t& c : characters) c = toLower(c);
    return encode(characters);
}
