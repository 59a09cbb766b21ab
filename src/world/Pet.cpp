/*
 * Moves and draws a pet that belongs to another object, its owner, which it holds only weakly.
 * Without a live owner the update does nothing but look the owner up again at intervals. With one,
 * it moves, animates, takes queued attacks and picks a new spot near the owner, or beside the
 * owner's ship on a sea map. Painting reads the frame tables chosen by the pet's kind and measures
 * the strip once its picture is there.
 */
#include "world/Pet.h"

#include <algorithm>

#include "maps/LoadMap.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/Start_Skill.h"
#include "world/WalkFrameTables.h"

namespace {
constexpr int8_t kSeaMap = 4;
constexpr int32_t kMirror = 2;
constexpr int32_t kBottomCentre = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int32_t kCentreAlign = 2;
constexpr int32_t kShadowLift = -3;
constexpr int32_t kNameLift = 11;
constexpr int32_t kArrived = 24;
constexpr int32_t kShipSide = 30;
constexpr int32_t kSeaDy = 5;
constexpr int32_t kRunFar = 250;
constexpr int32_t kRunNear = 150;
constexpr int32_t kFarSpeed = 14;
constexpr int32_t kNearSpeed = 8;
constexpr int32_t kPlaceTries = 10;
constexpr int32_t kFreeTile = 0;
constexpr int32_t kFreeTileAlt = 2;

bool loaded(const std::shared_ptr<MainImage>& entry) { return entry && entry->image && entry->image->image; }

// Without a map this gives 1, which is no free tile, so setBeginMove uses up its tries and keeps
// the last spot.
int32_t tileAt(int32_t x, int32_t y) { return GameCanvas::loadMap ? GameCanvas::loadMap->getTile(x, y) : 1; }

bool onSeaMap() { return LoadMap::mapType == kSeaMap; }
}  // namespace

// An owner marked removed counts as gone even while something still holds it. The returned pointer
// keeps it alive for the caller's work.
std::shared_ptr<MainObject> Pet::liveOwner() const {
    auto found = owner.lock();
    return found && !found->removed ? found : nullptr;
}

void Pet::setDataPet(int16_t petId, int16_t imageId, int8_t kind) {
    id = petId;
    templateId = imageId;
    petKind = kind;
    // Negative sizes mean not measured yet; paintStrip fills them in from the picture.
    w = hone = -1;
    nameColour = kOtherNameColour;
    frameTick = 0;
    category = kPet;
    action = kStand;
    speed = 5;
    shadowKind = 1;
    followOffset = 0;
    // Must follow the resets above, or clearing followOffset would wipe the offset the kind
    // brings.
    WalkFrameTables::applyPetKind(*this, kind, imageId);
    // Attached after the kind is known, so that it takes the kind's offset.
    owner = get_Object(ownerId, kPlayer);
    if (liveOwner()) setInfoObjMain();
}

// Puts the pet on its owner with the target at the same point, so it does not walk in from
// elsewhere.
void Pet::setInfoObjMain() {
    const auto o = liveOwner();
    if (!o) return;
    x = toX = o->x;
    y = toY = o->y - followOffset;
    if (o == GameScreen::player) nameColour = kOwnNameColour;
}

void Pet::update() {
    if (!liveOwner()) {
        if (GameCanvas::canvasFrameCounter % kOwnerLookupPeriod != 0) return;
        owner = get_Object(ownerId, kPlayer);
        setInfoObjMain();
        return;
    }
    // Drawn only at the start of a standing cycle, about one time in six, so the animation does
    // not change halfway through.
    if (frameTick == 0 && action == kStand) altIdle = CRes::random(6) == 0;
    x += vx;
    y += vy;
    updateActionMonSter(true);
    move_to_XY_Normal();
    // A pet plays its attacks by setPetActionFire: a record that has begun
    // is done.
    if (currentFire && currentFire->finished) currentFire.reset();
    if (!currentFire) setNextSkill();
    // A moving pet gets its next target within 24 pixels of the old one, so it can walk on without
    // stopping.
    if (action == kStand || (action == kMove && getDistance(x, y, toX, toY) <= kArrived)) setBeginMove();
    if (action != kStand) altIdle = false;
}

void Pet::setBeginMove() {
    const auto o = liveOwner();
    if (!o || o->onSea != 0) return;
    if (onSeaMap()) {
        if (const auto& ship = o->boat) {
            // The pet keeps to the side away from the ship's heading: a ship at x 200 facing left
            // puts it at 230, otherwise at 170.
            x = ship->dir == kLeft ? ship->x + kShipSide : ship->x - kShipSide;
            y = ship->y + 1;
            dy = kSeaDy;
            toX = x;
            toY = y;
            dir = ship->dir;
        }
        if (action == kMove) action = kStand;
        return;
    }
    const int32_t d = getDistance(x, y, o->x, o->y);
    const int32_t r = CRes::random(100);
    if (d > kRunFar) {
        speed = speedSea = kFarSpeed;
    } else if (d > kRunNear) {
        // Nearer than this the speed stays unchanged. Beyond 100 pixels the pet goes at once,
        // beyond 48 when r is below 25, and closer only when r is below 2: at distance 60 an r of
        // 24 moves it and 25 does not.
        speed = speedSea = kNearSpeed;
    } else if (!(d > 100 || r < 2 || (d > 48 && r < 25))) {
        return;
    }
    int32_t tx = o->x;
    int32_t ty = o->y;
    for (int32_t n = 1; n <= kPlaceTries; ++n) {
        tx = o->x + CRes::random_Am(12, 48);
        ty = o->y + CRes::random_Am(12, 24);
        // A pet already walking aims 12 pixels above its owner for the first four tries and 12
        // below for the rest. If no try finds a free tile, the tenth spot is used as it is.
        if (action == kMove) ty = o->y + (n <= 4 ? -12 : 12);
        const int32_t tile = tileAt(tx, ty);
        if (tile == kFreeTile || tile == kFreeTileAlt) break;
    }
    toX = tx;
    toY = ty;
}

void Pet::setPetActionFire() {
    action = kFire;
    // Restarts the count so that the attack plays from its first frame.
    frameTick = 0;
}

void Pet::paint(mGraphics& g) {
    if (!onSeaMap() && shadowKind >= 0) paintShadowMonster(g, x, kShadowLift, shadowKind);
    const auto o = liveOwner();
    if (!o || (onSeaMap() && o->action == kDead)) return;
    paintStrip(g, *o);
    if (onSeaMap()) return;
    // Drawn after paintStrip because it needs the measured hone. While hone is still -1 the name
    // sits 10 pixels above the flying height.
    AvMain::FontBorderSmall(g, o->name, x, y - flyHeight - hone - kNameLift, kCentreAlign, nameColour);
}

void Pet::paintStrip(mGraphics& g, const MainObject& o) {
    if (!spriteFrames || spriteFrames->empty()) return;
    const auto& rows = *spriteFrames;
    const int32_t row = action >= 0 && action < int32_t(rows.size()) ? action : 0;
    const bool idle = action == kStand && altIdle && spriteFramesIdle;
    const auto& sequence = idle ? *spriteFramesIdle : rows[size_t(row)];
    // The size is made signed before the subtraction, so an empty sequence gives -1 and resets the
    // count instead of wrapping to a huge number.
    if (frameTick > int32_t(sequence.size()) - 1) frameTick = 0;
    const auto image = ObjectData::getImageAll(templateId, ObjectData::tableOf(kMonsterImages), kMonsterImages);
    if (!loaded(image) || action == kDead || sequence.empty()) return;
    const auto& picture = image->image;
    const int32_t pictureW = picture->image->width / mGraphics::zoomLevel;
    const int32_t pictureH = picture->image->height / mGraphics::zoomLevel;
    // Measured once from a picture that holds whole frames.
    if ((w < 0 || hone < 0) && nFrame >= 1 && pictureH / nFrame >= 1 && pictureW >= 1) {
        hone = pictureH / nFrame;
        w = pictureW;
    }
    if (w < 1 || hone < 1) return;
    const int32_t frameIndex = sequence[size_t(frameTick)];
    // The product is taken in 64 bits, and a frame that does not lie wholly inside the picture is
    // not drawn.
    if (frameIndex < 0 || int64_t{frameIndex + 1} * hone > pictureH) return;
    const int32_t transform = dir == kRight ? kMirror : 0;
    // Subtracting the owner's dySea makes the pet bob with the owner: 20 raises it by 2 pixels.
    g.drawRegion(picture, 0, frameIndex * hone, w, hone, transform, float(x), float(y - flyHeight - o.dySea / 10),
                 kBottomCentre);
}
