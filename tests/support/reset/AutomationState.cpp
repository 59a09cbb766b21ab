// The static state of the game's automation folder, as a process starts.
#include "support/ResetState.h"

#include "automation/MapTravelController.h"
#include "automation/MapTravelData.h"
#include "automation/MsgAutoFire.h"
#include "automation/MsgAutoGetItem.h"
#include "automation/MsgAutoMPHP.h"
#include "automation/Vantrel.h"

// Many of these fields do not start at zero or false, so a new one needs its real initial value
// here. A test that calls quietBot has to do so after this reset, which would otherwise undo it:
// bossMap is -1 in both, but the ticks and antiIdlePending differ. The bot's clock is not put back
// here; resetGameState does that later.
void resetAutomationState() {
    // Vantrel
    Vantrel::accountNumber = 0;
    Vantrel::userName = {};
    Vantrel::password = {};
    Vantrel::serverIndex = 0;
    Vantrel::characterSlot = -1;
    Vantrel::partyGroup = -1;
    Vantrel::bossTier = {};
    Vantrel::bossMap = -1;
    Vantrel::zone = 2;
    // The limit and its switch ksHpLimitOn are separate fields, and both go back: -1 here, false
    // there.
    Vantrel::ksHpLimit = -1;
    Vantrel::ksRankLimits = {};
    Vantrel::ksHpLimitOn = false;
    Vantrel::ksRankLimitsOn = false;
    Vantrel::zoneHop = false;
    Vantrel::leaveCrowdedBoss = false;
    Vantrel::allSkillsGate = false;
    Vantrel::allSkillsHpPercent = 30;
    Vantrel::zoneListMode = false;
    Vantrel::zoneList = {};
    // Starts equal to zone, and so does seenZone further down; changing the initial zone means
    // changing all three, while seenCurrentZone starts at 0.
    Vantrel::nextZone = 2;
    Vantrel::hasProxyKind = false;
    Vantrel::proxyKind = {};
    Vantrel::useProxy = false;
    Vantrel::proxyHost = {};
    Vantrel::proxyPort = 0;
    Vantrel::proxyUser = {};
    Vantrel::proxyPassword = {};
    Vantrel::antiIdlePending = true;
    // The six time fields from here on start at kNever, not at 0, which is itself a time the clock
    // can give: quietBot sets four of them to 0 along with a clock that stands at 0.
    Vantrel::lastSecondTick = Vantrel::kNever;
    Vantrel::lastHalfSecondTick = Vantrel::kNever;
    Vantrel::lastZoneCheckTick = Vantrel::kNever;
    Vantrel::lastBossSkillTime = Vantrel::kNever;
    Vantrel::lastBossFireTime = Vantrel::kNever;
    Vantrel::lastReviveTime = Vantrel::kNever;
    Vantrel::bossActive = false;
    Vantrel::bossMapBefore = -1;
    Vantrel::givenUpTravels = {};
    Vantrel::zoneState = 0;
    Vantrel::zoneCursor = 0;
    Vantrel::bossSkillPending = false;
    Vantrel::stallSeconds = 0;
    Vantrel::deadTicks = 0;
    Vantrel::zoneMismatchTicks = 0;
    Vantrel::seenZone = 2;
    Vantrel::seenCurrentZone = 0;
    Vantrel::seenInVillage = false;
    Vantrel::seenBossActive = false;
    Vantrel::antiIdleDue = false;
    // MapTravelController
    MapTravelController::travelActive = false;
    MapTravelController::travelTarget = 0;
    MapTravelController::travelWay = {};
    MapTravelController::waiting = false;
    // Start and duration are cleared along with the waiting flag, so no part of an earlier wait
    // remains.
    MapTravelController::waitStart = 0;
    MapTravelController::waitDuration = 0;
    MapTravelController::visitedMaps = {};
    MapTravelController::newMapTime = 0;
    MapTravelController::requestTime = 0;
    MapTravelController::toldPairs = {};
    // MsgAutoMPHP
    MsgAutoMPHP::autoHpPercent = 30;
    MsgAutoMPHP::autoMpPercent = 30;
    MsgAutoMPHP::autoPotionPriority = 0;
    // Automatic potions start switched on, with both thresholds at 30; a test that wants none has
    // to switch this off.
    MsgAutoMPHP::autoPotionOn = true;
    // MsgAutoFire
    MsgAutoFire::autoFireChoice = 0;
    MsgAutoFire::autoBuffTable = {};
    MsgAutoFire::autoBuffOn = false;
    MsgAutoFire::autoReviveItem = false;
    // MapTravelData
    MapTravelData::villageMaps = {};
    MapTravelData::beforeVillageMaps = {};
    MapTravelData::zoneTrainMaps = {};
    MapTravelData::waypointLines = {};
    // MsgAutoGetItem
    MsgAutoGetItem::pickUpChoice = {0, 0, 0};
    // Picking up starts switched on as well, with its three choices at 0.
    MsgAutoGetItem::autoPickUpOn = true;
}
