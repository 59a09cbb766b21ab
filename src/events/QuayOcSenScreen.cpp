/*
 * Runs a prize wheel as a small state machine driven by frame ticks. A button press only sends a
 * request; the spin begins when SetIndexQuaySo receives the winning slot, and UpdateStepQuaySo
 * then takes it through start, vanish, reel, walk and prize shown, back to idle. The steps share
 * tick, lightIndex and reelIndex, and painting picks its pictures from the same state. The
 * received flags decide which slots the marker skips, and the won slot's flag is set at the very
 * end of the spin.
 */
#include "events/QuayOcSenScreen.h"

#include <algorithm>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr float kVolume = 0.7f;
constexpr int32_t kSoundTarget = 48;
constexpr int32_t kSoundStep = 51;
constexpr int32_t kSoundReel = 49;
constexpr int32_t kSpin4 = 4;
constexpr int32_t kSpin3 = 3;
constexpr int32_t kShellSpin = 1;
constexpr int32_t kSpark = 78;
constexpr int32_t kOuterRadius = 66;
constexpr int32_t kInnerRadius = 32;
constexpr int32_t kHub = 33;
constexpr int32_t kHalfWheel = 95;
constexpr int32_t kWheelHeight = 190;
constexpr int32_t kGlow = 99;
constexpr int32_t kMarker = 27;
constexpr int32_t kMinPanelScreen = 200;
constexpr int32_t kTicketPicture = 800;
constexpr int32_t kMarkerPicture = 801;
constexpr int32_t kFloatKind = 3;

// The order is the index into the loaded wheel pictures, so a role cannot be moved without
// changing the picture files' order too.
enum Picture { kLeftHalf, kGlowPicture, kBlinkHub, kReceivedMark, kSpinHub };

std::shared_ptr<mImage> picture(int32_t role) { return LuckyScreen::wheelPicture(role); }

std::shared_ptr<mImage> imageOf(const std::shared_ptr<MainImage>& entry) { return entry ? entry->image : nullptr; }

// The marker's pace: in the reel state every 6 frames, then 4, then 3; in
// the walk every 4 frames at first, then every 6.
bool reelStepDue(int32_t tick) {
    // From tick 0 the marker is due at 0, 6, 12, 16, 21, 24 and so on. Negative ticks are a delay
    // without movement.
    if (tick < 0) return false;
    if (tick < 12) return tick % 6 == 0;
    if (tick < 20) return tick % 4 == 0;
    return tick % 3 == 0;
}

// Due at 0, 4, 6, 8, 12, 18, 24: both rhythms apply below 10, then the six-frame one alone.
bool walkStepDue(int32_t tick) { return tick >= 0 && ((tick < 10 && tick % 4 == 0) || tick % 6 == 0); }
}  // namespace

QuayOcSenScreen::QuayOcSenScreen() {
    ticketId = kShellTicketId;
    layOutTallPanel();
    wheelImages.clear();
    imgTop.reset();
    // Has to come before the commands are built, since imgTop and imgSpin1 are handed to them
    // below.
    loadImgVongQuay();
    cmdSpin4 = std::make_shared<iCommand>("", kShellSpin, kSpin4, this);
    cmdSpin4->setPos(buttonX, buttonY + buttonGap + 30, imgTop, "");
    cmdSpin1 = std::make_shared<iCommand>("", kShellSpin, kSpin3, this);
    cmdSpin1->setPos(buttonX, buttonY + 2 * buttonGap + 25, imgSpin1, "");
    buttons.removeAllElements();
    for (const auto& button : {cmdSpin4, cmdSpin1, cmdClose}) buttons.addElement(button);
}

std::shared_ptr<MainImage> QuayOcSenScreen::sharedPicture(int32_t id) {
    static std::shared_ptr<MainImage> ticket;
    static std::shared_ptr<MainImage> marker;
    auto& kept = id == kTicketPicture ? ticket : marker;
    // A null answer is not kept, so the next call asks again. Any id other than the ticket's
    // shares the marker's entry.
    if (!kept) kept = ObjectData::getImageOther(id, 0);
    return kept;
}

// --- slots and the marker ---

LuckyScreen::Place QuayOcSenScreen::prizePlace(int32_t index) const {
    // Multiplying before dividing keeps the rounding below one degree: slot 3 gives 1080 / 16 = 67
    // instead of 67.5. With 360 / 16 taken first, the error would grow with the index.
    if (index < kShellSlots) return ringPlace(wheelX, wheelY, index * 360 / kShellSlots, kOuterRadius);
    const Place place = ringPlace(wheelX, wheelY, index * 360 / 6 + 30, kInnerRadius);
    return {place[0] + 1, place[1]};
}

// A slot outside the flags counts as not received, so a short flag list is allowed.
int8_t QuayOcSenScreen::receivedFlag(int32_t slot) const {
    return slot >= 0 && size_t(slot) < receivedFlags.size() ? receivedFlags[size_t(slot)] : 0;
}

void QuayOcSenScreen::SetmNhan(std::vector<int8_t> flags) {
    receivedFlags = std::move(flags);
    remaining = int32_t(std::count(receivedFlags.begin(), receivedFlags.end(), int8_t(0)));
}

void QuayOcSenScreen::SetIndexQuaySo(int8_t slot) {
    if (slot == targetSlot) return;
    targetSlot = slot;
    // Lowered when the slot arrives, not when the prize is shown, so during a spin remaining
    // counts the slots left after it. The early return above keeps a repeated slot from being
    // counted twice.
    remaining -= 1;
    mSound::playSound(kSoundTarget, kVolume);
    state = kStart;
    tick = 0;
}

bool QuayOcSenScreen::targetValid() const { return targetSlot >= 0 && targetSlot < prizeList.size(); }

bool QuayOcSenScreen::IncreaseIndexShowPotion() {
    const int32_t count = prizeList.size();
    if (count <= 0) return false;
    const int32_t from = reelIndex;
    const int32_t step = stepForward ? 1 : -1;
    // One round at most: with every slot received the marker comes back.
    for (int32_t moved = 0; moved < count; ++moved) {
        // The remainder of a negative number is negative in C++, hence the added count: going back
        // from 0 in a list of 16 gives (-1 + 16) % 16 = 15.
        reelIndex = ((reelIndex + step) % count + count) % count;
        // The target stops the marker even if it is flagged as received; otherwise the walk could
        // pass it for good.
        if (reelIndex == targetSlot || receivedFlag(reelIndex) != 1) break;
    }
    return reelIndex != from;
}

void QuayOcSenScreen::wrapReel() {
    const int32_t count = prizeList.size();
    if (reelIndex >= count) reelIndex = 0;
    // An empty list leaves the index at 0, not at -1.
    if (reelIndex < 0) reelIndex = std::max(0, count - 1);
}

// --- the spin ---

void QuayOcSenScreen::UpdateStepQuaySo() {
    using Step = void (QuayOcSenScreen::*)();
    // Indexed by state, so the entries must stay in the order of the state numbers; idle has no
    // step.
    static constexpr Step kSteps[] = {nullptr,
                                      &QuayOcSenScreen::stepShellStart,
                                      &QuayOcSenScreen::stepShellVanish,
                                      &QuayOcSenScreen::stepShellReel,
                                      &QuayOcSenScreen::stepWalk,
                                      &QuayOcSenScreen::stepPrizeShown};
    // Counted before the step runs, so a state entered with tick 0 sees 1 on its first frame.
    tick += 1;
    if (state > kIdle && state <= kPrizeShown) {
        // The last slot needs no build-up: straight to the walk.
        if (state == kStart && remaining < 1) {
            state = kWalk;
            // The walk's first frame then sees 21, already past its minimum of 15, so the marker
            // may stop as soon as it is on the target.
            tick = kOneSlotLeftTick;
            return;
        }
        (this->*kSteps[state])();
    }
    wrapReel();
}

void QuayOcSenScreen::stepShellStart() {
    if (tick == 5) {
        // spinOption was stored by commandPointer, so the sparks leave the button that was
        // pressed.
        const bool top = spinOption == kSpin4;
        sparkFrom(top ? *cmdSpin4 : *cmdSpin1, top ? 1 : 2);
    }
    if (tick == 33 || tick >= 100) beginVanish();
}

void QuayOcSenScreen::stepShellVanish() {
    if (tick >= 0) lightIndex = std::min(lightIndex + 1, kHubFrames - 1);
    if (tick < vanishEnd) return;
    state = kReel;
    // The marker rests for four frames and takes its first step when tick reaches 0.
    tick = -5;
    lightIndex = 0;
}

void QuayOcSenScreen::walkOnFrame(bool moves) {
    // Silent when the marker ends where it began, as with a list of one prize.
    if (moves && IncreaseIndexShowPotion()) mSound::playSound(kSoundStep, kVolume);
}

void QuayOcSenScreen::stepShellReel() {
    walkOnFrame(reelStepDue(tick));
    if (lightIndex % 15 == 0) mSound::playSound(kSoundReel, kVolume);
    if (tick < 100) return;
    state = kWalk;
    tick = 0;
}

void QuayOcSenScreen::stepWalk() {
    // A slot the list does not hold is never reached: the spin ends.
    if (!targetValid()) {
        state = kIdle;
        tick = 0;
        return;
    }
    walkOnFrame(walkStepDue(tick));
    // Before tick 16 the marker runs across the target without stopping, so the walk has a minimum
    // length. After that it gets there within one round, because IncreaseIndexShowPotion does not
    // skip the target.
    if (tick > 15 && reelIndex == targetSlot) {
        const Place at = prizePlace(targetSlot);
        burstAt(at[0], at[1]);
        state = kPrizeShown;
        addEnd(kSpark, 1, at[0], at[1], wheelX, wheelY);
        tick = 0;
    }
    if (lightIndex % 15 == 0) mSound::playSound(kSoundReel, kVolume);
}

void QuayOcSenScreen::stepPrizeShown() {
    // The light advances on every fourth tick and holds on its last frame until the state ends.
    if (tick >= 0 && tick % 4 == 0) lightIndex = std::min(lightIndex + 1, kRimFrames - 1);
    if (tick == 24) burstAt(wheelX, wheelY);
    if (tick == 34) floatPrize();
    // The earlier ticks only stage the effects: a burst at the hub on 24 and the floating amount
    // on 34. Everything below closes the spin on tick 70.
    if (tick != 70) return;
    state = kIdle;
    tick = 0;
    if (targetValid()) {
        // A refill may have sent fewer flags than prizes.
        if (receivedFlags.size() <= size_t(targetSlot)) receivedFlags.resize(size_t(targetSlot) + 1, 0);
        receivedFlags[size_t(targetSlot)] = 1;
    }
    // Takes the marker off the slot just won to the next one still open. With nothing left to win
    // it stays put.
    if (remaining > 0) IncreaseIndexShowPotion();
}

void QuayOcSenScreen::floatPrize() {
    const auto prize = prizeList.elementAt(targetSlot);
    if (!prize) return;
    const auto icon = prize->getImage();
    std::shared_ptr<FrameImage> frames;
    if (icon && icon->image && icon->image->image && icon->image->image->width >= 1) {
        // A frame value of -1 means it has not been worked out yet. The lower bound of 1 below
        // keeps the frame count from being zero or negative.
        if (icon->frameValue == -1) icon->set_Frame();
        frames = std::make_shared<FrameImage>(icon->image, std::max<int32_t>(1, icon->frameValue));
    }
    // Without a usable picture the amount still floats, with null frames.
    addEffectNumImage(" x " + Interface_Game::ConvertNumToStr(prize->rewardValue), wheelX, wheelY, kFloatKind,
                      std::move(frames), 0);
}

// --- commands ---

void QuayOcSenScreen::commandPointer(int32_t id, int32_t subId) {
    if (id == kClose) return goBack();
    if (id != kShellSpin) return;
    GlobalService::gI().Quay_oc_sen(int8_t(subId));
    // Turned round on each press, so successive spins walk in opposite directions.
    stepForward = !stepForward;
    spinOption = subId;
}

// --- painting ---

void QuayOcSenScreen::loadImgVongQuay() {
    loadWheelPictures(6);
    loadButtonFrames("/interface/oc_sen.png", 28, 27);
}

void QuayOcSenScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    if (GameCanvas::canvasWidth >= kMinPanelScreen && GameCanvas::canvasHeight >= kMinPanelScreen) {
        AvMain::paintBG_AChi(g, x, y, w, h, 0);
    }
    AvMain::FontBorderColor(g, title, GameCanvas::canvasHalfWidth, y - 20, 2, 6, 5);
    paintVongQuay(g);
    for (const auto& button : buttons.list) button->paint(g, button->x, button->y);
    MainTab::paintMoney(g, GameCanvas::canvasWidth - 78, GameScreen::hudTopOffset + 4);
    paintEff(g, false);
}

void QuayOcSenScreen::paintVongQuay(mGraphics& g) {
    // With no pictures yet, this frame loads them and draws none of the wheel.
    if (wheelImages.empty()) return loadImgVongQuay();
    g.drawImage(imageOf(sharedPicture(kTicketPicture)), buttonX, buttonY, 3);
    AvMain::FontBorderSmall(g, std::to_string(updateNumve()), buttonX + 1, buttonY + 13, 2, 5);
    // Drawn before the wheel, so the wheel's pictures lie over it.
    if (state == kReel || state == kWalk) paintReel(g);
    const int32_t rim = state == kPrizeShown ? rimFrame(lightIndex) : 0;
    const int32_t glow = state == kPrizeShown ? glowFrame(lightIndex) : 0;
    paintWheel(g, {picture(kLeftHalf), picture(kGlowPicture), kHalfWheel, kWheelHeight, kGlow}, rim, glow);
    if (state <= kStart) {
        g.drawRegion(picture(kSpinHub), 0, kHub, kHub, kHub, 0, wheelX, wheelY, 3);
    } else if (state == kVanish) {
        paintHub(g);
    } else {
        g.drawRegion(picture(kSpinHub), 0, 0, kHub, kHub, 0, wheelX, wheelY, 3);
    }
    if (state == kPrizeShown) return paintWonPrize(g);
    paintSlots(g);
}

void QuayOcSenScreen::paintSlots(mGraphics& g) {
    const auto marker = imageOf(sharedPicture(kMarkerPicture));
    // Both lists bound the loop, since a prize without a computed place cannot be drawn.
    const int32_t count = std::min<int32_t>(prizeList.size(), int32_t(prizePlaces.size()));
    for (int32_t i = 0; i < count; ++i) {
        const auto [px, py] = prizePlaces[size_t(i)];
        if (i < kShellSlots && i % 2 == 1 && AvMainImages::borderskill) {
            AvMainImages::borderskill->drawFrame(0, float(px), float(py), 0, 3, g);
        }
        // The marker goes beneath the received mark or prize drawn next at the same point.
        if (i == reelIndex) g.drawRegion(marker, 0, 0, kMarker, kMarker, 0, px, py, 3);
        if (receivedFlag(i) == 1) {
            g.drawRegion(picture(kReceivedMark), 0, 0, kHub, kHub, 0, px, py, 3);
            continue;
        }
        paintPrize(g, i, px, py);
    }
}

void QuayOcSenScreen::paintWonPrize(mGraphics& g) {
    g.drawRegion(picture(kBlinkHub), 0, kHub * hubFrame(lightIndex), kHub, kHub, 0, wheelX, wheelY, 3);
    if (lightIndex % 2 == 0) g.drawImage(imageOf(sharedPicture(kMarkerPicture)), wheelX, wheelY, 3);
    // stepWalk enters this state only with reelIndex on the target, so this is the won prize.
    paintPrize(g, reelIndex, wheelX, wheelY);
}
