/*
 * Keeps a picture's size divided by the zoom level, and refreshes it before deriving a frame
 * value.
 */
#include "platform/MainImage.h"

#include "platform/mGraphics.h"

MainImage::MainImage(std::shared_ptr<mImage> picture) : image(std::move(picture)) { set_W_H(); }

void MainImage::set_W_H() {
    // Without a picture the former size stays, 0 at first.
    if (!image || !image->image) return;
    width = static_cast<int16_t>(image->image->width / mGraphics::zoomLevel);
    height = static_cast<int16_t>(image->image->height / mGraphics::zoomLevel);
}

void MainImage::set_Frame(int n) {
    set_W_H();
    // A count below 1 from outside would divide by zero; one frame then.
    frameValue = static_cast<int16_t>(n > 0 ? height / n : height);
}

void MainImage::set_Frame() {
    set_W_H();
    // A 32 by 96 strip gives 3, the number of square frames.
    frameValue = static_cast<int16_t>(width > 0 ? height / width : 1);
}
