// Cost of the HUD on the world screen: one full paint (six hot keys, four
// current effects, two notices, the map-name banner, the player panel) on
// a 200 x 220 and a 480 x 320 window, and one HUD update (the routing of a
// frame without a pointer, the badge, the move order count and the top
// overlays). The client paints every 16th frame but updates every frame,
// so the update is what a fleet of bots pays.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/Hotkey.h"
#include "hud/InfoShowNotify.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "ui/GameCanvas.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Player.h"

namespace {
constexpr int kMapTiles = 60;

// The own player in a world of free tiles, its hot keys, effects and
// notices in place, the HUD laid out for a window of w x h.
class HudWorldSetUp {
public:
    HudWorldSetUp(int w, int h) : pixels(w, h), canvas(pixels) {
        UnityEngine::GUI::canvas = &canvas;
        GameCanvas::canvasWidth = w;
        GameCanvas::canvasHeight = h;
        GameCanvas::canvasHalfWidth = w / 2;
        GameCanvas::touchMode = true;
        CRes::loadSinCos();
        mFont::loadmFont();
        GameCanvas::loadMap = std::make_shared<LoadMap>();
        GameCanvas::loadMap->mapW = GameCanvas::loadMap->mapH = kMapTiles;
        GameCanvas::loadMap->tileTypes.assign(kMapTiles * kMapTiles, 0);
        LoadMap::mapDataReady = true;
        GameScreen::cameraMain.setAll(kMapTiles * 24 - w, kMapTiles * 24 - h, 0, 0);
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::currentScreen = GameCanvas::gameScreen.get();
        auto player = std::make_shared<Player>();
        player->name = "own";
        player->x = player->toX = 240;
        player->y = player->toY = 240;
        player->hp = player->maxHp = 1000;
        player->mp = player->maxMp = 500;
        player->level = 12;
        player->exp = 555;
        player->infoReady = true;
        GameScreen::player = player;
        GameScreen::vecObject.removeAllElements();
        GameScreen::vecObject.addElement(player);
        Interface_Game::load_Image_Pointer();
        fillHotKeys();
        fillEffects();
        Interface_Game::addInfoPlayerNormal("Bạn nhận được 100 xu", Interface_Game::noticeFont());
        Interface_Game::addInfoServer(std::make_shared<InfoShowNotify>("Máy chủ bảo trì lúc 12h", 0));
        Interface_Game::mapNameText = "Làng Chài";
        Interface_Game::setMapShown(0);
    }
    ~HudWorldSetUp() { UnityEngine::GUI::canvas = nullptr; }

    gfx::Bitmap pixels;
    gfx::Canvas canvas;
    mGraphics g;

private:
    static void fillHotKeys() {
        Player::hotKeyRow = 0;
        for (int16_t i = 0; i < Player::kHotKeyColumns; ++i) {
            auto skill = std::make_shared<MainSkill>(int16_t(i + 1), int16_t(0));
            skill->iconId = int16_t(i + 1);
            skill->delayKey = i;
            Player::setHotKey(i, skill, nullptr);
        }
    }
    static void fillEffects() {
        Interface_Game::vecBuffCurrent.clear();
        for (int16_t i = 0; i < 4; ++i) {
            auto item = std::make_shared<MainItem>(int8_t(i % 2 == 0 ? 4 : 9), int16_t(i), int16_t(i));
            item->cooldownId = int16_t(600 + i);
            DelaySkill& delay = DelaySkill::getDelay(item->cooldownId);
            delay.delayTotal = 1 << 30;
            delay.delayRemain = 1 << 30;
            Interface_Game::addEffCurrent(item);
        }
    }
};

void paintHud(benchmark::State& state, int w, int h) {
    HudWorldSetUp world(w, h);
    for (auto _ : state) {
        world.canvas.clear(0xFF000000u);
        world.g.setClip(0, 0, w, h);
        GameCanvas::gameScreen->paint(world.g);
        Interface_Game::paintInfoServer(world.g);
        world.canvas.flush();
        benchmark::DoNotOptimize(world.pixels.pixel(w / 2, h / 2));
    }
}
}  // namespace

static void BM_HudPaintSmall(benchmark::State& state) { paintHud(state, 200, 220); }
BENCHMARK(BM_HudPaintSmall)->Unit(benchmark::kMicrosecond);

static void BM_HudPaintLarge(benchmark::State& state) { paintHud(state, 480, 320); }
BENCHMARK(BM_HudPaintLarge)->Unit(benchmark::kMicrosecond);

static void BM_HudUpdate(benchmark::State& state) {
    HudWorldSetUp world(200, 220);
    GameCanvas::pointerDown = GameCanvas::pointerTap = GameCanvas::pointerDragged = false;
    for (auto _ : state) {
        Interface_Game::updateInGame();
        Interface_Game::updateNumMess();
        Interface_Game::updateMoveTo();
        Interface_Game::updateShowNameMap();
        benchmark::DoNotOptimize(Interface_Game::pressTimer);
    }
}
BENCHMARK(BM_HudUpdate)->Unit(benchmark::kNanosecond);
