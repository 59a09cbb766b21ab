/*
 * Draws onto one bitmap through a Cairo context, with a direct pixel path for unscaled sprites and
 * one-pixel bitmaps. drawBitmapRect applies any colour filter into a temporary bitmap, offers the
 * result to blitDirect, and falls back to a Cairo pattern fill when that returns false. The direct
 * path bypasses Cairo's clip, so clip_ mirrors it in device pixels and must change together with
 * it in save, restore and clipRect. Direct writes to the target sit between a surface flush and
 * markDirty, which keeps Cairo's view of the pixels current.
 */
#include "platform/gfx/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/gfx/Color.h"
#include "platform/Utf8Text.h"

namespace gfx {

namespace {
// NaN sizes fail these comparisons too, so they count as not positive.
bool positive(const RectF& r) { return r.width > 0 && r.height > 0; }

// The pixels of `area` of `bitmap` with the filter applied (premultiplied
// in, premultiplied out).
Bitmap filtered(const Bitmap& bitmap, const IRect& area, const ColorFilter& filter) {
    // The area must lie inside the bitmap, because the row pointers below are not checked.
    Bitmap out(area.width, area.height);
    // Both factors must be premultiplied for the product to be premultiplied. Pixel 0x80800000
    // with filter 0x80FFFFFF multiplies by 0x80808080 and gives 0x40400000: alpha and red both
    // become 128 * 128 / 255, rounded to 64.
    const uint32_t color = premultiply(filter.argb);
    for (int y = 0; y < area.height; ++y) {
        const uint32_t* in = bitmap.row(area.y + y) + area.x;
        uint32_t* to = out.row(y);
        for (int x = 0; x < area.width; ++x) {
            const uint32_t p = in[x];
            switch (filter.mode) {
            case BlendMode::Modulate:
                to[x] = packArgb(mulDiv255(alphaOf(p), alphaOf(color)), mulDiv255(redOf(p), redOf(color)),
                                 mulDiv255(greenOf(p), greenOf(color)),
                                 mulDiv255(blueOf(p), blueOf(color)));
                break;
            }
        }
    }
    return out;
}

// Multiplying by 255 / 255 changes no channel, so opaque white can skip the filtering pass and its
// temporary bitmap.
bool isIdentity(const ColorFilter& filter) {
    return filter.mode == BlendMode::Modulate && filter.argb == 0xFFFFFFFFu;
}

// Whole bitmap pixels covering `source`, inside the bitmap.
IRect coveringPixels(const Bitmap& bitmap, const RectF& source) {
    // Rounds outward so that partly covered pixels are kept: x 1.5 with width 2 gives left 1,
    // right 4, width 3. A source wholly outside the bitmap can give a zero or negative size, which
    // the caller tests with empty().
    const int left = std::max(0, static_cast<int>(std::floor(source.x)));
    const int top = std::max(0, static_cast<int>(std::floor(source.y)));
    const int right = std::min(bitmap.width(), static_cast<int>(std::ceil(source.x + source.width)));
    const int bottom = std::min(bitmap.height(), static_cast<int>(std::ceil(source.y + source.height)));
    return {left, top, right - left, bottom - top};
}

// Whole and small enough for int arithmetic on pixel positions.
bool whole(double v) { return v == std::floor(v) && std::abs(v) < (1 << 24); }

IRect intersect(const IRect& a, const IRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Disjoint rectangles get size zero rather than a negative one.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

// A matrix that only swaps and flips axes (the sprite transforms).
bool isAxisPermutation(const cairo_matrix_t& m) {
    auto unit = [](double v) { return v == 0 || v == 1 || v == -1; };
    if (!unit(m.xx) || !unit(m.yx) || !unit(m.xy) || !unit(m.yy)) return false;
    // Exactly one diagonal may be non-zero, so each device axis follows a single source axis. The
    // comparisons are exact: a scale of 2 or a tiny rotation error is refused.
    return (m.xx != 0 && m.yy != 0 && m.xy == 0 && m.yx == 0) || (m.xx == 0 && m.yy == 0 && m.xy != 0 && m.yx != 0);
}

// The device pixels of a rectangle whose transformed corners all fall on
// pixel edges; nothing otherwise.
std::optional<IRect> alignedDeviceRect(cairo_t* cr, const RectF& rect) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (!isAxisPermutation(m)) return std::nullopt;
    // Two opposite corners are enough under an axis permutation, but a turn or flip can swap their
    // order, hence the min and abs below. After a 90 degree turn, {0, 0, 2, 3} has corners (0, 0)
    // and (-3, 2), giving left -3, top 0, width 3, height 2.
    double x1 = rect.x, y1 = rect.y, x2 = rect.x + std::max(rect.width, 0.0f), y2 = rect.y + std::max(rect.height, 0.0f);
    cairo_matrix_transform_point(&m, &x1, &y1);
    cairo_matrix_transform_point(&m, &x2, &y2);
    if (!whole(x1) || !whole(y1) || !whole(x2) || !whole(y2)) return std::nullopt;
    const int left = static_cast<int>(std::min(x1, x2));
    const int top = static_cast<int>(std::min(y1, y2));
    return IRect{left, top, static_cast<int>(std::abs(x2 - x1)), static_cast<int>(std::abs(y2 - y1))};
}

// Source over, premultiplied: dest × (255 - source alpha) / 255 + source,
// two channels at a time, rounded exactly as Cairo (pixman) rounds. Without
// branches, so that the row loops vectorise.
inline uint32_t over(uint32_t source, uint32_t dest) {
    const uint32_t keep = 255 - (source >> 24);
    // Red and blue sit 16 bits apart, and each product plus 128 is at most 65153, so neither
    // spills into the other. The next line divides by 255 with rounding.
    uint32_t rb = (dest & 0x00FF00FFu) * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((dest >> 8) & 0x00FF00FFu) * keep + 0x00800080u;
    // Alpha and green were shifted down before multiplying, so their results already stand in the
    // right bytes and need no final shift.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    // With premultiplied input no channel can carry, as the scaled destination is at most 255
    // minus the source alpha. Source 0x80800000 over 0xFF0000FF keeps 127 / 255 of the
    // destination, 0x7F00007F, and sums to 0xFF80007F.
    return source + (rb | ag);
}

// Rows are where the time of a frame goes. Sprite pixels are mostly fully
// opaque or fully clear, so those are copied or skipped without arithmetic.
void blendRow(uint32_t* __restrict out, const uint32_t* __restrict in, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t pixel = in[i];
        const uint32_t alpha = pixel >> 24;
        if (alpha == 255) {
            out[i] = pixel;
        } else if (alpha != 0) {
            out[i] = over(pixel, out[i]);
        }
    }
}

// Like blendRow, but the source advances by `stride` pixels per output pixel. The stride is
// negative for some flips and turns, and about a bitmap width when output rows run along source
// columns.
void blendStrided(uint32_t* out, const uint32_t* in, std::ptrdiff_t stride, int count) {
    for (int i = 0; i < count; ++i, in += stride) {
        const uint32_t pixel = *in;
        const uint32_t alpha = pixel >> 24;
        if (alpha == 255) {
            out[i] = pixel;
        } else if (alpha != 0) {
            out[i] = over(pixel, out[i]);
        }
    }
}

// GCC's -O2 leaves this loop scalar unless asked; clang vectorises it at
// -O2 and has no such attribute.
#if __has_attribute(optimize)
#define GFX_VECTORISED __attribute__((optimize("O3")))
#else
#define GFX_VECTORISED
#endif
// The colour must already be premultiplied, as it goes to over() unchanged.
GFX_VECTORISED void blendSolid(uint32_t* __restrict out, uint32_t color, int count) {
    if (color >> 24 == 255) {
        std::fill(out, out + count, color);
        return;
    }
    for (int i = 0; i < count; ++i) out[i] = over(color, out[i]);
}
}  // namespace

// The context draws into the target's own pixels, so the bitmap must outlive the canvas. The clip
// starts as the whole bitmap and only shrinks by intersection, which keeps direct writes inside
// the target.
Canvas::Canvas(Bitmap& target)
    : target_(target), cr_(cairo_create(target.cairoSurface())), clip_{{0, 0, target.width(), target.height()}, true} {}

Canvas::~Canvas() { cairo_destroy(cr_); }

int Canvas::save() {
    cairo_save(cr_);
    saved_.push_back(clip_);
    return static_cast<int>(saved_.size()) - 1;
}

// The empty check keeps cairo_restore paired with cairo_save; an unmatched restore would put the
// context into an error state.
void Canvas::restore() {
    if (saved_.empty()) return;
    cairo_restore(cr_);
    clip_ = saved_.back();
    saved_.pop_back();
}

// A negative count is raised to 0, since restore() does nothing on an empty stack and the loop
// would otherwise never end.
void Canvas::restoreToCount(int count) {
    while (saveCount() > std::max(count, 0)) restore();
}

void Canvas::clipRect(const RectF& rect) {
    // Once a clip is not pixel-aligned, the exact flag stays false until restore() brings back an
    // earlier state. Cairo's own clip is updated in either case, so the fallback drawing obeys it.
    if (clip_.exact) {
        const std::optional<IRect> device = alignedDeviceRect(cr_, rect);
        if (device) {
            clip_.rect = intersect(clip_.rect, *device);
        } else {
            clip_.exact = false;
        }
    }
    cairo_new_path(cr_);
    // The antialias mode is put back by hand because a cairo_save and cairo_restore pair would
    // also undo the new clip.
    const cairo_antialias_t previous = cairo_get_antialias(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr_, rect.x, rect.y, std::max(rect.width, 0.0f), std::max(rect.height, 0.0f));
    cairo_clip(cr_);
    cairo_set_antialias(cr_, previous);
}

void Canvas::translate(float dx, float dy) { cairo_translate(cr_, dx, dy); }

void Canvas::scale(float sx, float sy) { cairo_scale(cr_, sx, sy); }

void Canvas::rotate(float degrees) {
    // Quarter turns get exact matrices so that turned sprites stay on the
    // pixel grid.
    const double turns = degrees / 90.0;
    // The size limit keeps the conversion to long long in range. Cosine of 90 degrees in floating
    // point is not exactly 0, and such a matrix would fail isAxisPermutation.
    if (turns == std::floor(turns) && std::abs(turns) < 1e9) {
        static constexpr int kCos[] = {1, 0, -1, 0};
        static constexpr int kSin[] = {0, 1, 0, -1};
        // The remainder of a negative number is negative or zero, so 4 is added: -90 degrees gives
        // -1, then 3, while 450 degrees gives 5, then 1.
        const int quarter = ((static_cast<long long>(turns) % 4) + 4) % 4;
        cairo_matrix_t m;
        cairo_matrix_init(&m, kCos[quarter], kSin[quarter], -kSin[quarter], kCos[quarter], 0, 0);
        cairo_transform(cr_, &m);
        return;
    }
    cairo_rotate(cr_, degrees * M_PI / 180.0);
}

// Cairo applies the latest transform to coordinates first, so points move the pivot to the origin,
// turn, and then move back.
void Canvas::rotate(float degrees, float pivotX, float pivotY) {
    translate(pivotX, pivotY);
    rotate(degrees);
    translate(-pivotX, -pivotY);
}

IRect Canvas::deviceClipBounds() const {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    double xs[4] = {x1, x2, x1, x2};
    double ys[4] = {y1, y1, y2, y2};
    // Cairo reports the extents in user space. All four corners are converted because under a
    // rotation any of them can be the outermost.
    for (int i = 0; i < 4; ++i) cairo_user_to_device(cr_, &xs[i], &ys[i]);
    // The small margin absorbs rounding from the round trip: 9.9999999 floors to 10 instead of 9,
    // and in the same way 20.0000001 is not raised to 21.
    const int left = std::max(0, static_cast<int>(std::floor(*std::min_element(xs, xs + 4) + 1e-6)));
    const int top = std::max(0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4) + 1e-6)));
    const int right = std::min(width(), static_cast<int>(std::ceil(*std::max_element(xs, xs + 4) - 1e-6)));
    const int bottom = std::min(height(), static_cast<int>(std::ceil(*std::max_element(ys, ys + 4) - 1e-6)));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void Canvas::clear(uint32_t argb) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    // SOURCE replaces the pixels, alpha included, so clearing to a transparent colour really
    // erases; source-over would leave the old picture.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    setColor(argb);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::drawBitmap(const Bitmap& bitmap, float x, float y, const Paint* paint) {
    const float w = static_cast<float>(bitmap.width());
    const float h = static_cast<float>(bitmap.height());
    drawBitmapRect(bitmap, {0, 0, w, h}, {x, y, w, h}, paint);
}

void Canvas::drawBitmapRect(const Bitmap& bitmap, const RectF& source, const RectF& dest,
                            const Paint* paint) {
    if (bitmap.empty() || !positive(source) || !positive(dest)) return;
    const Bitmap* pixels = &bitmap;
    RectF from = source;
    // Declared outside the block because the Cairo pattern below reads these pixels until the fill
    // is done.
    Bitmap filteredPixels;
    if (paint && paint->colorFilter && !isIdentity(*paint->colorFilter)) {
        const IRect area = coveringPixels(bitmap, source);
        if (area.empty()) return;
        filteredPixels = filtered(bitmap, area, *paint->colorFilter);
        pixels = &filteredPixels;
        // The filtered bitmap holds only `area`, so the source rectangle is shifted to that
        // bitmap's origin.
        from.x -= area.x;
        from.y -= area.y;
    }
    const bool smooth = paint && paint->sampling == Sampling::Linear;
    // Drawing a bitmap onto itself goes to Cairo, because blendRow declares that its input and
    // output do not overlap.
    if (!smooth && pixels != &target_ && blitDirect(*pixels, from, dest)) return;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(pixels->cairoSurface());
    cairo_matrix_t toSource;
    const double sx = from.width / dest.width;
    const double sy = from.height / dest.height;
    // A pattern matrix maps destination to source, the reverse of the drawing direction. Source x
    // 16, width 16 onto dest x 100, width 32 gives scale 0.5 and offset -34, so 100 maps to 16 and
    // 132 to 32.
    cairo_matrix_init(&toSource, sx, 0, 0, sy, from.x - dest.x * sx, from.y - dest.y * sy);
    cairo_pattern_set_matrix(pattern, &toSource);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // PAD repeats the border pixels, so bilinear sampling at the bitmap's edge does not mix in
    // transparency.
    cairo_pattern_set_extend(pattern, smooth ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);

    cairo_save(cr_);
    cairo_set_source(cr_, pattern);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, dest.x, dest.y, dest.width, dest.height);
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_pattern_destroy(pattern);
}

// Returns true when the drawing is complete, including when nothing is visible, and false, with no
// pixel touched, when the caller must use Cairo.
bool Canvas::blitDirect(const Bitmap& bitmap, const RectF& source, const RectF& dest) {
    if (!clip_.exact) return false;
    // Every sample of a one-pixel bitmap is the same, so it may be stretched to any size and skips
    // the whole-pixel and equal-size tests below.
    const bool solid = bitmap.width() == 1 && bitmap.height() == 1;
    // Parts of the source outside the bitmap are left to Cairo (they draw
    // nothing there).
    if (source.x < 0 || source.y < 0 || source.x + source.width > bitmap.width() ||
        source.y + source.height > bitmap.height()) {
        return false;
    }
    if (!solid && (!whole(source.x) || !whole(source.y) || source.width != dest.width ||
                   source.height != dest.height || !whole(source.width) || !whole(source.height))) {
        return false;
    }
    const std::optional<IRect> device = alignedDeviceRect(cr_, dest);
    if (!device) return false;
    const IRect area = intersect(*device, clip_.rect);
    if (area.empty()) return true;

    cairo_surface_flush(target_.cairoSurface());
    if (solid) {
        for (int y = area.y; y < area.y + area.height; ++y) blendSolid(target_.row(y) + area.x, bitmap.pixel(0, 0), area.width);
        target_.markDirty();
        return true;
    }
    // The source pixel under the first device pixel's centre; after that the
    // inverse matrix gives whole steps per device pixel and per row.
    cairo_matrix_t toUser;
    cairo_get_matrix(cr_, &toUser);
    cairo_matrix_invert(&toUser);
    // Sampling at the centre avoids ties on pixel edges when an axis is flipped. With no
    // transform, dest x 10, source x 32 and a clip starting at 12, the centre 12.5 gives an offset
    // of 2 and firstX 34.
    double ux = area.x + 0.5, uy = area.y + 0.5;
    cairo_matrix_transform_point(&toUser, &ux, &uy);
    const int firstX = static_cast<int>(source.x + std::floor(ux - dest.x));
    const int firstY = static_cast<int>(source.y + std::floor(uy - dest.y));
    const int alongX = static_cast<int>(toUser.xx), alongY = static_cast<int>(toUser.yx);
    const int downX = static_cast<int>(toUser.xy), downY = static_cast<int>(toUser.yy);
    // Turns one device step to the right into a step through the source array. For a 64-pixel-wide
    // bitmap turned 90 degrees, alongX is 0 and alongY is -1, so the stride is -64, and each
    // device row moves one source column right.
    const std::ptrdiff_t stride = alongX + static_cast<std::ptrdiff_t>(alongY) * bitmap.width();
    for (int row = 0; row < area.height; ++row) {
        const uint32_t* in = bitmap.row(firstY + row * downY) + firstX + row * downX;
        uint32_t* out = target_.row(area.y + row) + area.x;
        if (stride == 1) {
            blendRow(out, in, area.width);
        } else {
            blendStrided(out, in, stride, area.width);
        }
    }
    target_.markDirty();
    return true;
}

// Floors before the transform, so 3.7 selects cell 3 and -0.5 selects cell -1.
void Canvas::drawPoint(float x, float y, const Paint& paint) {
    drawRect({std::floor(x), std::floor(y), 1, 1}, paint);
}

void Canvas::drawLine(float x0, float y0, float x1, float y1, const Paint& paint) {
    cairo_save(cr_);
    setColor(paint.color);
    cairo_set_antialias(cr_, paint.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr_, 1);
    // Square caps add half a pixel at each end, so both end pixels are covered: a line from x 2 to
    // x 6 spans 2.0 to 7.0, five pixels.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_new_path(cr_);
    // Through pixel centres, so that an axis-parallel line covers one row
    // or column.
    cairo_move_to(cr_, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr_, x1 + 0.5, y1 + 0.5);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Canvas::drawRect(const RectF& rect, const Paint& paint) {
    if (!positive(rect)) return;
    cairo_save(cr_);
    setColor(paint.color);
    cairo_set_antialias(cr_, paint.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Canvas::drawText(std::string_view utf8, float x, float baselineY, const Font& font,
                      const Paint& paint) {
    if (utf8.empty()) return;
    // The copy also supplies the terminating zero that cairo_show_text needs and a string_view
    // does not promise.
    const std::string text = Utf8Text::sanitize(utf8);
    cairo_save(cr_);
    // This also replaces the context's font options, so the options below have to be set
    // afterwards.
    cairo_set_scaled_font(cr_, font.scaledFont());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options,
                                     paint.antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    // Matches the setting in Font, so that drawn advances agree with measureText.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    setColor(paint.color);
    cairo_move_to(cr_, x, baselineY);
    cairo_show_text(cr_, text.c_str());
    // Showing text leaves a current point behind, and cairo_restore does not reset the path.
    cairo_new_path(cr_);
    cairo_restore(cr_);
}

void Canvas::flush() { cairo_surface_flush(target_.cairoSurface()); }

Bitmap Canvas::snapshot() {
    // Pending Cairo drawing must reach the array before it is copied.
    flush();
    Bitmap copy;
    copy.copyFrom(target_);
    return copy;
}

// Takes a straight colour, because Cairo premultiplies it itself.
void Canvas::setColor(uint32_t argb) {
    cairo_set_source_rgba(cr_, redOf(argb) / 255.0, greenOf(argb) / 255.0, blueOf(argb) / 255.0,
                          alphaOf(argb) / 255.0);
}

}  // namespace gfx
