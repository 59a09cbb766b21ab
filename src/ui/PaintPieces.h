#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mGraphics.h"
#include "platform/mImage.h"

// Drawing of interface pieces that may be missing. A missing file loads as a
// 1 × 1 placeholder; a region that does not lie inside its picture is not
// drawn, so an absent piece leaves a gap instead of placeholder colour.
namespace pieces {

inline int32_t width(const std::shared_ptr<mImage>& picture) {
    return picture && picture->image ? picture->image->width / mGraphics::zoomLevel : 0;
}

inline int32_t height(const std::shared_ptr<mImage>& picture) {
    return picture && picture->image ? picture->image->height / mGraphics::zoomLevel : 0;
}

// A real picture, not the placeholder of a missing file.
inline bool usable(const std::shared_ptr<mImage>& picture) { return width(picture) > 1 || height(picture) > 1; }

// Every piece of the set is a real picture (an empty set is not loaded).
inline bool loaded(const std::vector<std::shared_ptr<mImage>>& set) {
    if (set.empty()) return false;
    for (const auto& picture : set) {
        if (!usable(picture)) return false;
    }
    return true;
}

inline std::shared_ptr<mImage> at(const std::vector<std::shared_ptr<mImage>>& set, size_t index) {
    return index < set.size() ? set[index] : nullptr;
}

inline void region(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t sx, int32_t sy, int32_t w, int32_t h,
                   int32_t transform, int32_t x, int32_t y, int32_t anchor) {
    if (!usable(picture) || sx < 0 || sy < 0 || w <= 0 || h <= 0) return;
    if (sx + w > width(picture) || sy + h > height(picture)) return;
    g.drawRegion(picture, sx, sy, w, h, transform, float(x), float(y), anchor);
}

// The whole picture.
inline void image(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t x, int32_t y, int32_t anchor) {
    region(g, picture, 0, 0, width(picture), height(picture), 0, x, y, anchor);
}

inline void image(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t transform, int32_t x, int32_t y,
                  int32_t anchor) {
    region(g, picture, 0, 0, width(picture), height(picture), transform, x, y, anchor);
}

}  // namespace pieces
