/*
 * Builds shared typefaces by turning a Fontconfig pattern into a cairo font face. A file supplies
 * its own pattern, while lookups by name and the default go through one match query for a regular,
 * upright style. The resulting object owns one reference to the cairo face and drops it when the
 * last shared_ptr goes. Failed lookups by file or name give a null pointer.
 */
#include "platform/gfx/Typeface.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>

namespace gfx {

namespace {
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

std::string firstFamily(FcPattern* pattern) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch) return "";
    // The string belongs to the pattern, so it is copied out while the pattern is alive.
    return reinterpret_cast<const char*>(family);
}

bool hasFamily(FcPattern* pattern, const std::string& wanted) {
    FcChar8* family = nullptr;
    // A face may carry several family names, for instance in different languages; the index walks
    // them until Fontconfig reports no more.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(family), wanted.c_str()) == 0) return true;
    }
    return false;
}

// The installed face fontconfig picks for `family` in the regular style.
Pattern matchFamily(const std::string& family) {
    Pattern query(FcPatternCreate());
    FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(query.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(query.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before the match: they apply the configured aliases and fill in
    // properties the query leaves open.
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, query.get(), &result));
}
}  // namespace

Typeface::Typeface(cairo_font_face_t* face, std::string family)
    : face_(face), family_(std::move(family)) {}

Typeface::~Typeface() { cairo_font_face_destroy(face_); }

std::shared_ptr<Typeface> Typeface::fromFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    int faces = 0;
    // Index 0 asks for the first face, which matters for collection files that hold several.
    Pattern pattern(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces));
    if (!pattern) return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern.get());
    // Cairo reports failure through an error object, not a null pointer, so the status decides.
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        return nullptr;
    }
    return std::shared_ptr<Typeface>(new Typeface(face, firstFamily(pattern.get())));
}

std::shared_ptr<Typeface> Typeface::byName(const std::string& family) {
    if (family.empty()) return nullptr;
    Pattern match = matchFamily(family);
    // Fontconfig always answers with some face; only a face of the asked
    // family counts.
    if (!match || !hasFamily(match.get(), family)) return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match.get());
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        return nullptr;
    }
    return std::shared_ptr<Typeface>(new Typeface(face, firstFamily(match.get())));
}

std::shared_ptr<Typeface> Typeface::defaultTypeface() {
    // A function-local static is set up once even when threads race for it. No family check is
    // made here: "sans-serif" is an alias, so the match normally has another name, and familyName
    // gives that one.
    static const std::shared_ptr<Typeface> shared = [] {
        Pattern match = matchFamily("sans-serif");
        cairo_font_face_t* face = match ? cairo_ft_font_face_create_for_pattern(match.get())
                                        : cairo_toy_font_face_create("sans-serif",
                                                                     CAIRO_FONT_SLANT_NORMAL,
                                                                     CAIRO_FONT_WEIGHT_NORMAL);
        return std::shared_ptr<Typeface>(
            new Typeface(face, match ? firstFamily(match.get()) : "sans-serif"));
    }();
    return shared;
}

}  // namespace gfx
