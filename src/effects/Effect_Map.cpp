/*
 * Builds the starting state of one weather kind: the kind picks a table row, the row and density
 * give the particle count for the canvas area, and the points are scattered around the camera. The
 * order in the constructor matters, because `randomSpeed` and `setCreate` both find their row
 * through `typeWeather`, and `setCreate` also reads the loaded sheet and `speedRain`. The sea
 * takes a separate path that loads two strips and creates no particles.
 */
#include "effects/Effect_Map.h"

#include <algorithm>
#include <cstdint>

#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "messages/FrameImage.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace {

enum class Drift : uint8_t { Leaf, Snow, Petal, Rain, Sea };

// A kind: its picture, frame size, screen area per particle, the margin the
// spawn area is shifted by, and the range of its leftward drift.
struct WeatherKind {
    Drift drift;
    const char* picture;
    int32_t w;
    int32_t h;
    int32_t divisor;
    int32_t margin;
    int32_t vxMin;
    int32_t vxMax;
};

// Indexed directly by the kind number, so the order of the rows is part of the data. The sea row
// holds place 4, and its null picture is not loaded because the constructor branches off before
// `strip`.
constexpr WeatherKind kKinds[] = {
    {Drift::Leaf, "/bg/leaf.png", 11, 11, 8000, 30, 2, 5},
    {Drift::Snow, "/bg/snow.png", 7, 7, 3000, 30, 3, 6},
    {Drift::Petal, "/bg/flower.png", 9, 10, 8000, 30, 2, 5},
    {Drift::Rain, "/bg/rain.png", 12, 7, 2000, 10, 2, 4},
    {Drift::Sea, nullptr, 24, 24, 0, 0, 0, 0},
    {Drift::Petal, "/bg/flowermai.png", 9, 10, 8000, 30, 2, 5},
    {Drift::Petal, "/bg/flowerphao.png", 7, 7, 3000, 30, 2, 5},
    {Drift::Petal, "/bg/flowerdao.png", 9, 10, 8000, 30, 2, 5},
    {Drift::Rain, "/bg/rain.png", 12, 7, 1500, 10, 3, 5},
};
constexpr int32_t kOtherDivisor = 8000;
constexpr int32_t kSeaValue = 3;
constexpr int32_t kPhases = 10;

const WeatherKind* kindOf(int32_t k) {
    if (k < 0 || k >= int32_t(std::size(kKinds))) return nullptr;
    return &kKinds[k];
}

// A vertical strip of w × h frames cut from a packaged picture.
std::shared_ptr<FrameImage> strip(const char* path, int32_t w, int32_t h) {
    return std::make_shared<FrameImage>(mImage::createImage(path), w, h);
}

// At least 1, so the result can serve as a random bound even when the sheet is missing or reports
// no frames.
int32_t frameCount(const std::shared_ptr<FrameImage>& sheet) { return sheet ? std::max(1, sheet->frameCount) : 1; }

}  // namespace

int32_t Effect_Map::particleCount(int32_t k, int32_t d, int32_t w, int32_t h) {
    const WeatherKind* row = kindOf(k);
    // A kind without a row, or a row with divisor 0 such as the sea, falls back to 8000, which
    // also keeps the division below defined.
    const int32_t divisor = row && row->divisor > 0 ? row->divisor : kOtherDivisor;
    const int64_t area = int64_t{std::max(0, w)} * std::max(0, h);
    int64_t n = area / divisor;
    // Density 2 and unlisted values keep the base count. Snow on 320 x 240 gives 76800 / 3000 =
    // 25, which becomes 6, 12, 37 or 50 for density 0, 1, 3 or 4.
    switch (d) {
        case 0:
            n /= 4;
            break;
        case 1:
            n /= 2;
            break;
        case 3:
            n = n * 3 / 2;
            break;
        case 4:
            n *= 2;
            break;
        default:
            break;
    }
    return n <= 0 ? 1 : static_cast<int32_t>(n);
}

Effect_Map::Effect_Map(int32_t weatherKind, int32_t weatherDensity) : kind(weatherKind), density(weatherDensity) {
    if (weatherKind == kSea) {
        buildSea();
        return;
    }
    typeWeather = static_cast<int8_t>(weatherKind);
    speedRain = weatherDensity >= 3 ? 6 : 5;
    const int32_t w = GameCanvas::canvasWidth;
    const int32_t h = GameCanvas::canvasHeight;
    const int32_t n = particleCount(weatherKind, weatherDensity, w, h);
    // Needs `typeWeather` set above, and must come before the loop, since each particle copies the
    // speeds drawn here.
    randomSpeed();
    const WeatherKind* row = kindOf(weatherKind);
    if (row) {
        fraWeather = strip(row->picture, row->w, row->h);
        marginWeather = row->margin;
    }
    const bool keepsFrames = row && (row->drift == Drift::Snow || row->drift == Drift::Petal);
    const bool drifts = row && (row->drift == Drift::Leaf || row->drift == Drift::Petal);
    vecWeather.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // The spawn area is moved right and up by the margin, against the leftward and downward
        // drift.
        Point p(GameScreen::cameraMain.x + marginWeather + CRes::random(w),
                GameScreen::cameraMain.y - marginWeather + CRes::random(h));
        p.vx = vxWeather;
        // Snow and rain get their vertical speed in `setCreate` instead.
        if (drifts) p.vy = vyWeather;
        if (keepsFrames) p.size = frameCount(fraWeather);
        vecWeather.push_back(setCreate(p));
    }
}

void Effect_Map::buildSea() {
    const bool sky = LoadMap::isMapSky;
    fraWeather = strip(sky ? "/bg/sea1fly.png" : "/bg/sea1.png", 24, 24);
    fraSea2 = strip(sky ? "/bg/sea2fly.png" : "/bg/sea2.png", 24, 24);
    seaValue = kSeaValue;
}

void Effect_Map::randomSpeed() {
    countWeather = 0;
    timeWeather = CRes::random(30, 100);
    const WeatherKind* row = kindOf(typeWeather);
    if (!row || row->drift == Drift::Sea) return;
    if (row->drift == Drift::Leaf || row->drift == Drift::Petal) vyWeather = 1;
    vxWeather = -CRes::random(row->vxMin, row->vxMax);
}

Point& Effect_Map::setCreate(Point& p) {
    const WeatherKind* row = kindOf(typeWeather);
    if (!row || row->drift == Drift::Sea) return p;
    p.stage = CRes::random(kPhases);
    switch (row->drift) {
        case Drift::Leaf:
            p.type = CRes::random(15) == 1 ? 1 : 0;
            // The size has to be set before the frame, which is drawn within the chosen sequence's
            // length of 16 or 20.
            p.size = p.type == 1 ? int32_t(kLeafSequence1.size()) : int32_t(kLeafSequence0.size());
            p.frame = CRes::random(p.size);
            break;
        case Drift::Snow:
            p.frame = CRes::random(frameCount(fraWeather));
            // A flake given 0 here has only its sideways speed.
            p.vy = CRes::random(10) > 0 ? 1 : 0;
            break;
        case Drift::Petal:
            p.frame = CRes::random(frameCount(fraWeather));
            break;
        case Drift::Rain:
            p.value = CRes::random(1, speedRain);
            p.vy = speedRain;
            p.frame = 0;
            break;
        case Drift::Sea:
            break;
    }
    return p;
}
