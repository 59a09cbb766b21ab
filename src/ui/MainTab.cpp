/*
 * Computes the geometry the tabs share and times the item-info box. createValue fits the panel to
 * the canvas and derives buttons, cells and grid from the result; the constructor copies its
 * content box from those statics, so a tab built before a createValue call keeps the older box.
 * beginFocus hides the info box, updateShowInfo counts frames until it places the box again, and
 * stepInfoScroll moves the lines of a box that is too tall through two class-wide counters.
 */
#include "ui/MainTab.h"

#include <algorithm>
#include <utility>

#include "items/MainItem.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace {
// The detail box rests this long at the top before it scrolls.
constexpr int32_t kInfoRestFrames = 100;
constexpr int32_t kInfoRestFramesMarked = 40;
// Set at the end of the scroll: the box rests there until the timer is
// back near 0.
constexpr int32_t kInfoEndRest = -70;
constexpr int32_t kInfoEndRestLast = -10;
constexpr int32_t kSetBonusColor = 1;
constexpr int32_t kFirstSetBonusTag = 101;
}  // namespace

MainTab::MainTab() {
    largeLayout = GameCanvas::touchMode && GameCanvas::canvasHeight >= 300;
    contentWidth = tabAreaWidth - 70;
    contentX = tabAreaX + tabAreaWidth / 2 - contentWidth / 2 + 10;
    contentY = tabAreaY + 32;
    contentHeight = tabAreaHeight - 32;
}

MainTab::MainTab(std::string title) : MainTab() { this->title = std::move(title); }

void MainTab::createValue() {
    const int32_t softKey = GameCanvas::softKeyHeight;
    if (largeLayout) {
        tabAreaHeight = 240;
        tabAreaWidth = 260;
    }
    tabAreaWidth = std::min(tabAreaWidth, GameCanvas::canvasWidth);
    tabAreaHeight = std::min(tabAreaHeight, GameCanvas::canvasHeight - 55 - softKey);
    if (GameCanvas::shortTouchScreen) tabAreaHeight += 30;
    tabButtonSize = GameCanvas::smallScreen ? 16 : std::min(28, tabAreaHeight / 8);
    if (GameCanvas::touchMode) {
        cellSize = largeLayout ? 32 : 28;
        tabButtonSize = std::min(largeLayout ? 30 : 28, tabAreaHeight / 6);
    } else {
        cellSize = GameCanvas::smallScreen ? 20 : 24;
    }
    // A 260 by 240 panel with 32 px cells and margin 5 gives 200 / 32 = 6 columns and 230 / 32 = 7
    // rows, which kMaxGrid cuts to 6.
    gridColumns = std::min((tabAreaWidth - 60) / cellSize, kMaxGrid);
    gridRows = std::min((tabAreaHeight - 2 * margin) / cellSize, kMaxGrid);
    tabAreaX = GameCanvas::canvasHalfWidth - tabAreaWidth / 2;
    tabAreaY = GameCanvas::canvasHalfHeight + 25 - softKey / 2 - tabAreaHeight / 2;
    if (GameCanvas::shortTouchScreen) tabAreaY -= 15;
}

void MainTab::beginFocus() {
    infoShown = false;
    cursor = GameCanvas::isTouchNoOrPC() ? 0 : -1;
}

void MainTab::updateShowInfo() {
    if (infoShown) {
        infoDelay = 0;
        return;
    }
    infoDelay = static_cast<int8_t>(infoDelay + 1);
    if (infoDelay < infoWaitFrames) return;
    infoShown = true;
    setPosInfo();
}

void MainTab::setPosInfo(const MainItem* item, int32_t x, int32_t y) {
    const int32_t width = item ? item->infoWidth : defaultInfoWidth;
    const int32_t height = item ? item->infoHeight - item->infoOverflow : defaultInfoHeight;
    infoX = x - width / 2;
    if (infoX + width > GameCanvas::canvasWidth - 4) infoX = GameCanvas::canvasWidth - 4 - width;
    // The left limit comes after the right one, so it wins for a box too wide for both.
    infoX = std::max(infoX, 8);
    infoY = std::max(y, tabAreaY + GameCanvas::softKeyHeight);
    const int32_t bottom = GameCanvas::canvasHeight - GameCanvas::softKeyHeight - 8;
    if (infoY + height > bottom) infoY = bottom - height;
}

void MainTab::updateTimeCountDownTicket() {
    tick = GameCanvas::canvasFrameCounter % 120;
    for (size_t i = 0; i < 4; ++i) countDownTickets[i].updateTimeCountDownTicket();
}

int32_t MainTab::firstTabCentre(int32_t count) {
    const int32_t first = tabAreaY + 36;
    // The column hangs 36 px below the panel top while it fits, else it is centred. With height
    // 194 and 24 px buttons, 5 tabs start at 36; 8 tabs need 228 > 206, so the first centre moves
    // to 97 - 96 + 12 = 13.
    if (count * tabButtonSize + first <= tabAreaY + tabAreaHeight + tabButtonSize / 2) return first;
    return tabAreaHeight / 2 + tabAreaY - (count * tabButtonSize) / 2 + tabButtonSize / 2;
}

int32_t MainTab::tabColumnTop(int32_t count) {
    // Both results lie half a button above firstTabCentre; change the two together or touches miss
    // the painted tabs.
    const int32_t top = tabAreaY + 36 - tabButtonSize / 2;
    if (top + count * tabButtonSize <= tabAreaY + tabAreaHeight) return top;
    return tabAreaY + tabAreaHeight / 2 - count * tabButtonSize / 2;
}

void MainTab::stepInfoScroll(int32_t overflow, int32_t hiddenSkillId) {
    if (overflow <= 0) {
        infoScrollStep = -1;
        infoScrollTimer = 0;
        return;
    }
    const int32_t rest = hiddenSkillId < 0 ? kInfoRestFramesMarked : kInfoRestFrames;
    if (infoScrollTimer >= rest) {
        infoScrollStep += 1;
    } else if (infoScrollTimer >= 0) {
        infoScrollStep = 0;
    }
    // With overflow 30 and a line height of 12 the limit is 36, passed at step 56 (offset 37). The
    // timer then jumps to -70; while it is negative the step is left alone, so the end stays in
    // view until the timer reaches -10 and both restart.
    if (infoScrollOffset() > overflow + GameCanvas::textLineHeight / 2) {
        if (infoScrollTimer > 0) {
            infoScrollTimer = kInfoEndRest;
        } else if (infoScrollTimer >= kInfoEndRestLast) {
            infoScrollStep = 0;
            infoScrollTimer = 0;
        }
    }
    infoScrollTimer += 1;
}

int32_t MainTab::setBonusColor(int32_t tag, int32_t lineColor, const MainObject* character) {
    // Tag 103 needs a fullSetEffect of at least 3; below that the line keeps its own colour.
    if (tag < kFirstSetBonusTag || !character) return lineColor;
    return character->fullSetEffect + 100 >= tag ? kSetBonusColor : lineColor;
}
