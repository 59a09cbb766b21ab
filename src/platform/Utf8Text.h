#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The one UTF-8 codec of the client. Texts from outside (server, files,
// the keyboard) may hold broken UTF-8: each malformed byte becomes U+FFFD,
// so what comes back out is always valid UTF-8. Text fields count, cut and
// edit by whole code points and never split one.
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

    static bool isValid(std::string_view text);
    // The text with every malformed byte replaced; valid text comes back as
    // it is.
    static std::string sanitize(std::string_view text);
    // UTF-16 code units: the "characters" of the game's texts when it counts
    // or walks them for measuring.
    static std::u16string toUtf16(std::string_view text);
    // The text with its Latin capitals (Vietnamese ones included) made
    // small, by a fixed table rather than the machine's locale; every other
    // character stays as it is.
    static std::string toLower(std::string_view text);
    static char32_t toLower(char32_t c);

private:
    // The code point at `at`, moving `at` past it; a malformed sequence
    // takes one byte and gives U+FFFD. `malformed` tells the two apart.
    static char32_t next(std::string_view text, size_t& at, bool& malformed);
};
