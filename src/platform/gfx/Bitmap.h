#pragma once
#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace gfx {

// A picture in memory: 32-bit pixels, premultiplied alpha, 0xAARRGGBB in
// native byte order, row 0 at the top. Cairo draws into it directly.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);  // transparent black
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    int rowBytes() const { return width_ * 4; }

    uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    uint32_t pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, uint32_t argb) { row(y)[x] = argb; }

    // Makes this bitmap an exact copy of `other`, reusing its memory when the
    // sizes already agree.
    void copyFrom(const Bitmap& other);

    // Cairo surface over these pixels; valid while the bitmap lives. Call
    // `markDirty` after writing pixels directly while a surface exists.
    cairo_surface_t* cairoSurface() const;
    void markDirty();

private:
    struct SurfaceRelease {
        void operator()(cairo_surface_t* surface) const;
    };

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
    mutable std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
};

}  // namespace gfx
