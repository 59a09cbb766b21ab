#pragma once
#include <cstdint>

#include "effects/MainEffect.h"

// The world screen's weather (snow, thunder, dark sky ...) and the sea art
// of sea maps: a kind and a density. So far a bare record that the map
// messages make and the backgrounds read; its particles come with the map
// effects.
class Effect_Map : public MainEffect {
public:
    static constexpr int32_t kSnow = 1;
    static constexpr int32_t kSea = 4;
    static constexpr int32_t kThunder = 8;
    static constexpr int32_t kDarkSky = 9;

    int32_t kind = 0;
    int32_t density = 0;

    Effect_Map(int32_t weatherKind, int32_t weatherDensity) : kind(weatherKind), density(weatherDensity) {}
};
