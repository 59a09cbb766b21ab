/*
 * Builds a Cairo scaled font from a typeface and a pixel size, then answers measurements from it.
 * The constructor does all the setup; the measuring methods only query the shared result.
 */
#include "platform/gfx/Font.h"

#include <cairo.h>

#include <string>

#include "platform/Utf8Text.h"

namespace gfx {

void Font::Release::operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }

// A null typeface is replaced before its face is used below.
Font::Font(std::shared_ptr<Typeface> typeface, float size)
    : typeface_(typeface ? std::move(typeface) : Typeface::defaultTypeface()), size_(size) {
    cairo_matrix_t fontMatrix;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&fontMatrix, size_, size_);
    // The identity transform keeps measurements in untransformed pixels, whatever matrix a canvas
    // later applies.
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without this, advances could be rounded to whole pixels.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    scaled_.reset(cairo_scaled_font_create(typeface_->cairoFace(), &fontMatrix, &identity, options),
                  Release());
    cairo_font_options_destroy(options);
}

float Font::measureText(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    const std::string text = Utf8Text::sanitize(utf8);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(scaled_.get(), text.c_str(), &extents);
    // The advance, unlike the ink width, includes trailing spaces.
    return static_cast<float>(extents.x_advance);
}

float Font::ascent() const {
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(scaled_.get(), &extents);
    return static_cast<float>(extents.ascent);
}

float Font::descent() const {
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(scaled_.get(), &extents);
    return static_cast<float>(extents.descent);
}

}  // namespace gfx
