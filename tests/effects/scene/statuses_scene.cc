// The "statuses" scene: a dressed figure carrying statuses 1 (stun), 3 (a
// falling ring), 7 (flames), 11 (the spreading copies) and 12 (the trail)
// and buffs 1002 (glitter), 2028 (rings split round the body) and 2042 (a
// pulse in front), run 18 frames and held there. Their sheets are numbered
// strips (frame n in kFrameColours[n]), the pulse and the copies hollow
// frames so that what they stand over shows; the body is drawn from the packaged
// test pictures.
#include <memory>

#include "effects/MainBuff.h"
#include "effects/MainEffect.h"
#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "messages/SmallImage.h"
#include "ui/GameCanvas.h"
#include "world/Other_Player.h"
#include "world/scene/SceneWorld.h"

namespace {
using effectscene::putSheet;

constexpr int kFrames = 18;

// Shows a world object as the world paints it.
class Figure : public MainEffect {
public:
    explicit Figure(std::shared_ptr<MainObject> object) : object_(std::move(object)) {}
    void paint(mGraphics& g) override { object_->paint(g); }

private:
    std::shared_ptr<MainObject> object_;
};

void cacheSheets() {
    putSheet(158, 25, 12, 2, 2);
    putSheet(159, 45, 12, 4, 4);
    putSheet(160, 9, 14, 9, 9);
    putSheet(350, 25, 44, 3, 3, 2);
    putSheet(220, 9, 9, 8, 4);
    putSheet(110, 5, 5, 4, 4);
    putSheet(249, 42, 19, 4, 4);
    putSheet(250, 57, 57, 3, 3, 2);
}

void cacheBody() {
    const char* files[] = {"skin", "hair", "cloth", "legs"};
    for (int16_t i = 0; i < 4; ++i) scene::cachePicture(SmallImage::kSmallImages, int16_t(1 + i), files[i]);
    scene::definePart(500, mPart::kHead, 1);
    scene::definePart(501, mPart::kHair, 2);
    scene::definePart(798, mPart::kBody, 3);
    scene::definePart(502, mPart::kLeg, 4);
}

const effectscene::Register scene("statuses", [](effectscene::Shown& shown) {
    scene::beginGame(effectscene::kWidth, effectscene::kHeight);
    cacheSheets();
    cacheBody();
    auto figure = scene::add(std::make_shared<Other_Player>(int16_t(30), int8_t(0), "Hai", 120, 160));
    figure->sethead(500);
    figure->sethair(501);
    figure->setWearing({-1, -1, -1, 798, -1, 502});
    figure->hone = 52;
    for (int16_t kind : {1, 3, 7, 11, 12}) figure->addEffSpec(kind, 600);
    for (int16_t type : {1002, 2028, 2042}) figure->AddBuff(std::make_shared<MainBuff>(type, 0, 600000));
    GameCanvas::canvasFrameCounter = 0;
    for (int i = 0; i < kFrames; ++i) {
        GameCanvas::canvasFrameCounter += 1;
        figure->updateEffSpec();
        figure->updateBuff();
    }
    shown.push_back(std::make_shared<Figure>(figure));
});

}  // namespace
