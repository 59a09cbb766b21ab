// Wearing: how the part ids the server sends, the shop's try-on and the
// look-changing buffs set a character's look, and the values the painter
// derives from it (head lift, figure height, body overlay, animated
// pictures, the eye overlay and its blink).
#include <algorithm>
#include <stdexcept>

#include "effects/MainBuff.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int32_t kHeightNormal = 52;
constexpr int32_t kHeightBig = 62;
constexpr int32_t kHeightLarge = 72;
// paintFullSetLayer also reads a lift other than 0 as the sign of a large body.
constexpr int8_t kBigHeadLift = -6;
constexpr int16_t kSwapFaceHairBody = 748;
constexpr int16_t kOverlayAtOnceBody = 798;
constexpr int16_t kNoEyesFacePart = 460;
constexpr int16_t kNoFacePiece = -2;

// Entry i of a wearing list; a list that ends before it stops the caller.
int16_t entry(const std::vector<int16_t>& list, size_t i) {
    // Callers assign field by field, so a throw leaves the earlier fields changed: a list of four
    // entries given to setWearing sets weapon, face part and body before it stops at the leg.
    if (i >= list.size()) throw std::out_of_range("wearing list too short");
    return list[i];
}

// The eye overlay by head: its column of the eye picture and its offset at
// zoom level 1 and at 2 or more.
struct EyeRow {
    std::vector<int16_t> heads;
    int8_t column;
    int8_t dx1, dy1, dx2, dy2;
};
// setEye takes the first row that lists the head. Head 573, for example, uses column 0 and shifts
// by 3 at zoom 1 but by 2 at zoom 2.
const EyeRow kEyeRows[] = {
    {{0, 487, 488, 489}, 0, 0, 0, 0, 0},
    {{573}, 0, 3, 0, 2, 0},
    {{574}, 1, 1, -1, 0, 0},
    {{575}, 0, 1, 0, 0, -1},
    {{614, 731}, 2, 2, -1, 0, -1},
    {{768}, 3, 5, -2, 4, -2},
    {{769}, 4, 1, -1, 1, -1},
    {{770}, 0, 1, 0, 1, -1},
};

// Blink: ticks of the shut row within a blink, its end, and the open ticks
// before the next blink (a class-4 character blinks more often).
constexpr int32_t kShutFrom = 2;
constexpr int32_t kShutTo = 5;
constexpr int32_t kBlinkEnd = 8;
constexpr int8_t kQuickBlinkClass = 4;
}  // namespace

void MainObject::setWearing(const std::vector<int16_t>& list) {
    weapon = entry(list, 0);
    const int16_t face = entry(list, 1);
    facePart = face == 0 ? int16_t{-1} : face;
    body = entry(list, 3);
    leg = entry(list, 5);
    // The copies are taken before checkBuffMystic may put a buff's look over these fields;
    // setResetWearing restores from them when that look ends.
    savedHead = head;
    savedBody = body;
    savedLeg = leg;
    savedHair = hair;
    checkBuffMystic();
    setHeadBigBody();
}

// The order here differs from setWearing: head, body, leg, weapon. Nothing is saved for a later
// reset.
void MainObject::setWearingMon(const std::vector<int16_t>& list) {
    sethead(entry(list, 0));
    body = entry(list, 1);
    leg = entry(list, 2);
    weapon = entry(list, 3);
}

void MainObject::setWearingIsNull(const std::vector<int16_t>& list) {
    // A negative entry means no change, so only values from 0 up are written.
    const auto keepNegative = [&](int16_t& field, size_t i) {
        if (const int16_t value = entry(list, i); value >= 0) field = value;
    };
    keepNegative(weapon, 0);
    // A face of -1 leaves facePart alone, 0 clears it, and -2 clears it and takes the hair off
    // too, in which case entry 7 is not read.
    const int16_t face = entry(list, 1);
    if (face == kNoFacePiece || face == 0) {
        facePart = -1;
    } else if (face > 0) {
        facePart = face;
    }
    keepNegative(body, 3);
    keepNegative(leg, 5);
    if (face == kNoFacePiece) {
        sethair(-1);
    } else if (const int16_t newHair = entry(list, 7); newHair >= 0) {
        sethair(newHair);
    }
    // The head comes last because sethead calls setEye, which reads the facePart set above.
    if (const int16_t newHead = entry(list, 6); newHead >= 0) sethead(newHead);
}

void MainObject::setResetWearing() {
    sethead(savedHead);
    body = savedBody;
    leg = savedLeg;
    sethair(savedHair);
    // Must be cleared before setHeadBigBody, which otherwise forces the normal height and no lift
    // whatever the restored body is.
    transformed = false;
    setHeadBigBody();
}

void MainObject::sethead(int16_t id) {
    head = id;
    headEffFrames = 0;
    // The id has to be stored first, as the eye row is looked up from head.
    imgHeadEff = compositePicture(checkPlayFrameHead());
    setEye();
}

void MainObject::sethair(int16_t id) {
    hairEffFrames = 0;
    hair = id;
    imgHairEff = compositePicture(checkEffHair());
}

void MainObject::setHairBay(int16_t id) {
    hairAlt = id;
    imgHairEff = compositePicture(checkEffHair());
}

void MainObject::setbody() {
    bodyEffFrames = 0;
    // A result of -1 means there is no animated picture for this body, and the one already held is
    // not replaced.
    if (const int16_t picture = checkPlayFrameBody(); picture != -1) imgBodyEff = compositePicture(picture);
}

void MainObject::setLeg() {
    legEffFrames = 0;
    if (legEff != -1) imgLegEff = compositePicture(legEff);
}

void MainObject::setWeapon() {
    weaponEffFrames = 0;
    if (weaponEff != -1) imgWeaponEff = compositePicture(weaponEff);
}

// Call this after body, head or transformed changes. The overlay, the look-effect flag and the
// body animation are cleared first, for every category, so nothing of the previous body carries
// over.
void MainObject::setHeadBigBody() {
    bodyOverlay.reset();
    fashionFlag = -1;
    bodyEffFrames = 0;
    imgBodyEff.reset();
    const bool big = inList(bigBodies, body);
    noHeadLift = inList(noLiftHeads, head);
    // Height, lift and the face and hair swap are worked out for players only; other objects keep
    // the values they have.
    if (category != kPlayer) return;
    swapFaceHair = false;
    // Tested first, so a buff's look gets the normal figure even if its body id is in the list of
    // big bodies.
    if (transformed) {
        lechYHead = 0;
        hone = kHeightNormal;
    } else if (body == 950 || body == 963 || body == 972) {
        hone = kHeightLarge;
    } else if (big) {
        lechYHead = kBigHeadLift;
        hone = kHeightBig;
        swapFaceHair = body == kSwapFaceHairBody;
        if (body == kOverlayAtOnceBody) {
            if (const int16_t picture = checkEffBody(); picture >= 0) {
                bodyOverlay = std::make_shared<FrameImage>(picture, overlayFrames);
            }
        }
    } else {
        lechYHead = 0;
        hone = kHeightNormal;
    }
    // Turns on the standing and moving effects of updateEffFashion.
    if (body == 810 || body == 813) fashionFlag = 1;
    if (const int16_t picture = checkPlayFrameBody(); picture != -1) imgBodyEff = compositePicture(picture);
}

void MainObject::checkBuffMystic() {
    for (const auto& buff : buffs.list) {
        // Buffs marked for removal are skipped so that an ending buff cannot put its look back.
        // The first buff that passes wins and later ones are not considered.
        if (!buff || !buff->changesLook || buff->isRemove) continue;
        sethead(buff->head);
        body = buff->body;
        leg = buff->leg;
        sethair(-1);
        // Set before setHeadBigBody, which picks the figure height from it.
        transformed = true;
        setHeadBigBody();
        return;
    }
}

void MainObject::setEye() {
    const auto row = std::find_if(std::begin(kEyeRows), std::end(kEyeRows),
                                  [&](const EyeRow& r) { return inList(r.heads, head); });
    if (facePart == kNoEyesFacePart || row == std::end(kEyeRows)) {
        // A column of -1 stands for no eye overlay: either the face part rules it out or the head
        // has no row.
        eyeColumn = -1;
        return;
    }
    const bool zoomed = mGraphics::zoomLevel >= 2;
    eyeColumn = row->column;
    eyeDx = zoomed ? row->dx2 : row->dx1;
    eyeDy = zoomed ? row->dy2 : row->dy1;
}

void MainObject::updateEye() {
    // The own player's eyes stay shut as a ghost; eyeTick stands still meanwhile, so the blink
    // resumes where it was.
    if (isOwnPlayer() && Player::isGhost != 0) {
        eyeState = 1;
        return;
    }
    eyeTick += 1;
    // State 2 is the wait between blinks. When eyeOpenTicks have passed, the blink starts over at
    // tick 0.
    if (eyeState == 2) {
        if (eyeTick >= eyeOpenTicks) {
            eyeState = 0;
            eyeTick = 0;
        }
        return;
    }
    // Within a blink, tick 1 is open, 2 to 5 are shut, 6 and 7 are open again, and tick 8 ends it
    // and draws the length of the next wait.
    eyeState = eyeTick >= kShutFrom && eyeTick <= kShutTo ? 1 : 0;
    if (eyeTick < kBlinkEnd) return;
    eyeState = 2;
    eyeTick = 0;
    eyeOpenTicks = classId == kQuickBlinkClass ? CRes::random(20, 70) : CRes::random(50, 100);
}
