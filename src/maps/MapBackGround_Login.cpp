// The seaside backdrop of the account screens and of the loading screen,
// drawn in screen coordinates.
#include "maps/MapBackGround.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int8_t kDay = 0;
// The look is also an offset into loginPictures: `look` and `look + 1` pick slots 0 and 1 by day,
// 2 and 3 at night, so these values are tied to the slot order.
constexpr int8_t kNight = 2;
constexpr int32_t kNightLower = 0x3377B1;
constexpr int32_t kLoadingLower = 0x42A2F7;
constexpr size_t kLoginPictureSlots = 11;
// Slot 8 has no picture; each look leaves the other's slots empty.
constexpr bool skipsSlot(int8_t look, size_t slot) {
    // By day slots 0, 1, 4, 5, 6 and 7 are loaded, at night 2, 3, 4, 7, 9 and 10. The object types
    // set in addObj must stay within these.
    if (slot == 8) return true;
    return look == kDay ? (slot == 2 || slot == 3 || slot == 9 || slot == 10)
                        : (slot == 0 || slot == 1 || slot == 5 || slot == 6);
}
// Clouds leave the screen 90 pixels beyond its left edge.
constexpr int32_t kCloudGone = -9000;
// Whole pixels, unlike kCloudGone, which is in hundredths.
constexpr int32_t kObjectGone = -100;
// Serves as the width of a sea tile, its repeat step and the height of one frame in the strip.
constexpr int32_t kSeaFrame = 24;
constexpr int32_t kBottomCentre = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

int32_t screenW() { return GameCanvas::canvasWidth; }
int32_t screenH() { return GameCanvas::canvasHeight; }
// Read live from the canvas, while `look` keeps the choice made at set-up; the painting goes by
// `look`.
bool night() { return GameCanvas::dayNight != 0; }

// Hundredths of a pixel per update, negative for leftward. Higher rows are slower: a random 50
// gives -150 in row 0, -150 / 5 = -30 in row 1 and -150 / 9 = -16 in row 2.
int32_t loginCloudSpeed(int32_t row) { return (-CRes::random(100) - 100) / (4 * row + 1); }

MapBackGround::BgPoint coastObject(int32_t x, int32_t y, int32_t type) {
    MapBackGround::BgPoint object;
    object.x = x;
    object.y = y;
    object.type = type;
    return object;
}

// Object 0 drifts left by day, in hundredths of a pixel.
MapBackGround::BgPoint driftingObject(int32_t x, int32_t y) {
    MapBackGround::BgPoint object = coastObject(x, y, 12);
    if (!night()) object.vx = -CRes::random(10, 30);
    // exactX keeps the fractions that the whole-pixel x drops: at a vx of -15 the object needs
    // about seven updates to move one pixel.
    object.exactX = x * 100;
    return object;
}

// Calls `draw` at 0, step, 2 * step and so on below the screen width; the last tile may hang over
// the right edge. `step` must be positive or the loop would not end.
void tileAcross(int32_t step, const auto& draw) {
    for (int32_t k = 0; k < screenW(); k += step) draw(k);
}
}  // namespace

// Three rows of clouds on screens higher than 230 pixels, the first at `top`.
std::vector<std::vector<MapBackGround::BgPoint>> MapBackGround::cloudRowsAt(int32_t top, int32_t rowStep) const {
    std::vector<std::vector<BgPoint>> rows;
    if (screenH() <= 230) return rows;
    for (int32_t i = 0; i < 3; ++i) {
        std::vector<BgPoint> row(size_t(CRes::random(2) + 1));
        for (BgPoint& cloud : row) {
            // x is in hundredths of a pixel but y in whole pixels, so painting divides only x by
            // 100.
            cloud.x = CRes::random(screenW()) * 100;
            // With top 30 and rowStep 30 the rows lie around y 30, 65 and 90, the middle one being
            // lowered by 5.
            cloud.y = top + rowStep * i + (i == 1 ? 5 : 0) + CRes::random_Am_0(10);
            cloud.vx = loginCloudSpeed(i);
            // The type is both the row number and the index into cloudPictures.
            cloud.type = i;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Stars spread over five columns, anywhere from `horizon` up.
std::vector<MapBackGround::BgPoint> MapBackGround::starRow(int32_t count, int32_t horizon) const {
    const int32_t w = screenW();
    std::vector<BgPoint> stars(size_t(std::max(count, 0)));
    for (size_t i = 0; i < stars.size(); ++i) {
        BgPoint& star = stars[i];
        // On a screen 300 wide the columns centre on x 30, 90, 150, 210 and 270 before the random
        // shift. Unlike a cloud's x, this one is in whole pixels.
        star.x = int32_t(i % 5) * w / 5 + w / 10 + CRes::random_Am_0(w / 10);
        // With a horizon of 0 or less all the stars share that one y, and no random number is
        // asked for an empty range.
        star.y = horizon > 0 ? horizon - CRes::random(horizon) : horizon;
        // The type is the first picture of a group of three (0, 3, 6 or 9), to which painting adds
        // frame / 2. The resting frame 4 therefore shows the group's third picture.
        star.type = CRes::random(4) * 3;
        star.frame = 4;
        if (CRes::random(100) == 0) {
            star.flag = true;
            star.frame = CRes::random(4);
        }
    }
    return stars;
}

void MapBackGround::setBGLogin() {
    previousType = kNoType;
    addObj();
    look = kDay;
    skyColor = kDaySky;
    cloudRows.clear();
    if (!night()) {
        cloudRows = cloudRowsAt(screenH() - 290, 30);
    } else {
        look = kNight;
        skyColor = kNightSky;
        // At night the stars occupy row 0 of cloudRows, so `look` must agree with what the rows
        // hold: updating and painting choose between stars and clouds by it.
        cloudRows = {starRow(screenW() / 18, screenH() - 230)};
    }
    // Comes last because the pictures are chosen by `look`.
    loadBGLogin();
}

void MapBackGround::setBGLoading() {
    previousType = kNoType;
    look = kDay;
    skyColor = kDaySky;
    lowerColor = kLoadingLower;
    cloudRows.clear();
    if (!night()) {
        // Only the sky picture is fetched here; the shore pictures and the sea strip wait for the
        // first paintBgLoading.
        skyPicture = picture("sky0");
        cloudRows = cloudRowsAt(screenH() - 270, 45);
    } else {
        skyPicture = picture("sky4");
        look = kNight;
        skyColor = kNightSky;
        lowerColor = kNightLower;
        cloudRows = {starRow(screenW() / 14, screenH() - 175)};
    }
    objects = {driftingObject(screenW() - 40 + CRes::random_Am_0(20), screenH() - 90 + CRes::random_Am_0(10))};
}

// The order of the objects matters: updateBoat moves index 0, paintObjFristLogin draws 1 to 3 and
// paintObjLastLogin draws from 4 on. Inserting one in between would shift objects from one
// painting step to the other.
void MapBackGround::addObj() {
    const int32_t w = screenW();
    const int32_t h = screenH();
    const int32_t d = night() ? 1 : 0;
    objects.clear();
    objects.push_back(driftingObject(w - 40 + CRes::random_Am_0(20), h - 140 + CRes::random_Am_0(10)));
    // `d` switches the picture slots: types 6 and 5 by day become 10 and 9 at night, while 4 and 7
    // serve both looks.
    objects.push_back(coastObject(20 + CRes::random_Am_0(10), h - 25 + CRes::random_Am_0(10), 4 * d + 6));
    objects.push_back(coastObject(180 + CRes::random_Am_0(10), h - 8 + CRes::random_Am_0(10), 4 * d + 6));
    objects.push_back(coastObject(100 + CRes::random_Am_0(10), h - 30 + CRes::random_Am_0(10), 4 * d + 5));
    objects.push_back(coastObject(w - 25 + CRes::random_Am_0(10), h - 65 + CRes::random_Am_0(10), 4));
    objects.push_back(coastObject(20 + CRes::random_Am_0(10), h - 70 + CRes::random_Am_0(5), 7));
    // Wider screens get two more objects; at a width of 360 they stand around x 300 and x 60.
    if (w <= 300) return;
    objects.push_back(coastObject(w / 2 + w / 3 + CRes::random_Am_0(10), h - 65 + CRes::random_Am_0(10), 7));
    objects.push_back(coastObject(w / 2 - w / 3 + CRes::random_Am_0(10), h - 70 + CRes::random_Am_0(5), 4));
}

bool MapBackGround::loginPicturesMissing() const { return loginPictures.empty() || !seaStrip; }

void MapBackGround::loadBGLogin() {
    if (loginPicturesMissing()) {
        // All slots exist as null before any is loaded, so the skipped ones stay empty and each
        // index remains equal to its picture number.
        loginPictures.assign(kLoginPictureSlots, nullptr);
        for (size_t i = 0; i < kLoginPictureSlots; ++i) {
            if (!skipsSlot(look, i)) loginPictures[i] = picture("login" + std::to_string(i));
        }
        seaStrip = picture(look == kNight ? "sea3" : "sea0");
        skyPicture = picture(look == kNight ? "sky4" : "sky0");
    }
    const int16_t p = previousType;
    // After these types the cached clouds may belong to another set; emptying the list makes
    // paintCloudLogin load them anew.
    if (p == 28 || p == 29 || p == 30 || p == 31 || p == 42) cloudPictures.clear();
}

void MapBackGround::loadImgStar() {
    starStrip = std::make_shared<FrameImage>(picture("star"), 5, 5);
}

void MapBackGround::updateCloudLogin() {
    if (reduced() || cloudRows.empty()) return;
    if (look == kNight) {
        for (BgPoint& star : cloudRows[0]) {
            // A twinkling star's frame climbs by one per update, so each picture shows for two
            // updates; on reaching 6 the star goes back to its resting frame 4.
            if (star.flag) {
                star.frame += 1;
                if (star.frame / 2 > 2) star.flag = false, star.frame = 4;
            } else if (CRes::random(100) == 0) {
                star.flag = true;
                star.type = CRes::random(4) * 3;
                star.frame = CRes::random(4);
            }
        }
        // The loop below treats x as hundredths of a pixel and would shift the stars, so night
        // must not reach it.
        return;
    }
    for (size_t r = 0; r < cloudRows.size(); ++r) {
        const int32_t row = int32_t(r);
        for (BgPoint& cloud : cloudRows[r]) {
            cloud.x += cloud.vx;
            if (cloud.x >= kCloudGone) continue;
            // The cloud re-enters right of the screen: at a width of 320 near pixel 380, stored as
            // about 38000.
            cloud.x = (screenW() + 60 + CRes::random_Am_0(10)) * 100;
            cloud.vx = loginCloudSpeed(row);
            cloud.type = row;
        }
    }
}

void MapBackGround::updateBoat() {
    if (objects.empty()) return;
    BgPoint& boat = objects[0];
    boat.exactX += boat.vx;
    boat.x = boat.exactX / 100;
    // Only exactX is set back; x follows from it on the next update.
    if (boat.x < kObjectGone) boat.exactX = (screenW() + 60 + CRes::random_Am_0(10)) * 100;
    if (CRes::random(40) == 0) boat.vy = CRes::random(2) != 0 ? -4 : 4;
    // The limits are tested after the random turn, so they win: at a y above 0 a speed of 4
    // becomes -4 at once, and above the screen, past -60, it is reversed the other way.
    if (boat.y > 0 && boat.vy > 0) {
        boat.vy = -4;
    } else if (boat.y < -60 && boat.vy < 0) {
        boat.vy = 4;
    }
    boat.y += boat.vy;
}

void MapBackGround::paintBgLogin(mGraphics& g) {
    const int32_t h = screenH();
    g.setColor(skyColor);
    g.fillRect(0, 0, screenW(), h);
    // Missing pictures are loaded within the paint call, and that frame shows the sky colour
    // alone; the scene appears with the next paint.
    if (loginPicturesMissing()) {
        loadBGLogin();
        return;
    }
    tileAcross(20, [&](int32_t k) { g.drawImage(skyPicture, k, h - 275, 0); });
    tileAcross(96, [&](int32_t k) { g.drawImage(loginPictures[size_t(look + 1)], k, h - 239, 0); });
    tileAcross(48, [&](int32_t k) { g.drawImage(loginPictures[size_t(look)], k, h - 191, 0); });
    paintSeaAndSky(g, h - 191, 24);
}

void MapBackGround::paintBgLoading(mGraphics& g) {
    const int32_t w = screenW();
    const int32_t h = screenH();
    g.setColor(skyColor);
    g.fillRect(0, 0, w, h);
    tileAcross(20, [&](int32_t k) { g.drawImage(skyPicture, k, h - 215, 0); });
    if (loginPicturesMissing()) {
        loadBGLogin();
        return;
    }
    g.setColor(lowerColor);
    g.fillRect(0, h - 140, w, 140);
    tileAcross(48, [&](int32_t k) {
        // Cuts 85 rows from the picture, beginning at its row 10, and lays them over the filled
        // lower band.
        g.drawRegion(loginPictures[size_t(look)], 0, 10, 48, 85, 0, float(k), float(h - 101), 0);
    });
    tileAcross(96, [&](int32_t k) {
        g.drawRegion(loginPictures[size_t(look + 1)], 0, 0, 96, 48, 0, float(k), float(h - 184), 0);
    });
    paintSeaAndSky(g, h - 136, 20);
}

// The sea strip's two frames take turns every 8 frames; then the clouds by
// day or the stars at night.
void MapBackGround::paintSeaAndSky(mGraphics& g, int32_t y, int32_t rows) {
    // A counter of 12 gives 12 / 8 % 2 = 1 and so the frame at y 24; a counter of 20 gives the one
    // at 0. `rows` may cut the frame short, as the loading screen does with 20.
    const int32_t frameY = kSeaFrame * (GameCanvas::canvasFrameCounter / 8 % 2);
    tileAcross(kSeaFrame, [&](int32_t k) { g.drawRegion(seaStrip, 0, frameY, kSeaFrame, rows, 0, float(k), float(y), 0); });
    if (look == kNight) {
        paintStarLogin(g);
    } else {
        paintCloudLogin(g);
    }
}

// Objects first to last; object 0 is never drawn (it has no picture).
void MapBackGround::paintObjects(mGraphics& g, size_t first, size_t last, bool loading) {
    if (loginPicturesMissing()) {
        loadBGLogin();
        return;
    }
    // `last` is inclusive, and SIZE_MAX means up to the end of the list.
    for (size_t i = std::max<size_t>(first, 1); i <= last && i < objects.size(); ++i) {
        const BgPoint& object = objects[i];
        if (object.type < 0 || size_t(object.type) >= loginPictures.size()) continue;
        const auto& picture = loginPictures[size_t(object.type)];
        if (loading) {
            g.drawRegion(picture, 0, 0, 90, 74 + object.transform / 24, 0, float(object.x), float(object.y),
                         kBottomCentre);
        } else {
            g.drawImage(picture, object.x, object.y, kBottomCentre);
        }
    }
}

void MapBackGround::paintObjFristLogin(mGraphics& g) { paintObjects(g, 1, 3, false); }

void MapBackGround::paintObjLastLogin(mGraphics& g) { paintObjects(g, 4, SIZE_MAX, false); }

void MapBackGround::paintObjLoading(mGraphics& g) { paintObjects(g, 1, SIZE_MAX, true); }

void MapBackGround::paintCloudLogin(mGraphics& g) {
    // The first call only loads the pictures, so clouds appear one paint later.
    if (cloudPictures.empty()) {
        loadImgCloud(true);
        return;
    }
    for (const auto& row : cloudRows) {
        for (const BgPoint& cloud : row) {
            if (cloud.type < 0 || size_t(cloud.type) >= cloudPictures.size()) continue;
            g.drawImage(cloudPictures[size_t(cloud.type)], cloud.x / 100, cloud.y, kCentre);
        }
    }
}

void MapBackGround::paintStarLogin(mGraphics& g) {
    if (!starStrip) {
        loadImgStar();
        return;
    }
    if (cloudRows.empty()) return;
    for (const BgPoint& star : cloudRows[0]) {
        starStrip->drawFrame(star.type + star.frame / 2, float(star.x), float(star.y), 0, kCentre, g);
    }
}
