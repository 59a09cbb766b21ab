/*
 * Draws a crew icon and, when its picture is a column of square frames, animates it from the frame
 * number and start tick kept in each object. Only paint moves the animation on, so an icon that is
 * not drawn stands still.
 */
#include "social/CrewIcon.h"

#include <algorithm>

#include "items/Potion.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kFrameTicks = 3;
constexpr int32_t kLastFrameTicks = 15;
}  // namespace

bool CrewIcon::loaded(int16_t iconId) { return widthOf(iconId) > 0; }

int32_t CrewIcon::widthOf(int16_t iconId) {
    const auto icon = Potion::getIconClan(iconId);
    return icon ? pieces::width(icon->image) : 0;
}

void CrewIcon::step(int32_t frames) {
    // The same object may be given another icon with fewer frames, so the old index is brought
    // into range first.
    frame = std::clamp(frame, 0, frames - 1);
    const int32_t elapsed = GameCanvas::canvasFrameCounter - frameTime;
    // The counter wraps round; a negative gap restarts the wait.
    if (elapsed < 0) frameTime = GameCanvas::canvasFrameCounter;
    if (elapsed <= (frame == frames - 1 ? kLastFrameTicks : kFrameTicks)) return;
    frame = (frame + 1) % frames;
    frameTime = GameCanvas::canvasFrameCounter;
}

void CrewIcon::paint(mGraphics& g, int16_t iconId, int32_t x, int32_t y) {
    const auto icon = Potion::getIconClan(iconId);
    if (!icon) return;
    const int32_t size = pieces::width(icon->image);
    if (size <= 0) return;
    // The width is the side of a frame: a picture 20 wide and 80 high has 4 frames.
    const int32_t frames = pieces::height(icon->image) / size;
    if (frames <= 1) return pieces::image(g, icon->image, x, y, kCentre);
    step(frames);
    pieces::region(g, icon->image, 0, frame * size, size, size, 0, x, y, kCentre);
}
