// How the rest of the game draws characters: in the world with shadow,
// ship and attached visuals, reduced to shadow or ship, as previews, as
// one part of an item, and as head portraits.
#include "messages/SmallImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PopupChat.h"
#include "world/Boat.h"
#include "world/CharPartInfo.h"
#include "world/MainObject.h"

namespace {
// World drawing goes from back to front: focus shadow, ship or ground shadow, rear effects, the
// body through paintBody, then the ship's last layer and the front effects. paintShipOrShadow
// tells its callers whether the own ship was drawn, and that answer decides both the height of the
// body and whether paintLastInMap must follow. Previews, single parts and portraits take their
// position from the caller instead; single parts and portraits use row 0 of frameOffsets.
constexpr int32_t kMirror = 2;
constexpr int32_t kTopRight = mGraphics::TOP | mGraphics::RIGHT;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kPortraitLift = 38;
constexpr int32_t kShadowShift = 2;
constexpr int32_t kHalfShadowW = 18;
constexpr int32_t kHalfShadowH = 10;

const std::shared_ptr<mImage>& loadedOnce(std::shared_ptr<mImage>& picture, const char* name) {
    // The picture is kept in the caller's variable, so it loads on first use; if loading gave
    // null, the next paint tries again.
    if (!picture) picture = LoadImageStatic::LoadNewInterface(name);
    return picture;
}

void drawWhole(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t x, int32_t y) {
    if (picture && picture->image) g.drawImage(picture, x, y, kCentre);
}

// The shadows under monsters, pets and players by kind.
using ShadowPainter = void (*)(mGraphics& g, int32_t x, int32_t y);
const ShadowPainter kShadowKinds[] = {
    [](mGraphics& g, int32_t x, int32_t y) { drawWhole(g, MainObjectImages::shadow, x, y); },
    [](mGraphics& g, int32_t x, int32_t y) { drawWhole(g, AvMainImages::shadowsmall, x, y); },
    [](mGraphics& g, int32_t x, int32_t y) { drawWhole(g, loadedOnce(MainObject::shadow2, "/shadow2.png"), x, y); },
    [](mGraphics& g, int32_t x, int32_t y) { drawWhole(g, loadedOnce(MainObject::shadow3, "/shadow3.png"), x, y); },
    [](mGraphics& g, int32_t x, int32_t y) {
        const auto& shadow = MainObjectImages::shadow;
        if (!shadow || !shadow->image) return;
        // The same 18 by 10 piece is drawn twice, centred at x - 9 and x + 9 with the second
        // mirrored, so the halves meet at x and form a shadow 36 wide.
        g.drawRegion(shadow, 0, 0, kHalfShadowW, kHalfShadowH, 0, float(x - kHalfShadowW / 2), float(y), kCentre);
        g.drawRegion(shadow, 0, 0, kHalfShadowW, kHalfShadowH, kMirror, float(x + kHalfShadowW / 2), float(y),
                     kCentre);
    },
};

// One piece of a part placed by the standing frame's offset column.
const mPart::Piece* standingPiece(int16_t partId, int32_t column, MainObject::PartOffset& cell) {
    if (partId < 0 || column < 0 || column >= MainObject::kSlotCount) return nullptr;
    const auto part = CharPartInfo::getPart(partId);
    if (!part || !part->arrived()) return nullptr;
    cell = MainObject::frameOffsets[0][size_t(column)];
    return part->piece(cell[0]);
}
}  // namespace

void MainObject::paint(mGraphics& g) {
    paintCharAllPart(g, 0);
    paintName(g, nameColour, 0);
}

void MainObject::paintHideAvatar(mGraphics& g) {
    paintCharNoPart(g, 0);
    paintName(g, nameColour, 0);
}

void MainObject::paintChatPopup(mGraphics& g) {
    if (chatBubble) chatBubble->paint(g);
}

bool MainObject::paintShipOrShadow(mGraphics& g, int32_t shadowKind) {
    // Requires the boat to carry this object's id; otherwise the shadow path is taken. The test
    // comes before hidden, so a hidden character's own ship is still drawn.
    if (checkBoatSea() && boat && boat->id == id) {
        boat->paintFrist(g);
        boat->paintBuom(g, boat->clanIcon);
        return true;
    }
    if (hidden) return false;
    if (category == kMonster) {
        paintShadowMonster(g, x, shadowDy, shadowKind);
    } else {
        drawWhole(g, MainObjectImages::shadow, face == kFaceRight ? x - kShadowShift : x + kShadowShift, y);
    }
    return false;
}

void MainObject::paintCharAllPart(mGraphics& g, int32_t shadowKind) {
    paintshadowFocus(g, 0);
    const bool ownShip = paintShipOrShadow(g, shadowKind);
    // Riding at rest on the sea, the body bobs with the ship.
    const int32_t bodyY = ownShip && dy == 0 ? y - dySea / 10 : y - dy;
    const int32_t bodyX = x - drawOffsetX;
    if (!hidden) {
        paintBuffFirst(g, bodyX, bodyY);
        paintEffSpecFirst(g);
        // The character can be drawn by a data effect instead, in which case the part-composed
        // body is left out.
        if (!checPaintByDataEff()) paintBody(g, bodyX, bodyY, frame, face, true);
    }
    // Comes after the body so that this layer of the ship covers it, and before the hidden test
    // because the ship's first layers are already drawn.
    if (ownShip) boat->paintLastInMap(g);
    if (hidden) return;
    paintBuffLast(g, bodyX, bodyY);
    paintEffSpecLast(g);
    paintEffFashion(g);
}

void MainObject::paintCharNoPart(mGraphics& g, int32_t shadowKind) {
    paintshadowFocus(g, 0);
    if (paintShipOrShadow(g, shadowKind)) boat->paintLastInMap(g);
}

void MainObject::paintShadowMonster(mGraphics& g, int32_t px, int32_t dyShadow, int32_t kind) {
    // A kind outside the table draws no shadow.
    if (kind < 0 || kind >= int32_t(std::size(kShadowKinds))) return;
    kShadowKinds[size_t(kind)](g, px, y + dyShadow);
}

void MainObject::paintCharShow(mGraphics& g, int32_t px, int32_t py, int32_t, bool animate) {
    paintDataEff(g, px, py, 1);
    paintEffFullSet(g, px + 1, py);
    const size_t tick = static_cast<size_t>(GameCanvas::canvasFrameCounter);
    // The tick wraps around the standing sequence; without animation its first frame is held, and
    // an empty sequence gives frame 0 instead of a division by zero.
    const int32_t standFrame = seqStand.empty() ? 0 : animate ? seqStand[tick % seqStand.size()] : seqStand.front();
    // Has to run before paintBody, which reads the eye state when it draws the head.
    updateEye();
    paintBody(g, px, py, standFrame, kFaceLeft, animate);
    paintEffFullSet_Last(g, px + 1, py + 1);
    paintDataEff(g, px, py, 0);
}

void MainObject::paintOnePart(mGraphics& g, int16_t partId, int32_t column, int32_t px, int32_t py, int32_t mode) {
    PartOffset cell{};
    const mPart::Piece* piece = standingPiece(partId, column, cell);
    if (!piece) return;
    // Mode 0 places the piece at the table's height, as on a standing body.
    const int32_t shift = mode == 0 ? cell[2] : mode == 2 ? cell[1] : 0;
    SmallImage::drawSmallImage(g, piece->imageId, float(px + cell[1] + piece->dx), float(py + shift + piece->dy), 0,
                               0);
}

void MainObject::paintHeadEveryWhere(mGraphics& g, int16_t headId, int16_t hairId, int16_t faceId, int32_t px,
                                     int32_t py, int32_t transform) {
    const std::array<int16_t, 3> ids{headId, hairId, faceId};
    // ids and portraitOrder are read in parallel, so portraitOrder must list the columns as head,
    // hair, face; it is also the drawing order. A negative id or a part still loading skips just
    // that piece.
    for (size_t k = 0; k < portraitOrder.size(); ++k) {
        PartOffset cell{};
        const mPart::Piece* piece = standingPiece(ids[k], portraitOrder[k], cell);
        if (!piece) continue;
        const float pieceY = float(py + cell[2] + piece->dy);
        if (transform != 0) {
            // Mirrored as in paintSlot: a hair offset of -8 at px 50 puts the anchor at 42, or at
            // 58 from the right corner.
            SmallImage::drawSmallImage(g, piece->imageId, float(px - cell[1] - piece->dx), pieceY, transform,
                                       kTopRight);
        } else {
            SmallImage::drawSmallImage(g, piece->imageId, float(px + cell[1] + piece->dx), pieceY, 0, 0);
        }
    }
}

void MainObject::paintHead(mGraphics& g, int32_t px, int32_t py, int32_t transform) {
    // The standing head sits 42 above the body's origin, so adding 38 brings it to about 4 above
    // py. A non-zero hideFace passes -1, which drops the face.
    paintHeadEveryWhere(g, head, hair, hideFace != 0 ? int16_t{-1} : facePart, px, py + kPortraitLift, transform);
}
