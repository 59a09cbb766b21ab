#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"

typedef struct _cairo cairo_t;

namespace gfx {

// Rectangle by its top-left corner and size; y grows downward.
struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct IRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const IRect&) const = default;
};

enum class Sampling { Nearest, Linear };

// How a colour filter's colour meets each pixel of a drawn bitmap.
enum class BlendMode {
    Modulate,  // every channel, alpha included, multiplied by the colour's
};

struct ColorFilter {
    uint32_t argb;  // straight 0xAARRGGBB
    BlendMode mode;
};

// How one drawing call paints. Shapes and text use `color`; bitmaps use
// `sampling` and `colorFilter` (their own pixels give the colour).
struct Paint {
    uint32_t color = 0xFF000000;  // straight 0xAARRGGBB
    bool antialias = false;
    Sampling sampling = Sampling::Nearest;
    std::optional<ColorFilter> colorFilter;
};

// Drawing onto one bitmap through a current transform and clip, with a stack
// of saved states. Source-over compositing throughout; coordinates are
// pixels, transformed by the current matrix. Every call is safe with empty
// or degenerate input (it draws nothing).
class Canvas {
public:
    explicit Canvas(Bitmap& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Bitmap& target() { return target_; }
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    // State stack. `save` returns the depth before saving, so that
    // `restoreToCount(save())` undoes everything done after it.
    int save();
    void restore();  // nothing when nothing is saved
    int saveCount() const { return static_cast<int>(saved_.size()); }
    void restoreToCount(int count);

    // Intersects the clip with a rectangle in current coordinates; edges are
    // not anti-aliased (a pixel is inside when its centre is).
    void clipRect(const RectF& rect);
    void translate(float dx, float dy);
    void scale(float sx, float sy);
    // Clockwise on screen (y downward). Quarter turns are exact.
    void rotate(float degrees);
    void rotate(float degrees, float pivotX, float pivotY);
    // The clip's bounding box in device pixels (inside the bitmap).
    IRect deviceClipBounds() const;

    // Fills the whole bitmap, ignoring clip and transform.
    void clear(uint32_t argb);

    // The whole bitmap with its top-left corner at (x, y).
    void drawBitmap(const Bitmap& bitmap, float x, float y, const Paint* paint = nullptr);
    // The part `source` of the bitmap (bitmap pixels) stretched over `dest`.
    // Edges are not anti-aliased; `paint` gives sampling and colour filter
    // (nearest and none without a paint).
    void drawBitmapRect(const Bitmap& bitmap, const RectF& source, const RectF& dest,
                        const Paint* paint = nullptr);

    // One pixel at the point, in the paint's colour.
    void drawPoint(float x, float y, const Paint& paint);
    // A one-pixel-wide line.
    void drawLine(float x0, float y0, float x1, float y1, const Paint& paint);
    // A filled rectangle.
    void drawRect(const RectF& rect, const Paint& paint);
    // UTF-8 text starting at x with its baseline at `baselineY`, in the
    // paint's colour (anti-aliased glyphs when the paint says so). Malformed
    // UTF-8 shows as U+FFFD.
    void drawText(std::string_view utf8, float x, float baselineY, const Font& font,
                  const Paint& paint);

    // Pending drawing reaches the pixels.
    void flush();
    // A copy of the pixels as they are now.
    Bitmap snapshot();

    cairo_t* cairo() { return cr_; }

private:
    // The clip in device pixels, known exactly while every clip so far was
    // a pixel-aligned rectangle after the transform; sprites and fills then
    // take a direct path that needs no Cairo call.
    struct DeviceClip {
        IRect rect;
        bool exact = true;
    };

    void setColor(uint32_t argb);
    bool blitDirect(const Bitmap& bitmap, const RectF& source, const RectF& dest);

    Bitmap& target_;
    cairo_t* cr_;
    DeviceClip clip_;
    std::vector<DeviceClip> saved_;
};

}  // namespace gfx
