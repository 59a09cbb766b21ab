#include "maps/LoadMapScreen.h"

#include "platform/mSound.h"

namespace {
constexpr int32_t kDefaultTrack = 4;

struct TrackRange {
    int32_t first;
    int32_t last;
    int32_t track;
};

// Maps without a row here play the default track.
constexpr TrackRange kTracks[] = {
    {0, 0, 5},   {3, 6, 5},   {8, 8, 5},   {14, 14, 5},   {16, 16, 5},   {22, 22, 5},   {24, 24, 5},
    {30, 30, 5}, {34, 38, 5}, {40, 40, 5}, {46, 46, 5},   {48, 48, 5},   {54, 54, 5},   {70, 76, 5},
    {80, 81, 5}, {1, 1, 2},   {9, 9, 2},   {17, 17, 2},   {25, 25, 2},   {79, 79, 2},   {107, 107, 2},
    {7, 7, 6},   {15, 15, 6}, {23, 23, 6}, {31, 31, 6},   {39, 39, 6},   {47, 47, 6},   {63, 64, 6},
    {68, 68, 6}, {78, 78, 6}, {84, 90, 6}, {33, 33, 0},   {41, 41, 0},   {49, 49, 0},   {66, 66, 0},
    {83, 83, 0}, {113, 113, 0}, {69, 69, 1},
};
}  // namespace

int32_t LoadMapScreen::musicTrack(int32_t mapId) {
    for (const TrackRange& range : kTracks) {
        if (mapId >= range.first && mapId <= range.last) return range.track;
    }
    return kDefaultTrack;
}

void LoadMapScreen::PlayMusicLang() {
    mSound::stopSoundAll();
    mSound::playMus(musicTrack(currentMapId), kMusicVolume);
}
