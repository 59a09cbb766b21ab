/*
 * Looks up pictures in the dialog range of the shared cache and draws one frame of a vertical
 * strip.
 */
#include "events/DialogPicture.h"

#include "messages/ObjectData.h"
#include "platform/mGraphics.h"
#include "ui/PaintPieces.h"

std::shared_ptr<mImage> DialogPicture::get(int32_t id) {
    const auto entry = ObjectData::getImageAll(id, ObjectData::tableOf(kDialogRange), kDialogRange);
    return entry ? entry->image : nullptr;
}

void DialogPicture::drawFrame(mGraphics& g, int32_t id, int32_t frameCount, int32_t frame, int32_t x, int32_t y,
                              int32_t anchor) {
    if (frameCount < 1 || frame < 0 || frame >= frameCount) return;
    const auto picture = get(id);
    if (!pieces::usable(picture)) return;
    // The check above keeps this from dividing by zero. The division rounds down: 100 px in 3
    // frames gives 33, and frame 2 starts at 66.
    const int32_t frameHeight = pieces::height(picture) / frameCount;
    pieces::region(g, picture, 0, frame * frameHeight, pieces::width(picture), frameHeight, 0, x, y, anchor);
}
