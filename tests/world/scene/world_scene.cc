// Test-only program: a window in which the world screen runs a small fixed
// world, for the end-to-end screenshot (tests/e2e/test_world_scene.py): the
// map fill, characters drawn from their parts, monsters and a ship in depth
// order, with names, icons, the focus marker and bar; over the world a
// preview of the own player with its full-set glow and two head portraits.
//
// The own player (left, facing left) wears a large body with its overlay;
// another player stands in front of the ship facing right, and a third,
// the focus, faces left. In low-graphics mode, as always, the other players
// are drawn with the simple parts of their class. The part and server
// pictures are packaged test pictures put into the caches as the download
// would; the part definitions are made here as the part message would.
#include <memory>
#include <string>
#include <vector>

#include "items/ItemBoat.h"
#include "items/Potion.h"
#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "messages/FrameImage.h"
#include "messages/MainClan.h"
#include "messages/ObjectData.h"
#include "messages/SmallImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "support/SceneWindow.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/Boat.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"
#include "world/MonsterWalk.h"
#include "world/Other_Player.h"
#include "world/scene/SceneWorld.h"

namespace {
using scene::add;
using scene::cachePicture;
using scene::definePart;

constexpr int kWidth = 240;
constexpr int kHeight = 220;

enum Picture : int16_t { kSkin = 1, kHair, kCloth, kLegs, kWeapon, kBody3, kBody4 };

void cacheParts() {
    const char* files[] = {"skin", "hair", "cloth", "legs", "weapon", "body3", "body4"};
    for (int16_t i = 0; i < 7; ++i) cachePicture(SmallImage::kSmallImages, kSkin + i, files[i]);
    // The own player's look, and the simple parts of classes 3 and 4.
    for (int16_t head : {0, 500}) definePart(head, mPart::kHead, kSkin);
    for (int16_t hair : {28, 32, 501}) definePart(hair, mPart::kHair, kHair);
    for (int16_t leg : {31, 35, 502}) definePart(leg, mPart::kLeg, kLegs);
    definePart(503, mPart::kWeapon, kWeapon);
    definePart(798, mPart::kBody, kCloth);
    definePart(30, mPart::kBody, kBody3);
    definePart(34, mPart::kBody, kBody4);
    cachePicture(FrameImage::kEffectImages, 384, "overlay");
    cachePicture(FrameImage::kEffectImages, 371, "glow_back");
    cachePicture(FrameImage::kEffectImages, 376, "glow_front");
    cachePicture(Potion::kCrewIcons, 9, "crew");
    cachePicture(MonsterWalk::kMonsterImages, 1, "monster");
}

// A walking monster of look type 8 (two frames; it stands where it is put)
// whose strip is picture 1.
std::shared_ptr<MainObject> monster(int16_t id, int32_t x, int32_t y) {
    auto t = std::make_shared<CatalogyMonster>();
    t->id = 1;
    t->type = 8;
    t->imageId = 1;
    t->loaded = true;
    return std::make_shared<MonsterWalk>(id, x, y, t);
}

void dress(MainObject& o, int8_t classId) {
    o.classId = classId;
    o.sethead(500);
    o.sethair(501);
    o.setWearing({503, -1, -1, classId == 1 ? int16_t{798} : int16_t{20}, -1, 502});
    o.hp = 60;
    o.maxHp = 100;
}

void buildWorld() {
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapW = 20;
    GameCanvas::loadMap->mapH = 15;
    GameCanvas::loadMap->tileTypes.assign(20 * 15, 0);
    LoadMap::mapDataReady = true;
    GameScreen::cameraMain.setAll(20 * 24 - kWidth, 15 * 24 - kHeight, 0, 0);
    GameScreen::showAvatars = true;
    // Names shown, as the server's display settings would switch them on.
    GameScreen::adminNames = true;
    cacheParts();

    // The camera follows the player at two thirds of the height: at y 146
    // it rests on the map's top.
    auto own = std::make_shared<Player>();
    own->id = 1;
    own->name = "Lan";
    own->x = own->toX = 60;
    own->y = own->toY = 146;
    own->infoReady = true;
    own->setWName();
    add(own);
    GameScreen::player = own;
    dress(*own, 1);
    own->fullSetEffect = 1;
    add(monster(2, 30, 190));
    add(monster(3, 150, 140));
    auto front = add(std::make_shared<Other_Player>(4, 0, "Hai", 175, 165));
    dress(*front, 3);
    front->face = front->dir = MainObject::kFaceRight;
    front->pkType = 1;
    front->perfectMark = 3;
    front->clan = std::make_shared<MainClan>(7, 9, MainClan::kNoRole);
    auto focus = add(std::make_shared<Other_Player>(5, 0, "Ba", 110, 100));
    dress(*focus, 4);
    GameScreen::focusObject = focus;

    auto hull = ObjectData::getImageAll(0, ObjectData::tableOf(ItemBoat::kBoatImages), ItemBoat::kBoatImages);
    hull->image = mImage::createImage("/test/hull.png");
    GameScreen::addBoatVec_And_mItem(std::make_shared<Boat>(50, 150, 150, 0, MainObject::kFaceRight), false);
}

// Over the world: two head portraits (facing left and mirrored) and the
// own player's preview with its full-set glow.
void paintPanel(mGraphics& g) {
    GameCanvas::resetTrans(g);
    MainObject::paintHeadEveryWhere(g, 500, 501, -1, 20, 60, 0);
    MainObject::paintHeadEveryWhere(g, 500, 501, -1, 50, 60, 2);
    GameScreen::player->paintCharShow(g, 210, 70, 0, true);
}
}  // namespace

int main() {
    SceneWindow window("WorldScene", kWidth, kHeight);
    scene::beginGame(kWidth, kHeight);
    buildWorld();

    mGraphics g;
    const int code = window.run([&] {
        GameCanvas::update();
        GameCanvas::resetTrans(g);
        GameCanvas::paint(g);
        paintPanel(g);
    });
    GameCanvas::currentScreen = nullptr;
    return code;
}
