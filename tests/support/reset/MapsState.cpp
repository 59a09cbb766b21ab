// The static state of the game's maps folder, as a process starts.
#include "support/ResetState.h"

#include "maps/LoadMap.h"
#include "maps/LoadMapScreen.h"
#include "maps/MapBackGround.h"
#include "maps/MapGotoShrine.h"
#include "maps/MapGotoSky.h"
#include "maps/MapOff_Vormask.h"
#include "maps/OfflinePrompt.h"

// Puts the static fields of the map loader, the voyage maps and the screens around them back to
// fixed starting values by plain assignment. No member function is called and no field is read
// except the named limits and delays, so the order of the lines does not matter. An `= {}`
// replaces a field with a freshly made empty value, whatever its type. A static field added to one
// of these classes needs its own line here, or a test's last value carries over into the next one.
void resetMapsState() {
    // LoadMap
    LoadMap::tileset = -1;
    LoadMap::isMapSky = false;
    LoadMap::mapType = 0;
    // Starts true, unlike the flags around it, so a new flag's start must be looked up and not
    // assumed false.
    LoadMap::tiledMap = true;
    LoadMap::hasMapData = false;
    LoadMap::mapDataReady = false;
    LoadMap::bgType = 0;
    LoadMap::bgParam = 0;
    LoadMap::entryMode = 0;
    LoadMap::currentZone = 0;
    LoadMap::zoneBarValue = 0;
    LoadMap::zonePlayerCount = 0;
    LoadMap::darkWeatherShown = false;
    LoadMap::shakeCountdown = 0;
    LoadMap::itemLayers = {};
    LoadMap::pendingItems = {};
    LoadMap::gateList = {};
    LoadMap::mapNameLines = {};
    LoadMap::pendingTemplates = 0;
    LoadMap::templateCountdown = 0;
    LoadMap::trainingText = {};
    LoadMap::trainingProgress = 0;
    LoadMap::trainingGoal = 0;
    // MapGotoShrine
    MapGotoShrine::stripColumns = MapGotoShrine::stripColumnsMax;
    // Columns and rows both start from the class's own maximum, not from a number repeated here,
    // so a changed limit carries through to the reset.
    MapGotoShrine::stripRows = MapGotoShrine::stripRowsMax;
    MapGotoShrine::visibleColumns = 0;
    MapGotoShrine::visibleRows = 0;
    MapGotoShrine::startX = 0;
    MapGotoShrine::startY = 0;
    MapGotoShrine::scrollSpeed = 6;
    MapGotoShrine::dodgeOffset = 0;
    MapGotoShrine::promptY = 0;
    // This tile and the end tile below form a pair and go back together. Were a test to leave 20
    // and 23, resetting just the first would give 9 and 23.
    MapGotoShrine::animTileFirst = 9;
    MapGotoShrine::animTileEnd = 12;
    MapGotoShrine::scrollX = 0;
    MapGotoShrine::onRightSide = false;
    MapGotoShrine::axePending = false;
    MapGotoShrine::voyageStopped = false;
    MapGotoShrine::finalAxeSent = false;
    // Takes the class constant, so the first wait follows any change of kAxeDelay.
    MapGotoShrine::axeDelay = MapGotoShrine::kAxeDelay;
    MapGotoShrine::axes = {};
    MapGotoShrine::axeImage = {};
    MapGotoShrine::tilesetImage = {};
    MapGotoShrine::animatedImage = {};
    MapGotoShrine::stripLayout = {};
    // MapOff_Vormask
    MapOff_Vormask::scrollX = 0;
    MapOff_Vormask::scrollY = 0;
    MapOff_Vormask::promptLimit = 0;
    MapOff_Vormask::promptStart = 0;
    MapOff_Vormask::timeoutWait = 0;
    MapOff_Vormask::paintSkipTicks = 0;
    MapOff_Vormask::laneY = 0;
    MapOff_Vormask::laneX = 0;
    MapOff_Vormask::seaTop = 0;
    // Same number as MapGotoShrine::scrollSpeed but a separate field: changing one start leaves
    // the other alone.
    MapOff_Vormask::scrollSpeed = 6;
    MapOff_Vormask::finishMode = false;
    MapOff_Vormask::promptY = 0;
    MapOff_Vormask::stoneCooldown = 0;
    MapOff_Vormask::climbImages = {};
    MapOff_Vormask::edgeTiles = {};
    MapOff_Vormask::seaTiles = {};
    MapOff_Vormask::stones = {};
    MapOff_Vormask::failSplashes = {};
    MapOff_Vormask::edgeSplashes = {};
    // MapGotoSky
    MapGotoSky::sceneWidth = 0;
    MapGotoSky::sceneHeight = 0;
    MapGotoSky::skyColumn = {};
    // Goes back together with waypoints below, so that an index reached on an old route does not
    // outlive that route.
    MapGotoSky::waypointIndex = 0;
    MapGotoSky::waypoints = {};
    MapGotoSky::flightStarted = false;
    MapGotoSky::cameraFrozen = false;
    MapGotoSky::skyTicks = 0;
    MapGotoSky::cloudRate = 0;
    MapGotoSky::sideWalls = {};
    MapGotoSky::platforms = {};
    MapGotoSky::sparks = {};
    MapGotoSky::puffs = {};
    MapGotoSky::baseTiles = {};
    MapGotoSky::bottomSea = {};
    MapGotoSky::clouds = {};
    MapGotoSky::summitItems = {};
    MapGotoSky::wallStrip = {};
    MapGotoSky::platformStrip = {};
    MapGotoSky::sparkStrip = {};
    MapGotoSky::footStrip = {};
    MapGotoSky::puffStrip = {};
    MapGotoSky::sea1Strip = {};
    MapGotoSky::sea2Strip = {};
    MapGotoSky::cloudImages = {};
    MapGotoSky::summitImages = {};
    // MapBackGround
    MapBackGround::flashCounter = 10;
    MapBackGround::bigWindmill = {};
    MapBackGround::smallWindmill = {};
    MapBackGround::waterStrip = {};
    // LoadMapScreen
    LoadMapScreen::settleFlag = false;
    LoadMapScreen::showCounter = 0;
    // OfflinePrompt
    OfflinePrompt::padPressedKey = -1;
    OfflinePrompt::padPressTicks = 0;
}
