// Test-only program: a window in which the world screen runs a small fixed
// world of the rest of the world's objects, for the end-to-end screenshot
// (tests/e2e/test_world_others_scene.py): an NPC drawn from its image strip
// and one drawn from character parts, both with name plates, the first with
// a quest icon; another player alive, one as a grave and one with a monster
// look between two trees; item drops in the air and landed, with names and
// a protection countdown; and the two giant bosses' info boxes at the right
// edge. The pictures are packaged test pictures put into the caches as the
// download would; the part definitions are made here as the part message
// would; the name display is switched on as the server's settings would.
#include <limits>
#include <memory>
#include <string>

#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/ObjectData.h"
#include "messages/SmallImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "support/SceneWindow.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/BigBossFeldmark.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/scene/SceneWorld.h"

namespace {
using scene::add;
using scene::cachePicture;
using scene::definePart;

constexpr int kWidth = 240;
constexpr int kHeight = 220;

void cacheParts() {
    const char* files[] = {"skin", "hair", "cloth", "legs"};
    for (int16_t i = 0; i < 4; ++i) cachePicture(SmallImage::kSmallImages, int16_t(1 + i), files[i]);
    // The NPC's look, and the simple parts that low-graphics mode draws
    // other characters of no class with.
    for (int16_t head : {0, 500}) definePart(head, mPart::kHead, 1);
    for (int16_t hair : {1, 501}) definePart(hair, mPart::kHair, 2);
    for (int16_t body : {3, 798}) definePart(body, mPart::kBody, 3);
    for (int16_t leg : {4, 502}) definePart(leg, mPart::kLeg, 4);
    cachePicture(NPC::kNpcImages, 12, "npc");
    cachePicture(3000, 5, "sword");
    cachePicture(2000, 7, "potion");
    cachePicture(Other_Player::kMonsterImages, 44, "look");
}

void addNpcs() {
    auto imageNpc = add(std::make_shared<NPC>("Vimsy", "Talk", int16_t(1), 40, 100, int8_t(0), int8_t(0), uint8_t(0)));
    imageNpc->npcKind = NPC::kTalkKind;
    imageNpc->npcIcon = -1;
    imageNpc->questMark = 1;
    imageNpc->startFrame = 0;
    imageNpc->setDataFrame(12, 2);

    auto partsNpc = add(std::make_shared<NPC>("Tammet", "Shop", int16_t(2), 100, 100, int8_t(0), int8_t(0), uint8_t(1)));
    partsNpc->npcKind = 5;
    partsNpc->npcIcon = -1;
    partsNpc->w = 26;
    partsNpc->hone = 52;
    partsNpc->sethead(500);
    partsNpc->sethair(501);
    partsNpc->setWearing({-1, -1, -1, 798, -1, 502});
}

void addDrops() {
    // In the air: still tossed (its toss frames are left and it does not
    // move while the scene holds it).
    auto tossed = add(std::make_shared<Item_Drop>(int16_t(10), int8_t(3), "Sword", 60, 180, int16_t(5), int8_t(1)));
    tossed->tossFrames = 3;
    tossed->vx = tossed->vy = 0;
    auto sword = add(std::make_shared<Item_Drop>(int16_t(11), int8_t(3), "Sword", 110, 190, int16_t(5), int8_t(1)));
    sword->tossFrames = 0;
    sword->protectSeconds = 9;
    sword->hasDropText = true;
    sword->dropText = "Lan";
    auto potion = add(std::make_shared<Item_Drop>(int16_t(12), int8_t(4), "Potion", 160, 190, int16_t(7), int8_t(0)));
    potion->tossFrames = 0;
}

void addPlayers() {
    auto alive = add(std::make_shared<Other_Player>(int16_t(30), int8_t(0), "Hai", 150, 110));
    alive->sethead(500);
    alive->sethair(501);
    alive->setWearing({-1, -1, -1, 798, -1, 502});

    auto grave = add(std::make_shared<Other_Player>(int16_t(31), int8_t(0), "Ba", 200, 160));
    grave->action = MainObject::kDead;
    grave->dieDone = true;
    grave->frameTick = 0;

    auto look = add(std::make_shared<Other_Player>(int16_t(32), int8_t(0), "Tu", 30, 150));
    look->role = Other_Player::kMonsterLook;
    look->templateId = 44;
    look->setImgMonSterforOtherPlayer(0);
    look->decoration = 3;
}

void buildWorld() {
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapW = 20;
    GameCanvas::loadMap->mapH = 15;
    GameCanvas::loadMap->tileTypes.assign(20 * 15, 0);
    LoadMap::mapDataReady = true;
    GameScreen::cameraMain.setAll(20 * 24 - kWidth, 15 * 24 - kHeight, 0, 0);
    GameScreen::adminNames = true;
    Interface_Game::dropNames = 1;
    cacheParts();
    GameScreen::showAvatars = true;
    addNpcs();
    addPlayers();
    addDrops();
    GameScreen::vecBigBoss.addElement(std::make_shared<BigBossFeldmark>(BigBossFeldmark::kTalmo));
    GameScreen::vecBigBoss.addElement(std::make_shared<BigBossFeldmark>(0));
}

// The drops stay as the scene put them: still, never expiring, the
// countdown held at 9.
void holdDrops() {
    for (const auto& object : GameScreen::vecObject.list) {
        if (auto drop = std::dynamic_pointer_cast<Item_Drop>(object)) {
            drop->vx = drop->vy = 0;
            drop->dropLife = std::numeric_limits<int32_t>::max();
            drop->protectTime = GameCanvas::clockMs;
            if (drop->protectSeconds > 0) drop->protectSeconds = 9;
            if (drop->tossFrames > 0) drop->tossFrames = 3;
        }
    }
}
}  // namespace

int main() {
    SceneWindow window("WorldOthersScene", kWidth, kHeight);
    scene::beginGame(kWidth, kHeight);
    buildWorld();

    mGraphics g;
    const int code = window.run([&] {
        holdDrops();
        GameCanvas::update();
        holdDrops();
        GameCanvas::resetTrans(g);
        GameCanvas::paint(g);
    });
    GameCanvas::currentScreen = nullptr;
    return code;
}
