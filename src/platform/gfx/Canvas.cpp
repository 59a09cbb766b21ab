#include "platform/gfx/Canvas.h"

#include <cairo.h>

namespace gfx {

Canvas::Canvas(Bitmap& target) : target_(target), cr_(cairo_create(target.cairoSurface())) {}

Canvas::~Canvas() { cairo_destroy(cr_); }

void Canvas::clear(uint32_t argb) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, ((argb >> 24) & 0xFF) / 255.0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::drawBitmap(const Bitmap& bitmap, int x, int y) {
    if (bitmap.empty()) return;
    cairo_save(cr_);
    cairo_set_source_surface(cr_, bitmap.cairoSurface(), x, y);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::flush() { cairo_surface_flush(target_.cairoSurface()); }

}  // namespace gfx
