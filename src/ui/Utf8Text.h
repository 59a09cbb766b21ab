#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The characters of a UTF-8 text as whole code points, so that text fields
// count, cut and edit by characters and never split one. Malformed bytes
// each become U+FFFD: what comes back out is always valid UTF-8.
class Utf8Text {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static std::u32string decode(std::string_view text);
    // Code points that cannot be encoded (surrogates, past U+10FFFF) become
    // U+FFFD.
    static std::string encode(std::u32string_view characters);
    static std::string encode(char32_t character);
    static size_t length(std::string_view text) { return decode(text).size(); }
    // The first `count` characters.
    static std::string prefix(std::string_view text, size_t count);
    static bool isScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
};
