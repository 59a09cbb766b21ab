// Painting a map background in map coordinates: the common steps, then the
// type's own steps from a table.
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "maps/MapBackGround.h"
#include "maps/MapBackGroundTables.h"
#include "maps/MapBackGroundWorld.h"
#include "messages/FrameImage.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"

using World = MapBackGroundWorld;
using Picture = std::shared_ptr<mImage>;

namespace {
constexpr int32_t kTopLeft = 0;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kBottomCentre = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int32_t kCloudAnchor = mGraphics::VCENTER | mGraphics::LEFT;
constexpr int32_t kMirrored = 2;
constexpr int32_t kSkyStep = 20;
constexpr int32_t kBandHeight = 100;

// The camera, screen size, vertical shift and frame counter, read together so that all helpers of
// one painting step work from the same values. Map coordinates less cx and cy give screen
// coordinates; `s` is added to the height of most layers.
struct View {
    int32_t cx, cy, w, h, s, tick;
};

View viewOf(const MapBackGround& bg) {
    return {World::cameraX(), World::cameraY(), GameCanvas::canvasWidth, GameCanvas::canvasHeight,
            bg.verticalShift, GameCanvas::canvasFrameCounter};
}

// Rounds towards minus infinity where plain division rounds towards zero: -7 by 3 gives -3, not
// -2. The scrolling scene needs this to keep its tiles evenly spaced left of the origin. `b` must
// not be 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// For a positive `b` the result lies in 0 to b - 1 even for a negative `a`: -7 by 3 gives 2.
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// A layer without a stored top stands at the ground line.
int32_t top(const MapBackGround& bg, size_t i) { return i < bg.layerTops.size() ? bg.layerTops[i] : bg.groundY; }

// The shortest of the three lists counts, so an index below the result is valid in each of them.
size_t layerCount(const MapBackGround& bg) {
    return std::min({bg.layerTops.size(), bg.layerWidths.size(), bg.layerDivisors.size()});
}

// The divisor of the last layer, which the `layers` step paints first and so rearmost. It is never
// 0: without layers, or with a zero divisor, it is 1, so callers may divide by it.
int32_t lastDivisor(const MapBackGround& bg) {
    const size_t count = layerCount(bg);
    return count > 0 && bg.layerDivisors[count - 1] != 0 ? bg.layerDivisors[count - 1] : 1;
}

// A frame of a strip, centred; nothing for a strip without frames (a
// missing picture is 1 × 1) or a frame it does not have.
void drawStrip(mGraphics& g, const std::shared_ptr<FrameImage>& strip, int32_t frame, int32_t x, int32_t y) {
    if (!strip || strip->frameHeight < 1) return;
    strip->drawFrame(frame, float(x), float(y), 0, kCentre, g);
}

// A windmill turns through all its frames.
void drawWindmill(mGraphics& g, const std::shared_ptr<FrameImage>& strip, int32_t value, int32_t x, int32_t y) {
    // Also keeps the modulo below from dividing by zero.
    if (!strip || strip->frameCount < 1) return;
    drawStrip(g, strip, value % strip->frameCount, x, y);
}

void fillScreen(const MapBackGround& bg, mGraphics& g, const View& v) {
    g.setColor(bg.skyColor);
    g.fillRect(v.cx, v.cy, v.w, v.h);
}

void band(const MapBackGround& bg, mGraphics& g, const View& v, int32_t y) {
    g.setColor(bg.lowerColor);
    g.fillRect(v.cx, y, v.w, kBandHeight);
}

// Layer i's repeat and parallax: tiles from the screen's right edge leftward
// past its left edge; `each` follows every tile with the tile's x.
template <class Each>
void tile(const MapBackGround& bg, mGraphics& g, const View& v, size_t i, int32_t y, const Picture& picture,
          Each each) {
    if (i >= layerCount(bg)) return;
    const int32_t width = bg.layerWidths[i];
    const int32_t divisor = bg.layerDivisors[i];
    // A width of 0 or less would keep the loop from ending.
    if (width <= 0 || divisor == 0) return;
    // With cx 1000, divisor 4, width 96 and a screen 320 wide, o starts at 250 % 96 = 58 and the
    // tiles fall on screen x 262, 166, 70 and -26. Four pixels of camera movement raise o by one,
    // so the layer slides left at a quarter of the camera's speed.
    for (int32_t o = (v.cx / divisor) % width; o < width + v.w; o += width) {
        const int32_t x = v.cx + v.w - o;
        g.drawImage(picture, x, y, kTopLeft);
        each(x);
    }
}

void tile(const MapBackGround& bg, mGraphics& g, const View& v, size_t i, int32_t y, const Picture& picture) {
    tile(bg, g, v, i, y, picture, [](int32_t) {});
}

void layer(const MapBackGround& bg, mGraphics& g, const View& v, size_t i) {
    tile(bg, g, v, i, top(bg, i) + v.s, bg.pictureAt(int32_t(i)));
}

void layers(const MapBackGround& bg, mGraphics& g, const View& v) {
    // Counts down so that layer 0 is painted last and covers the others.
    for (size_t i = layerCount(bg); i-- > 0;) layer(bg, g, v, i);
}

void draw(const MapBackGround& bg, mGraphics& g, int32_t p, int32_t x, int32_t y, int32_t anchor = kTopLeft) {
    g.drawImage(bg.pictureAt(p), x, y, anchor);
}

// Layer 0 lined up with the map's right edge.
void alignedLayer(const MapBackGround& bg, mGraphics& g, const View& v) {
    if (layerCount(bg) == 0 || bg.layerWidths[0] <= 0 || bg.layerDivisors[0] == 0) return;
    const int32_t width = bg.layerWidths[0];
    // A map 1060 pixels wide gives r = 60, which moves every tile right by that much; the loop's
    // bound grows by r too, or the left edge of the screen would stay bare.
    const int32_t r = World::mapPixelWidth() % 125;
    for (int32_t o = (v.cx / bg.layerDivisors[0]) % width; o < v.w + width + r; o += width) {
        draw(bg, g, 0, v.cx + v.w + r - o, top(bg, 0) + v.s);
    }
}

void tufts(const MapBackGround& bg, mGraphics& g, const View& v) {
    const Picture grass = bg.pictureAt(2);
    for (const MapBackGround::Tuft& tuft : bg.tufts) {
        if (tuft.x <= v.cx - 25 || tuft.x >= v.cx + v.w + 25) continue;
        // The sum of baseRow and sway picks a frame 15 pixels high: row 2 with sway 1 starts at y
        // 45 of the picture.
        g.drawRegion(grass, 0, 15 * (tuft.baseRow + tuft.sway), 25, 15, 0, float(tuft.x), float(tuft.y),
                     kBottomCentre);
    }
}

// Draws picture 2 and its mirror image side by side, meeting at x + 92. The mirrored half is cut
// as 92 by 125, so the picture is expected to have that size.
void mirroredPair(const MapBackGround& bg, mGraphics& g, int32_t x, int32_t y) {
    draw(bg, g, 2, x, y);
    g.drawRegion(bg.pictureAt(2), 0, 0, 92, 125, kMirrored, float(x + 92), float(y), kTopLeft);
}

void placementProps(const MapBackGround& bg, mGraphics& g, const View& v) {
    // On screen the props move by cx / divisor, in step with the last layer. With cx 800 and
    // divisor 4 the base is 600, so a prop at x 100 lands on map x 700, which is screen x -100.
    const int32_t baseX = v.cx - v.cx / lastDivisor(bg);
    for (const MapBackGround::Prop& prop : bg.props) {
        draw(bg, g, prop.picture, baseX + prop.x, bg.groundY + v.s + prop.y - 48, kBottomCentre);
    }
}

// Whole pictures of their stored size, turned by the prop's transform.
void turnedProps(const MapBackGround& bg, mGraphics& g, const View& v, const std::vector<MapBackGround::Prop>& table,
                 int32_t baseX, int32_t lower) {
    for (const MapBackGround::Prop& prop : table) {
        const Picture picture = bg.pictureAt(prop.picture);
        // The picture's own size is read below, so a missing one must be skipped here.
        if (!picture) continue;
        g.drawRegion(picture, 0, 0, picture->width, picture->height, prop.transform, float(baseX + prop.x),
                     float(bg.groundY + v.s + prop.y + lower), kCentre);
    }
}

// Paints a column around x `b` between two sets of small sprites. `first` is the picture of its
// foot, `first + 1` that of the five pieces above it, and `sprite` a strip of 18 by 18 frames.
void towerScene(const MapBackGround& bg, mGraphics& g, const View& v, int32_t b, int32_t sprite, int32_t first) {
    const int32_t ground = bg.groundY + v.s;
    auto sprites = [&](bool inFront) {
        for (const bgtables::TowerSprite& s : bgtables::kTowerSprites) {
            if (s.inFront != inFront) continue;
            g.drawRegion(bg.pictureAt(sprite), 0, 18 * s.frame, 18, 18, 0, float(b + s.x), float(ground + s.y),
                         kCentre);
        }
    };
    sprites(false);
    draw(bg, g, first, b, ground + 7, kCentre);
    // The pieces are 47 apart: their centres run from ground - 40 up to ground - 228.
    for (int32_t j = 1; j <= 5; ++j) draw(bg, g, first + 1, b, ground + 7 - 47 * j, kCentre);
    sprites(true);
}

void standingRow(const MapBackGround& bg, mGraphics& g, const View& v, const std::vector<MapBackGround::Prop>& row,
                 int32_t baseX, size_t i) {
    for (const MapBackGround::Prop& mark : row) {
        // mark.x is an offset from baseX here, while scrollingLayer reads the x of the same tables
        // as the distance from the previous mark. A change to a table affects both readings.
        const int32_t x = baseX + mark.x;
        // The marks are centred on x, so the margin of 120 keeps those that still reach into the
        // screen.
        if (x < v.cx - 120 || x > v.cx + v.w + 120) continue;
        draw(bg, g, mark.picture, x, top(bg, i) + v.s + mark.y + 40, kBottomCentre);
    }
}

// In the scrolling scene each mark's x is the gap to the one before, so the sum is the length of
// the row: gaps of 40, 60 and 50 repeat every 150 pixels.
int64_t rowPeriod(const std::vector<MapBackGround::Prop>& row) {
    int64_t period = 0;
    for (const MapBackGround::Prop& mark : row) period += mark.x;
    return period;
}

const std::vector<MapBackGround::Prop>& scrollingRow(size_t i) {
    static const std::vector<MapBackGround::Prop>* const rows[] = {&bgtables::kNearRow, &bgtables::kMiddleRow,
                                                                  &bgtables::kFarRow};
    // There are three rows, so `i` must be below 3.
    return *rows[i];
}

// The distance after which the whole scrolling scene repeats.
int64_t scrollPeriod(const MapBackGround& bg) {
    int64_t period = 1;
    for (size_t i = 0; i < std::min<size_t>(layerCount(bg), 3); ++i) {
        const int64_t divisor = std::abs(bg.layerDivisors[i]);
        if (divisor == 0 || bg.layerWidths[i] <= 0) continue;
        // A layer moves one pixel per `divisor` pixels of scroll, so its own repeat is multiplied
        // by the divisor. Divisor 2, width 100 and a row of 150 give 2 * 300 = 600; a second layer
        // with 3, 50 and 200 also gives 600, and the common period stays 600.
        period = std::lcm(period, divisor * std::lcm<int64_t>(bg.layerWidths[i], rowPeriod(scrollingRow(i))));
    }
    return period;
}

// One layer and its row of the scrolling scene, at scroll position
// `scroll`: the tiles from the last one that starts left of the screen.
void scrollingLayer(const MapBackGround& bg, mGraphics& g, const View& v, size_t i, int64_t scroll) {
    if (i >= layerCount(bg) || bg.layerDivisors[i] == 0 || bg.layerWidths[i] <= 0) return;
    // The map x at which the layer's origin lies for this scroll position.
    const int64_t base = floorDiv(scroll, bg.layerDivisors[i]);
    const int32_t width = bg.layerWidths[i];
    const int32_t y = top(bg, i) + v.s;
    // Starts at the last tile edge at or left of the camera: with cx 500, base 120 and width 200
    // the remainder is 180, so the first tile lies at 320.
    for (int64_t x = v.cx - floorMod(v.cx - base, width); x < v.cx + v.w + width; x += width) {
        // x is a map coordinate, so this leaves out tiles that end before the map's left edge.
        if (x >= -width) g.drawImage(bg.pictureAt(int32_t(i)), int32_t(x), y, kTopLeft);
    }
    const auto& row = scrollingRow(i);
    const int64_t period = rowPeriod(row);
    // With no positive period the walk below would never get past the right edge of the screen.
    if (period <= 0) return;
    // The row repeats every period: the walk starts one repetition left of
    // the last one that begins left of the screen.
    int64_t x = base + floorDiv(v.cx - base, period) * period - period;
    // Tested once per repetition, so the last one is walked to its end even beyond the right edge.
    while (x < v.cx + v.w) {
        for (const MapBackGround::Prop& mark : row) {
            x += mark.x;
            if (x >= -30) draw(bg, g, mark.picture, int32_t(x), y + mark.y + 40, kBottomCentre);
        }
    }
}

void scrollingRows(MapBackGround& bg, mGraphics& g, const View& v) {
    // Painting itself advances the voyage: each paint takes off the speed and wraps the result
    // into one period. A position of 1 less a speed of 4 becomes 597 in a period of 600, and since
    // all the layers and rows repeat there, the jump cannot be seen.
    bg.autoScroll = floorMod(bg.autoScroll - World::voyageSpeed(), scrollPeriod(bg));
    const int64_t scroll = v.cx + bg.autoScroll;
    // From the far row to the near one, so that nearer layers cover farther ones.
    for (size_t i = 3; i-- > 0;) scrollingLayer(bg, g, v, i, scroll);
}

void boatScene(const MapBackGround& bg, mGraphics& g, const View& v) {
    const int32_t top0 = top(bg, 0);
    if (v.cx < 220) draw(bg, g, 5, 0, top0 - 85);
    // The order gives the depth: the splash lies under picture 4, the strip of picture 6 over it,
    // and layer 0, painted last, covers the lower parts of them all.
    if (const auto& boat = bg.movingBoat) {
        const int32_t f = boat->frame;
        // Frames 20 to 23 show the first splash picture, 24 to 27 the second.
        if (f >= 20 && f <= 27) drawStrip(g, bg.splash, (f - 20) / 4 % 2, boat->x + 4, top0 + boat->y + 12);
        draw(bg, g, 4, boat->x, top0 + boat->y);
        if (f < 120) {
            g.drawRegion(bg.pictureAt(6), 0, 12 * (f / 4 % 2), 78, 12, 0, float(boat->x), float(top0 - 2), kTopLeft);
        }
    }
    if (v.cx < 96) draw(bg, g, 1, 0, top0 - 30);
    for (int32_t x = 180; x < World::mapPixelWidth(); x += 96) {
        // The pieces stand at fixed map positions 180, 276, 372 and so on; the first has its own
        // picture, and those outside the screen are skipped.
        if (x >= v.cx - 96 && x <= v.cx + v.w) draw(bg, g, x == 180 ? 3 : 2, x, top0 - 30);
    }
    tile(bg, g, v, 0, top0, bg.pictureAt(0));
}

void harbourRows(const MapBackGround& bg, mGraphics& g, const View& v) {
    auto row = [&](const std::vector<MapBackGround::BgPoint>& marks, int32_t divisor, bool front) {
        for (const MapBackGround::BgPoint& mark : marks) {
            // Here cx / divisor is added to a map position, so the marks lag only slightly behind
            // the ground: at cx 800 and divisor 8 a mark at 100 is drawn at map x 200, having slid
            // seven eighths of the camera's way.
            const int32_t x = v.cx / divisor + mark.x;
            if (x < v.cx - 145 || x > v.cx + v.w || mark.flag) continue;
            if (front) {
                draw(bg, g, mark.type + 2, x, top(bg, 0) + mark.y + v.s - 65);
            } else {
                draw(bg, g, 4, x, top(bg, 0) + mark.y + v.s - 55);
            }
        }
    };
    row(bg.backRow, 8, false);
    row(bg.frontRow, 6, true);
}

void iceFloor(const MapBackGround& bg, mGraphics& g, const View& v) {
    // There is no divisor, so the floor stands still on the map: with a screen 320 wide, a camera
    // at 300 or at 310 puts the first piece at map x 568.
    for (int32_t o = v.cx % 124; o < v.w + 124; o += 124) {
        g.drawImage(bg.iceFloor, v.cx + v.w - o, top(bg, 0) + 80, kTopLeft);
    }
}

void creatureRow(const MapBackGround& bg, mGraphics& g, const View& v) {
    const Picture sprites = bg.pictureAt(2);
    for (const MapBackGround::Creature& c : bg.creatures) {
        if (c.x + 12 <= v.cx - 17 || c.x + 12 >= v.cx + v.w + 17) continue;
        // The picture is a sheet with columns 17 wide and rows 30 high: column 2 in state 1 is cut
        // at (34, 30).
        g.drawRegion(sprites, 17 * c.column, 30 * c.state, 17, 30, c.transform, float(c.x),
                     float(top(bg, 0) + c.yOffset + 73), kBottomCentre);
    }
}

// --- the steps of each type ---
using Steps = void (*)(MapBackGround&, mGraphics&, const View&);

void windmillHills(MapBackGround& bg, mGraphics& g, const View& v) {
    layer(bg, g, v, 2);
    const int32_t tick = v.tick;
    // The windmill is drawn with each tile, so it repeats and scrolls with its layer. Layer 0
    // follows and covers whatever it overlaps of the small mills.
    tile(bg, g, v, 1, top(bg, 1) + v.s, bg.pictureAt(1), [&](int32_t x) {
        drawWindmill(g, MapBackGround::smallWindmill, tick / 4, x + 243, top(bg, 1) + v.s + 4);
    });
    tile(bg, g, v, 0, top(bg, 0) + v.s, bg.pictureAt(0), [&](int32_t x) {
        drawWindmill(g, MapBackGround::bigWindmill, tick / 3, x + 187, top(bg, 0) + v.s + 7);
    });
    bg.paintCloud(g);
}

// The clouds pass in front of all the layers here; steps that call paintCloud first let the layers
// hide them.
void plainLayers(MapBackGround& bg, mGraphics& g, const View& v) {
    layers(bg, g, v);
    bg.paintCloud(g);
}

void hillBehind(MapBackGround& bg, mGraphics& g, const View& v) {
    bg.paintCloud(g);
    layer(bg, g, v, 1);
    // Stands between the two layers and moves at a sixteenth of the camera's speed.
    draw(bg, g, 2, v.cx + 120 - v.cx / 16, bg.groundY + v.s - 112);
    layer(bg, g, v, 0);
}

void cloudsFirst(MapBackGround& bg, mGraphics& g, const View& v) {
    bg.paintCloud(g);
    layer(bg, g, v, 1);
    layer(bg, g, v, 0);
}

void raisedLayer(MapBackGround& bg, mGraphics& g, const View& v) {
    bg.paintCloud(g);
    const bool doubled = bg.typeBg == 26;
    tile(bg, g, v, 0, top(bg, 0) + v.s - 18, bg.pictureAt(0), [&](int32_t x) {
        if (doubled) draw(bg, g, 1, x, top(bg, 0) + v.s - 18);
    });
}

void waveLayer(MapBackGround& bg, mGraphics& g, const View& v) {
    // Subtracting the wave offset lifts the whole layer; skyFill uses the same offset for these
    // types.
    tile(bg, g, v, 0, top(bg, 0) + v.s - bg.waveOffset, bg.pictureAt(0));
    bg.paintCloud(g);
    if (bg.typeBg == 40) creatureRow(bg, g, v);
}

void waterLayers(MapBackGround& bg, mGraphics& g, const View& v) {
    bg.paintCloud(g);
    layer(bg, g, v, 2);
    const int32_t frameY = 24 * (v.tick / 8 % 2);
    // No picture is passed because the callback draws the tile itself: it cuts one of two frames,
    // 24 pixels high, that alternate every 8 ticks.
    tile(bg, g, v, 1, top(bg, 1) + v.s, nullptr, [&](int32_t x) {
        g.drawRegion(bg.pictureAt(1), 0, frameY, 24, 24, 0, float(x), float(top(bg, 1) + v.s), kTopLeft);
    });
    layer(bg, g, v, 0);
}

void nearLayer(MapBackGround& bg, mGraphics& g, const View& v) {
    tile(bg, g, v, 0, top(bg, 0) + v.s, bg.pictureAt(0), [&](int32_t x) {
        if (bg.typeBg == 27) draw(bg, g, 1, x, top(bg, 0) + v.s);
    });
    bg.paintCloud(g);
}

void propsOnHills(MapBackGround& bg, mGraphics& g, const View& v) {
    plainLayers(bg, g, v);
    placementProps(bg, g, v);
    // One map of type 13 gets an extra strip of three frames, each held for three ticks.
    if (bg.typeBg == 13 && World::mapId() == 191) {
        drawStrip(g, MapBackGround::waterStrip, v.tick / 3 % 3, v.w / 2 + v.cx - v.cx / 4, v.s + 45);
    }
}

void grassFields(MapBackGround& bg, mGraphics& g, const View& v) {
    const int8_t type = bg.typeBg;
    // Type 15 has both the rear layer and the tufts, type 60 only the layer, type 41 only the
    // tufts, and type 61 neither.
    if (type == 15 || type == 60) layer(bg, g, v, 1);
    alignedLayer(bg, g, v);
    if (type == 15 || type == 41) tufts(bg, g, v);
    bg.paintCloud(g);
}

void skyOnly(MapBackGround& bg, mGraphics& g, const View& v) {
    fillScreen(bg, g, v);
    bg.paintCloud(g);
}

void sailing(MapBackGround& bg, mGraphics& g, const View& v) {
    boatScene(bg, g, v);
    bg.paintCloud(g);
}

void nightHarbour(MapBackGround& bg, mGraphics& g, const View& v) {
    harbourRows(bg, g, v);
    layer(bg, g, v, 1);
    layer(bg, g, v, 0);
    draw(bg, g, 5, v.cx + v.w / 3 - v.cx / 16 + 100, top(bg, 0) - 120);
    bg.paintCloudNight(g);
}

void twinPictures(MapBackGround& bg, mGraphics& g, const View& v) {
    bg.paintCloud(g);
    layer(bg, g, v, 1);
    const int32_t ground = bg.groundY + v.s;
    draw(bg, g, 3, v.cx + 60 - v.cx / 12 + 120, ground - 70);
    draw(bg, g, 2, v.cx + 60 - v.cx / 12, ground - 90);
    layer(bg, g, v, 0);
}

void iceField(MapBackGround& bg, mGraphics& g, const View& v) {
    fillScreen(bg, g, v);
    bg.paintSky(g);
    band(bg, g, v, top(bg, 0) + 30);
    const int32_t ground = bg.groundY + v.s;
    for (const MapBackGround::Prop& prop : bg.props) {
        // The larger the divisor, the slower and farther the props: 24 here against 12 for the
        // near ones. prop.y counts upward in this scene, whereas placementProps adds it downward.
        draw(bg, g, prop.picture, v.cx + prop.x - v.cx / 24 + 80, ground - prop.y - 100);
    }
    layer(bg, g, v, 0);
    for (const MapBackGround::Prop& prop : bg.nearProps) draw(bg, g, 4, v.cx + prop.x - v.cx / 12, ground - prop.y - 45);
    iceFloor(bg, g, v);
    bg.paintCloud(g);
}

void iceShore(MapBackGround& bg, mGraphics& g, const View& v) {
    fillScreen(bg, g, v);
    bg.paintSky(g);
    band(bg, g, v, top(bg, 1) + v.s + 4);
    tile(bg, g, v, 1, top(bg, 1) + v.s, bg.pictureAt(1));
    draw(bg, g, 0, v.cx + 200 - v.cx / 8, bg.groundY + v.s - 35, kBottomCentre);
    // Both tiled layers use picture 1, since picture 0 is the single one standing between them.
    tile(bg, g, v, 0, top(bg, 0) + v.s, bg.pictureAt(1));
    bg.paintCloud(g);
}

void bandedLayers(MapBackGround& bg, mGraphics& g, const View& v) {
    // The band goes first, so the layers cover its upper edge.
    band(bg, g, v, top(bg, 0) + (bg.typeBg == 29 ? 20 : 10));
    layers(bg, g, v);
    bg.paintCloud(g);
}

void mirroredBetween(MapBackGround& bg, mGraphics& g, const View& v) {
    band(bg, g, v, top(bg, 0) + 10);
    // Type 30 puts the pair in front of both layers, at a quarter of the camera's speed; type 32
    // puts it between them, at an eighth.
    if (bg.typeBg == 30) {
        layers(bg, g, v);
        mirroredPair(bg, g, v.cx + 160 - v.cx / 4, bg.groundY + v.s - 75);
    } else {
        layer(bg, g, v, 1);
        mirroredPair(bg, g, v.cx + 160 - v.cx / 8, bg.groundY + v.s - 85);
        layer(bg, g, v, 0);
    }
    bg.paintCloud(g);
}

void darkTowers(MapBackGround& bg, mGraphics& g, const View& v) {
    const int32_t mapId = World::mapId();
    // On these ten maps only the sky remains.
    if (mapId >= 167 && mapId <= 176) return;
    layers(bg, g, v);
}

void propSlope(MapBackGround& bg, mGraphics& g, const View& v) {
    fillScreen(bg, g, v);
    const int32_t type = bg.typeBg;
    if (type == 37) {
        turnedProps(bg, g, v, bgtables::kProps37, v.cx - v.cx / 8 + 120, 0);
        // Takes the width, divisor and top of layer 0 but picture 6. Types 38 and 46 tile no layer
        // at all.
        tile(bg, g, v, 0, top(bg, 0) + v.s, bg.pictureAt(6));
    } else if (type == 38) {
        turnedProps(bg, g, v, bgtables::kProps38, v.cx - v.cx / 8 + 120, 0);
    } else if (type == 39) {
        const int32_t base = v.cx + 180 - v.cx / 8;
        towerScene(bg, g, v, base, 9, 6);
        turnedProps(bg, g, v, bgtables::kProps39, base, 30);
        tile(bg, g, v, 0, top(bg, 0) + v.s, bg.pictureAt(8));
    } else {
        turnedProps(bg, g, v, bgtables::kProps46, v.cx - v.cx / 4 + 180, 30);
    }
    bg.paintCloud(g);
}

void forestRows(MapBackGround& bg, mGraphics& g, const View& v) {
    fillScreen(bg, g, v);
    layer(bg, g, v, 2);
    // Each row follows its own layer, so the next nearer layer can cover it. The divisors 12 and 3
    // are fixed here and not read from layerDivisors; the near row, with base 0, stands still on
    // the map.
    standingRow(bg, g, v, bgtables::kFarRow, v.cx - v.cx / 12, 2);
    layer(bg, g, v, 1);
    standingRow(bg, g, v, bgtables::kMiddleRow, v.cx - v.cx / 3, 1);
    layer(bg, g, v, 0);
    standingRow(bg, g, v, bgtables::kNearRow, 0, 0);
    bg.paintCloud(g);
}

void towerHills(MapBackGround& bg, mGraphics& g, const View& v) {
    // The tower is painted before the layers, so they hide its lower part.
    towerScene(bg, g, v, v.cx + 180 - v.cx / 12, 5, 3);
    plainLayers(bg, g, v);
}

void scrollingForest(MapBackGround& bg, mGraphics& g, const View& v) {
    fillScreen(bg, g, v);
    scrollingRows(bg, g, v);
    bg.paintCloud(g);
}

void layersWithoutClouds(MapBackGround& bg, mGraphics& g, const View& v) { layers(bg, g, v); }

struct TypeSteps {
    std::vector<int8_t> types;
    Steps steps;
};

// Types missing here draw nothing after the sky.
const std::vector<TypeSteps>& stepsTable() {
    // Built on the first call and then kept. stepsOf takes the first row that lists a type, so a
    // second entry for the same type would have no effect.
    static const std::vector<TypeSteps> table = {
        {{0}, windmillHills},
        {{1, 3, 5, 6, 10, 35, 36, 51, 53, 55}, plainLayers},
        {{2, 4}, hillBehind},
        {{45}, cloudsFirst},
        {{7, 26, 47}, raisedLayer},
        {{8, 40}, waveLayer},
        {{9}, waterLayers},
        {{11, 27, 28}, nearLayer},
        {{12, 13, 14, 24, 25}, propsOnHills},
        {{15, 41, 60, 61}, grassFields},
        {{16}, skyOnly},
        {{17}, sailing},
        {{18}, nightHarbour},
        {{19, 23}, twinPictures},
        {{20, 22}, iceField},
        {{21}, iceShore},
        {{29, 31, 42}, bandedLayers},
        {{30, 32}, mirroredBetween},
        {{33}, darkTowers},
        {{37, 38, 39, 46}, propSlope},
        {{43}, forestRows},
        {{44}, towerHills},
        {{62}, scrollingForest},
        {{63}, layersWithoutClouds},
    };
    return table;
}

Steps stepsOf(int8_t type) {
    for (const TypeSteps& row : stepsTable()) {
        if (std::find(row.types.begin(), row.types.end(), type) != row.types.end()) return row.steps;
    }
    return nullptr;
}

void skyFill(const MapBackGround& bg, mGraphics& g, const View& v) {
    const size_t count = layerCount(bg);
    if (bg.typeBg == 20 || count == 0) return;
    const int32_t lastTop = top(bg, count - 1);
    // When the view begins at or below the top of the last layer, no sky is visible and the fill
    // is saved.
    if (v.cy - v.s >= lastTop) return;
    g.setColor(bg.skyColor);
    if (bg.typeBg == 8 || bg.typeBg == 40) {
        // Starts higher by the wave offset and is taller by as much, so it still ends at lastTop +
        // v.s: with cy 100, offset 3, top 200 and no shift it runs from 97 to 200.
        g.fillRect(v.cx, v.cy - bg.waveOffset, v.w, lastTop + bg.waveOffset + v.s - v.cy);
        return;
    }
    const int32_t shakeX = World::shakeX();
    const int32_t shakeY = World::shakeY();
    // The shake widens the fill at the left and the top only. Its right edge stays at cx + w, and
    // its bottom lies 10 pixels below the top of the last layer, which is painted over it.
    g.fillRect(v.cx - shakeX, v.cy - shakeY, v.w + shakeX, shakeY + lastTop + v.s - v.cy + 10);
}

void reducedPaint(const MapBackGround& bg, mGraphics& g, const View& v) {
    if (bg.groundY >= v.cy + v.s) fillScreen(bg, g, v);
    // On these two tilesets reduced painting ends with the sky.
    if (World::tileset() == 11 || World::tileset() == 14) return;
    layer(bg, g, v, 0);
    g.setColor(bg.lowerColor);
    // Continues the ground below the layer, from 96 pixels under its top.
    g.fillRect(v.cx, top(bg, 0) + v.s + 96, v.w, 40);
}
}  // namespace

void MapBackGround::paint(mGraphics& g) {
    const View v = viewOf(*this);
    // With the camera above the map's top edge the whole view is filled first, whatever the later
    // steps cover.
    if (v.cy < 0) fillScreen(*this, g, v);
    if (reduced()) {
        reducedPaint(*this, g, v);
        return;
    }
    skyFill(*this, g, v);
    // Types 20, 21 and 22 fill the screen in their own steps and call paintSky after that; painted
    // here, their sky would be covered.
    if (typeBg != 20 && typeBg != 21 && typeBg != 22) paintSky(g);
    if (const Steps steps = stepsOf(typeBg)) steps(*this, g, v);
}

void MapBackGround::paintSky(mGraphics& g) {
    const View v = viewOf(*this);
    if (skyPicture) {
        // The columns start at the camera's x without a divisor, so the sky does not move sideways
        // on screen.
        for (int32_t k = 0; k < v.w; k += kSkyStep) g.drawImage(skyPicture, v.cx + k, top(*this, 0) - skyOffset, kTopLeft);
    }
    paintThunder(g);
}

void MapBackGround::paintCloudsWith(mGraphics& g, const std::vector<Picture>& set, int32_t wave) {
    const View v = viewOf(*this);
    // Clouds share the parallax of the last layer: with cx 800, divisor 4 and a stored x of 15000
    // a cloud lands on 800 + 150 - 200 = 750, which is screen x -50.
    const int32_t parallax = v.cx / lastDivisor(*this);
    for (const auto& row : cloudRows) {
        for (const BgPoint& cloud : row) {
            // The type is an index into the given set, so clouds whose picture does not exist are
            // passed over.
            if (cloud.type < 0 || size_t(cloud.type) >= set.size()) continue;
            g.drawImage(set[size_t(cloud.type)], v.cx + cloud.x / 100 - parallax, cloud.y + v.s - wave, kCloudAnchor);
        }
    }
}

void MapBackGround::paintCloud(mGraphics& g) {
    // An empty list is the signal to load: this paint goes without clouds and the next one has
    // them. Clearing the list is therefore enough to change the set.
    if (cloudPictures.empty()) {
        loadImgCloud(false);
        return;
    }
    paintCloudsWith(g, cloudPictures, typeBg == 8 ? waveOffset : 0);
}

void MapBackGround::paintCloudNight(mGraphics& g) {
    if (nightCloudPictures.empty()) {
        loadImageCloudNight();
        return;
    }
    paintCloudsWith(g, nightCloudPictures, typeBg == 8 || typeBg == 40 ? waveOffset : 0);
}

void MapBackGround::loadImgCloud(bool flag) {
    // In reduced mode the list is left as it is, so an empty one stays empty and no clouds are
    // drawn from it.
    if (reduced()) return;
    cloudPictures.clear();
    for (int i = 0; i < 3; ++i) cloudPictures.push_back(picture(cloudName(flag) + std::to_string(i)));
}

// The thunder's dark clouds, the evening clouds of the sunset types, the
// sky maps' clouds or the plain ones.
std::string MapBackGround::cloudName(bool flag) const {
    // The thunder comes first and so overrides even the account screens, which pass `flag` to get
    // the plain clouds whatever the type. With the index added, the names are cloud10 to cloud12,
    // the same pictures as the night clouds.
    if (World::hasWeather() && World::weatherKind() == 8) return "cloud1";
    if (flag) return "cloud";
    if (typeBg == 28 || typeBg == 29 || typeBg == 30 || previousType == 31 || previousType == 42) return "cloud2";
    if (World::tileset() == 11 || World::tileset() == 14) return "cloud3";
    return "cloud";
}

void MapBackGround::loadImageCloudNight() {
    nightCloudPictures.clear();
    for (int i = 0; i < 3; ++i) nightCloudPictures.push_back(picture("cloud1" + std::to_string(i)));
}
