#pragma once
#include <cstdint>

// The map-change loading screen. So far only its music step, which the sound
// settings dialog also uses to bring the map's track back.
class LoadMapScreen {
public:
    static constexpr float kMusicVolume = 0.8f;

    // Seam: the id of the current map, until the canvas keeps its LoadMap.
    static inline int32_t currentMapId = 0;

    // Stops every sound and plays the current map's track.
    static void PlayMusicLang();
    // The music track of a map id.
    static int32_t musicTrack(int32_t mapId);
};
