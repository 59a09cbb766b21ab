/*
 * Keeps a buff's record and timer and hands its look to the functions of a table row found by the
 * buff id. `update` steps the look and flags the buff for removal, while the paint methods only
 * forward to the row. The particle helpers fill points around the teleport anchor or restart a
 * single mote.
 */
#include "effects/MainBuff.h"

#include "effects/BuffLooks.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace {
constexpr int16_t kSparkles = 1002;
constexpr int16_t kHalo = 1003;
constexpr int16_t kTurns = 2053;
constexpr int32_t kFirstMote = 1010;
constexpr int32_t kTeleportParticles = 10;

std::shared_ptr<FrameImage> stripOf(const BuffLook& row) {
    if (row.stripId < 0) return nullptr;
    if (row.frameWidth == 0) return std::make_shared<FrameImage>(row.stripId, row.frames);
    return std::make_shared<FrameImage>(row.stripId, row.frameWidth, row.frameHeight);
}

int32_t framesOf(const std::shared_ptr<FrameImage>& strip) { return strip ? strip->frameCount : 1; }
}  // namespace

MainBuff::MainBuff(int16_t id, int16_t icon, int32_t milliseconds)
    : buffId(id), iconId(icon), duration(milliseconds), timeBegin(GameCanvas::clockMs), look(bufflooks::find(id)) {
    // An id without a row still keeps its record and expires normally, but draws nothing.
    if (!look) return;
    frameDiv = look->frameDiv;
    layer = look->layer;
    frameImage = stripOf(*look);
    if (look->setUp) look->setUp(*this);
}

void MainBuff::setYlech(MainBuff& buff, const MainObject& owner) {
    if (buff.buffId == kSparkles) buff.ylech = 0;
    // With `hone` 50 this gives 5 - 25 = -20. Ids not named here keep the offset they had.
    if (buff.buffId == kHalo || buff.buffId == kTurns) buff.ylech = 5 - owner.hone / 2;
}

void MainBuff::update() {
    // Several carriers may update the same buff in one frame; the remembered counter lets only the
    // first call step it.
    if (look && look->step && lastFrame != GameCanvas::canvasFrameCounter) {
        lastFrame = GameCanvas::canvasFrameCounter;
        look->step(*this);
    }
    // A duration of 0 or less ends the buff at its first update, whatever the clock says.
    if (duration <= 0 || GameCanvas::clockMs - timeBegin > duration) isRemove = true;
}

void MainBuff::setMysticBuff(int16_t headId, int16_t bodyId, int16_t legId) {
    changesLook = true;
    head = headId;
    body = bodyId;
    leg = legId;
}

void MainBuff::paint(mGraphics& g, int32_t x, int32_t y) {
    if (look && look->paint) look->paint(*this, g, x, y);
}

void MainBuff::paintLastSpec(mGraphics& g, int32_t x, int32_t y, const MainObject& /*owner*/) {
    if (look && look->paintLast) look->paintLast(*this, g, x, y);
}

void MainBuff::createPointNewBuff(Point& p) const {
    static constexpr int32_t kRowByType[] = {0, 1, 3, 2, 4};
    p.value = CRes::random(5);
    p.x = CRes::random_Am_0(15);
    p.y = 10 - CRes::random(40);
    const int32_t at = buffId - kFirstMote;
    // The row order differs from the id order: 1012 gives index 2 and row 3, and 1013 gives row 2.
    // Ids outside 1010 to 1014 use row 0.
    p.type = at >= 0 && at < 5 ? kRowByType[at] : 0;
}

void MainBuff::createCharTeleport() {
    frameImage = std::make_shared<FrameImage>(mImage::createImage("/eff/n2.png"), 66, 15, 55, 1);
    frameImage2 = std::make_shared<FrameImage>(mImage::createImage("/eff/n3.png"), 67, 3, 25, 1);
    // Must follow the loading of `frameImage2`, whose frame count bounds each particle's random
    // picture.
    createPoint();
}

void MainBuff::createPoint() { addTeleportPoints(kTeleportParticles); }

// Adds to the particles already present, placed around `xTele` and `yTele` as they stand at the
// call, so the anchor must be set first.
void MainBuff::addTeleportPoints(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        Point p(xTele + CRes::random_Am_0(20), yTele - CRes::random(30) + 10);
        p.vy = -(CRes::random(4) + 2);
        p.value = CRes::random(framesOf(frameImage2));
        p.life = CRes::random(8) + 12;
        vecPoint.push_back(p);
    }
}
