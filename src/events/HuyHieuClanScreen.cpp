/*
 * Runs the badge wheel on top of the lucky wheel's state machine. startBadgeSpin stores the
 * outcome and starts the first state; the inherited vanish and reel steps run in the middle, and
 * this class supplies the start and the reveal. The prize's frames are looked up again on each
 * update because its icon may arrive late. Painting reads the state, lightIndex and animFrame that
 * the steps leave behind.
 */
#include "events/HuyHieuClanScreen.h"

#include <string>

#include "hud/Interface_Game.h"
#include "items/Potion.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr float kVolume = 0.7f;
constexpr int32_t kSoundSpin = 48;
constexpr int32_t kSoundNothing = 29;
constexpr int32_t kBurst = 53;
constexpr int32_t kNothingWon = 79;
constexpr int32_t kNothingRing = 77;
constexpr int32_t kFloatKind = 3;
constexpr int32_t kHalfWheel = 90;
constexpr int32_t kWheelHeight = 180;
constexpr int32_t kGlow = 105;
constexpr int32_t kBadgeBox = 32;
constexpr int32_t kAnimFrames = 12;

enum Picture { kWheelHalf, kGlowPicture, kBadgeIcon };

// A negative role turns into a huge size_t and fails the bound check, so it gives no picture, as
// does a role whose picture is not loaded.
std::shared_ptr<mImage> picture(int32_t role) {
    const auto& images = HuyHieuClanScreen::badgeImages;
    return size_t(role) < images.size() ? images[size_t(role)] : nullptr;
}
}  // namespace

HuyHieuClanScreen::HuyHieuClanScreen(std::shared_ptr<Potion> badge) : badgeItem(std::move(badge)) {
    // The base constructor has already laid out its own panel and buttons. The new layout must
    // come before setPos below, which uses buttonX, buttonY and buttonGap.
    layOutTallPanel();
    // beginVanish starts its count at -10, so the vanish state lasts 20 updates here before the
    // reel begins.
    vanishEnd = 10;
    // While the base constructor ran, the virtual load call reached the base version and loaded
    // the lucky wheel's pictures. They are dropped here and the badge set is loaded instead.
    wheelImages.clear();
    loadImgVongQuay();
    cmdSpin1 = std::make_shared<iCommand>("", kSpinBadge, -1, this);
    cmdSpin1->setPos(buttonX + 1, buttonY + buttonGap * 5 / 2, imgSpin1, "");
    // Takes out the four base buttons, leaving the list with just the spin and close buttons.
    buttons.removeAllElements();
    for (const auto& button : {cmdSpin1, cmdClose}) buttons.addElement(button);
}

void HuyHieuClanScreen::startBadgeSpin(std::shared_ptr<MainItem> won) {
    // hasPrize must be read before `won` is moved away. It alone tells whether this spin won,
    // since prizeBadge keeps the last badge when nothing is won.
    hasPrize = won != nullptr;
    if (won) prizeBadge = std::move(won);
    mSound::playSound(kSoundSpin, kVolume);
    state = kStart;
    tick = 0;
}

void HuyHieuClanScreen::createEff(int32_t type, int32_t subType, int32_t fromX, int32_t fromY, int32_t toX,
                                  int32_t toY) {
    addEnd(type, subType, fromX, fromY, toX, toY);
}

// --- the spin ---

void HuyHieuClanScreen::refreshPrizeFrames() {
    if (!prizeBadge) return;
    prizeIcon = Potion::getIconClan(prizeBadge->iconId);
    if (!prizeIcon || !prizeIcon->image || !prizeIcon->image->image) return;
    prizeIcon->set_W_H();
    // The width serves as the side of a frame, so a 32 by 64 picture counts as a strip and a 32 by
    // 32 one does not.
    const int32_t side = prizeIcon->width;
    // A strip of square badges; a picture under 1 px wide has no frames.
    if (side < 1 || prizeIcon->height < 2 * side) return;
    // This runs on every update, so the frames are rebuilt only when the picture has changed.
    if (prizeFrames && prizeFrames->image == prizeIcon->image) return;
    prizeFrames = std::make_shared<FrameImage>(prizeIcon->image, side, side);
}

void HuyHieuClanScreen::UpdateStepQuaySo() {
    using Step = void (HuyHieuClanScreen::*)();
    // The table is indexed by state, so its order must follow the state values. The idle entry is
    // null and is kept from being called by the range check below.
    static constexpr Step kSteps[] = {nullptr, &HuyHieuClanScreen::stepBadgeStart, &HuyHieuClanScreen::stepVanish,
                                      &HuyHieuClanScreen::stepReel, &HuyHieuClanScreen::stepBadgeReveal};
    refreshPrizeFrames();
    tick += 1;
    // At rest the badge loops through frames 0 to 5, four ticks each.
    if (state == kIdle) animFrame = (tick / 4) % 6;
    if (state <= kIdle || state > kReveal) return;
    (this->*kSteps[state])();
}

void HuyHieuClanScreen::stepBadgeStart() {
    animFrame = 0;
    if (tick == 5) sparkFrom(*cmdSpin1, 1);
    if (tick == 33 || tick >= 100) beginVanish();
}

void HuyHieuClanScreen::stepBadgeReveal() {
    hiddenCount = 0;
    // Three ticks per frame take the animation from 0 to 11, the last of its twelve frames, at
    // tick 35. It holds there through the result at 36 until the state goes idle at 100.
    if (tick < kResultTick) animFrame = tick / 3;
    if (tick == kResultTick) showResult();
    if (tick != kRevealFrames) return;
    state = kIdle;
    tick = 0;
}

void HuyHieuClanScreen::showResult() {
    // Set ahead of the branch, so it happens whether or not a badge was won.
    Interface_Game::thirdLaneOn = true;
    const int32_t px = wheelX + 3;
    if (hasPrize) {
        createEff(kBurst, 0, px, wheelY - 15, px, wheelY - 15);
        addEffectNumImage("", px, wheelY - 15, kFloatKind, prizeFrames, 0);
        hasPrize = false;
        return;
    }
    mSound::playSound(kSoundNothing, kVolume);
    createEff(kNothingWon, GameCanvas::worldIndex == 1 ? 3 : 1, px, wheelY - 5, px, wheelY - 5);
    createEff(kNothingRing, 0, px, wheelY - 5, px, wheelY - 5);
}

// --- commands ---

void HuyHieuClanScreen::commandPointer(int32_t id, int32_t) {
    if (id == kClose) return goBack();
    // The click only sends the request; the wheel does not start turning until startBadgeSpin is
    // called. Without a badge item there is no id to send, so nothing happens.
    if (id == kSpinBadge && badgeItem) GlobalService::gI().Huy_hieu(kSpinAction, 1, badgeItem->itemId);
}

// --- painting ---

void HuyHieuClanScreen::loadImgVongQuay() {
    // The pictures are static and shared by later screens of this class, so they are loaded once.
    if (badgeImages.empty()) {
        for (int32_t i = 0; i < 3; ++i) {
            badgeImages.push_back(mImage::createImage("/interface/huyhieu" + std::to_string(i) + ".png"));
        }
    }
    imgSpin1 = loadStrip("/interface/lucky6.png", 40, 42);
    if (auto anim = mImage::createImage("/interface/huyhieu3.png"); anim && anim->image && anim->image->width >= 1) {
        imgBadgeAnim = std::make_shared<FrameImage>(std::move(anim), kAnimFrames);
    }
}

void HuyHieuClanScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    AvMain::paintBG_AChi(g, x, y, w, h, 0);
    AvMain::FontBorderColor(g, T::journeyBadgeTitle, GameCanvas::canvasHalfWidth, y - 20, 2, 6, 5);
    paintVongQuay(g);
    // With a panel height of 230 the gap is 46, so the box is centred 69 px below buttonY and the
    // spin button 115 px below it.
    const int32_t boxY = buttonY + buttonGap * 3 / 2;
    AvMain::paintRect(g, buttonX - kBadgeBox / 2, boxY - kBadgeBox / 2, kBadgeBox, kBadgeBox, 1, 4);
    if (badgeItem) badgeItem->paintQuay(g, buttonX, boxY, kBadgeBox);
    for (const auto& button : buttons.list) button->paint(g, button->x, button->y);
    MainTab::paintMoney(g, GameCanvas::canvasWidth - 78, GameScreen::hudTopOffset + 4);
    paintEff(g, false);
}

void HuyHieuClanScreen::paintVongQuay(mGraphics& g) {
    if (badgeImages.empty()) return loadImgVongQuay();
    g.drawImage(picture(kBadgeIcon), buttonX, buttonY, 3);
    AvMain::FontBorderSmall(g, std::to_string(badgeItem ? badgeItem->quantity : 0), buttonX + 1, buttonY + 13, 2, 5);
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, "0", buttonX + 1, buttonY + 23, 2, 0);
    // lightIndex also counts during the vanish state, so outside the reel the rim and glow are
    // held at frame 0.
    const int32_t rim = state == kReel ? rimFrame(lightIndex) : 0;
    const int32_t glow = state == kReel ? glowFrame(lightIndex) : 0;
    paintWheel(g, {picture(kWheelHalf), picture(kGlowPicture), kHalfWheel, kWheelHeight, kGlow}, rim, glow);
    // Drawn last so that the badge lies over the wheel.
    if (imgBadgeAnim) imgBadgeAnim->drawFrame(animFrame, float(wheelX + 3), float(wheelY - 8), 0, 3, g);
}
