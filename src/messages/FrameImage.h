#pragma once
#include <cstdint>
#include <memory>

#include "platform/mGraphics.h"
#include "platform/mImage.h"

// A sprite sheet: one picture cut into equal frames, either a vertical strip
// or a grid filled column by column. Made from a picture in hand or from a
// server image id, in which case the picture comes from the effect cache
// (the low-graphics one for low-graphics sheets) and the sheet completes its
// frame count or frame size at the first draw after the picture arrived.
// An index outside 0 .. frameCount - 1 draws nothing; a size or count of 0
// never divides (the value it would give keeps its start value).
class FrameImage {
public:
    static constexpr int32_t kEffectImages = 24000;
    static constexpr int32_t kLowGraphicsEffectImages = 25000;

    std::shared_ptr<mImage> image;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t frameCount = 1;
    int32_t framesPerColumn = 1;
    int32_t columnOffset = 0;  // columns skipped by drawFrameNew_BeginSuper
    int32_t imageId = -1;
    bool lowGraphics = false;      // from the low-graphics table
    bool sizeFromPicture = false;  // frame size from picture and count

    FrameImage() = default;
    // Vertical strip of frameW × frameH frames.
    FrameImage(std::shared_ptr<mImage> picture, int32_t frameW, int32_t frameH);
    // Grid of frameW × frameH frames, `rows` per column.
    FrameImage(std::shared_ptr<mImage> picture, int32_t frameW, int32_t frameH, int32_t rows);
    FrameImage(int32_t id, int32_t frameW, int32_t frameH);
    // Vertical strip of `count` frames as wide as the picture.
    FrameImage(std::shared_ptr<mImage> picture, int32_t count);
    FrameImage(int32_t id, int32_t count);
    // In low-graphics mode the low-graphics picture with lowW × lowH frames.
    FrameImage(int32_t id, int32_t frameW, int32_t frameH, int32_t lowW, int32_t lowH);
    FrameImage(std::shared_ptr<mImage> picture, int32_t id, int32_t frameW, int32_t frameH, int32_t rows);
    FrameImage(int32_t id, int32_t frameW, int32_t frameH, int32_t lowW, int32_t lowH, int32_t rows);

    // A vertical strip of effect image `id` as the (id, frameW, frameH) form
    // makes it, but the picture is looked up at its first draw: a sheet that
    // is never drawn never asks the server for it.
    static std::shared_ptr<FrameImage> onFirstDraw(int32_t id, int32_t frameW, int32_t frameH);
    // An onFirstDraw sheet looks its picture up now, as its first draw
    // would, for a reader of its frame count; any other sheet stays as it is.
    void lookUpOnce();

    // Makes the sheet a grid of the picture of `id`.
    void createFrameImgNew(int32_t id, int32_t frameW, int32_t frameH, int32_t rows);
    // Frame n of a vertical strip.
    void drawFrame(int32_t n, float x, float y, int32_t transform, int32_t anchor, mGraphics& g);
    // Frame n of a grid (column n / framesPerColumn, row n % framesPerColumn).
    void drawFrameNew(int32_t n, float x, float y, int32_t transform, int32_t anchor, mGraphics& g);
    void drawFrameNew_BeginSuper(int32_t n, float x, float y, int32_t transform, int32_t anchor, mGraphics& g);
    // The sheet's picture, fetched by id (and kept) when missing.
    std::shared_ptr<mImage> getImageFrame();
    // The cached picture of the sheet's id; null for id -1 or while missing.
    std::shared_ptr<mImage> getImage() const;

private:
    static int32_t pictureWidth(const mImage& picture);
    static int32_t pictureHeight(const mImage& picture);
    // Set while an onFirstDraw sheet has not looked its picture up yet.
    bool lookUpPending = false;

    void fetchForId(int32_t id);
    void countStrip();
    void countGrid();
    void sizeFromCount();
    // Fetches a missing picture; true when the sheet may draw this call.
    bool ready(bool grid);
};
