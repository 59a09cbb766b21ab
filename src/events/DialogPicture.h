#pragma once
#include <cstdint>
#include <memory>

class mGraphics;
class mImage;

// The pictures of the event dialogs: the dialog range of the picture
// cache, cut into frames stacked one above the other.
class DialogPicture {
public:
    static constexpr int32_t kDialogRange = 9000;

    // The picture of an id of the dialog range; none while it loads.
    static std::shared_ptr<mImage> get(int32_t id);
    // Frame `frame` of `frameCount` of the picture at (x, y) by anchor. A
    // picture not loaded yet, a frame count below 1 or a frame outside the
    // strip draws nothing.
    static void drawFrame(mGraphics& g, int32_t id, int32_t frameCount, int32_t frame, int32_t x, int32_t y,
                          int32_t anchor);
};
