// Test-only program: a window in which the world screen runs monsters and
// pets, for the end-to-end screenshot (tests/e2e/test_world_monsters_scene.py).
// Every picture is made here: strips of 24 × 20 frames, picture n holding
// n frames, each a colour of its own with a dark left third, so that the
// frame and the facing show.
//
// Along the top row stand walking monsters of look types 3 (facing left),
// 3 again (facing right), 12 (lifted, its shadow on the ground) and a
// tower (type 19); below them a monster of type 15 with the boss aura, one
// that dies again every 40 frames with its knock-back flight, and a
// human-drawn monster (its figure). At the bottom the own player with pets
// of kinds 0 and 4 beside it. Low-graphics mode is off, so the aura shows.
#include <memory>
#include <string>
#include <vector>

#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "messages/SmallImage.h"
#include "platform/Image.h"
#include "platform/T.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/unity/Texture2D.h"
#include "support/SceneWindow.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"
#include "world/MonsterHuman.h"
#include "world/MonsterWalk.h"
#include "world/Pet.h"
#include "world/Player.h"

namespace {
constexpr int kWidth = 240;
constexpr int kHeight = 220;
constexpr int kFrameW = 24;
constexpr int kFrameH = 20;
constexpr int kFrames = 9;
constexpr uint32_t kColours[kFrames] = {0xFFE04040, 0xFF40C040, 0xFF4060E0, 0xFFE0C020, 0xFF20C0C0,
                                        0xFFC040C0, 0xFFF08020, 0xFF808080, 0xFFFFFFFF};

void layOutCanvas() {
    GameCanvas::canvasWidth = kWidth;
    GameCanvas::canvasHeight = kHeight;
    GameCanvas::canvasHalfWidth = kWidth / 2;
    GameCanvas::canvasHalfHeight = kHeight / 2;
    GameCanvas::touchMode = true;
}

using Painter = uint32_t (*)(int x, int y, int w, int h);

std::shared_ptr<mImage> makePicture(int w, int h, Painter paint) {
    gfx::Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) bitmap.setPixel(x, y, gfx::premultiply(paint(x, y, w, h)));
    }
    auto image = std::make_shared<Image>();
    image->texture = std::make_shared<UnityEngine::Texture2D>(std::move(bitmap));
    image->width = w;
    image->height = h;
    auto handle = std::make_shared<mImage>();
    handle->image = image;
    return handle;
}

// The strip: frame f in colour f, its left third dark.
uint32_t stripPixel(int x, int y, int w, int) {
    const uint32_t colour = kColours[(y / kFrameH) % kFrames];
    return x < w / 3 ? (colour & 0xFF7F7F7F) : colour;
}

void cacheStrip(int16_t frames) {
    ObjectData::tableOf(MonsterWalk::kMonsterImages)[std::to_string(frames)] =
        std::make_shared<MainImage>(makePicture(kFrameW, kFrameH * frames, stripPixel));
}

// The strip each look type and pet kind of the scene takes.
int16_t framesOfType(int8_t type) { return type == 12 ? 6 : type == 19 ? 2 : type == 15 ? 9 : 5; }

std::shared_ptr<CatalogyMonster> lookOf(int32_t id, int8_t type, int8_t kind = 0, int8_t bossLevel = 0) {
    auto t = std::make_shared<CatalogyMonster>();
    t->id = id;
    t->name = "M" + std::to_string(type);
    t->type = type;
    t->kind = kind;
    t->bossLevel = bossLevel;
    t->imageId = framesOfType(type);
    t->maxHp = 100;
    t->height = 40;
    t->loaded = true;
    ObjectData::monsterTemplates.put(std::to_string(id), t);
    return t;
}

template <class T>
std::shared_ptr<T> add(std::shared_ptr<T> object) {
    object->infoReady = true;
    object->hp = object->maxHp;
    GameScreen::vecObject.addElement(object);
    return object;
}

std::shared_ptr<MonsterWalk> walker(int16_t id, int32_t x, int32_t y, int8_t type, int8_t bossLevel = 0) {
    auto m = add(std::make_shared<MonsterWalk>(id, x, y, lookOf(100 + id, type, 0, bossLevel)));
    // Standing still, so that the screenshot finds them where they were put.
    m->wanderPeriod = m->startChance = 2000000000;
    return m;
}

std::shared_ptr<Pet> pet(int16_t ownerId, int8_t kind, int32_t x, int32_t y) {
    auto p = std::make_shared<Pet>();
    p->ownerId = ownerId;
    p->setDataPet(static_cast<int16_t>(200 + kind), kind == 4 ? 3 : 9, kind);
    p->x = p->toX = x;
    p->y = p->toY = y;
    GameScreen::vecObject.addElement(p);
    return p;
}

std::shared_ptr<MonsterWalk> dying;
std::shared_ptr<MainObject> killer;

void buildWorld() {
    GameCanvas::lowGraphics = false;
    // The scene shows the monsters: the HUD's panels stay off.
    GameScreen::adminInterface = false;
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    // Nine rows of tiles are lower than the screen: the camera stays on top.
    GameCanvas::loadMap->mapW = 20;
    GameCanvas::loadMap->mapH = 9;
    GameCanvas::loadMap->tileTypes.assign(20 * 9, 0);
    LoadMap::mapDataReady = true;
    GameScreen::cameraMain.setAll(20 * 24 - kWidth, 0, 0, 0);
    for (int16_t frames : {2, 3, 5, 6, 9}) cacheStrip(frames);
    AvMainImages::hinhnhan =
        makePicture(16, 36, [](int, int y, int, int) { return y < 10 ? 0xFFF0C090u : 0xFF3050A0u; });
    AvMainImages::effboss = std::make_shared<FrameImage>(
        makePicture(32, 22 * 6, [](int x, int y, int, int) {
            const int dx = x - 16, dy = y % 22 - 11;
            return dx * dx * 4 + dy * dy * 9 < 900 ? 0xC0FFE000u : 0u;
        }),
        32, 22);
    AvMainImages::shadowsmall = makePicture(16, 6, [](int, int, int, int) { return 0x80000000u; });
    MainObjectImages::shadow = makePicture(20, 6, [](int, int, int, int) { return 0x80000000u; });

    auto own = std::make_shared<Player>();
    own->id = 1;
    own->name = "Lan";
    own->x = own->toX = 60;
    own->y = own->toY = 195;
    own->setWName();
    add(own);
    GameScreen::player = own;
    killer = own;
    walker(2, 30, 45, 3);
    walker(3, 80, 45, 3)->dir = MainObject::kRight;
    walker(4, 130, 45, 12);
    walker(5, 190, 45, 19);
    walker(6, 40, 110, 15, 2);
    dying = walker(7, 100, 110, 3);
    add(std::make_shared<MonsterHuman>(8, 200, 110, lookOf(120, 0, MainMonster::kHumanKind)));
    pet(1, 0, 95, 195);
    pet(1, 4, 130, 195);
}

// The dying monster dies again every 40 frames: killed from the left, it
// flies right.
void replayDeath(int frame) {
    if (frame % 40 != 0) return;
    dying->Reveive();
    dying->x = dying->originX;
    dying->y = dying->originY;
    dying->beginDie(killer);
}
}  // namespace

int main() {
    SceneWindow window("WorldMonstersScene", kWidth, kHeight);
    layOutCanvas();
    T::loadT();
    mFont::loadmFont();
    LoadImageStatic::LoadAllImage();
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    GameCanvas::currentScreen = GameCanvas::gameScreen.get();
    buildWorld();

    mGraphics g;
    int frame = 0;
    const int code = window.run([&] {
        replayDeath(frame++);
        GameCanvas::update();
        GameCanvas::resetTrans(g);
        GameCanvas::paint(g);
    });
    GameCanvas::currentScreen = nullptr;
    return code;
}
