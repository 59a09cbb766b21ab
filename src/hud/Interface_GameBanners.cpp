// The top overlays in their order, the map-name banner, the PvP banners and
// the event score panel.
#include <algorithm>

#include "hud/HudPaint.h"
#include "hud/Interface_Game.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"

namespace {
constexpr int32_t kArenaMap = 10;
constexpr int32_t kEventBarColour = 0xCBB79E;
constexpr int32_t kSmallestBanner = 100;
// bannerStep starts from this value and loses 2 before each use, so the first moves are 6, 4 and 2
// px downwards, and only then does the banner rise.
constexpr int32_t kBannerDropStep = 8;
constexpr int32_t kCompactBannerY = 50;
constexpr int32_t kPvpBannerY = 80;
constexpr int32_t kPvpPictures = 5;
constexpr int32_t kCountdownFrame = 20;
// Updates during which a PvP banner slides in; after kPvpLeaveAfter it
// slides out.
constexpr int32_t kPvpEnterUpdates = 9;
constexpr int32_t kPvpLeaveAfter = 20;

using hudpaint::h;
using hudpaint::hw;
using hudpaint::w;

// Moves value by step toward 0 without passing it.
int32_t towardZero(int32_t value, int32_t step) {
    if (value < 0) return std::min(0, value + step);
    if (value > 0) return std::max(0, value - step);
    return 0;
}

// The frame of the countdown picture for the time left.
int32_t countdownFrame(int32_t timer) {
    // The limits fit a timer that starts at 75: frame 5 lasts only until the first update brings
    // it to 74, and frame 0 covers 24 down to 1.
    if (timer > 74) return 5;
    if (timer >= 60) return 4;
    if (timer >= 50) return 3;
    if (timer >= 35) return 2;
    if (timer >= 25) return 1;
    return 0;
}

// The PvP banners by type: display time and starting offset.
struct PvpBanner {
    int8_t timer;
    // The offsets are functions, not numbers, so the screen size is read when a banner starts
    // while the table itself stays constexpr.
    int32_t (*startDx)();
    int32_t (*startDy)();
};

int32_t none() { return 0; }
int32_t fromLeft() { return -w() / 2; }
int32_t fromRight() { return w() / 2; }
// Added to kPvpBannerY, which is 80, this puts the picture's centre at y = h(), the bottom edge;
// fromTop cancels the 80 and starts at y = 0.
int32_t fromBottom() { return h() - 80; }
int32_t fromTop() { return -80; }

// The banner type is the index here, and the type also picks the picture in pvpTypeImages, so the
// order of the rows must match both the picture numbers and the cases in updateTypePvP.
constexpr PvpBanner kPvpBanners[] = {
    {25, fromLeft, none}, {75, none, none}, {25, fromRight, none}, {60, none, fromBottom}, {60, none, fromTop}};
}  // namespace

// Restarts the name banner and hides the event bar, whose maximum of -1 fails the check in
// paintShowNameMap. The width is measured from mapNameText here and not again while painting, so
// the name must be set before this call. A missing font counts as width 0 and gives the 100 px
// minimum.
void Interface_Game::setMapShown(int8_t scoreKind) {
    eventBarValue = -1;
    eventBarMax = -1;
    scoreTableKind = scoreKind;
    fightMapTitle = 0;
    mFont* font = nameFont();
    bannerWidth = std::max(kSmallestBanner, (font ? font->getWidthExactOf(mapNameText) : 0) + 20);
    bannerTimer = 0;
    bannerY = 0;
    bannerStep = 0;
}

// Later calls paint over earlier ones, so the order decides what stays visible. The arena map
// swaps the watch for the team battle info.
void Interface_Game::paintShowNameMap(mGraphics& g) {
    if (eventBarMax >= 0) {
        // The frame is 58 by 12 and the bar 56 by 10, set 1 px in, which leaves a 1 px border. A
        // maximum of 0 still shows the frame, with no filled part.
        hudpaint::fill(g, kEventBarColour, w() - 62, 77, 58, 12);
        PaintHPMP(g, 1, eventBarValue, eventBarMax, w() - 61, 78, 0, 10, 56, 0, false, 0, false, 0);
    }
    if (HudWorld::mapType() != kArenaMap && checkPaintWatch()) paintWatchMap(g);
    paintQuickChatTeamBattle(g);
    if (reviveCountdown.secondsLeft > 0) paintWatchRevice(g);
    if (bannerY > 0 && HudWorld::playerLevel() > 1) paintNameMap(g);
    if (pvpBannerType >= 0) paintShowtypePvP(g, hw(), kPvpBannerY);
    if (HudWorld::mapType() == kArenaMap) paintInfoTeamBattle(g);
    if (HudWorld::scorePanelOn()) paintScorePanel(g);
}

void Interface_Game::paintScorePanel(mGraphics& g) {
    static Picture panel;
    // While the picture is empty, a call only asks for it and paints nothing, numbers included;
    // the panel appears from the next call on.
    if (!panel) {
        panel = hudpaint::loadOnce("/interface/wwborder.png");
        return;
    }
    const int32_t top = HudWorld::topOffset();
    const int32_t x = w() / 2;
    pieces::image(g, panel, x, top + 15, hudpaint::kCentre);
    const auto counters = HudWorld::scoreCounters();
    if (mFont* font = barFont()) font->setTypePaint(g, std::to_string(counters[0]), x, top + 3, 2, 0);
    if (mFont* font = mFont::smallRed.get()) font->setTypePaint(g, std::to_string(counters[1]), x - 12, top + 15, 2, 0);
    if (mFont* font = mFont::smallBlue.get()) font->setTypePaint(g, std::to_string(counters[2]), x + 12, top + 15, 2, 0);
}

void Interface_Game::paintNameMap(mGraphics& g) {
    const int32_t top = HudWorld::topOffset();
    const int32_t line = GameCanvas::textLineHeight;
    // The box spans bannerY - 40 to bannerY - 4 below the top offset. At bannerY = 0 it therefore
    // lies wholly above that offset, which is why updateBanner can end the banner there without a
    // visible jump.
    AvMain::paintnenFocus(g, hw() - bannerWidth / 2, bannerY + top - 40, bannerWidth, 36);
    AvMain::Font3dColor(g, mapNameText, hw(), bannerY + top + line / 2 - 40, 2, 0);
    if (mFont* font = barFont()) font->setTypePaint(g, zoneLineText(), hw(), bannerY + top + line * 3 / 2 - 40, 2, 0);
}

std::string Interface_Game::zoneLineText() {
    const int8_t zone = int8_t(HudWorld::zone() + 1);
    return "- " + T::areaLabel + " " + std::to_string(zone) + " -";
}

void Interface_Game::updateShowNameMap() {
    if (watchCountdown.secondsLeft > 0) watchCountdown.updateTimeCountDownTicket();
    if (reviveCountdown.secondsLeft > 0) reviveCountdown.updateTimeCountDownTicket();
    updateBanner();
    if (pvpBannerType >= 0) updateTypePvP();
    updateInfoServer();
}

// bannerTimer is the state: negative means idle, up to kBannerHold the banner stands still, and
// beyond that it moves. Only setMapShown starts it again in this code.
void Interface_Game::updateBanner() {
    if (bannerTimer < 0) return;
    bannerTimer += 1;
    if (bannerTimer <= kBannerHold) {
        // Set again on each held update, so a change of screen height moves a standing banner. A
        // height of 240 gives 62.
        bannerY = GameCanvas::smallScreen ? kCompactBannerY : h() / 5 + 14;
        // Set on the last held update only, because each later update lowers the step and setting
        // it again would stop the banner from speeding up.
        if (bannerTimer == kBannerHold) bannerStep = kBannerDropStep;
        return;
    }
    // From 50 the banner goes to 56, 60, 62, 62, 60 and so on, faster each time, and passes 0 on
    // the twelfth update.
    bannerStep -= 2;
    bannerY += bannerStep;
    if (bannerY <= 0) bannerTimer = -1;
}

void Interface_Game::setTypePvP(int8_t type) {
    pvpBannerType = type;
    pvpBannerDx = 0;
    pvpBannerDy = 0;
    // The count must restart with each banner, since the slide-in and slide-out phases are
    // measured from it. A negative type stops after these resets and simply turns the banner off.
    pvpBannerUpdates = 0;
    if (type < 0 || type >= int8_t(std::size(kPvpBanners))) return;
    const PvpBanner& banner = kPvpBanners[type];
    pvpBannerTimer = banner.timer;
    pvpBannerDx = banner.startDx();
    pvpBannerDy = banner.startDy();
}

void Interface_Game::updateTypePvP() {
    pvpBannerUpdates += 1;
    const bool entering = pvpBannerUpdates <= kPvpEnterUpdates;
    const bool leaving = pvpBannerUpdates > kPvpLeaveAfter;
    switch (pvpBannerType) {
        case 0:
            // On a screen 320 wide the offset runs -160, -110, -60, -10, 0; towardZero stops the
            // last step from overshooting the centre. Leaving goes on in the same direction, out
            // to the right.
            if (entering && pvpBannerDx < 0) pvpBannerDx = towardZero(pvpBannerDx, 50);
            if (leaving && pvpBannerDx < w()) pvpBannerDx += 50;
            break;
        case 2:
            if (entering && pvpBannerDx > 0) pvpBannerDx = towardZero(pvpBannerDx, 80);
            if (leaving && pvpBannerDx > -w()) pvpBannerDx -= 50;
            break;
        case 3:
            if (entering && pvpBannerDy > 0) pvpBannerDy = towardZero(pvpBannerDy, 80);
            break;
        case 4:
            // Steps of 10 bring -80 to 0 on the eighth update, within the nine allowed. Types 3
            // and 4 have no way out and vanish when their timer ends.
            if (entering && pvpBannerDy < 0) pvpBannerDy = towardZero(pvpBannerDy, 10);
            break;
        default: break;
    }
    // The timer drops after the move, so a banner with timer 25 gets 25 updates, and the last one
    // also clears the type.
    pvpBannerTimer = int8_t(pvpBannerTimer - 1);
    if (pvpBannerTimer <= 0) pvpBannerType = -1;
}

void Interface_Game::paintShowtypePvP(mGraphics& g, int32_t x, int32_t y) {
    if (pvpTypeImages.empty()) {
        loadImagePvP();
        return;
    }
    const int32_t at = x + pvpBannerDx;
    const int32_t atY = y + pvpBannerDy;
    if (pvpBannerType == 1) {
        const int32_t frame = countdownFrame(pvpBannerTimer);
        // The countdown frames are stacked in one picture, 20 px each: frame 3 is cut from y = 60.
        pieces::region(g, pvpTypeImages[1], 0, kCountdownFrame * frame, kCountdownFrame, kCountdownFrame, 0, at, atY,
                       hudpaint::kCentre);
    } else if (pvpBannerType >= 0 && pvpBannerType < kPvpPictures) {
        pieces::image(g, pvpTypeImages[size_t(pvpBannerType)], at, atY, hudpaint::kCentre);
    }
}

// Clearing first keeps each picture at the index of its banner type. Picture 1, the countdown, has
// one version for all worlds, so it keeps the plain ending.
void Interface_Game::loadImagePvP() {
    const bool english = GameCanvas::worldIndex == 1;
    pvpTypeImages.clear();
    for (int32_t i = 0; i < kPvpPictures; ++i) {
        const char* ending = english && i != 1 ? "_e.png" : ".png";
        pvpTypeImages.push_back(hudpaint::loadOnce("/interface/pvp" + std::to_string(i) + ending));
    }
}
