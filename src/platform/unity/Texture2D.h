#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/unity/Color.h"
#include "platform/unity/Texture.h"

namespace UnityEngine {

// A picture: a bitmap (premultiplied 32-bit pixels, row 0 on top) and its
// size. `bitmap` is empty (null) after a failed LoadImage; drawing such a
// texture draws nothing.
class Texture2D : public Texture {
public:
    int width = 0;
    int height = 0;
    std::unique_ptr<gfx::Bitmap> bitmap;

    // Transparent pixels. Throws std::runtime_error("Unable to allocate
    // pixels for the bitmap.") when the pixels cannot be had (a side above
    // gfx::ImageDecoder::kMaxSide counts as that).
    Texture2D(int width, int height);
    // Takes a decoded bitmap and its size.
    explicit Texture2D(gfx::Bitmap&& pixels);

    const char* className() const override { return "Texture2D"; }

    // Nothing outside the texture.
    void SetPixel(int x, int y, const Color& color);
    // Row 0 left to right, then row 1 ..., until the pixels or the colours
    // run out.
    void SetPixels(const std::vector<Color>& colors);
    // (0, 0, 0, 0) outside the texture.
    Color GetPixel(int x, int y) const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;

    // Decodes PNG or JPEG bytes into `bitmap` and takes their size. Bytes
    // that do not decode leave no bitmap and the old size; returns whether
    // the bytes decoded.
    bool LoadImage(const uint8_t* data, size_t size);
    bool LoadImage(const std::vector<uint8_t>& bytes) { return LoadImage(bytes.data(), bytes.size()); }
};

}  // namespace UnityEngine
