// The weather's skies: snow, dark, and thunder with its bolts and flashes.
#include <algorithm>

#include "maps/MapBackGround.h"
#include "maps/MapBackGroundWorld.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"

using World = MapBackGroundWorld;

namespace {
constexpr int32_t kFlashColour = 0xF7F9FB;
// With the gap at 4, the screen is lit at counts 0 to 3, 5 and 6.
constexpr int32_t kFlashEnd = 6;
// The flash's dark frame: it flickers.
constexpr int32_t kFlashGap = 4;
constexpr int32_t kFlashRest = 50;
constexpr int32_t kBoltWidth = 41;
constexpr int32_t kBoltHeight = 101;
constexpr int32_t kThunderClip = 53;
constexpr float kThunderVolume = 0.7f;

// Where and when a bolt strikes next; its x is a screen x until it shows.
void aim(MapBackGround::BgPoint& bolt, int32_t lifeBase) {
    // The lower bound of 1 keeps the random range valid while the canvas width is still 0.
    bolt.x = CRes::random(std::max(GameCanvas::canvasWidth, 1));
    bolt.y = -CRes::random(40);
    bolt.transform = CRes::random(2) * 2;
    bolt.life = CRes::random(100) + lifeBase;
}

void thunderSound() {
    // Thunder clips are numbered after the music, so the index depends on musicCount and is
    // checked against clipCount() before playing.
    const int clip = mSound::musicCount + kThunderClip;
    if (CRes::random(4) == 0 && mSound::soundOn && clip < mSound::clipCount()) mSound::start(kThunderVolume, clip);
}

// Types whose own sky stays under thunder.
bool keepsSkyInThunder(int8_t type) {
    return type == 1 || type == 16 || type == 18 || type == 33 || type == 35 || type == 63;
}
}  // namespace

void MapBackGround::setSkySnow() {
    const int32_t mapId = World::mapId();
    if (mapId == 69 || mapId == 113) return;
    skyPicture = picture("sky6");
    skyColor = 0xA2C9ED;
}

// Repeated calls add bolts only up to kMaxBolts. A canvas 320 wide asks for 320 / 150 + 1 = 3 of
// them, if the cap allows.
void MapBackGround::setSkyDragon() {
    if (!keepsSkyInThunder(typeBg) && World::mapId() != 113) {
        skyColor = 0x77A0C2;
        skyPicture = picture("sky10");
    }
    const size_t wanted = size_t(std::min(GameCanvas::canvasWidth / 150 + 1, int32_t(kMaxBolts)));
    for (size_t n = 0; n < wanted && bolts.size() < kMaxBolts; ++n) {
        BgPoint bolt;
        aim(bolt, 100);
        // Random starting frames keep the bolts from striking together.
        bolt.frame = CRes::random(100);
        bolts.push_back(bolt);
    }
    if (!thunderPicture) thunderPicture = picture("thunder");
    loadImgCloud(false);
    // Starting past kFlashEnd avoids a flash on entry; the counter must first climb above
    // kFlashRest.
    flashCounter = 10;
}

void MapBackGround::setDark() {
    skyColor = 0x283541;
    skyPicture = picture("sky11");
    // The three slots exist even without weather, when they stay null.
    cloudPictures.assign(3, nullptr);
    if (!World::hasWeather()) return;
    for (int i = 0; i < 3; ++i) cloudPictures[size_t(i)] = picture("cloud1" + std::to_string(i));
}

// A bolt waits until its frame passes life, shows for ten frames, then is aimed again with a
// shorter base wait. Thunder is drawn by lot at that moment, after the strike. The flash counter
// runs separately from the strikes, but only while there are bolts.
void MapBackGround::updateBolts() {
    for (BgPoint& bolt : bolts) {
        bolt.frame += 1;
        // From here on the bolt stays where the map was under it.
        if (bolt.frame == bolt.life - 1) bolt.x += World::cameraX();
        if (bolt.frame > bolt.life + 10) {
            bolt.frame = 0;
            aim(bolt, 50);
            thunderSound();
        }
    }
    if (bolts.empty()) return;
    flashCounter += 1;
    if (flashCounter > kFlashRest && CRes::random(60) == 0) flashCounter = 0;
}

void MapBackGround::paintThunder(mGraphics& g) {
    if (flashCounter <= kFlashEnd && flashCounter != kFlashGap) {
        g.setColor(kFlashColour);
        g.fillRect(World::cameraX(), World::cameraY(), GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    }
    const int32_t top0 = layerTops.empty() ? groundY : layerTops[0];
    for (const BgPoint& bolt : bolts) {
        if (bolt.frame <= bolt.life) continue;
        // The bolt grows downwards by 27 pixels every two frames: 20 at one frame past life, 47 at
        // two, 74 at four and the full 101 at six, where the cap holds it.
        const int32_t height = std::min((bolt.frame - bolt.life) / 2 * 27 + 20, kBoltHeight);
        g.drawRegion(thunderPicture, 0, 0, kBoltWidth, height, bolt.transform, float(bolt.x),
                     float(top0 + bolt.y - skyOffset - 20), 0);
    }
}
