// The map-loading screen: Show, the loading sequence and its paint.
#include "maps/LoadMapScreen.h"

#include <algorithm>
#include <exception>

#include "account/CreateChar_Screen.h"
#include "account/LoginScreen.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "items/ScreenJoinItem.h"
#include "items/ScreenUpgrade.h"
#include "items/SplitScreen.h"
#include "items/TradeScreen.h"
#include "maps/LoadMap.h"
#include "maps/MapBackGround.h"
#include "maps/MapGotoShrine.h"
#include "maps/MapGotoSky.h"
#include "maps/MapOff_Vormask.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "messages/SaveImageRMS.h"
#include "net/Session_ME.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
constexpr int32_t kSpinnerInset = 30;
// The hot-key slots a sea map visits, in order.
constexpr size_t kSeaSlotOrder[] = {2, 1, 0, 3, 4, 5};
constexpr int32_t kNameLineWidth = 70;
constexpr int32_t kZoneCountRequest = -70;
constexpr int32_t kAppearEffect = 32;
constexpr int8_t kEntryAppears = 1;
constexpr int8_t kEntryWalksIn = 2;
constexpr int32_t kNoEntryMaps[] = {157, 159, 161};
constexpr int32_t kFacesLeftMap = 130;
constexpr int32_t kFacesRightMap = 129;
constexpr int8_t kReconnectStepArrived = 3;
constexpr int8_t kSaveRecord = 1;
constexpr int8_t kVillageGuideRecord = 8;
constexpr int32_t kGuideLevel = 50;
constexpr int32_t kSmallestNameBox = 100;
constexpr int32_t kFirstEventMap = 988;
constexpr int32_t kLastEventMap = 995;
constexpr int32_t kNoEventMaps[] = {997, 999, 1000, 1001};
// On this map, at this tutorial step, the quest-tab step shows again.
constexpr int32_t kQuestTabMap = 1;
constexpr int32_t kQuestTabStep = 14;

// Every wait on this screen is measured on the canvas clock, in milliseconds, so a start time must
// come from here as well.
int64_t now() { return GameCanvas::clockMs; }

// Null until the canvas has made its map. setUp checks this once, and the two entry walks rely on
// that check when they use the map directly.
LoadMap* map() { return GameCanvas::loadMap.get(); }

int32_t currentMapId() { return GameCanvas::loadMap ? GameCanvas::loadMap->mapID : 0; }

// Sweeps picture group `group` on the shows of the given parity.
void sweepOn(int32_t group, bool odd) {
    // The counter is signed and turns negative after 127, where an odd value leaves -1 as
    // remainder; hence the test against 0 and not against 1. With the counter at 1, groups 1 and 3
    // are swept, at 2 groups 2 and 4.
    if ((LoadMapScreen::showCounter % 2 != 0) == odd) GameScreen::checkRemoveImage(group);
}

// Both ends count as inside the range, and the first row that fits decides.
struct TrackRange {
    int32_t first;
    int32_t last;
    int32_t track;
};

constexpr int32_t kDefaultTrack = 4;
// Maps without a row here play the default track.
constexpr TrackRange kTracks[] = {
    {0, 0, 5},   {3, 6, 5},   {8, 8, 5},   {14, 14, 5},   {16, 16, 5},   {22, 22, 5},   {24, 24, 5},
    {30, 30, 5}, {34, 38, 5}, {40, 40, 5}, {46, 46, 5},   {48, 48, 5},   {54, 54, 5},   {70, 76, 5},
    {80, 81, 5}, {1, 1, 2},   {9, 9, 2},   {17, 17, 2},   {25, 25, 2},   {79, 79, 2},   {107, 107, 2},
    {7, 7, 6},   {15, 15, 6}, {23, 23, 6}, {31, 31, 6},   {39, 39, 6},   {47, 47, 6},   {63, 64, 6},
    {68, 68, 6}, {78, 78, 6}, {84, 90, 6}, {33, 33, 0},   {41, 41, 0},   {49, 49, 0},   {66, 66, 0},
    {83, 83, 0}, {113, 113, 0}, {69, 69, 1},
};

// The village guide: on map `mapId`, a player below `level` whose guide
// step is at most `stepAtMost` reaches step `next`.
struct GuideRule {
    int32_t mapId;
    int32_t level;
    int32_t stepAtMost;
    int32_t next;
};
// A rule asks for a step at most some value, so steps can be skipped: a level 15 player at step 0
// who enters map 17 goes straight to step 2, and map 9 then does nothing, because 2 is above its
// limit of 0.
constexpr GuideRule kGuideRules[] = {
    {9, 20, 0, 1}, {17, 30, 1, 2}, {25, 40, 2, 3}, {33, kGuideLevel, 3, 4}, {41, kGuideLevel, 4, 5},
    {49, kGuideLevel, 5, 6},
};
}  // namespace

// Made at the first call and kept until the program ends, so pendingZone and changeMapId carry
// over from one change to the next; Show does not clear them.
LoadMapScreen& LoadMapScreen::gI() {
    static LoadMapScreen screen;
    return screen;
}

void LoadMapScreen::Show() {
    // The cast wraps 127 to -128. That goes from odd to even, so the alternation of the sweeps is
    // not broken.
    showCounter = int8_t(showCounter + 1);
    // Show must run before the new data is stored. Called afterwards, it would clear this flag and
    // the item block below, and update would go on waiting for a map that had already come.
    LoadMap::mapDataReady = false;
    LoadMap::darkWeatherShown = false;
    if (GameCanvas::activeMenu) GameCanvas::activeMenu->showing = false;
    settleFlag = true;
    settleCounter = 0;
    GameScreen::showAllNames = true;
    GameScreen::arenaNames = false;
    GameScreen::watchMode = false;
    sweepOn(1, true);
    MainScreen::Show();
    if (GameCanvas::lowGraphics) dropLowGraphicsPicture();
    // The clock and both time-out flags restart together, so a second Show during a load gets the
    // full 30 and 60 seconds again.
    startTime = now();
    askedAgain = gaveUp = false;
    Interface_Game::setMapShown(Interface_Game::scoreTableKind);
    GameScreen::eliteLock = 1;
    SaveImageRMS::SaveImage();
    GameScreen::vecEffectNum.removeAllElements();
    GameScreen::vecMove.removeAllElements();
    GameScreen::watchedPlayer.reset();
    // The nearby targets are the old map's objects.
    Interface_Game::nearTargets.clear();
    pendingItemData.reset();
    // The next map's owner comes with its own message 63.
    GameScreen::islandCrew.reset();
    MapBackGround::showLoading();
    GameScreen::vecBigBoss.removeAllElements();
    // Show does not change the map object, so this test and the event flag below use whatever id
    // it holds at this moment.
    if (map() && map()->mapLang()) dropClimbState();
    setEventMapFlag(currentMapId());
    sweepOn(2, false);
    checkDelInstance();
    MapGotoSky::flightStarted = false;
}

void LoadMapScreen::checkDelInstance() {
    CreateChar_Screen::instance.reset();
    // The emptied screens live until the next map load: a menu row or a
    // command made for one may still point at it.
    static std::shared_ptr<ScreenUpgrade> lastUpgradeScreen;
    // The assignment releases the screen parked here by the previous call and parks the current
    // one, so at most one old upgrade screen is held.
    lastUpgradeScreen = std::move(ScreenUpgrade::upgradeScreen);
    ScreenUpgrade::setUpgradeScreen(nullptr);
    TradeScreen::clearInstance();
    SplitScreen::clearInstance();
    ScreenJoinItem::clearInstance();
}

void LoadMapScreen::dropLowGraphicsPicture() { AvMainImages::logo.reset(); }

void LoadMapScreen::setEventMapFlag(int32_t mapId) {
    if (mapId >= kFirstEventMap && mapId <= kLastEventMap) Interface_Game::eventMapFlag = 1;
    if (std::find(std::begin(kNoEventMaps), std::end(kNoEventMaps), mapId) != std::end(kNoEventMaps)) {
        Interface_Game::eventMapFlag = 0;
    }
}

// The division comes first and drops the remainder: a height of 250 gives 62 * 3 = 186, not 187.
// The result is always a multiple of 3.
void LoadMapScreen::layOutHudForMap() { GameCanvas::canvasThreeQuarterHeight = GameCanvas::canvasHeight / 4 * 3; }

void LoadMapScreen::update() {
    LoginScreen::updateYPaintLogo(LoginScreen::logoRestY());
    LoginScreen::updateBanhLai();
    frameCounter += 1;
    MapBackGround::updateLoading(settleFlag);
    // The logo, the wheel and the backdrop are advanced above this line, so they keep moving while
    // the waits hold.
    if (!waitsPassed()) return;
    sweepOn(3, true);
    if (settleFlag) {
        // The count reaches 11 on the eleventh settle frame, which clears the flag and still
        // returns; setUp runs on the frame after. If the picture queue grows past its limit
        // meanwhile, the count pauses and does not restart.
        if (++settleCounter > kSettleFrames) {
            settleFlag = false;
            settleCounter = 0;
        }
        return;
    }
    try {
        setUp();
    } catch (const std::exception&) {
        // The loading screen stays; the next frame tries the set-up again.
    }
}

bool LoadMapScreen::waitsPassed() {
    if (!LoadMap::mapDataReady) {
        checkTimeOut();
        return false;
    }
    if (!ObjectData::tablesReady) return false;
    const size_t queued = SaveImageRMS::imageQueue.size() + SaveImageRMS::namedImageQueue.size();
    // Whole seconds since Show: 15999 ms gives 15 and still waits, 16000 ms passes. Time spent
    // waiting for the map data counts too, so data that arrives after 20 seconds meets no picture
    // wait at all.
    return queued <= kPictureQueueLimit || (now() - startTime) / 1000 >= kPictureWaitSeconds;
}

// Called on each frame without map data, so the two flags are what limit the request and the
// disconnect to one each per Show. The first falls due at 30000 ms, the second at 60000 ms.
void LoadMapScreen::checkTimeOut() {
    const int64_t waited = now() - startTime;
    if (!askedAgain && waited >= kAskAgainMs) {
        askedAgain = true;
        GlobalService::gI().NextMap(int16_t(changeMapId));
    }
    if (!gaveUp && waited >= 2 * kAskAgainMs) {
        gaveUp = true;
        Session_ME::gI().close();
        GameCanvas::dialogDisconect();
    }
}

void LoadMapScreen::setUp() {
    LoadMap* current = map();
    if (!current) return;
    auto& objects = GameScreen::vecObject.list;
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const auto& object) { return !object || object->removed; }),
                  objects.end());
    // Items go in before the player enters, because their cells block tiles and the entry walks
    // search a path over those tiles. The block is kept after use, so it can be placed again.
    if (pendingItemData) current->load_ItemMap(*pendingItemData);
    const std::shared_ptr<Player> player = GameScreen::player;
    // This must come before enterMap: it clears the automatic walk and sets the target to the
    // present position, which would wipe out an entry walk that had already been started.
    if (player) resetPlayer(*player);
    sweepOn(4, false);
    Interface_Game::clearMapSelection();
    if (player) player->setStart_EndAutoFire(false);
    if (player) enterMap(*player);
    MapBackGround::setUpForMap(LoadMap::bgType, LoadMap::bgParam);
    setUpVoyages();
    LoadMap::currentZone = pendingZone;
    // Hands the display to the world. The rest of this method still runs in the same call, so the
    // load is confirmed to the server only after the items, the player and the background are in
    // place.
    if (GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
    layOutHudForMap();
    mFont* font = Interface_Game::nameFont();
    const std::string name = LoadMap::getNameMap(current->mapID);
    // A name 130 pixels wide gives 150, one of 64 pixels gives 84 and is raised to 100. Without a
    // font the width counts as 0, which also ends at 100.
    Interface_Game::bannerWidth = std::max(kSmallestNameBox, (font ? font->getWidthExactOf(name) : 0) + 20);
    setMapSea();
    GlobalService::gI().changeMapOk();
    startTutorial(current->mapID);
    PlayMusicLang();
    storeNameLines();
    GlobalService::gI().sendEmpty(kZoneCountRequest);
    if (player && current->mapID == kFacesLeftMap) player->dir = player->face = MainObject::kLeft;
    if (player && current->mapID == kFacesRightMap) player->dir = player->face = MainObject::kRight;
    if (Player::autoReconnectStep == kReconnectStepArrived) Player::autoReconnectStep = 0;
    if (current->mapLang()) clearAutoAttackSpot();
    CheckHuongDanVaoLang();
}

void LoadMapScreen::clearAutoAttackSpot() { Player::autoFireX = Player::autoFireY = 0; }

void LoadMapScreen::startTutorial(int32_t mapId) {
    if (!MainHelp::listMade) {
        MainHelp::listMade = true;
        // A negative help index means no tutorial step is started, yet the list still counts as
        // made, so later maps do not come back here.
        if (GameScreen::indexHelp >= 0) MainHelp::setNextHelp(false);
    }
    if (mapId == kQuestTabMap && GameScreen::indexHelp == kQuestTabStep) MainHelp::addStep(kQuestTabStep, 0);
}

void LoadMapScreen::resetPlayer(Player& player) {
    // The new map's first position is where the player stands, unreported.
    Player::canControl = false;
    player.currentFire.reset();
    player.splash.reset();
    player.autoMove.reset();
    player.action = MainObject::kStand;
    player.resetAction();
    player.onSea = 0;
    player.toX = player.x;
    player.toY = player.y;
    // The pet is put on the player's position with its target there too; otherwise it would keep
    // its coordinates from the old map and walk across the new one.
    if (const auto pet = MainObject::getPet(player.id)) {
        pet->x = pet->toX = player.x;
        pet->y = pet->toY = player.y;
        pet->dy = 0;
        pet->action = MainObject::kStand;
        pet->frameTick = 0;
    }
}

void LoadMapScreen::enterMap(Player& player) {
    // There is no return here: a training map goes on to the entry checks below, while a sea map
    // sets its hot keys and skips them.
    if (LoadMap::mapType == LoadMap::kTrainingMap) walkToTrainingSpot(player);
    if (LoadMap::mapType == LoadMap::kSeaMap) return goToMapSea();
    if (GameScreen::viewType != 0 || !LoadMap::tiledMap || !checkMapDontshow(currentMapId())) return;
    if (LoadMap::entryMode == kEntryWalksIn) return walkInFromEdge(player);
    if (LoadMap::entryMode == kEntryAppears) {
        GameScreen::addEffectEnd_ObjTo(kAppearEffect, 0, player.x, player.y, player.id, player.category, player.face,
                                       GameScreen::player);
    }
}

// The spot is the player's, so that its next walk on the map goes elsewhere.
void LoadMapScreen::walkToTrainingSpot(Player& player) {
    const auto& spots = MainObject::trainStartTiles;
    if (spots.empty()) return;
    Player::lastTrainSpot = CRes::random(int32_t(spots.size()));
    const auto& [column, row] = spots[size_t(Player::lastTrainSpot)];
    // The search works in tiles, so the player's pixels are divided by 24: x = 100 is column 4.
    player.followPath(map()->updateFindRoad(column, row, player.x / LoadMap::kTileSize, player.y / LoadMap::kTileSize,
                                            kTrainingWalkLimit, &player, false));
}

void LoadMapScreen::walkInFromEdge(Player& player) {
    LoadMap& current = *map();
    const int32_t width = current.pixelWidth();
    // Only a player within 100 pixels of a side walks in. On a map 1200 pixels wide, x from 100 to
    // 1100 stays where it is.
    if (player.x >= kEdgeMargin && player.x <= width - kEdgeMargin) return;
    // The left edge of the player's tile, where the walk is to end: x = 70 gives 2 * 24 = 48. It
    // must be taken before x is moved to the map's edge on the next line.
    const int32_t home = player.x / LoadMap::kTileSize * LoadMap::kTileSize;
    player.x = player.x < kEdgeMargin ? 0 : width - LoadMap::kTileSize;
    player.toX = player.x;
    player.toY = player.y;
    const int32_t row = player.y / LoadMap::kTileSize;
    // A walk of the old map may still have been under way: this one starts
    // from its own first step.
    player.followPath(current.updateFindRoad(home / LoadMap::kTileSize, row, player.x / LoadMap::kTileSize, row,
                                             kEntryWalkLimit, &player, false));
    // A failed search yields more entries than its limit, so a length above 20 means no way was
    // found. Then, or when there is no walk because the tiles touch, the player is put straight on
    // its home tile instead of being left at the edge.
    if (player.autoMove && int32_t(player.autoMove->size()) <= kEntryWalkLimit) return;
    player.autoMove.reset();
    player.x = player.toX = home;
}

void LoadMapScreen::setUpVoyages() {
    if (LoadMap::mapType == LoadMap::kSkyVoyageMap) {
        MapGotoSky::setTypeMovevorMask(0);
        MapGotoSky::SetPosNextMove();
        clearVoyageShip();
    }
    if (LoadMap::mapType == LoadMap::kAxeVoyageMap) {
        if (GameScreen::player) GameScreen::player->voyageState = 0;
        clearVoyageShip();
    }
}

void LoadMapScreen::dropClimbState() { MapOff_Vormask::dropPictures(); }

void LoadMapScreen::clearVoyageShip() {
    Player::voyageBoat.reset();
    Player::voyageBoatComplete = false;
}

void LoadMapScreen::storeNameLines() {
    mFont* font = Interface_Game::nameFont();
    const std::string name = LoadMap::getNameMap(currentMapId());
    // Without a font the whole name becomes a single line, so the list is filled either way.
    LoadMap::mapNameLines = font ? font->splitFontArray(name, kNameLineWidth) : std::vector<std::string>{name};
}

void LoadMapScreen::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    g.setColor(0x000000);
    g.fillRect(0, 0, GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    MapBackGround::paintLoading(g, settleFlag);
    const int32_t w = GameCanvas::canvasWidth;
    const int32_t h = GameCanvas::canvasHeight;
    if (!GameCanvas::lowGraphics) {
        LoginScreen::paintLogo(g, w / 2);
        if (const auto& wheel = AvMainImages::frabanhlai) {
            wheel->drawFrame(LoginScreen::wheelState, float(w - kSpinnerInset), float(h - kSpinnerInset), 0,
                             mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
        return;
    }
    // The frame count is tested first because the modulo below would divide by zero. With 4
    // frames, a counter of 10 draws frame 2.
    if (const auto& spinner = AvMainImages::loadimg; spinner && spinner->frameCount > 0) {
        spinner->drawFrame(frameCounter % spinner->frameCount, float(w), float(h), 0,
                           mGraphics::RIGHT | mGraphics::BOTTOM, g);
    }
}

bool LoadMapScreen::checkMapDontshow(int32_t mapId) {
    return std::find(std::begin(kNoEntryMaps), std::end(kNoEntryMaps), mapId) == std::end(kNoEntryMaps);
}

void LoadMapScreen::setMapSea() {
    LoadMap* current = map();
    const auto& player = GameScreen::player;
    if (!current || !player || GameScreen::viewType != 0) return;
    for (const auto& route : ObjectData::seaRoutes) {
        // A route row holds the new map, the map the player came from, and three values for the
        // arrival. Both ids must match, so the same map reached from elsewhere gives no arrival by
        // sea.
        if (route[0] != current->mapID || route[1] != current->previousMapId) continue;
        player->setActionSea(int8_t(route[2]), route[3], route[4]);
        return;
    }
}

void LoadMapScreen::CheckHuongDanVaoLang() {
    const auto& player = GameScreen::player;
    const int32_t texts = int32_t(T::villageHints.size());
    // A reference, so the assignment below changes the stored guide step itself.
    int32_t& step = GameScreen::villageGuideStep;
    if (!player || player->level >= kGuideLevel || step >= texts) return;
    const int32_t mapId = currentMapId();
    for (const GuideRule& rule : kGuideRules) {
        if (rule.mapId != mapId) continue;
        // Returning is enough, since no map has a second rule. Example: level 12 on map 9 at step
        // 0 reaches step 1, sees the first text and has 1 saved; on the next visit 1 is above 0
        // and nothing happens.
        if (player->level >= rule.level || step > rule.stepAtMost) return;
        step = rule.next;
        // The last step has no text: it is reached, neither shown nor stored.
        if (step >= texts) return;
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::villageHints[size_t(step - 1)]);
        GlobalService::gI().Save_RMS_Server(kSaveRecord, kVillageGuideRecord, std::vector<int8_t>{int8_t(step)});
        return;
    }
}

int32_t LoadMapScreen::musicTrack(int32_t mapId) {
    for (const TrackRange& range : kTracks) {
        // Map 36 falls in 34 to 38 and plays track 5, map 39 plays 6, and map 2 fits no row and
        // gets the default 4.
        if (mapId >= range.first && mapId <= range.last) return range.track;
    }
    return kDefaultTrack;
}

void LoadMapScreen::PlayMusicLang() {
    mSound::stopSoundAll();
    mSound::playMus(musicTrack(currentMapId()), kMusicVolume);
}

void LoadMapScreen::goToMapSea() {
    std::shared_ptr<Skill_Info> sea;
    for (const auto& skill : Player::vecSkill.list) {
        // A level below 0 does not count as learned. The first match in list order is taken, even
        // if a later sea skill has a higher level.
        if (skill && skill->level >= 0 && skill->skillType == Skill_Info::kSeaAttack) {
            sea = skill;
            break;
        }
    }
    // Reads the key's skill without a test, so it may only be called on a key that holds one; the
    // loop below checks that first. An id that finds no skill counts as a land skill.
    const auto isSeaSkill = [](const Hotkey& key) {
        const auto skill = Skill_Info::getSkillFromID(key.skill->skillId);
        return skill && skill->skillType == Skill_Info::kSeaAttack;
    };
    for (auto& row : Player::hotKeys) {
        bool placed = false;
        for (size_t column : kSeaSlotOrder) {
            // Keys without a skill are passed over, so whatever else they hold stays, and a row
            // shorter than six slots is not read past its end.
            if (column >= row.size() || !row[column] || !row[column]->skill) continue;
            Hotkey& key = *row[column];
            if (sea && isSeaSkill(key)) continue;
            if (sea && !placed) {
                // Each row gets a record of its own, so no two rows share one. With land skills in
                // slots 0 and 3, slot 0 is visited first and takes the sea skill, and slot 3 is
                // emptied.
                auto record = std::make_shared<MainSkill>(sea->itemId, sea->effectType);
                record->delayKey = sea->delayKey;
                key.setSkill(std::move(record), sea->iconId);
                placed = true;
                continue;
            }
            key.skill.reset();
        }
    }
}
