/*
 * Turns a resource name into a texture, text asset or font by trying roots and extensions in a
 * fixed order. Each candidate path is checked for leaving the roots and for being a regular file
 * before it is read whole into memory and decoded. A file that fails to decode or parse usually
 * just moves the search on to the next candidate, and a search that runs out returns null.
 */
#include "platform/unity/Resources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/Paths.h"
#include "platform/unity/Debug.h"
#include "platform/unity/UnityAssetParser.h"

namespace UnityEngine {

namespace fs = std::filesystem;

namespace {
// The order in these lists is the order of preference. The empty extension comes last and serves
// names that already carry their own.
constexpr std::array<const char*, 2> kRoots = {"Resources", "."};
constexpr std::array<const char*, 4> kTextureExtensions = {".png", ".jpg", ".jpeg", ""};
constexpr std::array<const char*, 5> kTextExtensions = {".txt", ".bytes", ".json", ".xml", ""};
constexpr std::array<const char*, 4> kFontExtensions = {".ttf", ".otf", ".asset", ""};
// Packaged files are small; anything larger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// Judges the path by its parts without touching the disk, so "a/../b" is refused too, although it
// would end up inside the root.
bool climbsOut(const fs::path& relative) {
    return relative.is_absolute() ||
           std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

// Root joined with name + extension, or nothing for names that leave the
// roots.
std::optional<fs::path> candidate(const char* root, const std::string& name, const char* extension) {
    // The extension is appended as text rather than swapped in, so "logo.v2" becomes "logo.v2.png"
    // and keeps its dot. The check below then runs on the very path that gets joined to the root.
    const fs::path relative(Paths::local(name + extension));
    if (climbsOut(relative)) return std::nullopt;
    return fs::path(root) / relative;
}

// The error-code overload makes a missing or unreachable path count as "no file" instead of
// throwing out of the search.
bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The size is checked before memory is taken for it. An empty file gives an empty vector, which
// differs from nullopt for one that is too large or cannot be read in full.
std::optional<std::vector<uint8_t>> readBytes(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<Texture2D> decodeFile(const fs::path& path) {
    std::optional<std::vector<uint8_t>> bytes = readBytes(path);
    if (!bytes) return nullptr;
    // Starts without pixels; LoadImage sets the real size and bitmap.
    auto texture = std::make_shared<Texture2D>(0, 0);
    if (!texture->LoadImage(*bytes)) return nullptr;
    return texture;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes of non-ASCII text can be where char is signed.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty match would be found forever.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A bitmap font from its description, with its atlas when one is found.
std::shared_ptr<Font> loadAssetFont(const fs::path& path, const std::string& variant) {
    const std::optional<std::vector<uint8_t>> bytes = readBytes(path);
    // Caught in LoadFont, which logs it and tries the next candidate.
    if (!bytes) throw std::runtime_error("cannot read the file");
    auto font = std::make_shared<Font>();
    // Name, size and typeface are filled in before the parse, since the parser works on this same
    // font and can overwrite them. For "FontSys/fontx1" the family is "fontx1".
    const std::string family = fs::path(Paths::local(variant)).stem().string();
    font->name = family;
    font->fontSize = 12;
    if (auto typeface = gfx::Typeface::byName(family)) font->typeface = std::move(typeface);
    UnityAssetParser::ParseFontAsset(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                     *font);
    // Read after the parse, so the font's final name picks the atlas file, not necessarily the
    // name that was asked for.
    const std::string atlasName = font->name.value_or("") + ".png";
    const fs::path besideAsset = path.parent_path() / atlasName;
    const fs::path inFontFolder = fs::path("Resources") / "FontSys" / atlasName;
    // The atlas name may stem from the file's contents, so it needs the same check as a requested
    // name. The font is still returned, only without an atlas.
    if (climbsOut(fs::path(atlasName))) return font;
    for (const fs::path& atlasPath : {besideAsset, inFontFolder}) {
        if (!isFile(atlasPath)) continue;
        font->atlas = decodeFile(atlasPath);
        // The first atlas file that exists settles the matter; if it does not decode, the atlas
        // stays null.
        break;
    }
    return font;
}
}  // namespace

// A leading slash would make the path absolute, and climbsOut would refuse it. "/res/logo" becomes
// "res/logo"; a name of slashes only becomes empty.
std::string Resources::trimName(std::string_view name) {
    const size_t first = name.find_first_not_of("/\\");
    return first == std::string_view::npos ? std::string() : std::string(name.substr(first));
}

std::shared_ptr<Object> Resources::Load(std::string_view name) {
    const std::string trimmed = trimName(name);
    if (trimmed.find("font") != std::string::npos || trimmed.find("Font") != std::string::npos) {
        // A miss here is not final, so a picture or text with "font" in its name is still found
        // below.
        if (auto font = LoadFont(trimmed)) return font;
    }
    if (auto texture = LoadTexture(trimmed)) return texture;
    return LoadTextAsset(trimmed);
}

std::shared_ptr<Texture2D> Resources::LoadTexture(const std::string& name) {
    for (const char* root : kRoots) {
        for (const char* extension : kTextureExtensions) {
            const std::optional<fs::path> path = candidate(root, name, extension);
            if (!path || !isFile(*path)) continue;
            // A file that exists but does not decode is passed over, so a broken ".png" can give
            // way to a ".jpg" of the same name.
            if (auto texture = decodeFile(*path)) return texture;
        }
    }
    return nullptr;
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(const std::string& name) {
    for (const char* root : kRoots) {
        for (const char* extension : kTextExtensions) {
            const std::optional<fs::path> path = candidate(root, name, extension);
            if (!path || !isFile(*path)) continue;
            if (auto bytes = readBytes(*path)) return std::make_shared<TextAsset>(std::move(*bytes));
            Debug::LogError("[Resources.Load] Failed to load text: " + path->string() + " - unreadable");
        }
    }
    return nullptr;
}

std::shared_ptr<Font> Resources::LoadFont(const std::string& name) {
    // "FontSys/FontX1" gives itself, "fontsys/fontx1" and "fontsys/FontX1", which matters on file
    // systems that tell case apart. All three are tried under one root before the next root.
    const std::array<std::string, 3> variants = {
        name, lowerCase(name), replaceAll(replaceAll(name, "FontSys", "fontsys"), "FONTSYS", "fontsys")};
    for (const char* root : kRoots) {
        for (const std::string& variant : variants) {
            for (const char* extension : kFontExtensions) {
                const std::optional<fs::path> path = candidate(root, variant, extension);
                if (!path || !isFile(*path)) continue;
                // For an outline font the first file found is final: whatever LoadFromFile returns
                // goes to the caller. Only ".asset" files can fail and let the search continue.
                if (std::string_view(extension) != ".asset") return Font::LoadFromFile(path->string());
                try {
                    return loadAssetFont(*path, variant);
                } catch (const std::exception& error) {
                    Debug::LogError("[Resources] Failed to parse asset font " + path->string() + ": " +
                                    error.what());
                }
            }
        }
    }
    return nullptr;
}

}  // namespace UnityEngine
