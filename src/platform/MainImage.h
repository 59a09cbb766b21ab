#pragma once
#include <cstdint>
#include <memory>

#include "platform/mImage.h"

// One entry of the server-picture cache: the picture (null while it is being
// fetched), its size, a frame value and the cache's own bookkeeping.
class MainImage {
public:
    std::shared_ptr<mImage> image;
    int64_t lastUse = -1;     // last lookup, seconds, -1 never (kept by the cache)
    int32_t missCount = 0;    // lookups that found no picture (kept by the cache)
    int16_t width = 0;
    int16_t height = 0;
    int16_t frameValue = -1;  // a frame height or a frame count, see set_Frame

    explicit MainImage(std::shared_ptr<mImage> picture = nullptr);
    void set_W_H();
    // frameValue = height / n: the height of one of n frames stacked vertically.
    void set_Frame(int n);
    // frameValue = height / width (square frames), 1 when the width is 0.
    void set_Frame();
};
