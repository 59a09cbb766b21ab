/*
 * Keeps a pixel array and a Cairo surface, made on first request, that points straight into it.
 * The surface does not own the pixels, so anything that replaces the array's storage has to drop
 * the surface first.
 */
#include "platform/gfx/Bitmap.h"

#include <cairo.h>

namespace gfx {

Bitmap::Bitmap(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_, 0u) {}

void Bitmap::SurfaceRelease::operator()(cairo_surface_t* surface) const {
    cairo_surface_destroy(surface);
}

void Bitmap::copyFrom(const Bitmap& other) {
    // Equal sizes let the vector assignment reuse its storage, so an existing surface stays valid;
    // a new size may move the pixels.
    if (other.width_ != width_ || other.height_ != height_) {
        surface_.reset();
        width_ = other.width_;
        height_ = other.height_;
    }
    if (surface_) cairo_surface_flush(surface_.get());
    pixels_ = other.pixels_;
    markDirty();
}

cairo_surface_t* Bitmap::cairoSurface() const {
    if (!surface_) {
        auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data()));
        surface_.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width_,
                                                           height_, rowBytes()));
    }
    return surface_.get();
}

void Bitmap::markDirty() {
    if (surface_) cairo_surface_mark_dirty(surface_.get());
}

}  // namespace gfx
