#pragma once
#include <cstdint>
#include <memory>
#include <optional>

class mGraphics;
class mImage;

// A rectangle of a server-sent picture made safe to draw: a corner beyond
// (or before) the picture starts at its edge 0, a size is cut at the
// picture's far edge, and what is left empty is not drawn. Sizes are the
// picture's logical ones (pixels over the drawing zoom).
struct SourceRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    static std::optional<SourceRect> clamp(const mImage& picture, int32_t x, int32_t y, int32_t w, int32_t h);
    // Draws the clamped rectangle with its top-left corner at (x, y);
    // nothing for a picture that is missing or a rectangle left empty.
    static void draw(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t sx, int32_t sy, int32_t w,
                     int32_t h, int32_t transform, int32_t x, int32_t y);
};
