// The in-game screen hands its frame to the offline map of the current map
// type while the map has no tiles.
#include <algorithm>
#include <array>

#include "maps/LoadMap.h"
#include "maps/MapGotoShrine.h"
#include "maps/MapGotoSky.h"
#include "maps/MapOff_Vormask.h"
#include "world/GameScreen.h"

namespace {
struct OfflineMap {
    int8_t mapType;
    void (*update)();
    void (*paint)(mGraphics&);
    // The voyages show the crew, so the world's moves are applied; the
    // climb leaves them queued (the move handler bounds the queue).
    bool drainsMoves;
};
constexpr std::array<OfflineMap, 3> kOfflineMaps{{
    {LoadMap::kClimbMap, MapOff_Vormask::updateVormask, MapOff_Vormask::paintVormask, false},
    {LoadMap::kSkyVoyageMap, MapGotoSky::update, MapGotoSky::paintEff, true},
    {LoadMap::kAxeVoyageMap, MapGotoShrine::update, MapGotoShrine::paint, true},
}};

const OfflineMap* currentOfflineMap() {
    const auto found = std::find_if(kOfflineMaps.begin(), kOfflineMaps.end(),
                                    [](const OfflineMap& m) { return m.mapType == LoadMap::mapType; });
    return found == kOfflineMaps.end() ? nullptr : &*found;
}
}  // namespace

void GameScreen::updateOfflineMap() {
    const OfflineMap* map = currentOfflineMap();
    if (!map) return;
    map->update();
    if (map->drainsMoves) applyMoveQueue();
}

void GameScreen::paintMapOffLine(mGraphics& g) {
    if (const OfflineMap* map = currentOfflineMap()) map->paint(g);
}

void GameScreen::updatePointerMapOffLine() {
    if (currentOfflineMap()) MapOff_Vormask::moveTypeKeypad();
}
