/*
 * Builds a font from a file, starting from the defaults and replacing only what the file supplies.
 */
#include "platform/unity/Font.h"

#include <filesystem>

namespace UnityEngine {

std::shared_ptr<Font> Font::LoadFromFile(const std::string& path) {
    auto font = std::make_shared<Font>();
    std::error_code error;
    // With the error code, a failed lookup counts as missing instead of throwing.
    if (!std::filesystem::exists(path, error)) return font;
    if (auto typeface = gfx::Typeface::fromFile(path)) font->typeface = std::move(typeface);
    font->name = std::filesystem::path(path).stem().string();
    return font;
}

}  // namespace UnityEngine
