/*
 * Turns PNG or JPEG bytes into a premultiplied bitmap in two stages. The header stage reads format
 * and size straight from the bytes, PNG first and JPEG otherwise, without calling the image
 * library. The decode stage runs it first, refuses sizes out of range, then lets SDL_image decode
 * through a memory stream and copies the pixels row by row. Stream and surfaces sit in owning
 * pointers, so each early return releases what was opened so far.
 */
#include "platform/gfx/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "platform/gfx/Color.h"

namespace gfx {

namespace {
// The widening casts come before the shifts: a plain byte promotes to int, and 0x80 shifted left
// by 24 would not fit in one.
uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t bigEndian16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }

std::optional<ImageDecoder::Header> pngHeader(const uint8_t* data, size_t size) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (size < 24 || std::memcmp(data, kSignature, sizeof kSignature) != 0) return std::nullopt;
    if (std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t width = bigEndian32(data + 16);
    const uint32_t height = bigEndian32(data + 20);
    // Refused before the casts below, which could otherwise give negative sizes. Zero passes here;
    // decode turns it away.
    if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return ImageDecoder::Header{ImageDecoder::Format::Png, static_cast<int>(width),
                                static_cast<int>(height)};
}

// Walks the marker segments up to the frame header (SOFn).
std::optional<ImageDecoder::Header> jpegHeader(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
    size_t pos = 2;
    while (pos + 1 < size) {
        if (data[pos] != 0xFF) return std::nullopt;
        const uint8_t marker = data[pos + 1];
        pos += 2;
        if (marker == 0xFF) {  // fill byte
            // Only one byte is taken back, so the second 0xFF is read again as the possible start
            // of a marker: FF FF C0 ends up as marker C0.
            pos -= 1;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // no frame yet
        if (pos + 2 > size) return std::nullopt;
        const uint32_t length = bigEndian16(data + pos);
        // The length counts its own two bytes, so less than 2 is malformed, and adding it to pos
        // lands on the next marker.
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                           marker != 0xCC;
        if (frame) {
            // Length (2), precision (1), height (2) and width (2) make the 7 bytes needed. After
            // FF C0, the bytes 00 11 08 01 E0 02 80 give height 0x01E0 = 480 and width 0x0280 =
            // 640.
            if (length < 7 || pos + 7 > size) return std::nullopt;
            const int height = static_cast<int>(bigEndian16(data + pos + 3));
            const int width = static_cast<int>(bigEndian16(data + pos + 5));
            return ImageDecoder::Header{ImageDecoder::Format::Jpeg, width, height};
        }
        pos += length;
    }
    return std::nullopt;
}

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceRelease>;

struct StreamClose {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamClose>;
}  // namespace

std::optional<ImageDecoder::Header> ImageDecoder::readHeader(const uint8_t* data, size_t size) {
    if (!data) return std::nullopt;
    if (auto png = pngHeader(data, size)) return png;
    return jpegHeader(data, size);
}

std::optional<Bitmap> ImageDecoder::decode(const uint8_t* data, size_t size) {
    const std::optional<Header> header = readHeader(data, size);
    // The byte count is limited because the stream below takes its length as an int.
    if (!header || header->width <= 0 || header->height <= 0 || header->width > kMaxSide ||
        header->height > kMaxSide || size > INT32_MAX) {
        return std::nullopt;
    }
    initialiseOnce();
    const Stream stream(SDL_RWFromConstMem(data, static_cast<int>(size)));
    if (!stream) return std::nullopt;
    // SDL_image's typed loader hands the bytes to every parser whose own
    // signature test they pass, whatever type it is given: only the loader
    // of the checked format may read them.
    Surface decoded(header->format == Format::Png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (!decoded) return std::nullopt;
    // The decoder must agree with the header that was checked.
    if (decoded->w != header->width || decoded->h != header->height) return std::nullopt;
    // Gives one known layout, a 32-bit ARGB value per pixel, whatever the file held; sources
    // without alpha come out opaque.
    Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_LockSurface(argb.get()) != 0) return std::nullopt;
    Bitmap bitmap(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped in bytes by pitch, since a surface row may be padded beyond w * 4
        // bytes.
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                           static_cast<size_t>(y) * argb->pitch);
        uint32_t* out = bitmap.row(y);
        for (int x = 0; x < argb->w; ++x) out[x] = premultiply(in[x]);
    }
    SDL_UnlockSurface(argb.get());
    return bitmap;
}

}  // namespace gfx
