/*
 * Draws the open prompt set with its remaining time, and turns held arrows or pad taps into
 * answers. The limit and start time come from MapOff_Vormask, the pictures from ReadMessenge and
 * the answer progress from Player; without pictures neither bar nor row is painted by paint.
 * tapPad marks a game key as held, answerKey reports a held direction and clears it, and paintPad
 * lights the tapped arrow until countDownPad has run its frames out.
 */
#include "maps/OfflinePrompt.h"

#include <algorithm>
#include <array>

#include "hud/Interface_Game.h"
#include "maps/MapOff_Vormask.h"
#include "messages/GlobalService.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kTopLeft = mGraphics::TOP | mGraphics::LEFT;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kRowLift = 20;
constexpr int32_t kBarWidth = 80;
constexpr int32_t kBarHeight = 7;
constexpr int8_t kBarKind = 1;
constexpr int32_t kBarTextType = 4;
constexpr int32_t kPadFrames = 3;
// Answers count past the last cell (every cell stays marked) but not
// without end.
constexpr int32_t kAnswerCap = 1 << 16;
// The order in which held arrows are answered: up, right, down, left.
constexpr std::array<int32_t, 4> kAnswerOrder{1, 2, 3, 0};

int32_t halfWidth() { return GameCanvas::canvasWidth / 2; }

// Source x of cell i of n in "/combo.png": the left cap first (also for a
// single prompt), the right cap last, middles between.
int32_t cellSource(int32_t i, int32_t n) {
    constexpr int32_t d = OfflinePrompt::promptCell;
    if (i == 0) return 0;
    // Four prompts use the sources 0, 17, 17 and 34.
    return i == n - 1 ? 2 * d : d;
}
}  // namespace

int32_t OfflinePrompt::rowY() { return GameCanvas::canvasHeight - kRowLift; }

int64_t OfflinePrompt::timeLeft() {
    // Widened to 64 bits before adding. A limit of 5000 that began at 100000 leaves 2000 at clock
    // 103000 and -1000 at 106000.
    return int64_t(MapOff_Vormask::promptLimit) + MapOff_Vormask::promptStart - GameCanvas::clockMs;
}

void OfflinePrompt::paint(mGraphics& g, int32_t promptY) {
    if (!ReadMessenge::keyImages) return;
    paintTimerBar(g, promptY);
    paintRow(g, promptY);
}

void OfflinePrompt::paintTimerBar(mGraphics& g, int32_t promptY) {
    const int32_t half = halfWidth();
    g.setColor(0);
    g.drawRect(half - kBarWidth / 2 - 1, promptY - kRowLift - 1, kBarWidth, kBarHeight);
    // Bounded first because the bar takes 32 bits; a plain cast of a far-off time could wrap and
    // change its sign.
    int64_t left = std::clamp<int64_t>(timeLeft(), INT32_MIN, INT32_MAX);
    const auto& player = GameScreen::player;
    // Only in voyage state 1 does an expired time show as 0; otherwise the negative value is
    // passed on.
    if (left <= 0 && player && player->voyageState == 1) left = 0;
    // A limit of 0 or less draws the bar empty: the bar itself fills nothing
    // for a maximum below 1.
    Interface_Game::PaintHPMP(g, kBarKind, int32_t(left), MapOff_Vormask::promptLimit, half - kBarWidth / 2,
                              promptY - kRowLift, 0, kBarHeight, kBarWidth, kBarTextType, false, 0, false, 0);
}

void OfflinePrompt::paintRow(mGraphics& g, int32_t promptY) {
    if (!ReadMessenge::keyImages) return;
    const auto& prompts = *ReadMessenge::keyImages;
    constexpr int32_t d = promptCell;
    const int32_t n = int32_t(prompts.size());
    // This is the centre of the first cell, not its edge. Five prompts run from half - 34 to half
    // + 34; four run from half - 34 to half + 17, half a cell to the left.
    const int32_t left = halfWidth() - (n / 2) * d;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = left + i * d;
        pieces::region(g, AvMainImages::combo, cellSource(i, n), 0, d, d, 0, x - d / 2, promptY - d / 2, kTopLeft);
        // A prompt that did not decode shows its cell only.
        pieces::image(g, prompts[size_t(i)], x, promptY, kCentre);
        // promptAnswered is the index of the last answered cell, so 1 marks cells 0 and 1 and a
        // negative value marks none.
        if (i <= Player::promptAnswered) {
            pieces::region(g, AvMainImages::delayskill, 0, 0, d, d, 0, x - d / 2, promptY - d / 2, kTopLeft);
        }
    }
}

// At most one answer goes out per call, even with several arrows held; the others wait for later
// calls.
bool OfflinePrompt::answerKey(int8_t action) {
    for (int32_t direction : kAnswerOrder) {
        if (!GameCanvas::keyMove(direction)) continue;
        GlobalService::gI().Vor_Mask(action, int8_t(direction));
        GameCanvas::ClearkeyMove(direction);
        // Every report moves the mark on, whether or not the server accepts the answer.
        Player::promptAnswered = std::min(Player::promptAnswered + 1, kAnswerCap);
        return true;
    }
    return false;
}

void OfflinePrompt::tapPad() {
    using I = Interface_Game;
    const int32_t r = I::padArm;
    if (!GameCanvas::pointerTap) return;
    // The square reaches 2 * r from the pad's centre on each side; taps outside it are left
    // unconsumed for other handlers.
    if (!GameCanvas::isPointLast(I::padX - 2 * r, I::padY - 2 * r, 4 * r, 4 * r)) return;
    const int32_t arrow = I::arrowOfAngle(CRes::angle(GameCanvas::pointerX - I::padX, GameCanvas::pointerY - I::padY));
    // Has to come before the new key is set below, or it would wipe that key too. It also ensures
    // a tap never leaves two arrows held.
    GameCanvas::clearKeyHold();
    GameCanvas::pointerDown = true;
    GameCanvas::pointerTap = false;
    padPressedKey = I::moveKeys[size_t(arrow)];
    padPressTicks = kPadFrames;
    GameCanvas::holdKeys[size_t(padPressedKey)] = true;
}

void OfflinePrompt::countDownPad() {
    // paintPad only reads the count, so without this call a tapped arrow would stay lit.
    if (padPressTicks > 0) padPressTicks -= 1;
}

void OfflinePrompt::paintPad(mGraphics& g) {
    using I = Interface_Game;
    if (!GameCanvas::touchMode) return;
    pieces::image(g, pieces::at(I::moveImages, 0), I::padX, I::padY, kCentre);
    if (padPressTicks <= 0) return;
    for (int32_t arrow = 0; arrow < int32_t(I::moveKeys.size()); ++arrow) {
        // The press is stored as a game key, so the arrow's index is found again by searching the
        // key table.
        if (I::moveKeys[size_t(arrow)] == padPressedKey) I::paintMoveTouch(g, arrow);
    }
}
