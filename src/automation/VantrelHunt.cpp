// The bot's routines on the world that the timed groups of the bot step
// run: resupply, revive, travel to the boss map and the zone hop every
// 500 ms; the zone check over the zone list every 1500 ms; leaving a zone
// crowded with super bosses once a second.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "automation/BotClock.h"
#include "automation/MapTravelController.h"
#include "automation/Vantrel.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Resupply: while fewer than kColaWanted colas are in the bag, buy
// kColaBatch of item kColaId from shop type 0 in every village step.
constexpr const char* kColaName = "cola";
constexpr int32_t kColaWanted = 500;
constexpr int8_t kColaShop = 0;
constexpr int16_t kColaId = 5;
constexpr int16_t kColaBatch = 20;
// Revive: at most one attempt per kReviveMs; the paid revive in place needs
// this file and kPaidReviveXu, and the server's revive dialog confirmed.
constexpr int64_t kReviveMs = 1500;
constexpr const char* kPaidReviveFile = "Data\\hsberi";
constexpr int64_t kPaidReviveXu = 500;
constexpr int8_t kPlainRevive = 0;
constexpr int8_t kPaidRevive = 1;
constexpr int16_t kReviveDialog = -3;
// Zone hop: zones 2 to 4 on the boss maps past kWideZoneMap, else 2 or 3.
constexpr int32_t kFirstHopZone = 2;
constexpr int32_t kWideZoneMap = 113;
constexpr int32_t kWideHopZones = 3;
constexpr int32_t kHopZones = 2;
constexpr int8_t kZonePopulationQuery = -70;
// A zone holding more players than this is crowded.
constexpr int32_t kCrowded = 20;
// The crowding scan may go on to its third state on this tier only.
constexpr const char* kThreeZoneTier = "9x";
// Out of the way in a crowded zone: round the middle of the map.
constexpr int32_t kAsideSpread = 400;
constexpr int32_t kAsideY = 250;
constexpr int32_t kAsideYSpread = 38;
// Leaving a zone with several super bosses: to zone 1.
constexpr int8_t kQuietZone = 1;

bool isDead() { return GameScreen::player && GameScreen::player->hp <= 0; }

bool crowded() { return LoadMap::zonePlayerCount > kCrowded; }

// A zone of the zone list; a failure when the list has no such entry or
// the entry is not a zone.
int32_t listedZone(size_t index) {
    const auto& list = Vantrel::zoneList;
    if (index >= list.size()) throw std::out_of_range("zonett: no zone " + std::to_string(index + 1));
    const auto zone = Vantrel::zoneFromList(list[index]);
    if (!zone) throw std::invalid_argument("zonett: not a zone: " + list[index]);
    return *zone;
}

void resupply() {
    if (Vantrel::inVillage() && Vantrel::ItemQuantity(kColaName) < kColaWanted) {
        GlobalService::gI().Buy_Item_Potion(kColaShop, kColaId, kColaBatch, 0);
    }
}

// True when the routine ends here: a revive attempt was due.
bool revive(int64_t now) {
    if (!isDead() || now - Vantrel::lastReviveTime < kReviveMs) return false;
    Vantrel::lastReviveTime = now;
    if (Vantrel::inVillage()) {
        ++Vantrel::deadTicks;
        return true;
    }
    if (TextFile::exists(Paths::local(kPaidReviveFile)) && Player::xu >= kPaidReviveXu) {
        GlobalService::gI().Player_Revice(kPaidRevive);
        GlobalService::gI().Choice_Dialog_server(kReviveDialog, 0);
    } else {
        GlobalService::gI().Player_Revice(kPlainRevive);
    }
    Vantrel::deadTicks = 0;
    return true;
}

void hopZone() {
    if (Vantrel::zoneHop && !Vantrel::findBoss()) {
        const int32_t zones = Vantrel::bossMap > kWideZoneMap ? kWideHopZones : kHopZones;
        Vantrel::zone = kFirstHopZone + CRes::random(zones);
    }
    if (!Vantrel::onBossMap() || LoadMap::currentZone == Vantrel::zone) return;
    if (Vantrel::zoneHop && !Vantrel::findBoss()) Vantrel::isWaitzone();
    if (Vantrel::zoneListMode) GlobalService::gI().Select_Area(0, static_cast<int8_t>(Vantrel::zone));
}

// One state of the crowding scan over the first entries of the zone list:
// standing in the state's zone updates its marker; a zone not crowded lets
// the scan go on to `next`.
void scanState(int32_t state, int32_t next) {
    if (Vantrel::zoneState != state) return;
    if (LoadMap::currentZone == listedZone(static_cast<size_t>(state))) Vantrel::Writelcboss();
    if (!crowded()) Vantrel::zoneState = next;
}

void crowdingScan() {
    scanState(0, 1);
    scanState(1, Vantrel::bossTier == kThreeZoneTier ? 2 : 0);
    scanState(2, 0);
}

void moveOnInTheTargetZone() {
    const bool stay = crowded() && Vantrel::hasZoneMarker(LoadMap::currentZone);
    if (stay && !Vantrel::isHaveST()) {
        const int32_t width = GameCanvas::loadMap ? GameCanvas::loadMap->pixelWidth() : 0;
        Vantrel::putPlayerAt(width / 2 + CRes::random(kAsideSpread) - kAsideSpread / 2,
                             kAsideY + CRes::random(kAsideYSpread));
        return;
    }
    if (stay) return;
    const size_t count = Vantrel::zoneList.size();
    if (count == 0) return;
    // The cursor moves on even past an entry that is not a zone, so that
    // one bad entry is skipped by the next run.
    const size_t next = Vantrel::zoneCursor < 0 ? 0 : (static_cast<size_t>(Vantrel::zoneCursor) + 1) % count;
    Vantrel::zoneCursor = static_cast<int32_t>(next);
    Vantrel::nextZone = listedZone(next);
}

int32_t currentMap() { return GameCanvas::loadMap ? GameCanvas::loadMap->mapID : -1; }

// A travel that goes nowhere. The hunt a notice took the bot from is taken
// back, wherever the bot now stands; with none, the bot stays where it is
// and sets out again only after a while, or once its map or its boss map
// changes.
void giveUpTravel(int64_t now) {
    const int32_t from = currentMap();
    const int32_t target = MapTravelController::travelTarget;
    MapTravelController::tellOnce(from, target, "goes nowhere and is given up");
    MapTravelController::FinishMapTravel();
    Vantrel::rememberGivenUp(from, target, now);
    if (Vantrel::bossMapBefore < 0) return;
    Vantrel::bossMap = Vantrel::bossMapBefore;
    Vantrel::bossMapBefore = -1;
}

void travelToTheBossMap(int64_t now) {
    if (MapTravelController::Stalled()) return giveUpTravel(now);
    if (Vantrel::givenUpFromHere(Vantrel::bossMap, now, Vantrel::kRetryGivenUpMs)) return;
    MapTravelController::TravelTo(Vantrel::bossMap);
}
}  // namespace

void Vantrel::GoBack() {
    const int64_t now = BotClock::nowMs();
    resupply();
    if (revive(now)) return;
    if (!onBossMap()) return travelToTheBossMap(now);
    // Arrived: the hunt is here now.
    bossMapBefore = -1;
    hopZone();
}

bool Vantrel::givenUpFromHere(int32_t target, int64_t now, int64_t within) {
    const int32_t from = currentMap();
    return std::any_of(givenUpTravels.begin(), givenUpTravels.end(), [&](const GivenUpTravel& travel) {
        return travel.from == from && travel.target == target && now - travel.at < within;
    });
}

void Vantrel::rememberGivenUp(int32_t from, int32_t target, int64_t now) {
    std::erase_if(givenUpTravels, [&](const GivenUpTravel& travel) { return travel.target == target; });
    if (givenUpTravels.size() >= kMaxGivenUpTravels) givenUpTravels.erase(givenUpTravels.begin());
    givenUpTravels.push_back({from, target, now});
}

void Vantrel::forgetGivenUpElsewhere(int64_t now) {
    const int32_t here = currentMap();
    std::erase_if(givenUpTravels, [&](const GivenUpTravel& travel) {
        return travel.from != here || now - travel.at >= kNoticeIgnoredMs;
    });
}

bool Vantrel::isWaitzone() {
    GlobalService::gI().sendEmpty(kZonePopulationQuery);
    return true;
}

void Vantrel::CheckZoneMax() {
    isWaitzone();
    if (inVillage() || !bossActive || !onBossMap() || !zoneListMode) return;
    // A zone list that is too short or not made of zones ends this run;
    // the player shows why.
    try {
        crowdingScan();
        iszonecan();
        zone = nextZone;
        if (LoadMap::currentZone != zone) return;
        moveOnInTheTargetZone();
    } catch (const std::exception& failure) {
        say(failure.what());
    }
}

void Vantrel::Writelcboss() {
    if (crowded()) {
        writeZoneMarker(LoadMap::currentZone);
    } else {
        deleteZoneMarker(LoadMap::currentZone);
    }
}

void Vantrel::iszonecan() {
    for (size_t index = 0; index < zoneList.size(); ++index) {
        const auto marked = zoneFromList(zoneList[index]);
        // An entry that is not a zone ends the walk.
        if (!marked) return;
        if (!hasZoneMarker(*marked)) continue;
        zone = nextZone = *marked;
        zoneCursor = static_cast<int32_t>(index) - 1;
        return;
    }
}

void Vantrel::Bosslag() {
    if (leaveCrowdedBoss && numBosslag() > 1) GlobalService::gI().Select_Area(0, kQuietZone);
}
