#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gfx/Typeface.h"
#include "platform/unity/CharacterInfo.h"
#include "platform/unity/Object.h"
#include "platform/unity/Texture2D.h"

namespace UnityEngine {

// A font for `GUI::Label`: either an outline typeface (drawn at the style's
// size in the style's colour) or, when `isBitmapFont` is set and `atlas` has
// pixels, a bitmap font whose glyphs are cut from the atlas (drawn in the
// atlas's own colours, scaled by style size / `fontSize`).
class Font : public Object {
public:
    int fontSize = 12;
    std::unordered_map<char16_t, CharacterInfo> glyphs;
    std::shared_ptr<Texture2D> atlas;
    std::shared_ptr<gfx::Typeface> typeface = gfx::Typeface::defaultTypeface();
    bool isBitmapFont = false;

    Font() { name = "Arial"; }
    const char* className() const override { return "Font"; }

    // A font from an outline font file: its typeface (the default one when
    // the file is not a readable font) and the file name without extension
    // as `name`. A missing file gives the default font. Never fails.
    static std::shared_ptr<Font> LoadFromFile(const std::string& path);
};

}  // namespace UnityEngine
