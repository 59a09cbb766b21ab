/*
 * Runs a prize wheel as a small state machine: idle, start, vanish, reel, reveal and back to idle.
 * startSpin stores the results and sets the first state; each update then raises tick and runs the
 * current state's step, which moves lightIndex, hiddenCount and reelIndex. Painting changes none
 * of these counters and picks lamps, prizes and hub art from them. The wheel pictures are shared
 * between screens, so a constructor clears them before loading its own. prizePlaces runs parallel
 * to prizeList and has to be rebuilt with setPosPotion when the list changes.
 */
#include "events/LuckyScreen.h"

#include <algorithm>

#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "events/MsgShowGift.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr float kVolume = 0.7f;
constexpr int32_t kSoundVanish = 51;
constexpr int32_t kSoundReel = 49;
constexpr int32_t kWheelPictures = 6;
constexpr int32_t kSpark = 78;
constexpr int32_t kBurst = 53;
constexpr int32_t kPrizeSize = 24;
constexpr int32_t kHub = 33;
constexpr int32_t kHalfWheel = 95;
constexpr int32_t kWheelHeight = 190;
constexpr int32_t kGlow = 99;
constexpr int32_t kOuterRadius = 66;
constexpr int32_t kInnerRadius = 32;
constexpr int32_t kReelStep = 14;
constexpr int32_t kMinPanelScreen = 200;
constexpr int32_t kPotionKind = 4;

// Picture roles of the wheel art.
enum Picture { kLeftHalf, kGlowPicture, kBlinkHub, kIdleHub, kSpinHub, kTicket };

constexpr int32_t kHubLit[] = {5, 6, 12, 13, 17, 18, 19, 22, 23};
// These cover just the steps below 29; rimFrame alternates by itself after that.
constexpr int32_t kRimLitHead[] = {3, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25};

bool inRange(int32_t step, int32_t size) { return step >= 0 && step < size; }

std::shared_ptr<mImage> picture(int32_t role) { return LuckyScreen::wheelPicture(role); }
}  // namespace

std::shared_ptr<mImage> LuckyScreen::wheelPicture(int32_t role) {
    const auto& images = wheelImages;
    // Gives no picture for a role outside the loaded set, so a wheel with fewer pictures can still
    // be asked for any role.
    return role >= 0 && size_t(role) < images.size() ? images[size_t(role)] : nullptr;
}

std::shared_ptr<FrameImage> LuckyScreen::loadStrip(const std::string& path, int32_t frameW, int32_t frameH) {
    auto image = mImage::createImage(path);
    // A picture that failed to load or has no width gives no strip, so no frames are cut from an
    // unusable image.
    if (!image || !image->image || image->image->width < 1) return nullptr;
    return std::make_shared<FrameImage>(std::move(image), frameW, frameH);
}

// The order matters: the places come first, then the pictures, then the buttons, because setPos
// takes both the places and the loaded strips.
LuckyScreen::LuckyScreen() {
    x = GameCanvas::canvasHalfWidth - w / 2;
    y = GameCanvas::canvasHalfHeight - h / 2;
    wheelX = x + 100;
    wheelY = y + h / 2 + 12;
    buttonGap = (h - 25) / 5 + 5;
    buttonX = x + w - 40;
    buttonY = y + buttonGap + 15;
    // loadWheelPictures does nothing while the shared list holds pictures, so art left by another
    // wheel must go first.
    wheelImages.clear();
    loadImgVongQuay();
    cmdClose = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    cmdTop = std::make_shared<iCommand>("", kTop, -1, this);
    cmdSpin1 = std::make_shared<iCommand>("", kSpin, 1, this);
    cmdSpin2 = std::make_shared<iCommand>("", kSpin, 2, this);
    placeButtons();
}

void LuckyScreen::placeButtons() {
    cmdTop->setPos(buttonX, buttonY + buttonGap + 5, imgTop, "");
    cmdSpin1->setPos(buttonX, buttonY + 2 * buttonGap, imgSpin1, "");
    cmdSpin2->setPos(buttonX, buttonY + 3 * buttonGap, imgSpin2, "");
    placeClose();
    buttons.removeAllElements();
    // focusIndex counts in this order: 0 is the top button, 1 and 2 the spins. The close button
    // stays last, out of the reach of moveFocus.
    for (const auto& button : {cmdTop, cmdSpin1, cmdSpin2, cmdClose}) buttons.addElement(button);
}

void LuckyScreen::placeClose() {
    // On a canvas narrower than the panel the X would fall outside. With a canvas of 240 and a
    // panel of 280, x is -20 and the corner would be 247, so 231 is taken.
    cmdClose->setPos(std::min(GameCanvas::canvasWidth - 9, x + w - 13), y + 13, MainTabImages::closetab, "");
}

// Places the close button but not the others, so a screen that calls this must position its own
// buttons afterwards. A canvas 200 px high gives h 200 and a gap of 175 / 5 + 5 = 40.
void LuckyScreen::layOutTallPanel() {
    w = 280;
    h = std::min(230, GameCanvas::canvasHeight);
    x = GameCanvas::canvasHalfWidth - w / 2;
    y = GameCanvas::canvasHalfHeight - h / 2;
    wheelX = x + 110;
    wheelY = y + h / 2 + 6;
    buttonGap = (h - 25) / 5 + 5;
    buttonX = x + w - 50;
    buttonY = y + buttonGap + 22;
    placeClose();
}

// --- the light tables ---

int32_t LuckyScreen::hubFrame(int32_t step) {
    // Steps outside the table count as unlit, here and in the two functions below.
    if (!inRange(step, kHubFrames)) return 0;
    return std::find(std::begin(kHubLit), std::end(kHubLit), step) != std::end(kHubLit) ? 1 : 0;
}

int32_t LuckyScreen::rimFrame(int32_t step) {
    if (!inRange(step, kRimFrames)) return 0;
    // From step 29 on the rim flickers every step: odd steps are lit, even ones dark.
    if (step >= 29) return step % 2;
    return std::find(std::begin(kRimLitHead), std::end(kRimLitHead), step) != std::end(kRimLitHead) ? 1 : 0;
}

int32_t LuckyScreen::glowFrame(int32_t step) {
    if (!inRange(step, kGlowFrames)) return 0;
    // The glow gives one flash on steps 3 to 5, then goes two steps on and two off: 8 and 9 lit,
    // 10 and 11 dark.
    if (step < 8) return step >= 3 && step <= 5 ? 1 : 0;
    return step % 4 < 2 ? 1 : 0;
}

// --- prizes ---

LuckyScreen::Place LuckyScreen::ringPlace(int32_t cx, int32_t cy, int32_t angle, int32_t radius) {
    const int32_t a = CRes::fixangle(angle);
    // The sine and cosine are scaled by 1000, so multiplying by the radius before dividing keeps
    // the pixels that integer division would lose. Angle 0 with radius 66 lands 66 px right of the
    // centre.
    return {cx + CRes::getcos(a) * radius / 1000, cy + CRes::getsin(a) * radius / 1000};
}

LuckyScreen::Place LuckyScreen::prizePlace(int32_t index) const {
    if (index < kOuterSlots) return ringPlace(wheelX, wheelY, index * 360 / kOuterSlots, kOuterRadius);
    // Inner prizes sit 60 degrees apart, turned by 30. The index is not counted from the start of
    // the inner ring, which does no harm since whole steps of 60 fall on the same six places.
    const Place place = ringPlace(wheelX, wheelY, index * 360 / 6 + 30, kInnerRadius);
    return {place[0] + 1, place[1]};
}

void LuckyScreen::setPosPotion() {
    prizePlaces.clear();
    for (int32_t i = 0; i < prizeList.size(); ++i) prizePlaces.push_back(prizePlace(i));
}

void LuckyScreen::startSpin(std::shared_ptr<Gifts> results) {
    // The size has to be read before dataDialog takes the list. Nine results mean the second spin
    // button was used; another count, or no list, is treated as the first.
    const bool nine = results && results->size() == 9;
    spinOption = nine ? 1 : 0;
    mSound::playSound(nine ? 50 : 48, kVolume);
    state = kStart;
    tick = 0;
    dataDialog(std::move(results));
}

int32_t LuckyScreen::updateNumve() {
    // The ticket found in the bag is kept, so the bag is searched again only when none is held or
    // the tickets are flagged as changed. paintVongQuay calls this on each paint.
    if (!ticketItem || Potion::wheelTicketsChanged) {
        for (const auto& item : Player::vecInventory.list) {
            if (item && item->typeObject == kPotionKind && item->itemId == ticketId) {
                ticketItem = item;
                // The flag is lowered on a find, so a ticket that is not in the bag yet is looked
                // for again next time.
                Potion::wheelTicketsChanged = false;
                break;
            }
        }
    }
    return ticketItem ? ticketItem->quantity : 0;
}

void LuckyScreen::addEffectNumImage(const std::string& text, int32_t px, int32_t py, int8_t kind,
                                    std::shared_ptr<FrameImage> frames, int32_t frameValue) {
    effectList.place(EffectNum::textWithIcon(text, px, py, kind, std::move(frames), frameValue));
}

// --- the spin ---

void LuckyScreen::UpdateStepQuaySo() {
    using Step = void (LuckyScreen::*)();
    // Indexed by state, so the order must match the state values. The null entry belongs to idle,
    // which the range check below turns away.
    static constexpr Step kSteps[] = {nullptr, &LuckyScreen::stepStart, &LuckyScreen::stepVanish,
                                      &LuckyScreen::stepReel, &LuckyScreen::stepReveal};
    // tick rises before the step runs, so a state that starts with tick 0 sees 1 on its first
    // step.
    tick += 1;
    if (state <= kIdle || state > kReveal) return;
    (this->*kSteps[state])();
}

void LuckyScreen::addEnd(int32_t type, int32_t subType, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    effectList.add(std::make_shared<Effect_End>(type, subType, fromX, fromY, toX, toY, 0, nullptr));
}

void LuckyScreen::sparkFrom(const iCommand& button, int32_t subType) {
    addEnd(kSpark, subType, button.x, button.y, wheelX - 5, wheelY - 5);
}

void LuckyScreen::burstAt(int32_t px, int32_t py) { addEnd(kBurst, 0, px, py, px, py); }

// Starting at -10 leaves a pause for the burst before the lights and the hiding begin at tick 0.
// lightIndex and hiddenCount must restart here because painting uses them directly.
void LuckyScreen::beginVanish() {
    state = kVanish;
    tick = -10;
    lightIndex = 0;
    hiddenCount = 0;
    burstAt(wheelX, wheelY);
}

void LuckyScreen::stepStart() {
    if (tick == 5) {
        const bool second = spinOption == 1;
        sparkFrom(second ? *cmdSpin2 : *cmdSpin1, second ? 2 : 1);
    }
    // As tick rises by one per update, 33 is the usual way out; the second test catches a count
    // that is already past it.
    if (tick == 33 || tick >= 100) beginVanish();
}

void LuckyScreen::stepVanish() {
    if (tick >= 0) lightIndex = std::min(lightIndex + 1, kHubFrames - 1);
    // This comes before the hiding below, so no prize vanishes on the tick that hands over to the
    // reel. lightIndex is reset because the rim and glow now count with it in place of the hub.
    if (tick >= vanishEnd) {
        state = kReel;
        tick = -5;
        lightIndex = 0;
        return;
    }
    if (tick < 0) return;
    // Prizes vanish faster and faster: on ticks 0 and 5, then 6, 9, 12 and 15, then on each even
    // tick from 16. Six are gone by tick 15 and eight by tick 18.
    const int32_t every = tick < 6 ? 5 : tick < 16 ? 3 : 2;
    if (tick % every != 0) return;
    // The count may run past the number of prizes; paintPrizes then has nothing left to draw.
    hiddenCount += 1;
    mSound::playSound(kSoundVanish, kVolume);
}

void LuckyScreen::stepReel() {
    if (lightIndex % 15 == 0) mSound::playSound(kSoundReel, kVolume);
    // An empty list has no reel to roll.
    if (GameCanvas::canvasFrameCounter % 2 == 0 && prizeList.size() > 0) {
        reelIndex = (reelIndex + 1) % prizeList.size();
    }
    // The light holds on its last step when the table runs out before the reel stops at tick 100.
    if (tick >= 0) lightIndex = std::min(lightIndex + 1, kRimFrames - 1);
    if (tick < 100) return;
    state = kReveal;
    tick = 0;
}

void LuckyScreen::stepReveal() {
    // Brings the ring back for the next idle state. During the reveal itself paintPrizes still
    // draws nothing.
    hiddenCount = 0;
    // The leaving frame still shows the reveal: the last dialog made stays.
    if (tick >= 5) {
        state = kIdle;
        tick = 0;
    }
    auto dialog = std::make_shared<MsgShowGift>();
    // A spin without results opens the dialog with an empty list and not a null one.
    dialog->setinfoShow_Gift(kRevealKind, T::treasureTitle, "", resultList ? resultList : std::make_shared<Gifts>(),
                             -1);
    MsgDialog::show(std::move(dialog));
}

// --- frame, input and commands ---

void LuckyScreen::update() {
    if (backScreen) backScreen->update();
    // Effects move before the step runs, so one added by the step gets its first update on the
    // next frame.
    effectList.update();
    UpdateStepQuaySo();
}

void LuckyScreen::goBack() {
    if (backScreen) {
        backScreen->Show(backScreen->backScreen);
    } else if (GameCanvas::gameScreen) {
        GameCanvas::gameScreen->Show();
    }
}

void LuckyScreen::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
        case kClose: return goBack();
        case kTop: return GlobalService::gI().Quayso(4);
        // The subId is the 1 or 2 given to the two spin buttons in the constructor.
        case kSpin: return GlobalService::gI().Quayso(int8_t(subId));
        default: return;
    }
}

// The range stops at 2 and leaves out the close button. From -1, which stands for no focus, either
// direction lands on 0.
void LuckyScreen::moveFocus(int32_t by) { focusIndex = std::clamp(focusIndex + by, 0, 2); }

void LuckyScreen::showFocus() {
    for (int32_t i = 0; i < buttons.size(); ++i) {
        const auto button = buttons.elementAt(i);
        if (!button) continue;
        // The picture buttons show their pressed frame, the flat ones their
        // pressed colours.
        button->pressedLook = i == focusIndex;
        button->hoverFrame = i == focusIndex ? 1 : 0;
    }
}

void LuckyScreen::updatekey() {
    bool moved = false;
    if (GameCanvas::keyMove(1)) {
        moveFocus(-1);
        GameCanvas::ClearkeyMove(1);
        moved = true;
    }
    if (GameCanvas::keyMove(3)) {
        moveFocus(1);
        GameCanvas::ClearkeyMove(3);
        moved = true;
    }
    if (GameCanvas::holdKeys[5] && focusIndex != -1) {
        // The key is cleared before the command runs, so holding it down does not fire the command
        // again on the next update.
        GameCanvas::clearKeyHold(5);
        if (const auto focused = buttons.elementAt(focusIndex)) focused->perform();
    }
    // The buttons' looks are refreshed only after a move, so a focus changed elsewhere needs its
    // own call to showFocus.
    if (moved) showFocus();
    AvMain::updatekey();
}

void LuckyScreen::updatePointer() {
    // Taps are ignored while the wheel turns, and that includes the close button.
    if (state != kIdle) return;
    // A copy is walked because a pressed button may change the list.
    for (const auto& button : std::vector<std::shared_ptr<iCommand>>(buttons.list)) button->updatePointer();
    AvMain::updatePointer();
}

// --- painting ---

void LuckyScreen::loadWheelPictures(int32_t count) {
    if (!wheelImages.empty()) return;
    for (int32_t i = 0; i < count; ++i) {
        wheelImages.push_back(mImage::createImage("/interface/lucky" + std::to_string(i) + ".png"));
    }
}

void LuckyScreen::loadButtonFrames(const std::string& topPath, int32_t topW, int32_t topH) {
    // imgTop stands for all three strips. While the top picture is missing, each call loads the
    // spin strips again too.
    if (imgTop) return;
    imgTop = loadStrip(topPath, topW, topH);
    imgSpin1 = loadStrip("/interface/lucky6.png", 40, 42);
    imgSpin2 = loadStrip("/interface/lucky7.png", 40, 42);
}

void LuckyScreen::loadImgVongQuay() {
    loadWheelPictures(kWheelPictures);
    loadButtonFrames("/interface/lucky8.png", 37, 27);
}

void LuckyScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    // The panel background is left out when either side of the canvas is under 200 px; the wheel
    // and buttons are still drawn.
    if (GameCanvas::canvasWidth >= kMinPanelScreen && GameCanvas::canvasHeight >= kMinPanelScreen) {
        AvMain::paintBG_Wanted_Room(g, x, y, w, h);
    }
    paintVongQuay(g);
    for (const auto& button : buttons.list) button->paint(g, button->x, button->y);
    paintEff(g, false);
}

void LuckyScreen::paintEff(mGraphics& g, bool topOnly) {
    for (const auto& effect : std::vector<std::shared_ptr<MainEffect>>(effectList.list)) {
        if (!effect || effect->wantDestroy) continue;
        // topOnly picks the effects on layer -1 alone; otherwise those on -1 and above are
        // painted. Effects below -1 are drawn in neither case.
        if (topOnly ? effect->layer == -1 : effect->layer >= -1) effect->paint(g);
    }
}

void LuckyScreen::paintPrize(mGraphics& g, int32_t index, int32_t px, int32_t py) {
    if (const auto prize = prizeList.elementAt(index)) {
        prize->paintAllItem(g, px, py, kPrizeSize, 0, 0, prize->quantity, true);
    }
}

void LuckyScreen::paintReel(mGraphics& g) {
    const int32_t count = prizeList.size();
    if (count <= 0) return;
    // Taken again modulo the current count, because the list may have shrunk since reelIndex was
    // last moved.
    const int32_t shown = reelIndex % count;
    // Adding count first keeps the index from going negative: with 5 prizes and 0 shown, the
    // neighbour is 4. A single prize fills all three places.
    paintPrize(g, (shown + count - 1) % count, wheelX, wheelY + kReelStep);
    paintPrize(g, shown, wheelX, wheelY);
    paintPrize(g, (shown + 1) % count, wheelX, wheelY - kReelStep);
}

void LuckyScreen::paintHub(mGraphics& g) {
    if (state <= kStart) return g.drawImage(picture(kIdleHub), wheelX, wheelY, 3);
    // The hub blinks by lightIndex until tick 23. After that the spinning hub takes over, with its
    // second frame laid under the first and 1 px lower.
    if (state == kVanish && tick <= 23) {
        return g.drawRegion(picture(kBlinkHub), 0, kHub * hubFrame(lightIndex), kHub, kHub, 0, wheelX, wheelY, 3);
    }
    if (state == kVanish) g.drawRegion(picture(kSpinHub), 0, kHub, kHub, kHub, 0, wheelX, wheelY + 1, 3);
    g.drawRegion(picture(kSpinHub), 0, 0, kHub, kHub, 0, wheelX, wheelY, 3);
}

void LuckyScreen::paintPrizes(mGraphics& g) {
    if (state > kVanish) return;
    // The smaller of the two sizes is used, so prizes without a worked-out place are skipped and
    // not read past the end.
    const int32_t count = std::min<int32_t>(prizeList.size(), int32_t(prizePlaces.size()));
    // Prizes disappear from the front of the list, as the first hiddenCount entries are passed
    // over.
    for (int32_t i = std::max(0, hiddenCount); i < count; ++i) {
        paintPrize(g, i, prizePlaces[size_t(i)][0], prizePlaces[size_t(i)][1]);
    }
}

void LuckyScreen::paintWheel(mGraphics& g, const WheelArt& art, int32_t rim, int32_t glow) const {
    // With a half width of 95 the left half runs from wheelX - 94 to wheelX, and the mirrored
    // right half starts at wheelX, so both share the centre column and leave no seam.
    const int32_t left = wheelX - (art.halfWidth - 1);
    const int32_t top = wheelY - (art.halfWidth - 1);
    // Rim frames lie side by side in their picture, so rim moves the source x. Glow frames are
    // stacked, so glow moves the source y below.
    g.drawRegion(art.half, art.halfWidth * rim, 0, art.halfWidth, art.height, 0, left, top, 0);
    g.drawRegion(art.half, art.halfWidth * rim, 0, art.halfWidth, art.height, 2, wheelX, top, 0);
    g.drawRegion(art.glow, 0, art.glowSize * glow, art.glowSize, art.glowSize, 0, wheelX, wheelY, 3);
}

void LuckyScreen::paintVongQuay(mGraphics& g) {
    // With no pictures yet, this paint only loads them and the wheel appears on the next one.
    if (wheelImages.empty()) return loadImgVongQuay();
    g.drawImage(picture(kTicket), buttonX, buttonY, 3);
    AvMain::FontBorderSmall(g, std::to_string(updateNumve()), buttonX, buttonY + 12, 2, 5);
    // The reel goes in before the wheel and hub, which are drawn over it.
    if (state == kReel) paintReel(g);
    // Outside the reel state lightIndex may be counting for the hub, so rim and glow stay on frame
    // 0.
    const int32_t rim = state == kReel ? rimFrame(lightIndex) : 0;
    const int32_t glow = state == kReel ? glowFrame(lightIndex) : 0;
    paintWheel(g, {picture(kLeftHalf), picture(kGlowPicture), kHalfWheel, kWheelHeight, kGlow}, rim, glow);
    paintHub(g);
    paintPrizes(g);
}
