// The HUD's top layer over a plain world, as the world frame and the canvas
// paint it. Three scenes, checked at chosen pixels by
// tests/e2e/test_hud_scene.py:
//   "hud" (240 x 220): three notice lanes (one scrolling), the player notice
//       box and the map-name banner of a level-2 player;
//   "hud-match" (480 x 320): the PvP match HUD with win pips, the watch
//       panel of map 996, the event bar and a PvP banner;
//   "hud-arena" (480 x 320): the arena panel, the revive box, quick-chat
//       lines, the open crew damage table and the watch-mode columns.
// The HUD is brought to its state by its own update steps in the set-up;
// the stage then only paints, so every frame shows the same picture.
#include <functional>
#include <memory>
#include <vector>

#include "hud/Interface_Game.h"
#include "messages/MainClan.h"
#include "platform/CRes.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
using I = Interface_Game;

// The game screen's part: the backdrop, then the HUD panels in the world
// frame's order, the top overlays last.
class HudStage : public MainScreen {
public:
    std::function<void(mGraphics&)> panels;

    void paint(mGraphics& g) override {
        g.setColor(uiscene::kBackdrop);
        g.fillRect(0, 0, GameCanvas::canvasWidth, GameCanvas::canvasHeight);
        if (panels) panels(g);
        I::paintShowNameMap(g);
    }
};

HudStage& stage() {
    static HudStage shown;
    return shown;
}

void startGame(bool lowGraphics) {
    GameCanvas::lowGraphics = lowGraphics;
    CRes::loadSinCos();
    LoadImageStatic::LoadAllImage();
    GameCanvas::currentScreen = &stage();
}

void updates(int count) {
    for (int i = 0; i < count; ++i) I::updateShowNameMap();
}

uiscene::Register notices("hud", [] {
    startGame(true);
    GameScreen::player = std::make_shared<Player>();
    GameScreen::player->level = 2;
    LoadMap::currentZone = 1;
    I::addInfoServer(std::make_shared<InfoShowNotify>("Boss xuất hiện!", 1));
    I::addInfoServer(std::make_shared<InfoShowNotify>("Sự kiện đêm nay", 5));
    I::addInfoServer(
        std::make_shared<InfoShowNotify>("Chào mừng các thuyền trưởng đến với vùng biển phía Bắc", 0));
    I::addInfoPlayerNormal("Đã nhặt 5 Xu", nullptr);
    I::mapNameText = "Đảo Hải Tặc";
    I::setMapShown(0);
    updates(30);
});

HudFighter fighter(int32_t level, int32_t hp, int32_t trail, int32_t mp, int32_t maxMp) {
    HudFighter f;
    f.level = level;
    f.masteryLevel = 7;
    f.hp = hp;
    f.maxHp = 1000;
    f.hpTrail = trail;
    f.mp = mp;
    f.maxMp = maxMp;
    return f;
}

uiscene::Register match(
    "hud-match",
    [] {
        startGame(true);
        GameCanvas::loadMap = std::make_shared<LoadMap>();
        GameCanvas::loadMap->mapID = 996;
        I::watchCountdown.text = "Đấu trường";
        I::watchCountdown.secondsLeft = 95;
        I::watchCountdown.firstScore = 2;
        I::watchCountdown.secondScore = 1;
        I::pvpWinPips = 3;
        I::eventBarMax = 100;
        I::eventBarValue = 30;
        I::setTypePvP(2);
        updates(3);
        static const HudFighter left = fighter(45, 700, 850, 30, 50);
        static const HudFighter right = fighter(120, 300, 0, 50, 50);
        stage().panels = [](mGraphics& g) { I::paintPvPFighters(g, &left, &right); };
    },
    480, 320);

void quickLine(const char* text, int8_t type) { I::addQuickChat(std::make_shared<InfoShowNotify>(text, type)); }

std::shared_ptr<MainClan> crew(const char* name, int32_t damage) {
    auto record = std::make_shared<MainClan>();
    record->name = name;
    record->experience = damage;
    return record;
}

HudFighter watched(int8_t side, int32_t row, int32_t hp, int32_t mp) {
    HudFighter f = fighter(30 + row, hp, 0, mp, 100);
    f.watchSide = side;
    f.watchRow = row;
    return f;
}

uiscene::Register arena(
    "hud-arena",
    [] {
        startGame(false);
        LoadMap::mapType = 10;
        I::watchCountdown.secondsLeft = 754;
        I::reviveCountdown.text = "Hồi sinh";
        I::reviveCountdown.secondsLeft = 8;
        I::arenaCounters = {12, 3, 9, 4};
        I::arenaFlag = 1;
        I::arenaIcons[0].frame = 0;
        quickLine("Lan: Phòng thủ trụ trên", 3);
        quickLine("Minh: Tấn công trụ chính", 4);
        quickLine("Lan: Tổng tấn công", 3);
        I::crewDamage = {crew("Băng Hải Tặc Đỏ", 125000), crew("Sói Biển", 9800), crew("Rồng Xanh", 450)};
        // A tap on the crew table's tab, then the slide.
        GameCanvas::pointerX = GameCanvas::canvasWidth - 10;
        GameCanvas::pointerY = GameCanvas::canvasHeight / 2 - 20;
        GameCanvas::pointerTap = true;
        for (int i = 0; i < 15; ++i) I::updateShowTime();
        GameCanvas::pointerTap = false;
        static const std::vector<HudFighter> columns = {watched(1, 0, 600, 20), watched(1, 1, 1000, 100),
                                                        watched(2, 8, 250, 60)};
        stage().panels = [](mGraphics& g) {
            I::paintInfoClanDam(g);
            I::paintViewFighters(g, columns);
        };
    },
    480, 320);
}  // namespace
