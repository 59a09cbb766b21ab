// The upgrade screen's frame work: the info box delay, the end effects, the
// glow while a result is pending, and the frame-counted result sequences
// (the fly-in of the upgrade modes, the ring effects, the inlay sequence of
// the split and skill screens). Every sequence ends back at step 0, so a
// result never leaves the screen deaf to input.
#include <algorithm>

#include "effects/Effect_End.h"
#include "items/MainItem.h"
#include "items/ScreenUpgrade.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"

namespace {
// Runs the screen's frame-by-frame work once a result has arrived. A pending result sends the
// filled slots flying one by one to the target cell, plays the success or failure effects, waits
// out the closing frames, then returns to idle with the result text and a follow-up that depends
// on the mode. resultStep, resultFrame, resultEndFrame and nextFlySlot carry this from frame to
// frame, so they must be reset together. updateKHAM is a second sequence over the same fields,
// with its own meaning for the step numbers.
constexpr float kVolume = 0.7f;
constexpr int32_t kSoundTick = 27;
constexpr int32_t kSoundSuccess = 28;
constexpr int32_t kSoundFailure = 29;
constexpr int32_t kSoundInlay = 26;

// End effect types.
constexpr int32_t kRingForward = 73;
constexpr int32_t kRingBack = 74;
constexpr int32_t kFly = 75;
constexpr int32_t kSuccessBurst = 76;
constexpr int32_t kFailureBurst = 77;
constexpr int32_t kResultPicture = 79;
constexpr int32_t kSparkle = 53;
constexpr int32_t kRingPulse = 154;
constexpr int32_t kInlayGlow = 30;
constexpr int32_t kInlayGlowTime = 1000;

constexpr int32_t kEnglishWorld = 1;
constexpr int32_t kSplitJoin = 8;
constexpr int32_t kSplitSocket = 13;
constexpr int32_t kRebuild = 10;
constexpr int32_t kRebuildRune = 11;
constexpr int8_t kPutAgain = 1;

// The result picture's sub-type: success 0, failure 1; 2 and 3 in the
// English world.
int32_t resultPicture(bool success) {
    return (success ? 0 : 1) + (GameCanvas::worldIndex == kEnglishWorld ? 2 : 0);
}

void sound(int32_t id) { mSound::playSound(id, kVolume); }
}  // namespace

// The scroll moves first because updateInfo judges whether it rests and places the box by its
// offset. Effects run before setStep, so one created there gets its first update on the next
// frame.
void ScreenUpgrade::update() {
    if (backScreen) backScreen->update();
    bagScroll.moveCamera();
    updateInfo();
    updateEffects();
    updateGlow();
    setStep();
}

void ScreenUpgrade::updateInfo() {
    const bool resting = !bagScroll.dragging && bagScroll.flingSpeed == 0 &&
                         bagScroll.shownOffset == bagScroll.targetOffset;
    // Scrolling or losing the selection hides the box and restarts the delay from zero.
    if (!resting || !focusItem || selectedCell < 0) {
        infoShown = false;
        infoDelay = 0;
        return;
    }
    // The counter advances only while the box is hidden, and what follows runs once per showing,
    // so the box is placed a single time.
    if (infoShown || ++infoDelay < MainTab::infoWaitFrames) return;
    infoShown = true;
    const int32_t row = selectedCell / columns;
    // The box goes just below the selected cell: with 5 columns, cell 12 is in row 2, so its top
    // is three cell heights under gridY, less the scroll, plus 4.
    setPosInfo(focusItem.get(), gridX, gridY + (row + 1) * cellSize - bagScroll.shownOffset + 4);
}

void ScreenUpgrade::updateEffects() { effectList.update(); }

// A glow starts from a random draw and lasts 3 or 6 frames, for a draw of 0 or 1. The counter goes
// back to 0 at its end, which is what allows the next one to start.
void ScreenUpgrade::updateGlow() {
    if (resultStep == kIdle) return;
    if (!glowOn && glowCounter == 0 && CRes::random(7) < 3) {
        glowOn = true;
        glowLength = CRes::random(2) * 3 + 3;
    }
    if (!glowOn) return;
    glowCounter += 1;
    if (glowCounter < glowLength) return;
    glowOn = false;
    glowCounter = 0;
}

void ScreenUpgrade::updateEff() {
    if (mode == kCombine) return;
    // The canvas's frame counter sets the beat, not the result's own: one burst at 0 and one at 5
    // of every 15 frames.
    const int32_t f = GameCanvas::canvasFrameCounter % 15;
    if (f != 0 && f != 5) return;
    if (mode == kSuper || mode == kInsured || mode == kFashion) {
        const auto c = slotCentre(0);
        createEff(kRingPulse, 0, c[0], c[1], c[0], c[1]);
        return;
    }
    const int32_t type = f == 0 ? kRingForward : kRingBack;
    const int32_t n = static_cast<int32_t>(slotPositions.size());
    // Slot 0 is the target and stays out of the ring; the last slot links back to slot 1. Five
    // slots give 1 to 2, 2 to 3, 3 to 4 and 4 to 1.
    for (int32_t i = 1; i < n; ++i) {
        const auto from = slotCentre(i);
        const auto to = slotCentre(i + 1 < n ? i + 1 : 1);
        createEff(type, i - 1, from[0], from[1], to[0], to[1]);
    }
}

void ScreenUpgrade::setStep() {
    if (resultStep == kIdle) return;
    if (resultStep == kClosing) {
        if (++resultFrame >= resultEndFrame) endResult();
        return;
    }
    pendingResultStep();
}

void ScreenUpgrade::pendingResultStep() {
    if (resultFrame % 15 == 0) sound(kSoundTick);
    resultFrame += 1;
    updateEff();
    // Only every fifth frame goes on, which spaces the flights five frames apart and rounds the
    // end up to a multiple of five.
    if (resultFrame % 5 != 0) return;
    const int32_t n = slotCount();
    if (nextFlySlot < n) {
        // Empty slots never advance nextFlySlot to the end, nor does combine mode, which stops
        // before its last slot. This limit ends the wait at frame 55, the first fifth frame past
        // 50.
        if (resultFrame > kLastFlyFrame) {
            nextFlySlot = n;
        } else {
            flyNextSlot();
            return;
        }
    }
    if (resultFrame < resultEndFrame) return;
    playResultEffects(resultStep, mode == kCombine ? n - 1 : 0);
    resultStep = kClosing;
    resultFrame = 0;
    resultEndFrame = kClosingFrames;
}

// Sends off the next filled slot and skips empty ones. The target is slot 0, or the last slot in
// combine mode, where slot 0 is an ingredient. When nothing is left to fly, the state stays as it
// was.
void ScreenUpgrade::flyNextSlot() {
    const int32_t n = slotCount();
    const int32_t end = mode == kCombine ? n - 1 : n;
    const int32_t target = mode == kCombine ? n - 1 : 0;
    for (int32_t j = std::max(nextFlySlot, 0); j < end; ++j) {
        const std::shared_ptr<MainItem> item = slotItem(j);
        if (!item) continue;
        const auto from = slotCentre(j);
        const auto to = slotCentre(target);
        createEff(kFly, 0, from[0], from[1], to[0], to[1]);
        if (mode == kCombine) {
            item->shownInSlot = false;
        } else {
            item->removed = true;
        }
        nextFlySlot = j + 1;
        // Allows for the flight's length: with a right part of 160, a take-off at frame 10 ends at
        // 10 + 65 / 5 + 11 = 34, so the effects play at frame 35.
        resultEndFrame = resultFrame + (rightWidth() / 2 - 15) / 5 + 11;
        return;
    }
}

// Any step other than success or failure plays nothing. The sparkle of a success goes to slot 0
// even when the target is another slot.
void ScreenUpgrade::playResultEffects(int32_t step, int32_t targetSlot) {
    if (step != kSucceeded && step != kFailed) return;
    const auto c = slotCentre(targetSlot);
    const bool success = step == kSucceeded;
    sound(success ? kSoundSuccess : kSoundFailure);
    createEff(kResultPicture, resultPicture(success), c[0], c[1], c[0], c[1]);
    createEff(success ? kSuccessBurst : kFailureBurst, 0, c[0], c[1], c[0], c[1]);
    if (!success) return;
    const auto c0 = slotCentre(0);
    createEff(kSparkle, 0, c0[0], c0[1], c0[0], c0[1]);
}

void ScreenUpgrade::finishResult() {
    resultStep = kIdle;
    resultEndFrame = 0;
    resultFrame = 0;
    nextFlySlot = 1;
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog(resultText);
}

void ScreenUpgrade::endResult() {
    finishResult();
    const std::shared_ptr<MainItem> item = slotItem(0);
    GlobalService& service = GlobalService::gI();
    switch (mode) {
        case kCombine:
            // finishResult has set this to 1, but in combine mode slot 0 flies too.
            nextFlySlot = 0;
            for (int32_t i = 0; i + 1 < slotCount(); ++i) {
                const std::shared_ptr<MainItem> ingredient = slotItem(i);
                if (!ingredient) continue;
                // The ingredients stay in their slots, so their quantities are read again from the
                // bag; one that is used up shows 0.
                const auto owned = MainItem::getItemVec(ingredient->typeObject, ingredient->itemId, bag());
                ingredient->quantity = owned ? owned->quantity : 0;
                ingredient->shownInSlot = true;
            }
            return;
        case kInsured:
            if (item) service.Upgrade_Rune(4, item->itemId, 0, 0);
            clearSlots();
            return;
        case kSuper:
            if (item) service.Upgrade_Super_Item(4, item->itemId, 0, 0);
            clearSlots();
            return;
        // Craft mode leaves its slots as they are and sends nothing.
        case kCraft: return;
        default:
            if (item) service.Upgrade_Item(4, item->itemId, 0);
            updateNewUpgrade();
            return;
    }
}

// Steps 1 and 3 run the flight of slot 1 into slot 0; steps 2 and 4 wait out the closing frames
// and then act by mode. Here 3 is not the closing step it is in setStep.
void ScreenUpgrade::updateKHAM() {
    switch (resultStep) {
        case kIdle: return;
        case 1:
        case 3: break;
        case 2:
        case 4: {
            if (++resultFrame < kClosingFrames) return;
            // finishResult sets the step to idle, so it is saved for the test further down.
            const int32_t step = resultStep;
            finishResult();
            const std::shared_ptr<MainItem> item = slotItem(0);
            if (mode == kSplitJoin || mode == kSplitSocket) {
                clearSlots();
                return;
            }
            if (mode == kSkill) {
                updateNewUpgrade();
                if (item) GlobalService::gI().Mystic_Upgrade(9, item->itemId, item->typeObject, 1);
                clearSlots();
                return;
            }
            if (!item) return;
            const auto owned = MainItem::getItemVec(item->typeObject, item->itemId, bag());
            // Outside the two rebuild modes the item is put in again only while it has a free
            // socket: 2 gems in 3 sockets repeat, 3 gems empty the slot. The max keeps a negative
            // socket count from becoming a huge unsigned number.
            const bool again = mode == kRebuild || mode == kRebuildRune
                                   ? owned && step == 4
                                   : owned && owned->inlaidGems.size() < size_t(std::max<int8_t>(owned->socketCount, 0));
            if (again) {
                GlobalService::gI().rebuild_Item(mode, kPutAgain, item->itemId, item->typeObject, 1);
            } else {
                setSlot(0, nullptr);
            }
            return;
        }
        default:
            // A step no sequence knows: back to idle rather than deaf.
            resultStep = kIdle;
            return;
    }
    resultFrame += 1;
    const auto c0 = slotCentre(0);
    // An end frame of 0 marks the sequence's first frame, so it must be back at 0 before the next
    // result or the flight is skipped.
    if (resultEndFrame == 0) {
        sound(kSoundInlay);
        sound(kSoundTick);
        createEff(kInlayGlow, 0, c0[0], c0[1], kInlayGlowTime);
        const auto c1 = slotCentre(1);
        createEff(kFly, 0, c1[0], c1[1], c0[0], c0[1]);
        setSlot(1, nullptr);
        // With a right part of 160 this is 26 * 4 / 5 + 11 = 31 frames after the current one.
        resultEndFrame = resultFrame + ((rightWidth() / 6) * 4) / 5 + 11;
        return;
    }
    if (resultFrame < resultEndFrame) return;
    if (mode == kSplitJoin || mode == kSkill || mode == kSplitSocket) {
        playResultEffects(resultStep == 1 ? kSucceeded : kFailed, 0);
    } else {
        sound(kSoundInlay);
        createEff(kSparkle, 0, c0[0], c0[1], c0[0], c0[1]);
    }
    resultStep = 2;
    // The closing wait counts from 0 with the same counter.
    resultFrame = 0;
    resultEndFrame = 0;
}
