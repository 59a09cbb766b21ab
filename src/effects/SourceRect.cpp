/*
 * Cuts a requested rectangle down to the picture's logical size before drawing, and gives nothing
 * when no area is left.
 */
#include "effects/SourceRect.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"

namespace {
// A corner outside goes to 0 without taking the overhang off the size.
int32_t corner(int32_t at, int32_t size) { return at < 0 || at >= size ? 0 : at; }
}  // namespace

std::optional<SourceRect> SourceRect::clamp(const mImage& picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!picture.image) return std::nullopt;
    const int32_t zoom = std::max(mGraphics::zoomLevel, 1);
    const int32_t pictureW = picture.image->width / zoom;
    const int32_t pictureH = picture.image->height / zoom;
    SourceRect r;
    r.x = corner(x, pictureW);
    r.y = corner(y, pictureH);
    // On a picture 100 wide, x 90 with w 20 leaves 10, while x 120 starts at 0 and keeps w 20.
    r.w = std::min(w, pictureW - r.x);
    r.h = std::min(h, pictureH - r.y);
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    return r;
}

void SourceRect::draw(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t sx, int32_t sy, int32_t w,
                      int32_t h, int32_t transform, int32_t x, int32_t y) {
    if (!picture) return;
    const auto r = clamp(*picture, sx, sy, w, h);
    if (r) g.drawRegion(picture, r->x, r->y, r->w, r->h, transform, float(x), float(y), 0);
}
