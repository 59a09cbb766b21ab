#pragma once
// Shared pieces of the character drawing tests: flat-coloured pictures put
// into the image cache as the server would, part definitions built here,
// and a canvas to read the drawing back from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "messages/SmallImage.h"
#include "platform/DrawingFixture.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace chartest {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kCyan = 0xFF00FFFFu;
constexpr uint32_t kMagenta = 0xFFFF00FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;
constexpr uint32_t kOrange = 0xFFFF8000u;
constexpr uint32_t kBlack = 0xFF000000u;

constexpr int32_t kPieces = SmallImage::kSmallImages;
constexpr int32_t kComposite = 23000;
constexpr int32_t kEffects = FrameImage::kEffectImages;

// A picture of one colour.
inline std::shared_ptr<mImage> flat(int w, int h, uint32_t argb) {
    return DrawingTest::picture(w, h, std::vector<uint32_t>(size_t(w * h), argb));
}

// A picture of `rows` bands of `bandH` pixels, one colour each.
inline std::shared_ptr<mImage> bands(int w, int bandH, const std::vector<uint32_t>& colours) {
    std::vector<uint32_t> pixels;
    for (uint32_t colour : colours) pixels.insert(pixels.end(), size_t(w * bandH), colour);
    return DrawingTest::picture(w, bandH * int(colours.size()), pixels);
}

// A picture whose left half and right half differ.
inline std::shared_ptr<mImage> halves(int w, int h, uint32_t left, uint32_t right) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) pixels.push_back(x < w / 2 ? left : right);
    }
    return DrawingTest::picture(w, h, pixels);
}

// Puts a picture into the image cache of a category as if it had arrived.
inline void putPicture(int32_t category, int32_t id, std::shared_ptr<mImage> picture) {
    ObjectData::tableOf(category)[std::to_string(id)] = std::make_shared<MainImage>(std::move(picture));
}

struct PieceAt {
    int32_t index;
    int16_t picture;
    int8_t dx = 0;
    int8_t dy = 0;
};

// A part definition of a kind with some pieces set (the others draw the
// absent picture 0) as the part message would put it.
inline void putPart(int16_t id, int8_t kind, const std::vector<PieceAt>& pieces) {
    auto part = std::make_shared<mPart>(kind);
    part->id = id;
    for (const PieceAt& p : pieces) part->pieces.at(size_t(p.index)) = {p.picture, p.dx, p.dy};
    CharPartInfo::putPart(part);
}

// A character of the own kind standing at (x, y) facing left, wearing
// nothing.
template <class T = MainObject>
std::shared_ptr<T> character(int32_t x, int32_t y) {
    auto o = std::make_shared<T>();
    o->category = MainObject::kPlayer;
    o->x = o->toX = x;
    o->y = o->toY = y;
    o->hone = 52;
    return o;
}

// A canvas of its own with a clean cache and the drawing switches of a
// preview (no low-graphics substitutes: the game screen is not current).
class CharacterTest : public DrawingTest {
protected:
    CharacterTest() : DrawingTest(160, 120) {
        CharPartInfo::partCache = CharPartInfo::PartTable();
        for (int32_t category : {kPieces, kComposite, kEffects}) ObjectData::tableOf(category).clear();
        GameCanvas::canvasFrameCounter = 0;
        GameCanvas::clockMs = 1000000;
        GameCanvas::currentScreen = nullptr;
        GameScreen::player.reset();
        GameScreen::focusObject.reset();
    }

public:
    uint32_t pixelAt(int x, int y) { return at(x, y); }

protected:
    bool painted(int x, int y) { return at(x, y) != kBackground; }

    mGraphics g;
};

}  // namespace chartest
