#pragma once
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"

typedef struct _cairo cairo_t;

namespace gfx {

// Drawing onto one bitmap. The drawing API of the game is built on this.
class Canvas {
public:
    explicit Canvas(Bitmap& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Bitmap& target() { return target_; }
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    // Fills the whole bitmap, ignoring clip and transform.
    void clear(uint32_t argb);
    // Copies `bitmap` unscaled with its top-left corner at (x, y).
    void drawBitmap(const Bitmap& bitmap, int x, int y);
    // Pending drawing reaches the pixels.
    void flush();

    cairo_t* cairo() { return cr_; }

private:
    Bitmap& target_;
    cairo_t* cr_;
};

}  // namespace gfx
