/*
 * Repairs the UTF-8 first, then blanks control bytes, then cuts, so the limit counts repaired
 * bytes.
 */
#include "platform/PlainText.h"

#include "platform/Utf8Text.h"

std::string PlainText::clean(std::string_view raw, size_t maxBytes, bool keepLineBreaks) {
    std::string text = Utf8Text::sanitize(raw);
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool lineBreak = c == '\n' && keepLineBreaks;
        if ((byte < ' ' && !lineBreak) || byte == 0x7F) c = ' ';
    }
    if (text.size() <= maxBytes) return text;
    // With maxBytes 4, "abcé" has a continuation byte at index 4, so end drops to 3, leaving
    // "abc".
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}
