#pragma once
// Shared pieces of the world scene programs: the canvas laid out as a
// window, world objects added with their details arrived, packaged test
// pictures put into the image cache as the download would, and part
// definitions made as the part message would.
#include <memory>
#include <string>

#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"

namespace scene {

inline void layOutCanvas(int width, int height) {
    GameCanvas::canvasWidth = width;
    GameCanvas::canvasHeight = height;
    GameCanvas::canvasHalfWidth = width / 2;
    GameCanvas::canvasHalfHeight = height / 2;
    GameCanvas::touchMode = true;
}

// The game begun as far as a scene needs: texts, fonts, the shared
// pictures, and the world screen made current.
inline void beginGame(int width, int height) {
    layOutCanvas(width, height);
    T::loadT();
    mFont::loadmFont();
    LoadImageStatic::LoadAllImage();
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    GameCanvas::currentScreen = GameCanvas::gameScreen.get();
}

template <class T>
std::shared_ptr<T> add(std::shared_ptr<T> object) {
    object->infoReady = true;
    GameScreen::vecObject.addElement(object);
    return object;
}

// The packaged picture "/test/<file>.png" as picture `id` of a category.
inline void cachePicture(int32_t category, int32_t id, const std::string& file) {
    ObjectData::tableOf(category)[std::to_string(id)] =
        std::make_shared<MainImage>(mImage::createImage("/test/" + file + ".png"));
}

// A part whose pieces all show one picture.
inline void definePart(int16_t id, int8_t kind, int16_t picture) {
    auto part = std::make_shared<mPart>(kind);
    part->id = id;
    for (auto& piece : part->pieces) piece.imageId = picture;
    CharPartInfo::putPart(part);
}

}  // namespace scene
