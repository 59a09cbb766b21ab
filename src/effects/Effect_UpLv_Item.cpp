#include "effects/Effect_UpLv_Item.h"

#include <algorithm>
#include <span>

#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"

namespace {

// Levels at and below each bound, in order, and their band; 15 and above
// is the mixed band.
struct BandRow {
    int32_t upTo;
    int32_t band;
};
constexpr BandRow kBands[] = {{2, 0}, {5, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 1}, {12, 2}, {13, 3}, {14, 4}};
constexpr int32_t kMixedBand = 5;
constexpr int32_t kHighLevel = 11;
constexpr int32_t kOutline = 6;
// From level 11 the outline cycles through bands 0 to 4, six frames each.
constexpr int32_t kOutlineFrames = 6;
constexpr int32_t kOutlineBands = 5;
constexpr int32_t kTrailColours = 5;

}  // namespace

int32_t Effect_UpLv_Item::getValueUpgrade(int32_t level) {
    for (const BandRow& row : kBands) {
        if (level <= row.upTo) return row.band;
    }
    return kMixedBand;
}

// The place in the cycle of 4 x size frames; the remainder keeps the sign.
int32_t Effect_UpLv_Item::along(int32_t t, int32_t size) const { return (t + offsetUpLv) % (4 * size); }

int32_t Effect_UpLv_Item::upgradeEffectX(int32_t t, int32_t size) const {
    const int32_t u = along(t, size);
    if (u >= 0 && u < size) return u;
    if (u >= size && u < 2 * size) return size;
    return -1;
}

int32_t Effect_UpLv_Item::upgradeEffectY(int32_t t, int32_t size) const {
    const int32_t u = along(t, size);
    if (u >= 0 && u < size) return 0;
    if (u >= size && u < 2 * size) return u % size;
    if (u >= 2 * size && u < 3 * size) return size;
    return size - u % size;
}

int32_t Effect_UpLv_Item::upgradeEffectX2(int32_t t, int32_t size) {
    const int32_t u = along(t, size);
    if (u >= size && u < 2 * size) return 0;
    if (u >= 2 * size && u < 3 * size) return u % size;
    offsetUpLv = offsetUpLv != 0 ? 0 : 2 * size;
    return -1;
}

void Effect_UpLv_Item::paintUpgradeEffect(int32_t x, int32_t y, int32_t level, int32_t size, mGraphics& g,
                                          int32_t inset, bool withOutline) {
    if (level <= 0 || size <= 0) return;
    const int32_t band = getValueUpgrade(level);
    const int32_t now = GameCanvas::canvasFrameCounter;
    const Palette& colours = colorUpLv[static_cast<size_t>(band)];
    const int32_t left = x - size / 2 - inset;
    const int32_t top = y - size / 2 - inset;
    const bool high = level >= kHighLevel;
    if (withOutline) {
        const int32_t outlineBand = high ? (now / kOutlineFrames) % kOutlineBands : band;
        g.setColor(colorUpLv[static_cast<size_t>(outlineBand)][kOutline]);
        g.drawRect(left, top, size, size);
    }
    const auto sizes = high ? std::span<const int32_t>(sizeUpLvHigh) : std::span<const int32_t>(sizeUpLv);
    const Trail trail{colours, sizes, left, top, size, now};
    paintTrail(g, trail, false);
    paintTrail(g, trail, true);
}

// The second trail starts half a side ahead; a 2-pixel head sits one pixel
// lower on the first trail and one further right on the left edge of the
// second.
void Effect_UpLv_Item::paintTrail(mGraphics& g, const Trail& trail, bool second) {
    const int32_t n = static_cast<int32_t>(trail.sizes.size());
    for (int32_t i = 0; i < n; ++i) {
        const int32_t t = (second ? trail.size : 0) + trail.now - i * stepUpLv;
        const int32_t hx = second ? upgradeEffectX2(t, trail.size) : upgradeEffectX(t, trail.size);
        if (hx == -1) continue;
        const int32_t vy = upgradeEffectY(t, trail.size);
        const int32_t o = trail.sizes[static_cast<size_t>(i)];
        const int32_t shift = o == 2 && (!second || hx == 0) ? 1 : 0;
        g.setColor(trail.colours[static_cast<size_t>(std::min(i, kTrailColours))]);
        g.fillRect(trail.left + hx - o / 2 + (second ? shift : 0), trail.top + vy - o / 2 + (second ? 0 : shift), o, o);
    }
}
