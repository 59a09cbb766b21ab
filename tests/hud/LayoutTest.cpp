// The HUD's layout for the window, the touch layout, compact mode, the notch
// and the top offset.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>

#include "hud/Interface_Game.h"
#include "platform/CRes.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/QuickMenu.h"
#include "world/GameScreen.h"

namespace {
using I = Interface_Game;

// The tables fill this by position and stop at the last value they change. A field added in the
// middle or moved would silently shift their meaning, so new ones belong at the end.
struct Window {
    int32_t w;
    int32_t h;
    bool touch = true;
    int8_t layout = I::kTapLayout;
    bool notch = false;
    bool compact = false;
    int32_t top = 0;
};

// Puts a window into the global state and lays the HUD out as a start of the game would find it.
// Everything has to be set before the last call, which works the positions out from it.
void layOut(const Window& window) {
    GameCanvas::canvasWidth = window.w;
    GameCanvas::canvasHeight = window.h;
    // The half width is a separate global, so it must be changed together with the width.
    GameCanvas::canvasHalfWidth = window.w / 2;
    GameCanvas::touchMode = window.touch;
    GameCanvas::notchLayout = window.notch;
    GameCanvas::smallScreen = window.compact;
    GameScreen::hudTopOffset = window.top;
    I::layoutType = window.layout;
    // The sine table comes first, since the move-pad layout places its skill buttons on an arc
    // with it.
    CRes::loadSinCos();
    I::load_Image_Pointer();
}

struct TickerCase {
    const char* name;
    Window window;
    // Centred means (w - width) / 2: 331 wide gives (331 - 140) / 2 = 95. A strip moved below the
    // buttons ends 3 px from the right edge instead, so 300 wide gives 300 - 120 - 3 = 177.
    int32_t x, y, width;
    bool below;
};

// The notice strip: 120 px, 140 above 330 px, cut to leave the corner
// buttons room but never below 100; centred unless that puts it under the
// corner buttons of a narrow screen.
const TickerCase kTickers[] = {
    {"smallest window", {200, 220}, 97, 48, 100, true},
    {"exactly 330 wide", {330, 240}, 105, 3, 120, false},
    {"331 wide", {331, 240}, 95, 3, 140, false},
    {"300 wide centres at 90", {300, 240}, 177, 48, 120, true},
    {"wide and tall", {480, 320}, 170, 3, 140, false},
    {"compact moves it up", {180, 160, true, I::kTapLayout, false, true}, 77, 38, 100, true},
    {"notch leaves the ticker alone", {480, 320, true, I::kTapLayout, true}, 170, 3, 140, false},
    {"keyboard mode", {400, 300, false}, 130, 3, 140, false},
};

class HudLayout : public GameTest {};

TEST_F(HudLayout, NoticeStripByWindow) {
    TempDir dir;
    for (const TickerCase& c : kTickers) {
        layOut(c.window);
        EXPECT_EQ(I::tickerX, c.x) << c.name;
        EXPECT_EQ(I::tickerY, c.y) << c.name;
        EXPECT_EQ(I::tickerWidth, c.width) << c.name;
        EXPECT_EQ(I::tickerBelow, c.below) << c.name;
        // The combo row follows the strip: 43 when it is at the top, 88 when it has moved below
        // the buttons.
        EXPECT_EQ(I::comboY, c.y + 40) << c.name;
    }
}

struct CornerCase {
    const char* name;
    Window window;
    // These hang from the top left corner. A top offset of 12 moves their y by 12, as 50 to 62,
    // and the notch moves the message, game menu and crew buttons 5 px right.
    int32_t quickMenuX, messageX, messageY, gameMenuX, gameMenuY, chatY, crewX, crewY;
    // These are measured from the bottom edge, so the top offset leaves them alone. With 320 px
    // the tap layout gives 320 - 67 = 253, 320 - 92 = 228 and 320 - 100 = 220; the move pad needs
    // more room and lifts them to 175, 150 and 152.
    int32_t nextTargetY, autoY, quickChatY;
    // On the wide window the panel is centred at 480 / 2 = 240. On the two narrow ones it stands
    // 52 px from the right edge and lower down, at 72 plus the top offset: 240 - 52 = 188 and 72 +
    // 12 = 84.
    int32_t arenaX, arenaY;
};

const CornerCase kCorners[] = {
    {"tap layout", {480, 320}, -2, 38, 50, 3, 3, 46, 66, 45, 253, 228, 220, 240, 34},
    {"move pad", {480, 320, true, I::kMovePadLayout}, -2, 38, 50, 3, 3, 46, 66, 45, 175, 150, 152, 240, 34},
    {"notch", {480, 320, true, I::kTapLayout, true}, 30, 43, 50, 8, 3, 46, 71, 45, 253, 228, 220, 240, 34},
    {"top offset", {480, 320, true, I::kTapLayout, false, false, 12}, -2, 38, 62, 3, 15, 58, 66, 57, 253, 228, 220,
     240, 46},
    {"narrow arena panel", {240, 220, true, I::kTapLayout, false, false, 12}, -2, 38, 62, 3, 15, 58, 66, 57, 153,
     128, 120, 188, 84},
    {"compact", {180, 160, true, I::kTapLayout, false, true}, -2, 38, 40, 3, 3, 46, 66, 45, 93, 68, 60, 128, 72},
};

TEST_F(HudLayout, CornerButtonsAndPanelsByLayoutNotchAndTop) {
    TempDir dir;
    for (const CornerCase& c : kCorners) {
        layOut(c.window);
        // The buttons are known by index alone: 0 is the game menu, 1 chat, 3 the next target, 4
        // the quick menu and 5 the crew.
        EXPECT_EQ(I::topButtonPos[4].x, c.quickMenuX) << c.name;
        EXPECT_EQ(I::messageIconX, c.messageX) << c.name;
        EXPECT_EQ(I::messageIconY, c.messageY) << c.name;
        EXPECT_EQ(I::topButtonPos[0].x, c.gameMenuX) << c.name;
        EXPECT_EQ(I::topButtonPos[0].y, c.gameMenuY) << c.name;
        EXPECT_EQ(I::topButtonPos[1].y, c.chatY) << c.name;
        EXPECT_EQ(I::topButtonPos[5].x, c.crewX) << c.name;
        EXPECT_EQ(I::topButtonPos[5].y, c.crewY) << c.name;
        EXPECT_EQ(I::topButtonPos[3].y, c.nextTargetY) << c.name;
        EXPECT_EQ(I::autoButtonY, c.autoY) << c.name;
        EXPECT_EQ(I::quickChatBaseY, c.quickChatY) << c.name;
        EXPECT_EQ(I::arenaPanelX, c.arenaX) << c.name;
        EXPECT_EQ(I::arenaPanelY, c.arenaY) << c.name;
    }
}

TEST_F(HudLayout, SwitchingTheLayoutMovesTheBottomRightControls) {
    TempDir dir;
    layOut({200, 220, true, I::kMovePadLayout});
    EXPECT_EQ(I::topButtonPos[3].y, 220 - 145);
    EXPECT_EQ(I::autoButtonY, 220 - 170);
    // Changing the layout type moves nothing by itself. The two calls after it work the positions
    // out again, without loading the pictures a second time.
    I::layoutType = I::kTapLayout;
    I::setPosTouch();
    I::setPosSkill();
    EXPECT_EQ(I::topButtonPos[3].y, 220 - 67);
    EXPECT_EQ(I::autoButtonY, 220 - 92);
    EXPECT_EQ(I::topButtonPos[2].y, 220 - 37);
    // The skill row now runs along the bottom right.
    EXPECT_EQ(I::skillButtonPos[0].x, 200 - (6 * 32 + 16));
    EXPECT_EQ(I::skillButtonPos[5].y, 220 - 24);
    I::layoutType = I::kMovePadLayout;
    // Going back must restore the first values exactly, so the positions have to be set from the
    // window and not shifted from where they were.
    I::setPosTouch();
    EXPECT_EQ(I::topButtonPos[3].y, 220 - 145);
    EXPECT_EQ(I::autoButtonY, 220 - 170);
}

TEST_F(HudLayout, MovePadSkillsStandOnAnArcAroundTheBigButton) {
    TempDir dir;
    layOut({200, 220, true, I::kMovePadLayout});
    // Button 2 is the big one, at (165, 170), and the other five stand around it 35 degrees apart.
    const I::Point centre{200 - 35, 220 - 50};
    EXPECT_EQ(I::skillButtonPos[2].x, centre.x);
    EXPECT_EQ(I::skillButtonPos[2].y, centre.y);
    const struct {
        size_t button;
        int32_t degrees;
    } arc[] = {{0, 285}, {1, 250}, {3, 215}, {4, 180}, {5, 145}};
    for (const auto& at : arc) {
        const int32_t dx = I::skillButtonPos[at.button].x - centre.x;
        const int32_t dy = I::skillButtonPos[at.button].y - centre.y;
        // Positions are whole pixels, so angle and distance can only be met within a small
        // tolerance.
        EXPECT_NEAR(CRes::angle(dx, dy), at.degrees, 2) << at.button;
        // Radius 50 on the table's 1024 scale, divided by 1000.
        EXPECT_NEAR(CRes::sqrt(dx * dx + dy * dy), 51, 2) << at.button;
        // The off-page place mirrors the button beyond the right edge.
        EXPECT_EQ(I::offPagePos[at.button].x, 2 * 200 - I::skillButtonPos[at.button].x);
    }
    EXPECT_EQ(I::arrowPos[0].x, 25);
    EXPECT_EQ(I::arrowPos[3].y, 220 - 25);
}

TEST_F(HudLayout, KeyboardModeHasOneSkillRowAndSixEffectSlots) {
    TempDir dir;
    // The slots are zeroed first, so a slot still at 0 afterwards is one that the layout did not
    // touch.
    for (auto& slot : I::effectSlotPos) slot = {};
    layOut({400, 300, false, I::kTapLayout});
    // The window asks for the tap layout, but without touch the loader overrides that with the
    // move-pad one.
    EXPECT_EQ(I::layoutType, I::kMovePadLayout);
    EXPECT_EQ(I::messageIconX, 35);
    EXPECT_EQ(I::skillButtonPos[0].x, 200 - 70);
    EXPECT_EQ(I::skillButtonPos[1].x, 200 - 70 + 28);
    EXPECT_EQ(I::skillButtonPos[0].y, 300 - 30);
    // Effect slots stand one 28-px step above the skill row: 300 - 30 - 28 = 242.
    EXPECT_EQ(I::effectSlotPos[5].y, 300 - 30 - 28);
    EXPECT_EQ(I::effectSlotPos[6].x, 0);
    EXPECT_EQ(I::effectSlotPos[11].y, 0);
}

TEST_F(HudLayout, TouchModeLoadsTheQuickMenuPictures) {
    TempDir dir;
    // Icons and background are emptied first, so finding them again proves that this layout call
    // loaded them.
    QuickMenu::icons = {};
    QuickMenu::background = nullptr;
    layOut({240, 220});
    for (const auto& icon : QuickMenu::icons) {
        // Asserted and not just expected, because the next line reads through the pointer.
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->frameWidth, 30);
    }
    EXPECT_NE(QuickMenu::background, nullptr);
    EXPECT_NE(QuickMenu::pullTab, nullptr);
    EXPECT_EQ(I::topButtonSize[0].x, 92);
    EXPECT_EQ(I::otherImages.size(), 6u);
}
}  // namespace
