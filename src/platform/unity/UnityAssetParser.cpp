/*
 * Turns the text of a font asset into a Font in two passes over the same text. The first searches
 * the raw text for name and size; the second splits it into lines and walks them as a small state
 * machine, building one glyph record at a time. Numbers inside a record go through GetValue and
 * ParseFloat, which fall back to 0, while a glyph index that is no integer throws and ends the
 * second pass. ParseFontAsset catches that exception, so it reaches the log and not the caller.
 */
#include "platform/unity/UnityAssetParser.h"

#include <cstdlib>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/ParseInt.h"
#include "platform/unity/Debug.h"

namespace UnityEngine {

namespace {
constexpr std::string_view kWhite = " \t\r\n\f\v";

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhite);
    // Without this, a blank text would reach substr with npos as its start, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The text after the first ":" of a line, trimmed.
std::string_view afterColon(std::string_view line) {
    const size_t colon = line.find(':');
    // Cutting at the first colon keeps later ones in the value: "a: b:c" gives "b:c". A line
    // without a colon gives an empty value.
    return colon == std::string_view::npos ? std::string_view{} : trim(line.substr(colon + 1));
}

// Splits at either line-end character, so "\r\n" yields an empty piece between the two, which is
// dropped like any empty line. Lines holding only spaces are kept and count towards the lines
// GetValue looks ahead.
std::vector<std::string> nonEmptyLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) lines.emplace_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

bool isWhite(char c) { return kWhite.find(c) != std::string_view::npos; }

// The first "key" followed by white space and a value: the rest of that
// line, trimmed (for the name), or the digits (for the size).
std::optional<std::string> firstValue(std::string_view text, std::string_view key, bool digits) {
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        size_t pos = at + key.size();
        // A key at the very end of the text, or one running straight into other characters, is no
        // match, and the search moves on to the next occurrence.
        if (pos >= text.size() || !isWhite(text[pos])) continue;
        while (pos < text.size() && isWhite(text[pos])) ++pos;
        size_t end = pos;
        if (digits) {
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        } else {
            end = std::min(text.find('\n', pos), text.size());
        }
        const std::string_view value = trim(text.substr(pos, end - pos));
        // An empty value does not end the search either: with `digits` set, "m_FontSize: -5" has
        // no digit at the value's start, so a later occurrence can still supply the size.
        if (!value.empty()) return std::string(value);
    }
    return std::nullopt;
}

// A key that is not found, or a size parseInt32 does not accept, leaves the font's present value
// as it is.
void applyHeader(std::string_view text, Font& font) {
    if (auto name = firstValue(text, "m_Name:", false)) font.name = *name;
    if (auto size = firstValue(text, "m_FontSize:", true)) {
        if (auto value = parseInt32(*size)) font.fontSize = *value;
    }
}

// Sign, digits with at most one ".", at least one digit, optional exponent.
bool isDecimalNumber(std::string_view text) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // Stops at the first character that is neither a digit nor the first point. "1.2.3"
            // stops at the second point and fails the exponent test below, while "-.5e3" stops at
            // "e" and goes on.
            break;
        }
    }
    if (!digits) return false;
    if (pos == text.size()) return true;
    if (text[pos] != 'e' && text[pos] != 'E') return false;
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // An exponent needs at least one digit, so "1e" and "1e+" are refused.
    if (pos == text.size()) return false;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') return false;
    }
    return true;
}

// `index` is the line of the "uv:" or "vert:" heading. The four values may follow in any order
// within GetValue's reach, and a missing one becomes 0.
Rect readRect(const std::vector<std::string>& lines, size_t index) {
    return {UnityAssetParser::ParseFloat(UnityAssetParser::GetValue(lines, index, "x")),
            UnityAssetParser::ParseFloat(UnityAssetParser::GetValue(lines, index, "y")),
            UnityAssetParser::ParseFloat(UnityAssetParser::GetValue(lines, index, "width")),
            UnityAssetParser::ParseFloat(UnityAssetParser::GetValue(lines, index, "height"))};
}

std::unordered_map<char16_t, CharacterInfo> parseGlyphs(const std::vector<std::string>& lines) {
    std::unordered_map<char16_t, CharacterInfo> glyphs;
    CharacterInfo current;
    bool open = false;
    auto store = [&] {
        // Index 0, the default of a record without an "index:" line, and negative ones are not
        // stored. When two records share an index the later one wins.
        if (open && current.index > 0) glyphs[static_cast<char16_t>(current.index)] = current;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        // The leading dash marks a new record; a nested "serializedVersion: 2" without the dash
        // does not start one. The finished record must be stored before `current` is reset, or its
        // values would be lost.
        if (startsWith(line, "- serializedVersion: 2")) {
            store();
            current = CharacterInfo{};
            open = true;
        } else if (!open) {
            // Skips the lines before the first record, so header fields cannot be taken for glyph
            // fields.
            continue;
        } else if (startsWith(line, "index:")) {
            const std::optional<int32_t> index = parseInt32(afterColon(line));
            if (!index) throw std::invalid_argument("index is not an integer: " + std::string(line));
            current.index = *index;
        } else if (startsWith(line, "uv:")) {
            current.uv = readRect(lines, i);
        } else if (startsWith(line, "vert:")) {
            current.vert = readRect(lines, i);
        } else if (startsWith(line, "advance:")) {
            current.advance = UnityAssetParser::ParseFloat(afterColon(line));
        }
    }
    // No further record line follows the last glyph, so it has to be stored here.
    store();
    return glyphs;
}
}  // namespace

void UnityAssetParser::ParseFontAsset(std::string_view text, Font& font) {
    applyHeader(text, font);
    try {
        // The map is assigned only after every line has been read, so an exception leaves the
        // font's earlier glyphs and flag untouched.
        font.glyphs = parseGlyphs(nonEmptyLines(text));
        font.isBitmapFont = true;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[UnityAssetParser] Failed to parse: ") + error.what() + "\n");
    }
}

std::string UnityAssetParser::GetValue(const std::vector<std::string>& lines, size_t index,
                                       std::string_view key) {
    const std::string prefix = std::string(key) + ":";
    // Five lines leave room for the four rectangle values and one extra line between them and the
    // heading. The second test ends the search early near the end of the text.
    for (size_t i = index + 1; i <= index + 5 && i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (startsWith(line, prefix)) return std::string(afterColon(line));
    }
    return "0";
}

float UnityAssetParser::ParseFloat(std::string_view text) {
    const std::string number(trim(text));
    // This check comes first because strtof alone would also accept "nan", "inf", hexadecimal
    // numbers and a numeric start such as "12abc".
    if (!isDecimalNumber(number)) return 0;
    return std::strtof(number.c_str(), nullptr);
}

}  // namespace UnityEngine
