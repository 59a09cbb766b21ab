#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/gfx/Bitmap.h"

namespace gfx {

// PNG and JPEG files into bitmaps. Bytes may come from outside (server,
// downloads): the size in the header is checked before anything is
// allocated, and any malformed input simply gives no bitmap.
class ImageDecoder {
public:
    // Pictures wider or taller than this are refused.
    static constexpr int kMaxSide = 4096;

    enum class Format { Png, Jpeg };
    struct Header {
        Format format;
        int width;
        int height;
    };

    // Format and size from the first bytes; nothing when the bytes are not
    // the start of a PNG or JPEG file.
    static std::optional<Header> readHeader(const uint8_t* data, size_t size);
    // The decoded picture (premultiplied); nothing when the bytes do not
    // decode or the picture is larger than kMaxSide either way.
    static std::optional<Bitmap> decode(const uint8_t* data, size_t size);
};

}  // namespace gfx
