/*
 * Cuts a picture into equal frames and draws one of them by number. Frames lie either in one
 * vertical strip, drawn by drawFrame, or in a grid numbered down each column, drawn by
 * drawFrameNew. Sheets built from a picture are measured at once; sheets built from an id look
 * theirs up in ObjectData, and while it is absent each draw tries again through ready, which
 * measures it on arrival.
 */
#include "messages/FrameImage.h"

#include "messages/ObjectData.h"
#include "ui/MotherCanvas.h"

namespace {
// An image object can exist before its pixel data does, so both levels are tested before
// measuring.
bool hasPixels(const std::shared_ptr<mImage>& picture) { return picture && picture->image; }
}  // namespace

// Gives unzoomed units, the ones frame sizes use: 96 pixels at zoom 2 are 48. The pixel data must
// exist, so callers check hasPixels first.
int32_t FrameImage::pictureWidth(const mImage& picture) { return picture.image->width / mGraphics::zoomLevel; }

int32_t FrameImage::pictureHeight(const mImage& picture) { return picture.image->height / mGraphics::zoomLevel; }

void FrameImage::countStrip() {
    if (!hasPixels(image) || frameHeight <= 0) return;
    // A remainder is ignored: a height of 100 with frames of 24 holds 4.
    frameCount = pictureHeight(*image) / frameHeight;
}

void FrameImage::countGrid() {
    if (!hasPixels(image) || frameWidth <= 0) return;
    // Whole columns are counted first, then multiplied: a width of 60 with frames of 20 and 4 rows
    // gives 12. The rows are taken on trust from the caller, not checked against the height.
    frameCount = pictureWidth(*image) / frameWidth * framesPerColumn;
}

void FrameImage::sizeFromCount() {
    if (!hasPixels(image) || frameCount <= 0) return;
    frameWidth = pictureWidth(*image);
    // The reverse of countStrip: a height of 96 with 4 frames makes each 24 high.
    frameHeight = pictureHeight(*image) / frameCount;
}

void FrameImage::fetchForId(int32_t id) {
    // Set before the lookup, because getImage reads it.
    imageId = id;
    image = getImage();
}

FrameImage::FrameImage(std::shared_ptr<mImage> picture, int32_t frameW, int32_t frameH)
    : image(std::move(picture)), frameWidth(frameW), frameHeight(frameH) {
    countStrip();
}

FrameImage::FrameImage(std::shared_ptr<mImage> picture, int32_t frameW, int32_t frameH, int32_t rows)
    : image(std::move(picture)), frameWidth(frameW), frameHeight(frameH), framesPerColumn(rows) {
    countGrid();
}

FrameImage::FrameImage(int32_t id, int32_t frameW, int32_t frameH) : frameWidth(frameW), frameHeight(frameH) {
    fetchForId(id);
    countStrip();
    // Makes the strip a grid of one column, so the grid arithmetic finds the same frames.
    framesPerColumn = frameCount;
}

FrameImage::FrameImage(std::shared_ptr<mImage> picture, int32_t count)
    : image(std::move(picture)), frameCount(count), framesPerColumn(count) {
    sizeFromCount();
}

// sizeFromPicture makes ready derive the frame size, not the count, if the picture arrives later.
FrameImage::FrameImage(int32_t id, int32_t count) : frameCount(count), framesPerColumn(count), sizeFromPicture(true) {
    fetchForId(id);
    sizeFromCount();
}

FrameImage::FrameImage(int32_t id, int32_t frameW, int32_t frameH, int32_t lowW, int32_t lowH)
    : lowGraphics(MotherCanvas::lowGraphics) {
    frameWidth = lowGraphics ? lowW : frameW;
    frameHeight = lowGraphics ? lowH : frameH;
    fetchForId(id);
    countStrip();
    framesPerColumn = frameCount;
}

FrameImage::FrameImage(std::shared_ptr<mImage> picture, int32_t id, int32_t frameW, int32_t frameH, int32_t rows)
    : image(std::move(picture)), frameWidth(frameW), frameHeight(frameH), framesPerColumn(rows), imageId(id) {
    countGrid();
}

FrameImage::FrameImage(int32_t id, int32_t frameW, int32_t frameH, int32_t lowW, int32_t lowH, int32_t rows)
    : framesPerColumn(rows), lowGraphics(MotherCanvas::lowGraphics) {
    frameWidth = lowGraphics ? lowW : frameW;
    frameHeight = lowGraphics ? lowH : frameH;
    fetchForId(id);
    countGrid();
}

std::shared_ptr<FrameImage> FrameImage::onFirstDraw(int32_t id, int32_t frameW, int32_t frameH) {
    auto sheet = std::make_shared<FrameImage>();
    sheet->frameWidth = frameW;
    sheet->frameHeight = frameH;
    sheet->imageId = id;
    // Nothing is requested until the sheet is first used, so making many unused sheets costs no
    // lookups.
    sheet->lookUpPending = true;
    return sheet;
}

// What the (id, frameW, frameH) form does at construction.
void FrameImage::lookUpOnce() {
    if (!lookUpPending) return;
    // Cleared even if the picture is not there yet; later attempts belong to the callers.
    lookUpPending = false;
    fetchForId(imageId);
    countStrip();
    framesPerColumn = frameCount;
}

void FrameImage::createFrameImgNew(int32_t id, int32_t frameW, int32_t frameH, int32_t rows) {
    frameWidth = frameW;
    frameHeight = frameH;
    framesPerColumn = rows;
    // Otherwise a pending first lookup would run later and replace the grid's rows with a strip's
    // count.
    lookUpPending = false;
    fetchForId(id);
    countGrid();
}

std::shared_ptr<mImage> FrameImage::getImage() const {
    if (imageId == -1) return nullptr;
    const int32_t base = lowGraphics ? kLowGraphicsEffectImages : kEffectImages;
    const std::shared_ptr<MainImage> entry = ObjectData::getImageAll(imageId, ObjectData::tableOf(base), base);
    return entry ? entry->image : nullptr;
}

std::shared_ptr<mImage> FrameImage::getImageFrame() {
    lookUpOnce();
    if (!image) image = getImage();
    return image;
}

bool FrameImage::ready(bool grid) {
    lookUpOnce();
    if (image) return true;
    // The call in which the picture arrives only measures it and returns false; drawing starts
    // with the next one.
    image = getImage();
    if (!hasPixels(image)) return false;
    if (sizeFromPicture) {
        sizeFromCount();
    } else if (grid) {
        countGrid();
    } else {
        countStrip();
        framesPerColumn = frameCount;
    }
    return false;
}

void FrameImage::drawFrame(int32_t n, float x, float y, int32_t transform, int32_t anchor, mGraphics& g) {
    if (!ready(false) || n < 0 || n >= frameCount) return;
    g.drawRegion(image, 0, n * frameHeight, frameWidth, frameHeight, transform, x, y, anchor);
}

void FrameImage::drawFrameNew(int32_t n, float x, float y, int32_t transform, int32_t anchor, mGraphics& g) {
    // ready comes first because it may set the counts tested after it. The last test keeps the
    // division below from dividing by zero.
    if (!ready(true) || n < 0 || n >= frameCount || framesPerColumn <= 0) return;
    // With 3 frames per column, frame 7 is column 2, row 1.
    const int32_t column = n / framesPerColumn;
    const int32_t row = n % framesPerColumn;
    g.drawRegion(image, column * frameWidth, row * frameHeight, frameWidth, frameHeight, transform, x, y, anchor);
}

void FrameImage::drawFrameNew_BeginSuper(int32_t n, float x, float y, int32_t transform, int32_t anchor,
                                         mGraphics& g) {
    // Skips whole columns: offset 2 with 4 frames per column turns frame 1 into 9, which is column
    // 2, row 1.
    drawFrameNew(n + columnOffset * framesPerColumn, x, y, transform, anchor, g);
}
