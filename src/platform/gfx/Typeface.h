#pragma once
#include <memory>
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace gfx {

// An outline typeface (TrueType/OpenType through FreeType). Shared and
// immutable; hold it by shared_ptr.
class Typeface {
public:
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // The face of a font file; nothing when the file is missing or is not a
    // font FreeType can read.
    static std::shared_ptr<Typeface> fromFile(const std::string& path);
    // The installed face whose family name is `family` (any case), regular
    // style; nothing when no installed family has that name.
    static std::shared_ptr<Typeface> byName(const std::string& family);
    // The system's sans-serif face (DejaVu Sans on Debian). Never nothing
    // while any font is installed; made once and shared.
    static std::shared_ptr<Typeface> defaultTypeface();

    const std::string& familyName() const { return family_; }
    cairo_font_face_t* cairoFace() const { return face_; }

private:
    Typeface(cairo_font_face_t* face, std::string family);

    cairo_font_face_t* face_;
    std::string family_;
};

}  // namespace gfx
