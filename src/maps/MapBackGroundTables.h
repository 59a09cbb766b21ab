#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "maps/MapBackGround.h"

// The constant placements of the background types: props of the placement
// tables, the tower sprites, the scrolling rows, the grass clumps and the
// creature columns.
namespace bgtables {

using Prop = MapBackGround::Prop;

// (picture, 0, x, y) of types 12; 13; 14, 24 and 25; the far props of 20 and
// 22.
extern const std::vector<Prop> kHillProps;
extern const std::vector<Prop> kBoatProps;
extern const std::vector<Prop> kCoastProps;
extern const std::vector<Prop> kIceFarProps;
// (0, 0, x, y): the near props of 20 and 22, all drawn with picture 4.
extern const std::vector<Prop> kIceNearProps;
// (picture, transform, x, y) of types 37, 38, 39 and 46.
extern const std::vector<Prop> kProps37;
extern const std::vector<Prop> kProps38;
extern const std::vector<Prop> kProps39;
extern const std::vector<Prop> kProps46;

struct TowerSprite {
    int16_t x, y, frame;
    bool inFront;
};
extern const std::vector<TowerSprite> kTowerSprites;

// (picture, 0, x, y) rows of types 43 and 62.
extern const std::vector<Prop> kNearRow;
extern const std::vector<Prop> kMiddleRow;
extern const std::vector<Prop> kFarRow;

// Tufts of types 15 and 41: offsets from a clump's anchor, y upward.
extern const std::array<std::vector<std::pair<int16_t, int16_t>>, 4> kGrassClumps;
// Creature places within a 120-pixel column.
extern const std::array<int16_t, 8> kCreatureColumns;

// Both colours of type 63 by map.
int32_t mapColour(int32_t mapId);

}  // namespace bgtables
