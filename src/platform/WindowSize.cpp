/*
 * Turns "width|height" text into a window size, starting from the defaults and replacing each side
 * only once it has passed the range check.
 */
#include "platform/WindowSize.h"

#include <optional>

#include "platform/ParseInt.h"
#include "platform/TextFile.h"

namespace {
std::optional<int> parseSide(const std::string& text) {
    auto value = parseInt32(text);
    if (!value || *value < WindowSize::kMinimum || *value > WindowSize::kMaximum) {
        return std::nullopt;
    }
    return *value;
}
}  // namespace

WindowSize WindowSize::parse(std::string_view text) {
    WindowSize size;
    auto parts = TextFile::split(text, '|');
    // split returns at least one part, so parts[0] exists even for empty text. "800|0" gives 800
    // by 220, while "0|300" keeps both defaults.
    auto width = parseSide(parts[0]);
    if (!width) return size;
    size.width = *width;
    if (parts.size() < 2) return size;
    auto height = parseSide(parts[1]);
    if (height) size.height = *height;
    return size;
}

WindowSize WindowSize::load(const std::string& path) {
    auto text = TextFile::read(path);
    return text ? parse(*text) : WindowSize{};
}
