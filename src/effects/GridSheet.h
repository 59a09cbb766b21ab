#pragma once
#include <memory>

#include "messages/FrameImage.h"

// A grid sheet of the effect image `id`, made the way a grid sheet is made
// fresh: both counters at 1 and no column offset until the picture is in.
inline std::shared_ptr<FrameImage> makeGridSheet(int32_t id, int32_t frameW, int32_t frameH, int32_t rows) {
    auto sheet = std::make_shared<FrameImage>();
    sheet->frameCount = 1;
    sheet->framesPerColumn = 1;
    sheet->columnOffset = -1;
    sheet->createFrameImgNew(id, frameW, frameH, rows);
    return sheet;
}
