// libFuzzer target over the picture path that takes bytes from outside
// (server pictures, stored downloads): header check, decoding, and the
// picture built from the result. Built only with GAME_CLIENT_FUZZ.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Image.h"
#include "platform/gfx/ImageDecoder.h"

// SDL keeps its last error text in a per-thread buffer made once; that is
// not a leak of the decoder.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gfx::ImageDecoder::readHeader(data, size);
    const std::vector<int8_t> bytes(data, data + size);
    if (auto image = Image::createImage(bytes, 0, static_cast<int32_t>(bytes.size()))) {
        if (image->texture->bitmap && !image->texture->bitmap->empty()) image->texture->GetPixel(0, 0);
    }
    return 0;
}
