#pragma once
#include <string>
#include <string_view>

namespace gfx {

// Text from outside (server, files) may hold broken UTF-8; Cairo refuses such
// text for good (the context or font stops working), so every text is made
// valid first: each malformed sequence becomes U+FFFD.
std::string sanitizeUtf8(std::string_view text);
bool isValidUtf8(std::string_view text);

// UTF-16 code units of a UTF-8 text (malformed sequences give U+FFFD): the
// "characters" of the game's texts when it counts or walks them.
std::u16string toUtf16(std::string_view text);

}  // namespace gfx
