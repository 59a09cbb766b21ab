// The HUD's layout, pictures and fonts.
#include "hud/Interface_Game.h"

#include <algorithm>

#include "hud/HudPaint.h"
#include "platform/CRes.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"
#include "ui/QuickMenu.h"

namespace {
constexpr int32_t kTouchButtonSize = 32;
constexpr int32_t kNarrowTicker = 120;
constexpr int32_t kWideTicker = 140;
constexpr int32_t kSmallestTicker = 100;
// Below this x a centred ticker would run under the corner buttons.
constexpr int32_t kTickerLeftLimit = 92;
constexpr int32_t kArcStartAngle = 285;
constexpr int32_t kArcRadius = 50;
constexpr int32_t kArcStep = 35;
constexpr int32_t kSecondRowReach = 40;
constexpr int32_t kQuickIconCount = 16;
constexpr int32_t kQuickIconSize = 30;
constexpr int32_t kNarrowArena = 280;

using hudpaint::h;
using hudpaint::hw;
using hudpaint::w;

// Pictures are named prefix0.png, prefix1.png and so on. Each result is stored whatever it is, so
// list index and file number stay equal.
Pictures numbered(const std::string& prefix, int32_t count) {
    Pictures pictures;
    for (int32_t i = 0; i < count; ++i) pictures.push_back(mImage::createImage(prefix + std::to_string(i) + ".png"));
    return pictures;
}

// Sets the strip's width first, then its place. A window 300 wide with messageIconX 38 gets width
// 120 and x 90; that is below 92, so the strip moves to x 177, y 48.
void placeTicker() {
    using I = Interface_Game;
    I::tickerWidth = w() > 330 ? kWideTicker : kNarrowTicker;
    // Leaves room for the message icon on both sides, so messageIconX must be set before this
    // runs.
    I::tickerWidth = std::min(I::tickerWidth, w() - 2 * I::messageIconX - 40);
    // The minimum comes last and wins over the room left on very narrow windows.
    I::tickerWidth = std::max(I::tickerWidth, kSmallestTicker);
    I::tickerX = hw() - I::tickerWidth / 2;
    I::tickerY = 3;
    I::tickerBelow = false;
    if (w() < 320 && I::tickerX < kTickerLeftLimit) {
        I::tickerY = 48;
        I::tickerX = w() - I::tickerWidth - 3;
        I::tickerBelow = true;
    }
}

void placeMovePad() {
    using I = Interface_Game;
    I::padX = 55;
    I::padY = h() - 55;
    I::arrowPos = {{{I::padX - I::padArm, I::padY},
                    {I::padX + I::padArm, I::padY},
                    {I::padX, I::padY - I::padArm},
                    {I::padX, I::padY + I::padArm}}};
}

void loadCornerButtons() {
    using I = Interface_Game;
    // These are starting places. The two calls below overwrite single coordinates for the layout
    // type and the notch, so they must follow this assignment.
    I::topButtonPos = {{{3, 3}, {4, 46}, {w() - 30, h() - 30}, {w() - 30, h() - 145}, {-2, h() / 2 - 20}, {66, 45}}};
    I::setPosTouch();
    I::setPosMenu_TaiTho();
    I::otherImages = numbered("/point/other_", 6);
    // Button 0 has a fixed size, so the loop starts at 1 and takes the other sizes from their
    // pictures.
    I::topButtonSize[0] = {92, 45};
    for (size_t i = 1; i < I::topButtonSize.size(); ++i) {
        const Picture& picture = I::otherImages[i];
        // Only half of the picture's height counts as the button's height.
        I::topButtonSize[i] = {pieces::width(picture), pieces::height(picture) / 2};
    }
}

void loadQuickMenuPictures() {
    for (int32_t i = 0; i < kQuickIconCount; ++i) {
        QuickMenu::icons[size_t(i)] = std::make_shared<FrameImage>(
            mImage::createImage("/point/quick_" + std::to_string(i) + ".png"), kQuickIconSize, kQuickIconSize);
    }
    QuickMenu::background = mImage::createImage("/point/nenmenu.png");
    QuickMenu::pullTab = mImage::createImage("/point/tamgiac.png");
}

// A point on a circle, with y growing downwards. Sine and cosine are scaled by 1000: a cosine of
// 500 at radius 50 moves x by 25.
Interface_Game::Point onCircle(int32_t cx, int32_t cy, int32_t radius, int32_t degrees) {
    const int32_t a = CRes::fixangle(degrees);
    return {cx + CRes::getcos(a) * radius / 1000, cy + CRes::getsin(a) * radius / 1000};
}

// Puts button 2 in the middle and the other five around it at 285, 250, 215, 180 and 145 degrees.
// The second row lies on a wider circle of radius 90.
void placeSkillArc() {
    using I = Interface_Game;
    const int32_t cx = w() - 35;
    const int32_t cy = h() - 50;
    int32_t angle = kArcStartAngle;
    for (size_t i = 0; i < 6; ++i) {
        if (i == 2) {
            I::skillButtonPos[i] = {cx, cy};
        } else {
            I::skillButtonPos[i] = onCircle(cx, cy, kArcRadius, angle);
            // The angle moves on only for buttons on the circle, so the centre button leaves no
            // gap between its neighbours.
            angle -= kArcStep;
        }
        const int32_t rowAngle = kArcStartAngle - 20 * int32_t(i) - 30;
        I::secondRowPos[i] = onCircle(cx, cy, kArcRadius + kSecondRowReach, rowAngle);
        // Mirrors the button at the right screen edge: in a window 320 wide, x 285 becomes 355,
        // out of view.
        I::offPagePos[i] = {2 * w() - I::skillButtonPos[i].x, I::skillButtonPos[i].y};
    }
    const int32_t s = I::buttonSize;
    for (size_t j = 0; j < 6; ++j) {
        // Two columns of six at the left: with a button size of 32 they stand at x 16 and 32, with
        // rows from y 80 to 240.
        I::effectSlotPos[j] = {s / 2, s * int32_t(j) + 80};
        I::effectSlotPos[j + 6] = {2 * (s / 2), s * int32_t(j) + 80};
    }
}

void placeSkillRow() {
    using I = Interface_Game;
    const int32_t s = I::buttonSize;
    // Leaves six and a half button sizes to the right edge: width 480 and size 32 start the row at
    // x 272 and put the last button at 432.
    const int32_t x0 = w() - (6 * s + s / 2);
    const int32_t y0 = h() - 24;
    const int32_t x1 = s / 2 + (GameCanvas::notchLayout ? 10 : 0);
    for (size_t i = 0; i < 6; ++i) {
        const int32_t x = x0 + s * int32_t(i);
        I::skillButtonPos[i] = {x, y0};
        // Mirrored at the bottom edge here, so the hidden page lies below the screen instead of to
        // its right.
        I::offPagePos[i] = {x, 2 * h() - y0};
        I::effectSlotPos[i] = {x, y0 - s};
        I::effectSlotPos[i + 6] = {x, y0 - 2 * s + 4};
        // Two rows of three at the left, filled from the bottom: index 4 is the middle of the
        // upper row.
        I::secondRowPos[i] = {x1 + s * int32_t(i % 3), y0 - s * int32_t(i / 3)};
    }
}

void placeKeyboardRow() {
    using I = Interface_Game;
    const int32_t s = I::buttonSize;
    // With the size of 28 the six places run from 70 left of the middle to 70 right of it.
    const int32_t x0 = hw() - 70;
    const int32_t y0 = h() - GameCanvas::softKeyHeight - 5;
    for (size_t i = 0; i < 6; ++i) {
        const int32_t x = x0 + s * int32_t(i);
        I::skillButtonPos[i] = {x, y0};
        I::offPagePos[i] = {x, 2 * h() - y0};
        // Only the first six effect slots are set here; the other six and the second row keep
        // their values.
        I::effectSlotPos[i] = {x, y0 - s};
    }
}
}  // namespace

// The steps build on each other: the icon's x feeds the strip's width, the strip's y feeds the
// combo's, and the button size feeds the skill places. Keep that order when adding a control.
void Interface_Game::load_Image_Pointer() {
    const bool touch = GameCanvas::touchMode;
    if (!touch) layoutType = kMovePadLayout;
    slideFrames = 5;
    focusPanelX = w() - 56;
    tickerHeight = 20;
    messageIconX = touch ? 38 : 35;
    autoButtonX = w() - 29;
    autoButtonY = h() - 170;
    messageIconY = 50;
    placeTicker();
    if (!touch) {
        keyHintX = 5;
        keyHintY = 50;
    }
    compactShift = GameCanvas::smallScreen ? 10 : 0;
    messageIconY -= compactShift;
    // Must come after placeTicker, which sets tickerY afresh, and before setPosSkill, which
    // derives comboY from it.
    tickerY -= compactShift;
    // Keyboard mode keeps this value; in touch mode setPosTouch replaces it while the corner
    // buttons load.
    quickChatBaseY = h() - 50;
    if (touch) {
        buttonSize = kTouchButtonSize;
        placeMovePad();
        moveImages = numbered("/point/move_", 2);
        fireImages = numbered("/point/fire_", 3);
        loadCornerButtons();
        loadQuickMenuPictures();
    }
    // Taken again here because the notch setting may have moved the icon in touch mode.
    messageIconOffset = messageIconX;
    loadPosTeamBattle();
    setPosSkill();
    setYTouch();
}

// The touch test comes first: keyboard mode also has the move-pad layout type, but needs its own
// row.
void Interface_Game::setPosSkill() {
    if (!GameCanvas::touchMode) {
        placeKeyboardRow();
    } else if (layoutType == kMovePadLayout) {
        placeSkillArc();
    } else if (layoutType == kTapLayout) {
        placeSkillRow();
    }
    // Follows the strip: tickerY 3 gives 43, and a strip moved down to 48 gives 88.
    comboY = tickerY + 40;
    comboX = w() / 2;
}

// Writes only the coordinates that differ between the two layouts, so it can run again after a
// layout change. Another layout type changes nothing.
void Interface_Game::setPosTouch() {
    if (layoutType == kTapLayout) {
        topButtonPos[2].y = h() - 37;
        topButtonPos[3].y = h() - 67;
        autoButtonY = h() - 92;
        quickChatBaseY = h() - 100;
    } else if (layoutType == kMovePadLayout) {
        topButtonPos[2].y = h() - 30;
        topButtonPos[3].y = h() - 145;
        autoButtonY = h() - 170;
        quickChatBaseY = h() - 168;
    }
}

void Interface_Game::setPosMenu_TaiTho() {
    const bool notch = GameCanvas::notchLayout;
    topButtonPos[4].x = notch ? 30 : -2;
    topButtonPos[0].x = notch ? 8 : 3;
    topButtonPos[5].x = notch ? 71 : 66;
    messageIconX = notch ? 43 : 38;
    // Must follow each change of messageIconX, or the tab screens would draw the icon away from x
    // 8.
    messageIconOffset = messageIconX;
}

// Sets absolute values from the top offset, so repeated calls do not add up.
void Interface_Game::setYTouch() {
    const int32_t top = HudWorld::topOffset();
    topButtonPos[0].y = top + 3;
    topButtonPos[1].y = top + 46;
    topButtonPos[5].y = top + 45;
    // The compact shift is subtracted again because this replaces the y that already had it.
    messageIconY = top + 50 - compactShift;
}

void Interface_Game::loadPosTeamBattle() {
    const int32_t top = HudWorld::topOffset();
    arenaPanelX = hw();
    arenaPanelY = top + 34;
    // Narrow windows get the panel near the right edge and 38 pixels lower instead of in the
    // middle.
    if (w() < kNarrowArena) {
        arenaPanelX = w() - 52;
        arenaPanelY = top + 72;
    }
}

mFont* Interface_Game::barFont() { return mFont::smallWhite.get(); }
mFont* Interface_Game::watchFont() { return mFont::smallYellow.get(); }
mFont* Interface_Game::nameFont() { return mFont::fontBlack.get(); }
mFont* Interface_Game::noticeFont() { return mFont::fontWhite.get(); }
mFont* Interface_Game::secondNoticeFont() { return mFont::fontYellow.get(); }
mFont* Interface_Game::thirdNoticeFont() { return mFont::fontRed.get(); }

int32_t IconAnimation::next(int32_t frameCount, int32_t now) {
    // Also keeps a count of 0 away from the clamp and the remainder below, which need at least one
    // frame.
    if (frameCount <= 1) return 0;
    // The stored frame may come from a strip with more frames, so it is brought into range first.
    frame = std::clamp(frame, 0, frameCount - 1);
    // The canvas frame counter wraps round; a negative gap restarts the wait.
    if (now < lastAdvance) lastAdvance = now;
    const int32_t wait = frame == frameCount - 1 ? 15 : 3;
    // The gap must exceed the wait, so a frame stays for 4 counts and the last one for 16 before
    // the strip starts over.
    if (now - lastAdvance > wait) {
        frame = (frame + 1) % frameCount;
        lastAdvance = now;
    }
    return frame;
}

void Interface_Game::paintCrewIcon(mGraphics& g, const std::shared_ptr<MainImage>& icon, IconAnimation& animation,
                                   int32_t x, int32_t y) {
    if (!icon || !pieces::usable(icon->image)) return;
    const int32_t size = pieces::width(icon->image);
    // Frames are squares stacked downwards: a picture 30 wide and 90 high has 3. A width of 0
    // gives no frames instead of a division by zero.
    const int32_t frames = size > 0 ? pieces::height(icon->image) / size : 0;
    const int32_t frame = animation.next(frames, GameCanvas::canvasFrameCounter);
    pieces::region(g, icon->image, 0, frame * size, size, size, 0, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
}
