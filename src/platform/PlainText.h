#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Texts from outside (the server, a web page) made plain before the client
// keeps or shows them: malformed UTF-8 replaced, control characters turned
// into blanks (line breaks kept where a text may hold lines), and the text
// cut to a byte limit without splitting a character. Names and chat lines
// have limits of their own, so that no sender can make the client hold or
// measure an unbounded text.
class PlainText {
public:
    static constexpr size_t kNameBytes = 64;
    static constexpr size_t kLineBytes = 1024;

    static std::string clean(std::string_view raw, size_t maxBytes, bool keepLineBreaks);
    // A player, tab or list name: one line of at most kNameBytes.
    static std::string name(std::string_view raw) { return clean(raw, kNameBytes, false); }
    // A chat line or a list text: at most kLineBytes, line breaks kept.
    static std::string line(std::string_view raw) { return clean(raw, kLineBytes, true); }
};
