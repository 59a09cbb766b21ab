#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/Point.h"

class FrameImage;

// The weather of the current map (leaves, snow, petals, rain spread over
// the visible screen) or the two layers of a sea, built from the server's
// kind and density. Nothing in this client moves or draws it yet; the map
// backgrounds read its kind.
//
// Particle fields: `stage` the phase 0..9; leaves `type` their sequence and
// `size` its length, with `frame` the start place in it; snow and petals
// `size` the sheet's frame count and `frame` the frame; rain `value` the
// streak length.
class Effect_Map {
public:
    static constexpr int32_t kLeaves = 0;
    static constexpr int32_t kSnow = 1;
    static constexpr int32_t kRain = 3;
    static constexpr int32_t kSea = 4;
    static constexpr int32_t kThunder = 8;
    static constexpr int32_t kDarkSky = 9;

    // The leaves' frame sequences.
    static constexpr std::array<int8_t, 20> kLeafSequence0{0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                                           2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
    static constexpr std::array<int8_t, 16> kLeafSequence1{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};

    // As the server sent them.
    int32_t kind = 0;
    int32_t density = 0;

    std::vector<Point> vecWeather;
    std::shared_ptr<FrameImage> fraWeather;
    std::shared_ptr<FrameImage> fraSea2;
    int32_t vxWeather = 0;
    int32_t vyWeather = 0;
    int32_t timeWeather = 0;
    int32_t countWeather = 0;
    int32_t seaValue = 0;
    int32_t marginWeather = 0;
    // The kind 0..8; 0 for the sea.
    int8_t typeWeather = 0;
    int8_t speedRain = 0;

    Effect_Map(int32_t weatherKind, int32_t weatherDensity);

    // The base speeds and the random value of the kind.
    void randomSpeed();
    // Fresh kind-specific start values for one particle.
    Point& setCreate(Point& p);

    // How many particles a kind and density give on a screen of w × h.
    static int32_t particleCount(int32_t kind, int32_t density, int32_t w, int32_t h);

private:
    void buildSea();
};
