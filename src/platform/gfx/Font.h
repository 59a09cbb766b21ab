#pragma once
#include <memory>
#include <string_view>

#include "platform/gfx/Typeface.h"

typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace gfx {

// A typeface at a size in pixels: what text is measured and drawn with.
// Cheap to copy; the scaled font is shared between copies.
//
//   gfx::Font font(gfx::Typeface::defaultTypeface(), 12);
//   float w = font.measureText("Hello");          // advance width in pixels
//   canvas.drawText("Hello", x, baselineY, font, paint);
//
// Text is UTF-8. A font without a typeface uses the default typeface.
class Font {
public:
    Font(std::shared_ptr<Typeface> typeface, float size);

    const std::shared_ptr<Typeface>& typeface() const { return typeface_; }
    float size() const { return size_; }

    // Horizontal advance of the whole text: where the pen stands after it.
    float measureText(std::string_view utf8) const;
    // Distance from the baseline up to the top of the tallest glyphs, and
    // down to the bottom of the lowest (both positive).
    float ascent() const;
    float descent() const;

    cairo_scaled_font_t* scaledFont() const { return scaled_.get(); }

private:
    struct Release {
        void operator()(cairo_scaled_font_t* font) const;
    };

    std::shared_ptr<Typeface> typeface_;
    float size_;
    std::shared_ptr<cairo_scaled_font_t> scaled_;
};

}  // namespace gfx
