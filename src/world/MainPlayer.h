#pragma once
#include <array>
#include <cstdint>

#include "world/MainObject.h"

// Base of the own player and of other players: steps on the tile grid, sea
// state and boarding. So far its training-spot table and its two slots;
// the rest comes with movement on tiles and at sea.
class MainPlayer : public MainObject {
public:
    using TilePoints = std::array<std::array<int32_t, 2>, 3>;
    // Six rows of three (column, row) training spots.
    static constexpr std::array<TilePoints, 6> trainSpots{{
        {{{4, 11}, {16, 10}, {24, 10}}},
        {{{9, 9}, {16, 7}, {23, 8}}},
        {{{11, 9}, {20, 8}, {16, 7}}},
        {{{7, 9}, {15, 13}, {24, 10}}},
        {{{11, 11}, {16, 9}, {21, 12}}},
        {{{10, 11}, {17, 10}, {23, 12}}},
    }};

    virtual void setPosDownBoat() {}
    virtual void setPosUpBoat() {}
};
