/*
 * Moves and paints a player's ship with its wake. While the owner sails, updateXY places the ship
 * and refills wakeTimer, addEffSea adds particles and updateBoat ages them and runs the timer
 * down; once it is empty, update takes y from the shared sea line. Painting goes from back to
 * front: rear particles and hull, sails and crew flag, then the front part, the wake strip and the
 * front particles. A particle's stage decides which of the two particle passes draws it.
 */
#include "world/Boat.h"

#include <algorithm>

#include "account/ListChar_Screen.h"
#include "items/ItemBoat.h"
#include "items/Potion.h"
#include "maps/LoadMap.h"
#include "maps/MapBackGround.h"
#include "messages/MainClan.h"
#include "platform/CRes.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kBottomCentre = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int32_t kWidth = 100;
constexpr int32_t kHeight = 70;
constexpr int32_t kWakeStripWidth = 78;
constexpr int32_t kWakeFrameHeight = 12;
constexpr int32_t kHangWidth = 59;
constexpr int32_t kHangHeight = 39;

// What each particle kind looks like: how many frames it shows each
// picture, and where it stands relative to the hull.
struct WakeKind {
    int32_t kind;
    int32_t divisor;
    int32_t layer;
};
constexpr std::array<WakeKind, 4> kWakeKinds{{
    {0, 2, 0},    // foam, beside the hull
    {1, 3, 0},    // spray at the bow
    {2, 3, -1},   // bow splash, behind the hull
    {-1, 3, 0},   // foam at the stern
}};
constexpr int32_t kFramesPerPicture = 7;

const WakeKind* wakeKind(int32_t kind) {
    const auto found =
        std::find_if(kWakeKinds.begin(), kWakeKinds.end(), [&](const WakeKind& k) { return k.kind == kind; });
    return found == kWakeKinds.end() ? nullptr : &*found;
}

// Frame `frame` of a vertical strip of w × h frames; nothing when the
// picture holds no whole frame there.
void drawStripFrame(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t w, int32_t h, int32_t frame,
                    int32_t transform, int32_t x, int32_t y, int32_t anchor) {
    if (!picture || !picture->image || frame < 0) return;
    const int32_t width = picture->image->width / mGraphics::zoomLevel;
    const int32_t height = picture->image->height / mGraphics::zoomLevel;
    if (width < w || height < (frame + 1) * h) return;
    g.drawRegion(picture, 0, frame * h, w, h, transform, float(x), float(y), anchor);
}

// A night sea (background type 18) leaves the foam out and draws the
// other wake strip.
bool backgroundWithoutWake() {
    const auto& background = GameCanvas::loginBackground;
    return background && background->nightSea;
}

// The ship flung off the sky voyage's column falls without its wake.
bool failedSkyVoyage() {
    const auto& player = GameScreen::player;
    return !LoadMap::tiledMap && LoadMap::mapType == LoadMap::kSkyVoyageMap && player && player->voyageState == 2;
}
}  // namespace

Boat::Boat(int16_t ownerId, int32_t px, int32_t py, int32_t heightOffset, int32_t facing) {
    id = ownerId;
    depthOffset = kDepthOffset;
    w = kWidth;
    hone = kHeight;
    setAnimated(1);
    dir = facing == kRight ? kRight : kLeft;
    x = facingRight() ? px + kHullOffset : px - kHullOffset;
    y = py;
    dy = heightOffset;
    depthY = y + depthOffset;
    setIconClan();
}

// Finds the owner by id, so the constructor calls it only after setting id. On each early return
// the icon keeps its former value.
void Boat::setIconClan() {
    const auto owner = MainObject::get_Object(id, kPlayer);
    if (!owner || !owner->clan) return;
    if (ListChar_Screen::instance && GameCanvas::currentScreen == ListChar_Screen::instance.get()) return;
    clanIcon = owner->clan->iconId;
}

void Boat::updateXY(int32_t px, int32_t py, int32_t heightOffset, int32_t facing) {
    dir = facing == kRight ? kRight : kLeft;
    x = facingRight() ? px + kHullOffset : px - kHullOffset;
    y = py;
    dy = heightOffset;
    boatSetVaCham(0, 0);
    wakeTimer = kWakeFrames;
}

// wakeTimer is counted down in updateBoat, not here; until 40 of those steps have followed the
// last updateXY, y stays where the owner put it.
void Boat::update() {
    if (wakeTimer <= 0) y = Player::seaLaneY;
    depthY = y + depthOffset;
}

void Boat::updateBoat() {
    auto& particles = wake.list;
    for (auto& p : particles) {
        p->x += p->vx;
        p->frame += 1;
    }
    // Removal follows the step, so a particle with a life of 14 is last painted at frame 13, which
    // is picture 13 / 2 = 6.
    std::erase_if(particles, [](const auto& p) { return p->frame >= p->life; });
    if (wakeTimer > 0) wakeTimer -= 1;
}

void Boat::addEffSea(int32_t px, int32_t py, int32_t kind, int32_t particleTransform, int32_t particleVx) {
    newParticles = true;
    if (GameCanvas::lowGraphics) return;
    const WakeKind* look = wakeKind(kind);
    if (!look) return;
    const int32_t side = facingRight() ? 1 : -1;
    auto p = std::make_shared<Point>();
    p->type = kind;
    p->side = particleTransform;
    p->vx = particleVx;
    p->size = look->divisor;
    p->stage = look->layer;
    // Seven pictures are shown, each for divisor updates: kind 0 lives 14 updates, the other kinds
    // 21.
    p->life = look->divisor * kFramesPerPicture;
    p->y = py + dy / 2 + 9;
    switch (kind) {
        case 0: p->x = px + side * CRes::random(20, 48); break;
        case 1: p->x = px + side * kHullOffset + CRes::random_Am_0(30); break;
        case 2:
            p->x = px + side * kHullOffset;
            p->y = py + dy / 2 + 8;
            break;
        default:
            p->x = x;
            p->y = y;
            break;
    }
    wake.addElement(std::move(p));
}

// Sends every particle in the wake behind the hull, older ones included. The flag raised by
// addEffSea skips the walk when no call has come since the last time.
void Boat::setLevelPaint() {
    if (newParticles) {
        for (auto& p : wake.list) p->stage = -1;
    }
    newParticles = false;
}

// With dx 0 the box is centred 10 pixels ahead of the owner on either side. An owner at 100 facing
// right has the ship at 112 and the box from 80 to 140; facing left, the ship is at 88 and the box
// from 60 to 120.
void Boat::boatSetVaCham(int32_t dx, int32_t dyBox) {
    const int32_t shift = facingRight() ? kHullOffset - 10 : 10 - kHullOffset;
    boxX = x + dx - 30 - shift;
    boxY = y + dyBox;
    boxW = 60;
    boxH = 8;
}

// Writes the same fields as the collision box, which updateXY computes again, so the touch box
// lasts only until the owner's next move.
void Boat::boatSetTouch() {
    const int32_t shift = facingRight() ? kHullOffset - 15 : 15 - kHullOffset;
    boxX = x - 14 - shift;
    boxY = y - 6;
    boxW = 90;
    boxH = 12;
}

bool Boat::isInScreen() {
    const Camera& camera = GameScreen::cameraMain;
    // The lower limit below is extended by the ship's height, since a ship with its waterline
    // under the screen's edge can still show its sails and flag.
    const int32_t sea = y + dy + 10;
    return x + w / 2 >= camera.x && x - w / 2 <= camera.x + GameCanvas::canvasWidth && sea >= camera.y &&
           sea <= camera.y + GameCanvas::canvasHeight + hone;
}

void Boat::paint(mGraphics& g) {
    if (!drawFlag) return;
    paintFrist(g);
    paintBuom(g, clanIcon);
    paintLastInMap(g);
}

void Boat::paintFrist(mGraphics& g) {
    paintParticles(g, false);
    ItemBoat::paintPartBoat(g, partIds[0], ItemBoat::kHull, x, y, dy, transform());
}

void Boat::paintBuom(mGraphics& g, int16_t icon) {
    ItemBoat::paintPartBoat(g, partIds[1], ItemBoat::kSail, x, y, dy, transform());
    ItemBoat::paintPartBoat(g, partIds[2], ItemBoat::kFlag, x, y, dy, transform());
    paintFlag(g, icon);
    const int32_t state = sailState == -1 ? 3 : sailState;
    ItemBoat::paintPartBoat(g, -1, ItemBoat::kSailStateBase + state, x, y, dy, transform());
}

void Boat::paintFlag(mGraphics& g, int16_t icon) {
    if (icon < 0) return;
    const auto entry = Potion::getIconClanBig(icon);
    if (!entry || !entry->image || !entry->image->image) return;
    const int32_t sway = GameCanvas::canvasFrameCounter / 6 % 2;
    const int32_t flagX = facingRight() ? x + (16 - sway) : x + (sway - 16);
    const int32_t flagY = y - dy - 30;
    const int32_t edge = entry->image->image->width / mGraphics::zoomLevel;
    // Frames are squares stacked vertically, so a picture 20 wide and 60 high holds 3. A width of
    // zero counts as no frames, which avoids the division.
    const int32_t frames = edge > 0 ? entry->image->image->height / mGraphics::zoomLevel / edge : 0;
    if (frames <= 1) {
        // A picture shorter than its width holds no whole frame.
        if (frames == 1) g.drawImage(entry->image, flagX, flagY, kCentre);
        return;
    }
    // The icon may have changed to a picture with fewer frames, which would leave the old index
    // past its end.
    flagFrame = std::clamp(flagFrame, 0, frames - 1);
    const int32_t elapsed = GameCanvas::canvasFrameCounter - flagFrameTime;
    // A frame gives way once more than 3 ticks have passed, the last one after more than 15. A
    // negative difference, from a frame counter that went back, advances at once; otherwise the
    // flag would stand still until the counter caught up.
    if (elapsed < 0 || elapsed > (flagFrame == frames - 1 ? 15 : 3)) {
        flagFrame = (flagFrame + 1) % frames;
        flagFrameTime = GameCanvas::canvasFrameCounter;
    }
    drawStripFrame(g, entry->image, edge, edge, flagFrame, 0, flagX, flagY, kCentre);
}

void Boat::paintLastInMap(mGraphics& g) { paintLast(g, backgroundWithoutWake() ? 1 : 0); }

// Mode 1 leaves out only the front particles and swaps the strip; particles behind the hull are
// still painted by paintFrist.
void Boat::paintLast(mGraphics& g, int32_t mode) {
    ItemBoat::paintPartBoat(g, partIds[3], ItemBoat::kFront, x, y, dy, transform());
    if (!GameCanvas::lowGraphics) paintEff(g, mode);
    if (mode == 0) paintParticles(g, true);
}

void Boat::paintEff(mGraphics& g, int32_t mode) {
    if (mode == 0 && failedSkyVoyage()) return;
    const auto& strip = mode == 0 ? BoatImages::boateff : BoatImages::boateff2;
    const int32_t frame = GameCanvas::canvasFrameCounter / 12 % 2;
    drawStripFrame(g, strip, kWakeStripWidth, kWakeFrameHeight, frame, transform(), x, y + 14, kCentre);
}

void Boat::paintHang(mGraphics& g) {
    drawStripFrame(g, BoatImages::ship, kHangWidth, kHangHeight, 0, transform(), x, y - dy + 6, kBottomCentre);
}

void Boat::paintParticles(mGraphics& g, bool front) {
    for (const auto& p : wake.list) {
        if ((p->stage >= 0) != front) continue;
        const Sheet& strip = p->type == 2 ? BoatImages::sea7 : BoatImages::sea4;
        // The next line divides by size and takes the remainder by frameCount, so neither may be
        // zero.
        if (!strip || strip->frameCount < 1 || p->size < 1) continue;
        const int32_t frame = p->frame / p->size % strip->frameCount;
        // Kind -1 is placed from the ship's current position and facing, so it follows the ship;
        // its stored x, y and side play no part here.
        if (p->type == -1) {
            const int32_t sternX = facingRight() ? x + 37 : x - 37;
            strip->drawFrame(frame, float(sternX), float(y + dy / 2 + 9), transform(), kCentre, g);
        } else {
            strip->drawFrame(frame, float(p->x), float(p->y), p->side, kCentre, g);
        }
    }
}
