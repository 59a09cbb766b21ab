/*
 * Keeps a picture as a premultiplied bitmap while callers read and write plain, unpremultiplied
 * colours. The bitmap may be null after a failed LoadImage, so the pixel methods check for it
 * first.
 */
#include "platform/unity/Texture2D.h"

#include <stdexcept>

#include "platform/gfx/Color.h"
#include "platform/gfx/ImageDecoder.h"

namespace UnityEngine {

namespace {
// Both an oversized side and a failed allocation end in the same runtime_error, so callers have
// one failure to handle.
std::unique_ptr<gfx::Bitmap> allocate(int width, int height) {
    const int max = gfx::ImageDecoder::kMaxSide;
    if (width > max || height > max) throw std::runtime_error("Unable to allocate pixels for the bitmap.");
    try {
        return std::make_unique<gfx::Bitmap>(width, height);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("Unable to allocate pixels for the bitmap.");
    }
}
}  // namespace

Texture2D::Texture2D(int width, int height)
    : width(width), height(height), bitmap(allocate(width, height)) {}

// Members are initialised in the order the class declares them, so width and height must stay
// declared ahead of bitmap to be read before the move.
Texture2D::Texture2D(gfx::Bitmap&& pixels)
    : width(pixels.width()),
      height(pixels.height()),
      bitmap(std::make_unique<gfx::Bitmap>(std::move(pixels))) {}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (!bitmap || x < 0 || y < 0 || x >= bitmap->width() || y >= bitmap->height()) return;
    bitmap->setPixel(x, y, gfx::premultiply(color.toArgb()));
    bitmap->markDirty();
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (!bitmap) return;
    // Surplus colours are ignored, and with too few the remaining pixels keep their values. A
    // bitmap of width 0 gives count 0, so the divisions below are not reached.
    const size_t count = std::min(colors.size(), static_cast<size_t>(bitmap->width()) * bitmap->height());
    for (size_t i = 0; i < count; ++i) {
        // Colours run row by row: at width 4, index 5 lands on x = 1, y = 1.
        const int x = static_cast<int>(i % bitmap->width());
        const int y = static_cast<int>(i / bitmap->width());
        bitmap->setPixel(x, y, gfx::premultiply(colors[i].toArgb()));
    }
    bitmap->markDirty();
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!bitmap || x < 0 || y < 0 || x >= bitmap->width() || y >= bitmap->height()) return {};
    return Color::fromArgb(gfx::unpremultiply(bitmap->pixel(x, y)));
}

// Positions outside the bitmap yield a default Color, so for positive sizes the result has
// blockWidth × blockHeight entries.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> out;
    if (blockWidth <= 0 || blockHeight <= 0) return out;
    out.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row) {
        for (int column = 0; column < blockWidth; ++column) out.push_back(GetPixel(x + column, y + row));
    }
    return out;
}

bool Texture2D::LoadImage(const uint8_t* data, size_t size) {
    std::optional<gfx::Bitmap> decoded = gfx::ImageDecoder::decode(data, size);
    if (!decoded) {
        // The old picture is dropped on failure, while width and height keep their former values.
        bitmap.reset();
        return false;
    }
    width = decoded->width();
    height = decoded->height();
    bitmap = std::make_unique<gfx::Bitmap>(std::move(*decoded));
    return true;
}

}  // namespace UnityEngine
