/*
 * Tests whether a map item is close enough to the camera view to be seen, filling in its picture
 * size on the way.
 */
#include "maps/MainItemMap.h"

#include "messages/ObjectData.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kMapItemImages = 0;
}

bool MainItemMap::isInScreen() {
    // The size stays 0 until the picture has arrived, so the lookup repeats on later calls;
    // animated items skip it.
    if ((w == 0 || hone == 0) && animated() != 1) {
        const auto entry = ObjectData::getImageAll(imageId, ObjectData::tableOf(kMapItemImages), kMapItemImages);
        if (entry && entry->image && entry->image->image) {
            w = entry->image->image->width / mGraphics::zoomLevel;
            hone = entry->image->image->height / mGraphics::zoomLevel;
        }
    }
    const Camera& camera = GameScreen::cameraMain;
    const int32_t left = x + dx;
    const int32_t top = y + dy;
    return left + w >= camera.x && camera.x + GameCanvas::canvasWidth >= left - w && top + hone >= camera.y &&
           camera.y + GameCanvas::canvasHeight >= top - hone;
}
