/*
 * Both parsers share one template, so the integer type alone sets the accepted range.
 */
#include "platform/ParseInt.h"

#include <charconv>

namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <class Integer>
std::optional<Integer> parseDecimal(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed first.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // Without the second test "+-5" would pass as -5.
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    Integer value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets the error, while "12a" stops early and fails the end test.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int32_t> parseInt32(std::string_view text) { return parseDecimal<int32_t>(text); }

std::optional<int64_t> parseInt64(std::string_view text) { return parseDecimal<int64_t>(text); }
