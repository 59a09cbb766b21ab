// Part-composed character drawing: a character is put together from up to
// seven part pictures placed by the shared frame table, mirrored when it
// faces right, with its animated part pictures, eye overlay and body
// overlay.
#include <algorithm>

#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "messages/SmallImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
// Drawing starts in paintBody, which settles the frame and hands the slots of partOrder or
// partOrderFlip to paintSlot. That method finds the part through partLow and getpaint, places its
// piece from frameOffsets, then shows either an animated replacement or the still piece. Painting
// changes state: it counts down the fight pose and steps the body and weapon sequences, the head's
// tick and the overlay frame, so an extra paint speeds these animations up. A part or picture that
// has not arrived is skipped or replaced by the still piece, and the next paint tries again.
constexpr int32_t kMirror = 2;
constexpr int32_t kTopRight = mGraphics::TOP | mGraphics::RIGHT;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kCompositeImages = 23000;
constexpr int32_t kFightPosePaints = 2;
constexpr int32_t kEyeSize = 5;
constexpr int16_t kOverlayPicture = 384;
constexpr int32_t kLargeHairLift = 20;
constexpr int32_t kLargeHairShift = 5;

bool largeBody(int16_t body) { return body == 950 || body == 963 || body == 972; }

// An entry, its picture and the image inside it can each be null, so all three are tested in that
// order before anyone measures or draws.
bool loaded(const std::shared_ptr<MainImage>& entry) { return entry && entry->image && entry->image->image; }

// Image sizes are in device pixels and drawing uses logical units: 90 pixels at zoom 2 count as
// 45.
int32_t pixelsWide(const mImage& picture) { return picture.image->width / mGraphics::zoomLevel; }
int32_t pixelsHigh(const mImage& picture) { return picture.image->height / mGraphics::zoomLevel; }

// The part id each slot draws and when (getpaint).
struct SlotRow {
    int16_t MainObject::*id;
    bool (*shown)(const MainObject& o);
};
// Indexed by slot, so the rows must keep the order of the kSlot constants. The two weapon rows can
// both pass: in weaponMode 0 with showWeapon set and a weaponFashion outside fashionWeapons, both
// slots are shown, and a weaponFashion of -1 then leaves the second without a part.
const std::array<SlotRow, MainObject::kSlotCount> kSlotRows{{
    {&MainObject::head, [](const MainObject&) { return true; }},
    {&MainObject::leg, [](const MainObject& o) { return o.showLeg; }},
    {&MainObject::body, [](const MainObject&) { return true; }},
    {&MainObject::weapon,
     [](const MainObject& o) { return o.showWeapon && (o.weaponMode == 1 || o.ischeckWeaponF()); }},
    {&MainObject::facePart, [](const MainObject& o) { return o.hideFace == 0 || (o.hideFace != 1 && o.swapFaceHair); }},
    {&MainObject::hair, [](const MainObject&) { return true; }},
    {&MainObject::weaponFashion,
     [](const MainObject& o) { return o.weaponMode == 0 && (o.ischeckWeaponF() || o.showWeapon); }},
}};

// The simple parts other characters are drawn with in low-graphics mode.
enum class Source { None, Fixed, ClassBase, OwnWeapon };
struct Substitute {
    Source source;
    int16_t value;
};
constexpr std::array<Substitute, MainObject::kSlotCount> kMonsterSubstitutes{{
    {Source::Fixed, 8},
    {Source::Fixed, 10},
    {Source::Fixed, 9},
    {Source::OwnWeapon, 0},
    {Source::None, 0},
    {Source::None, 0},
    {Source::None, 0},
}};
// ClassBase values are added to classBase: class 3 has base 31, giving leg 31, body 30 and hair
// 28, while a class outside 2 to 5 gets 4, 3 and 1. Like kSlotRows, the table is indexed by slot.
constexpr std::array<Substitute, MainObject::kSlotCount> kCharacterSubstitutes{{
    {Source::Fixed, 0},
    {Source::ClassBase, 0},
    {Source::ClassBase, -1},
    {Source::OwnWeapon, 0},
    {Source::None, 0},
    {Source::ClassBase, -3},
    {Source::None, 0},
}};
// The leg of the simple look by class 2..5; 4 for any other class.
constexpr std::array<int16_t, 4> kClassBases{27, 31, 35, 39};
constexpr int16_t kOtherClassBase = 4;

int16_t classBase(int8_t classId) {
    return classId >= 2 && classId <= 5 ? kClassBases[size_t(classId - 2)] : kOtherClassBase;
}

// Animated picture ids of hair ranges: hair first..last gives picture + (hair - first).
struct HairRange {
    int16_t first, last, picture;
};
// Hair 716 gives 202 and hair 777 gives 211; the ranges yield 200 to 204 and 205 to 211, so they
// share no picture.
constexpr HairRange kAnimatedHairs[] = {{714, 718, 200}, {771, 777, 205}};
// Animated body pictures by body.
constexpr std::pair<int16_t, int16_t> kAnimatedBodies[] = {{719, 301}, {748, 300}, {756, 302}};
constexpr int16_t kAnimatedHead = 303;

// The value at `pos` of a step sequence, -1 outside it.
int32_t sequenceValue(int32_t seq, int32_t pos) {
    // The -1 is relied on: paintAnimatedPart refuses a negative frame index and the still piece is
    // drawn.
    if (seq < 0 || seq >= int32_t(MainObject::partAnimSeq.size())) return -1;
    const auto& values = MainObject::partAnimSeq[size_t(seq)];
    return pos >= 0 && pos < int32_t(values.size()) ? values[size_t(pos)] : -1;
}
}  // namespace

// One paint of the body: where and how its pieces go.
struct MainObject::BodyPose {
    int32_t x;
    int32_t y;
    int32_t frame;
    bool mirrored;
    bool eyes;
    int32_t transform() const { return mirrored ? kMirror : 0; }
    // A mirrored piece hangs from its top right corner because its x offset is subtracted; with
    // the plain anchor it would land one piece width too far right.
    int32_t anchor() const { return mirrored ? kTopRight : 0; }
};

// An animated picture that replaces a slot's still piece: which slots, its
// id among the five evaluated per slot, when it applies, the object's
// fields that hold it, the size of its frames and the frame to draw.
struct MainObject::AnimatedRow {
    // These values index the ids array in paintAnimatedPart, so both must keep the same order.
    enum Id { kHair, kBody, kLeg, kWeapon, kHead };
    // kStillSize takes width and height from the still piece, kWideStillHigh keeps the strip's own
    // width with the still piece's height, and kWideThirdHigh keeps the width and takes a third of
    // the strip's height.
    enum Size { kStillSize, kWideStillHigh, kWideThirdHigh };
    bool (*appliesTo)(const MainObject& o, int32_t slot);
    Id id;
    bool (*condition)(MainObject& o, int32_t frame);
    std::shared_ptr<MainImage> MainObject::*picture;
    int32_t MainObject::*frameCount;
    Size size;
    int32_t (*frameIndex)(const MainObject& o, int32_t frames);
};

// The conditions of the body and weapon rows also step their sequences; the leg row reads the
// body's position without advancing it, so both show the same step. Some frame indexes fall
// outside the strip on purpose: a hair strip of 3 frames cycles through 0 to 3, and 3 means the
// still piece, as does head state 0, which gives -1.
const std::array<MainObject::AnimatedRow, 5> MainObject::animatedRows{{
    {[](const MainObject&, int32_t slot) { return slot == kSlotHair; }, AnimatedRow::kHair,
     [](MainObject&, int32_t frame) { return checkCF(frame); }, &MainObject::imgHairEff, &MainObject::hairEffFrames,
     AnimatedRow::kStillSize,
     [](const MainObject&, int32_t frames) { return (GameCanvas::canvasFrameCounter / 4) % (frames + 1); }},
    {[](const MainObject&, int32_t slot) { return slot == kSlotBody; }, AnimatedRow::kBody,
     [](MainObject& o, int32_t frame) { return o.checkCFBody(frame) && !o.transformed; }, &MainObject::imgBodyEff,
     &MainObject::bodyEffFrames, AnimatedRow::kWideStillHigh,
     [](const MainObject& o, int32_t) { return sequenceValue(o.bodySeq, o.bodySeqPos); }},
    {[](const MainObject&, int32_t slot) { return slot == kSlotLeg; }, AnimatedRow::kLeg,
     [](MainObject&, int32_t frame) { return frame == 0 || frame == 1; }, &MainObject::imgLegEff,
     &MainObject::legEffFrames, AnimatedRow::kWideStillHigh,
     [](const MainObject& o, int32_t) { return sequenceValue(o.bodySeq, o.bodySeqPos); }},
    {[](const MainObject&, int32_t slot) { return slot == kSlotHead; }, AnimatedRow::kHead,
     [](MainObject&, int32_t frame) { return frame <= 7; }, &MainObject::imgHeadEff, &MainObject::headEffFrames,
     AnimatedRow::kStillSize, [](const MainObject& o, int32_t) { return o.headEffState - 1; }},
    {[](const MainObject& o, int32_t slot) {
         return o.weaponFashion == -1 ? slot == kSlotWeapon : slot == kSlotFashionWeapon;
     },
     AnimatedRow::kWeapon, [](MainObject& o, int32_t frame) { return o.checkCFWeapon(frame); },
     &MainObject::imgWeaponEff, &MainObject::weaponEffFrames, AnimatedRow::kWideThirdHigh,
     [](const MainObject& o, int32_t) { return sequenceValue(o.weaponSeq, o.weaponSeqPos); }},
}};

void MainObject::paintBody(mGraphics& g, int32_t px, int32_t py, int32_t bodyFrame, int32_t facing, bool eyes) {
    // A fight pose overrides the requested frame for two paints. Counting from 0, the second paint
    // brings the counter to 2 and clears both fields, though it still draws the pose because
    // bodyFrame was taken first.
    if (fightPose != -1) {
        bodyFrame = fightPose;
        if (++fightPoseShown >= kFightPosePaints) {
            fightPoseShown = 0;
            fightPose = -1;
        }
    }
    const BodyPose pose{px, py, bodyFrame, facing == kFaceRight, eyes};
    for (int32_t slot : pose.mirrored ? partOrderFlip : partOrder) paintSlot(g, slot, pose);
    // The overlay comes after the slots so that it lies over the finished body.
    paintBodyOverlay(g, px, py);
}

void MainObject::paintSlot(mGraphics& g, int32_t slot, const BodyPose& pose) {
    if (slot < 0 || slot >= kSlotCount) return;
    const std::shared_ptr<mPart> part = partLow(slot);
    // The fashion weapon borrows the weapon's column and so moves with it from frame to frame;
    // slot itself stays unchanged, since the part, the class shift and the animated row depend on
    // it.
    const int32_t column = slot == kSlotFashionWeapon ? kSlotWeapon : slot;
    // In this mode face and hair take turns: while fightCountdown is above 0 the hair is drawn and
    // the face dropped, otherwise the reverse.
    if (hideFace == 0 && swapFaceHair) {
        if ((column == kSlotFace && fightCountdown > 0) || (column == kSlotHair && fightCountdown <= 0)) return;
    }
    if (!part || !part->arrived() || pose.frame < 0 || pose.frame >= kBodyFrames) return;
    const PartOffset& cell = frameOffsets[size_t(pose.frame)][size_t(column)];
    const mPart::Piece* piece = part->piece(cell[0]);
    if (!piece) return;
    const int32_t dx = cell[1] + piece->dx;
    // With the body at x 100 and a total offset of -5, the piece is anchored at 95, or at 105 when
    // mirrored.
    int32_t partX = pose.mirrored ? pose.x - dx : pose.x + dx;
    int32_t partY = pose.y + cell[2] + piece->dy;
    // The shifts lie as dx, dy pairs, two entries per frame. Class 3 in frame 2 takes -2 and -10
    // from its nearest given frame, 3; mirrored, the weapon moves 2 right instead of 2 left, and
    // 10 up either way.
    if (slot == kSlotWeapon && lechYHead != 0 && classId >= 2 && classId <= 5) {
        const auto& shifts = weaponClassOffsets[size_t(classId - 2)];
        const int32_t wdx = shifts[size_t(2 * pose.frame)];
        partX += pose.mirrored ? -wdx : wdx;
        partY += shifts[size_t(2 * pose.frame + 1)];
    }
    if (column == kSlotFace || column == kSlotHair || (column == kSlotHead && !noHeadLift)) partY += lechYHead;
    // Hair on these bodies goes 20 up and 5 sideways, with the sideways part flipped by facing
    // like the other offsets.
    if (column == kSlotHair && largeBody(body)) {
        partY -= kLargeHairLift;
        partX += pose.mirrored ? kLargeHairShift : -kLargeHairShift;
    }
    if (!paintAnimatedPart(g, slot, pose, piece->imageId, partX, partY)) {
        SmallImage::drawSmallImage(g, piece->imageId, float(partX), float(partY), pose.transform(), pose.anchor());
    }
    // The eyes use the head's final position, lift included, and are drawn with it so that slots
    // later in the order can cover them.
    if (column == kSlotHead) paintEyes(g, pose, partX, partY);
}

bool MainObject::paintAnimatedPart(mGraphics& g, int32_t slot, const BodyPose& pose, int16_t stillPicture,
                                   int32_t px, int32_t py) {
    // All five are evaluated for every drawn slot: the head's state machine
    // counts one tick per slot.
    const std::array<int16_t, 5> ids{checkEffHair(), checkPlayFrameBody(), legEff, weaponEff, checkPlayFrameHead()};
    const auto row = std::find_if(animatedRows.begin(), animatedRows.end(),
                                  [&](const AnimatedRow& r) { return r.appliesTo(*this, slot); });
    // The face slot has no row, and neither has the weapon slot that weaponFashion rules out.
    if (row == animatedRows.end()) return false;
    const int16_t id = ids[size_t(row->id)];
    // The id is tested first, so a sequence is stepped only for an object that has an animated
    // picture in that slot.
    if (id < 0 || !row->condition(*this, pose.frame)) return false;
    // A reference to the object's own field, which keeps the picture between paints. Once loaded
    // it is reused without comparing ids, so code that changes the look has to clear it together
    // with its frame count.
    std::shared_ptr<MainImage>& picture = this->*(row->picture);
    if (!loaded(picture)) picture = compositePicture(id);
    if (!loaded(picture)) return false;
    const auto still = ObjectData::getImageAll(stillPicture, ObjectData::tableOf(SmallImage::kSmallImages),
                                               SmallImage::kSmallImages);
    if (!loaded(still)) return false;
    mImage& animated = *picture->image;
    int32_t& frames = this->*(row->frameCount);
    if (frames == 0) {
        // Measured on the first paint; the still piece shows this time.
        const mImage& piece = *still->image;
        // The size is stored in the picture itself, while pixelsHigh reads the inner image, so the
        // division below still sees the whole strip: 120 high with a still piece of 40 gives 3
        // frames. A height of 0 would divide by zero; frames then stays 0 and the next paint
        // measures again.
        animated.width = row->size == AnimatedRow::kStillSize ? pixelsWide(piece) : pixelsWide(animated);
        animated.height = row->size == AnimatedRow::kWideThirdHigh ? pixelsHigh(animated) / 3 : pixelsHigh(piece);
        if (animated.height > 0) frames = pixelsHigh(animated) / animated.height;
        return false;
    }
    const int32_t index = row->frameIndex(*this, frames);
    if (index < 0 || index >= frames) return false;
    g.drawRegion(picture->image, 0, index * animated.height, animated.width, animated.height, pose.transform(),
                 float(px), float(py), pose.anchor());
    return true;
}

void MainObject::paintEyes(mGraphics& g, const BodyPose& pose, int32_t px, int32_t py) {
    const auto& eye = AvMainImages::eye;
    // Eye states from 2 up draw nothing, and frames with a turned head are left out through
    // checkCF.
    if (GameCanvas::lowGraphics || !pose.eyes || !checkCF(pose.frame) || eyeColumn < 0 || eyeState >= 2) return;
    if (!eye || !eye->image) return;
    // The mirrored eye is placed by its left edge too, so its width of 5 is added to the 3. With
    // px 100 and eyeDx 4 the plain eye starts at 107; the mirrored one spans 88 to 93, ending the
    // same 7 from px.
    const int32_t eyeX = pose.mirrored ? px - eyeDx - 8 : px + eyeDx + 3;
    const int32_t eyeY = py + eyeDy + 6;
    // The sheet has 5 by 5 cells, a column per eyeColumn and a row per eyeState: column 2 in state
    // 1 starts at 10, 5.
    const int32_t sx = kEyeSize * eyeColumn;
    const int32_t sy = kEyeSize * eyeState;
    g.drawRegion(eye, sx, sy, kEyeSize, kEyeSize, pose.transform(), float(eyeX), float(eyeY), 0);
    int32_t secondDx = 0;
    if (head == 770) {
        secondDx = face == kFaceLeft ? -3 : 6;
    } else if (head == 769 && mGraphics::zoomLevel >= 2) {
        secondDx = face == kFaceLeft ? -2 : 5;
    } else {
        return;
    }
    // The second eye of heads 769 and 770 is a strip 2 wide cut from inside the same cell, so it
    // follows the first eye's state.
    g.drawRegion(eye, sx + 2, sy, 2, kEyeSize, pose.transform(), float(eyeX + secondDx), float(eyeY), 0);
}

void MainObject::paintBodyOverlay(mGraphics& g, int32_t px, int32_t py) {
    // This call has to come first: it fills overlayDx, overlayDy and overlayFrames, which the
    // lines below use.
    const int16_t picture = checkEffBody();
    if (picture < 0) return;
    if (!bodyOverlay) {
        // Made now, drawn from the next paint on.
        bodyOverlay = std::make_shared<FrameImage>(picture, overlayFrames);
        return;
    }
    const int32_t ox = face == kFaceRight ? px - overlayDx : px + overlayDx;
    bodyOverlay->drawFrame(overlayFrame, float(ox), float(py + overlayDy), face == kFaceRight ? kMirror : 0, kCentre,
                           g);
}

std::shared_ptr<mPart> MainObject::getpaint(int32_t slot) {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    const SlotRow& row = kSlotRows[size_t(slot)];
    // A hidden slot and an empty id both become a negative id, so callers see a null part for
    // either.
    const int16_t id = row.shown(*this) ? this->*(row.id) : int16_t{-1};
    return id < 0 ? nullptr : CharPartInfo::getPart(id);
}

std::shared_ptr<mPart> MainObject::partLow(int32_t slot) {
    // The simple look needs low graphics and the game screen in front; on other screens, and for
    // the own player, the full parts are kept. Testing currentScreen first keeps two null screens
    // from counting as a match.
    const bool simple = !isOwnPlayer() && GameCanvas::isLowGraOrWP_PvP() && GameCanvas::currentScreen &&
                        GameCanvas::currentScreen == GameCanvas::gameScreen.get();
    // Monsters with a non-zero bossLevel keep their full look even in low graphics.
    if (!simple || (category == kMonster && bossLevel != 0)) return getpaint(slot);
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    const Substitute& substitute = (category == kMonster ? kMonsterSubstitutes : kCharacterSubstitutes)[size_t(slot)];
    int16_t id = -1;
    switch (substitute.source) {
        case Source::Fixed: id = substitute.value; break;
        case Source::ClassBase: id = static_cast<int16_t>(classBase(classId) + substitute.value); break;
        case Source::OwnWeapon: id = weapon; break;
        case Source::None: break;
    }
    return id < 0 ? nullptr : CharPartInfo::getPart(id);
}

// False for the frames with a turned head. Animated hair, the eyes and the face and hair pieces of
// the offset table all depend on this list, so a change here affects all three.
bool MainObject::checkCF(int32_t frame) {
    return frame != 17 && frame != 18 && frame != 53 && frame != 58 && frame != 59;
}

// Advances one step on every fourth tick. Past the end, or with an unknown sequence, it restarts
// at 0 in a randomly chosen one: a sequence of 12 values painted once per tick lasts about 48
// ticks.
void MainObject::stepSequence(int32_t& seq, int32_t& pos) {
    if (GameCanvas::canvasFrameCounter % 4 == 0) pos += 1;
    const bool known = seq >= 0 && seq < int32_t(partAnimSeq.size());
    if (known && pos < int32_t(partAnimSeq[size_t(seq)].size())) return;
    pos = 0;
    seq = CRes::random(int32_t(partAnimSeq.size()));
}

bool MainObject::checkCFBody(int32_t frame) {
    // Stepped before the frame test, so the sequence keeps running in frames where the animated
    // body is not shown.
    stepSequence(bodySeq, bodySeqPos);
    return frame == 0 || frame == 1;
}

bool MainObject::checkCFWeapon(int32_t frame) {
    stepSequence(weaponSeq, weaponSeqPos);
    return frame == 0 || frame == 1;
}

int16_t MainObject::checkEffHair() const {
    for (const HairRange& range : kAnimatedHairs) {
        if (hair >= range.first && hair <= range.last) return static_cast<int16_t>(range.picture + hair - range.first);
    }
    return hairAlt;
}

int16_t MainObject::checkPlayFrameBody() const {
    for (const auto& [animatedBody, picture] : kAnimatedBodies) {
        if (body == animatedBody) return picture;
    }
    return bodyEff;
}

int16_t MainObject::checkPlayFrameHead() {
    if (!inList(animHeads, head)) return -1;
    // Counts calls, not paints: with six slots drawn, the 400 ticks of state 0 pass in about 67
    // paints. The id is returned in state 0 as well; states 1 and 2 select strip frames 0 and 1. A
    // random draw ends states 0 and 2, so heads do not change in step.
    headTick += 1;
    switch (headEffState) {
        case 0:
            if (headTick > 400 && CRes::random(60) == 0) {
                headEffState = 1;
                headTick = 0;
            }
            break;
        case 1:
            if (headTick > 4) {
                headEffState = 2;
                headTick = 0;
            }
            break;
        case 2:
            if (headTick > 120 && CRes::random(30) == 0) {
                headEffState = 0;
                headTick = 0;
            }
            break;
        default:
            headEffState = 0;
            headTick = 0;
            break;
    }
    return kAnimatedHead;
}

int16_t MainObject::checkEffBody() {
    if (!inList(overlayBodies, body)) return -1;
    overlayDx = 3;
    overlayDy = -47;
    overlayFrames = 4;
    // A step is due on every fifth tick and is skipped about one time in six, which makes the
    // rhythm uneven. The 4 has to match overlayFrames, the count the FrameImage is built with.
    if (GameCanvas::canvasFrameCounter % 5 == 0 && CRes::random(6) != 0) overlayFrame = (overlayFrame + 1) % 4;
    return kOverlayPicture;
}

// True when weaponFashion is not in the list, which includes -1 unless the list holds it.
bool MainObject::ischeckWeaponF() const { return !inList(fashionWeapons, weaponFashion); }

bool MainObject::inList(const std::vector<int16_t>& list, int16_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::shared_ptr<MainImage> MainObject::compositePicture(int16_t id) {
    if (id < 0) return nullptr;
    return ObjectData::getImageAll(id, ObjectData::tableOf(kCompositeImages), kCompositeImages);
}
