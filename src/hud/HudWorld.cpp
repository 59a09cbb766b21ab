/*
 * Gathers what the HUD needs from the game screen, the player, the canvas and the map into plain
 * return values. Missing objects turn into defaults, so most callers need no null checks of their
 * own. Fighters are copied field by field into a record that also keeps the object alive for
 * painting its head.
 */
#include "hud/HudWorld.h"

#include "items/Potion.h"
#include "maps/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "world/GameScreen.h"
#include "world/Player.h"

int32_t HudWorld::playerLevel() { return GameScreen::player ? GameScreen::player->level : 0; }

bool HudWorld::eventNoticeOn() { return GameScreen::eventNoticeOn; }

int32_t HudWorld::hideSkillsCountdown() { return GameScreen::hideSkillsCountdown; }

int8_t HudWorld::eliteLock() { return GameScreen::eliteLock; }

std::array<int32_t, 3> HudWorld::scoreCounters() {
    return {Player::counterA.value, Player::counterB.value, Player::counterC.value};
}

bool HudWorld::scorePanelOn() { return GameScreen::arenaNames; }

int32_t HudWorld::topOffset() { return GameScreen::hudTopOffset; }

bool HudWorld::playerExists() { return GameScreen::player != nullptr; }

bool HudWorld::mapLoaded() { return GameCanvas::loadMap != nullptr; }

// Without a loaded map the id is -1.
int32_t HudWorld::mapId() { return GameCanvas::loadMap ? GameCanvas::loadMap->mapID : -1; }

int8_t HudWorld::mapType() { return LoadMap::mapType; }

int8_t HudWorld::zone() { return LoadMap::currentZone; }

bool HudWorld::menuShowing() { return GameCanvas::activeMenu && GameCanvas::activeMenu->showing; }

// The numbers are a copy taken at this moment; a later hit shows only after another call.
HudFighter HudWorld::fighterOf(const std::shared_ptr<MainObject>& object) {
    HudFighter fighter;
    fighter.object = object;
    // A null object gives the record's defaults, with pkMode -1 and watchSide 0, so watch mode
    // leaves it out.
    if (!object) return fighter;
    fighter.hp = object->hp;
    fighter.maxHp = object->maxHp;
    fighter.hpTrail = object->hpShown;
    fighter.mp = object->mp;
    fighter.maxMp = object->maxMp;
    fighter.level = object->level;
    // The own player's mastery level is the player's own; others bring theirs with their details.
    fighter.masteryLevel = object == GameScreen::player ? Player::masteryLevel : object->maxLevelPoint;
    fighter.pkMode = object->pkType;
    fighter.watchSide = object->viewable;
    fighter.watchRow = object->viewIndex;
    return fighter;
}

std::vector<HudFighter> HudWorld::watchFighters() {
    std::vector<HudFighter> fighters;
    for (const auto& object : GameScreen::vecObject.list) {
        if (!object) continue;
        HudFighter fighter = fighterOf(object);
        // Only sides 1 and 2 are columns. The order of the world list is kept, and watchRow tells
        // the row.
        if (fighter.watchSide == 1 || fighter.watchSide == 2) fighters.push_back(std::move(fighter));
    }
    return fighters;
}

void HudWorld::paintHead(mGraphics& g, const HudFighter& fighter, int32_t x, int32_t y, int32_t facing) {
    // A record without an object draws nothing.
    if (fighter.object) fighter.object->paintHead(g, x, y, facing);
}

std::shared_ptr<MainImage> HudWorld::crewIcon(int16_t iconId) {
    // Any negative id means no icon, and the picture cache is not asked.
    if (iconId < 0) return nullptr;
    return Potion::getIconClan(iconId);
}
