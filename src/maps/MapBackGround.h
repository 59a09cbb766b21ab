#pragma once
#include <cstdint>

class mGraphics;

// The scenery behind a map and the seaside backdrop of the account screens.
// So far the backdrop's sky: the coast pictures, the sea strip, the clouds,
// the stars and the coast objects come with the maps' backgrounds.
class MapBackGround {
public:
    static constexpr int32_t kDaySky = 0x9DD2FF;
    static constexpr int32_t kNightSky = 0x467078;

    // 0 day, 2 night.
    int8_t look = 0;
    int32_t skyColor = kDaySky;

    // The login look by the canvas's day or night.
    void setBGLogin();
    // The sky over the whole screen. Seam: then the coast rows, the sea and
    // the clouds or stars.
    void paintBgLogin(mGraphics& g) const;
    // Seam: the coast objects behind and in front of a screen's content.
    void paintObjFristLogin(mGraphics&) const {}
    void paintObjLastLogin(mGraphics&) const {}
    // Seam: the clouds drift and the stars twinkle.
    void updateCloudLogin() {}
};
