// The bot step: run once per frame while the world screen updates. Its timed
// groups call the routines of the hunt; the map travel comes last.
#include <exception>
#include <thread>

#include "automation/BotClock.h"
#include "automation/MapTravelStep.h"
#include "automation/Vantrel.h"
#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr int64_t kSecondMs = 1000;
constexpr int64_t kGoBackMs = 500;
constexpr int64_t kZoneCheckMs = 1500;
constexpr int64_t kBossSkillMs = 700;
constexpr int32_t kAntiIdleStartFrames = 20;
constexpr int32_t kAntiIdleX = 200;
constexpr int32_t kAntiIdleSpread = 150;

void publish() {
    Vantrel::seenZone = Vantrel::zone;
    Vantrel::seenCurrentZone = LoadMap::currentZone;
    Vantrel::seenInVillage = Vantrel::inVillage();
    Vantrel::seenBossActive = Vantrel::bossActive;
}

void startAntiIdle() {
    if (!Vantrel::antiIdlePending || GameCanvas::canvasFrameCounter % kAntiIdleStartFrames != 0) return;
    Vantrel::antiIdlePending = false;
    std::thread(Vantrel::AntiMkn).detach();
}

// The thread only asks; the position changes here, on the thread that
// moves the player and owns the random numbers.
void applyAntiIdle() {
    if (!Vantrel::antiIdleDue.exchange(false)) return;
    if (!Vantrel::inVillage() || !GameScreen::player) return;
    GameScreen::player->x = kAntiIdleX + CRes::random(kAntiIdleSpread);
}

void secondGroup() {
    const bool inTargetZone = Vantrel::onBossMap() && LoadMap::currentZone == Vantrel::zone;
    if (inTargetZone || Vantrel::inVillage()) {
        Vantrel::Bosslag();
        Vantrel::SetUpParty();
    }
    Vantrel::Updateinfo();
}

void step(int64_t now) {
    publish();
    Vantrel::forgetGivenUpElsewhere(now);
    applyAntiIdle();
    startAntiIdle();
    if (now - Vantrel::lastSecondTick >= kSecondMs) {
        Vantrel::lastSecondTick = now;
        Vantrel::stallSeconds = 0;
        secondGroup();
    }
    if (now - Vantrel::lastHalfSecondTick >= kGoBackMs) {
        Vantrel::lastHalfSecondTick = now;
        Vantrel::GoBack();
    }
    if (now - Vantrel::lastZoneCheckTick >= kZoneCheckMs) {
        Vantrel::lastZoneCheckTick = now;
        Vantrel::CheckZoneMax();
    }
    // Only a fired reserved skill moves this timer.
    if (now - Vantrel::lastBossSkillTime >= kBossSkillMs) Vantrel::SKillBoss();
    const auto& player = GameScreen::player;
    // Holds the next stand-and-fire back until a second after firing ends.
    if (player && player->action == MainObject::kFire) Vantrel::lastBossFireTime = now;
    if (Vantrel::onBossMap() && player && player->hp > 0) Vantrel::TanSat();
    MapTravelStep::Update();
}
}  // namespace

bool Vantrel::onBossMap() { return GameCanvas::loadMap && bossMap >= 0 && GameCanvas::loadMap->mapID == bossMap; }

bool Vantrel::inVillage() { return GameCanvas::loadMap && GameCanvas::loadMap->mapLang(); }

void Vantrel::update() {
    // A failure ends this frame's step; the timers it moved stay moved and
    // the next frame runs the step again.
    try {
        step(BotClock::nowMs());
    } catch (const std::exception&) {
    }
}
