#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/unity/Font.h"

namespace UnityEngine {

// Reads the text description of a bitmap font (the engine's ".asset"
// format): name, design size and glyph records. Only the lines it knows
// matter; everything else is skipped.
class UnityAssetParser {
public:
    // Sets the font's name and size, then its glyphs and `isBitmapFont`.
    // A malformed glyph record ends the parse: the font keeps name and size
    // but gets no glyphs and stays an outline font.
    static void ParseFontAsset(std::string_view text, Font& font);
    // The value of `key` among the five lines after `index` ("0" if none).
    static std::string GetValue(const std::vector<std::string>& lines, size_t index, std::string_view key);
    // A float with "." as decimal point, optional sign and exponent,
    // surrounding white space allowed; anything else reads as 0.
    static float ParseFloat(std::string_view text);
};

}  // namespace UnityEngine
