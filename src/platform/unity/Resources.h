#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/unity/Font.h"
#include "platform/unity/Object.h"
#include "platform/unity/TextAsset.h"
#include "platform/unity/Texture2D.h"

namespace UnityEngine {

// Packaged resources by relative name, looked for under "Resources" and then
// "." (relative to the working directory), with a fixed list of extensions
// per kind. Nothing is cached: every call searches and reads again. A name
// that climbs out of the roots ("..") is never found.
//
//   auto picture = Resources::Load<Texture2D>("res/x1/interface/logo");
//   auto font = Resources::LoadFont("FontSys/fontx1");   // outline or bitmap
class Resources {
public:
    // Untyped: names containing "font" or "Font" are tried as a font first;
    // then as a texture, then as a text asset.
    static std::shared_ptr<Object> Load(std::string_view name);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        const std::string trimmed = trimName(name);
        if constexpr (std::is_same_v<T, Texture2D>) {
            return LoadTexture(trimmed);
        } else if constexpr (std::is_same_v<T, TextAsset>) {
            return LoadTextAsset(trimmed);
        } else if constexpr (std::is_same_v<T, Font>) {
            return LoadFont(trimmed);
        } else {
            return std::dynamic_pointer_cast<T>(Load(trimmed));
        }
    }

    // ".png", ".jpg", ".jpeg", then the bare name; the first file that
    // decodes.
    static std::shared_ptr<Texture2D> LoadTexture(const std::string& name);
    // ".txt", ".bytes", ".json", ".xml", then the bare name.
    static std::shared_ptr<TextAsset> LoadTextAsset(const std::string& name);
    // ".ttf", ".otf", ".asset" (bitmap font with its atlas), then the bare
    // name, for the name as given, in lower case, and with "FontSys" made
    // "fontsys".
    static std::shared_ptr<Font> LoadFont(const std::string& name);

    // The name without leading "/" and "\" characters.
    static std::string trimName(std::string_view name);
};

}  // namespace UnityEngine
