/*
 * Runs two scrolling sea slopes: the climb, with stones in the lanes and prompts to answer, and a
 * mirrored finish scene with neither. start lays out the tiles and the ship, updateVormask
 * advances a tick and paintVormask draws it, the last two branching on finishMode. A slope of -1
 * or +1 handed to the shared helpers does the mirroring. Scroll offset, tiles and edge splashes
 * are static and used by both scenes, while the player's climbState and climbProgress decide when
 * stones, spray and the timeout report occur.
 */
#include "maps/MapOff_Vormask.h"

#include <algorithm>
#include <string>

#include "maps/LoadMapScreen.h"
#include "maps/MapBackGround.h"
#include "maps/OfflinePrompt.h"
#include "messages/GlobalService.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kTopLeft = mGraphics::TOP | mGraphics::LEFT;
constexpr int32_t kBottomCentre = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int32_t kTile = 24;
constexpr int32_t kWallWidth = 48;
constexpr int32_t kWallHeight = 128;
constexpr int32_t kSplash = 48;
constexpr int32_t kSplashSteps = 5;
constexpr int32_t kFoamFrames = 7;
constexpr int32_t kStoneCooldown = 70;
// The values index climbImages and, except for kSeaFill, also form the file numbers in
// loadImgVormask, so the order matters. kStone2 must directly follow kStone, because paintDa adds
// 1 to reach it.
enum Picture { kFoam, kSparkle, kWall, kStone, kStone2, kSeaFill, kSplashes, kFinishFoam };

using V = MapOff_Vormask;

int32_t width() { return GameCanvas::canvasWidth; }
int32_t height() { return GameCanvas::canvasHeight; }
int32_t frameCounter() { return GameCanvas::canvasFrameCounter; }

Player* own() { return GameScreen::player.get(); }

// The offset along the slope of a scroll offset: up to the right in the
// climb (slope -1), down in the finish scene (slope +1).
int32_t slopeOf(int32_t offX, int32_t slope) { return slope * offX * 5 / 24; }

// Frames are squares stacked downwards in the picture, so frame 3 of size 24 starts at y 72.
void drawFrame(mGraphics& g, int32_t picture, int32_t size, int32_t frame, int32_t x, int32_t y, int32_t anchor) {
    pieces::region(g, V::climbImages[size_t(picture)], 0, size * frame, size, size, 0, x, y, anchor);
}

void drawSplash(mGraphics& g, int32_t step, int32_t x, int32_t y) {
    // A step outside 0 to 4 has no entry to look up in splashSequence and draws nothing.
    if (step < 0 || step >= kSplashSteps) return;
    drawFrame(g, kSplashes, kSplash, V::splashSequence[size_t(step)], x, y, kBottomCentre);
}

// Splashes run five steps, one every other frame, then go.
void stepSplashes(std::vector<VormaskPoint>& splashes) {
    for (auto& splash : splashes) {
        if (frameCounter() % 2 == 0) splash.step += 1;
    }
    std::erase_if(splashes, [](const VormaskPoint& p) { return p.step >= kSplashSteps; });
}

// At the cap the new point is dropped and the older ones live on.
void addCapped(std::vector<VormaskPoint>& list, size_t cap, VormaskPoint point) {
    if (list.size() < cap) list.push_back(point);
}

void placeShip(Player& player, int32_t x, int32_t y) {
    // Target and position are set together and the speed is cleared, so no movement from the
    // previous map carries over.
    player.x = player.toX = x;
    player.y = player.toY = y;
    player.vx = player.vy = 0;
    player.dir = MainObject::kRight;
    player.face = MainObject::kFaceRight;
    player.boardOwnShip();
    player.laneCurrent = player.laneTarget = 2;
    player.laneMoveTicks = player.laneCooldown = player.endWaitTicks = 0;
}

void fillEdgeTiles(int32_t slope) {
    // The three extra tiles cover the right edge while the row is shifted left by up to 47 pixels.
    for (int32_t i = 0; i <= width() / kTile + 3; ++i) {
        VormaskPoint tile;
        tile.x = kTile * i;
        // Five pixels per 24 across, the same slope as slopeOf. In the climb tile 3 lies at x 72,
        // y -15, relative to the edge that paintScene adds.
        tile.y = slope * 5 * i;
        tile.frame = CRes::random(kFoamFrames);
        V::edgeTiles.push_back(tile);
    }
}

void fillSeaTiles(int32_t slope) {
    for (int32_t i = 0; i <= width() / kTile + 1; ++i) {
        // Columns further right get more rows, since in the climb they begin higher up and must
        // still reach the screen's bottom. seaTop has to be set before this.
        for (int32_t j = 0; j <= (10 * i + height() - V::seaTop + 6) / kTile; ++j) {
            VormaskPoint tile;
            tile.x = kTile * i;
            tile.y = kTile * j + slope * 5 * i - 6;
            tile.frame = CRes::random(kFoamFrames);
            tile.flag = CRes::random(10) == 0 ? 1 : 0;
            V::seaTiles.push_back(tile);
        }
    }
}
}  // namespace

void ReadMessenge::LoadVormask(bool mirrored) { MapOff_Vormask::start(mirrored); }

void MapOff_Vormask::start(bool mirrored) {
    setTypeMovevorMask(0);
    LoadMapScreen::gI().pendingItemData.reset();
    GameScreen::cameraMain.x = GameScreen::cameraMain.y = 0;
    promptY = OfflinePrompt::rowY();
    laneX = width() / 3;
    finishMode = mirrored;
    // The division comes first: a height of 320 gives a laneY of 256 for the climb and 192 for the
    // finish.
    laneY = height() / 5 * (mirrored ? 3 : 4);
    scrollSpeed = mirrored ? 8 : 6;
    // In the finish scene the ship enters from the left border, 20 pixels below laneY, instead of
    // at a third of the width.
    if (Player* player = own()) placeShip(*player, mirrored ? 0 : laneX, mirrored ? laneY + 20 : laneY);
    Player::dodgeRequested = false;
    Player::climbProgress = 0;
    // fillSeaTiles reads seaTop, so this has to come after laneY and before the tiles are laid.
    seaTop = laneY - 40;
    for (auto* list : {&edgeTiles, &seaTiles, &stones, &failSplashes, &edgeSplashes}) list->clear();
    const int32_t slope = mirrored ? 1 : -1;
    fillEdgeTiles(slope);
    fillSeaTiles(slope);
}

void MapOff_Vormask::setTypeMovevorMask(int32_t type) {
    Player* player = own();
    if (!player) return;
    player->climbState = type;
    // Type 1 sends a stone down the lane the player is heading for, without the cooldown or the
    // draw used by addDaBien.
    if (type == 1) addStone(player->laneTarget);
    if (type == 2) {
        // Any value other than 0 also stops addDaBien from adding further stones.
        Player::climbProgress = 2;
        player->endWaitTicks = 0;
    }
}

void MapOff_Vormask::addStone(int32_t lane) {
    VormaskPoint stone;
    stone.lane = lane;
    stone.x = width() + 48;
    // Raises the stone by 10 for each full 48 pixels between laneX and the right border, to match
    // the slope. For a width of 240, laneX is 80 and the lift is 3 * 10 = 30.
    stone.y = laneY + kTile * lane - (width() - laneX) / 48 * 10 - 48;
    stone.frame = CRes::random(2);
    addCapped(stones, kMaxStones, stone);
}

void MapOff_Vormask::scroll(int32_t slope) {
    scrollX -= scrollSpeed;
    // The wrap keeps scrollX from growing without bound. It is invisible only while kScrollPeriod
    // is a multiple of the 48-pixel wall width, as paintScene uses the remainder.
    if (scrollX <= -kScrollPeriod) scrollX += kScrollPeriod;
    scrollY = slopeOf(scrollX, slope);
}

void MapOff_Vormask::updateVormask() {
    if (finishMode) return updateVormask_Finish();
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->updateCloud();
    OfflinePrompt::countDownPad();
    scroll(-1);
    updateSongTuong();
    updateSongBien();
    updateEffDie();
    updateEffSongTuong();
    addDaBien();
    updateDaBien();
    // The ship moves after the stones have been shifted and before updateVormaskFail reads its
    // position and progress.
    if (Player* player = own()) player->updateMapVormask();
    // The ship has just sailed into the finish scene, which has no keys and
    // no timer: the climb's frame ends here.
    if (finishMode) return;
    updateKeyAudition();
    updateVormaskFail();
    addEffSongTuong();
    updateTimeout();
}

void MapOff_Vormask::updateTimeout() {
    const Player* player = own();
    if (!player || player->climbState != 0) return;
    // After a report this counts down before another may be sent, so an expired timer doesn't send
    // a message on each tick. The wait runs only while climbState is 0.
    if (timeoutWait > 0) {
        timeoutWait -= 1;
        return;
    }
    if (OfflinePrompt::timeLeft() > 0) return;
    GlobalService::gI().Vor_Mask(0, int8_t(kTimeoutReport));
    timeoutWait = kTimeoutWait;
}

void MapOff_Vormask::updateKeyAudition() { OfflinePrompt::answerKey(OfflinePrompt::kClimbAnswer); }

void MapOff_Vormask::moveTypeKeypad() { OfflinePrompt::tapPad(); }

void MapOff_Vormask::updateSongTuong() {
    for (auto& tile : edgeTiles) {
        tile.tick += 1;
        // A resting tile holds its frame and is still drawn. Once started it advances every third
        // tick, so seven frames take about 21 ticks before it rests or runs again.
        if (tile.flag == 0) {
            if (CRes::random(5) == 0) tile.flag = 1;
            continue;
        }
        if (tile.tick % 3 == 0) tile.frame += 1;
        if (tile.frame >= kFoamFrames) {
            tile.frame = 0;
            tile.flag = CRes::random(3) == 0 ? 1 : 0;
        }
    }
}

void MapOff_Vormask::updateSongBien() {
    for (auto& tile : seaTiles) {
        tile.tick += 1;
        tile.offX = 0;
        // Sparkles are tied to seaTop and ignore the scroll, unlike the edge tiles; a running one
        // is only shifted 3 pixels left.
        tile.offY = seaTop;
        tile.extraX = tile.extraY = 0;
        if (tile.flag == 0) {
            if (CRes::random(100) == 0) tile.flag = 1;
            continue;
        }
        if (tile.tick % 3 == 0) tile.frame += 1;
        tile.extraX = -3;
        if (tile.frame >= kFoamFrames) {
            tile.frame = 0;
            tile.flag = CRes::random(100) == 0 ? 1 : 0;
        }
    }
}

void MapOff_Vormask::updateEffDie() {
    for (auto& splash : failSplashes) splash.update();
    stepSplashes(failSplashes);
}

void MapOff_Vormask::updateEdgeSplashes(int32_t slope) {
    for (auto& splash : edgeSplashes) {
        splash.offX -= scrollSpeed;
        // Derived from the whole offset rather than added up tick by tick, so the rounding of
        // slopeOf can't build up and pull the splash off the edge.
        splash.offY = slopeOf(splash.offX, slope);
    }
    stepSplashes(edgeSplashes);
}

void MapOff_Vormask::updateEffSongTuong() { updateEdgeSplashes(-1); }

void MapOff_Vormask::updateEffSongTuong_Finish() { updateEdgeSplashes(1); }

void MapOff_Vormask::addEdgeSplash(int32_t slope) {
    if (CRes::random(10) != 0) return;
    VormaskPoint splash;
    splash.x = CRes::random(std::max(1, width()));
    // Follows the steps of the edge tiles: in the climb an x of 100 falls in tile 4, so the splash
    // starts 20 pixels above seaTop.
    splash.y = seaTop + slope * (splash.x / kTile * 5);
    addCapped(edgeSplashes, kMaxSplashes, splash);
}

void MapOff_Vormask::addEffSongTuong() { addEdgeSplash(-1); }

void MapOff_Vormask::addEffSongTuong_Finish() { addEdgeSplash(1); }

void MapOff_Vormask::addDaBien() {
    // At least 70 ticks pass between random stones; after that a draw decides, and only while
    // climbProgress is 0.
    if (stoneCooldown > 0) {
        stoneCooldown -= 1;
        return;
    }
    const Player* player = own();
    if (!player || CRes::random(80) != 0 || Player::climbProgress != 0) return;
    stoneCooldown = kStoneCooldown;
    addStone(player->laneTarget);
}

void MapOff_Vormask::updateDaBien() {
    for (auto& stone : stones) {
        stone.offX -= scrollSpeed;
        stone.offY = slopeOf(stone.offX, -1);
        // A stone's splash takes five steps, one every third canvas frame, then pauses until a
        // random draw starts it again.
        if (stone.flag != 0) {
            if (frameCounter() % 3 == 0) stone.step += 1;
            if (stone.step >= kSplashSteps) stone.flag = 0;
        } else if (CRes::random(4) == 0) {
            stone.flag = 1;
            stone.step = 0;
        }
    }
    // Stones start at width + 48, so this offset means they are more than 24 pixels past the left
    // border.
    std::erase_if(stones, [](const VormaskPoint& s) { return s.offX < -width() - 72; });
}

void MapOff_Vormask::updateVormaskFail() {
    const Player* player = own();
    // Spray appears only in progress 1 and 11. It takes over the ship's speed, so updateEffDie
    // carries it along with the ship's movement at that moment.
    if (!player || (Player::climbProgress != 1 && Player::climbProgress != 11)) return;
    if (CRes::random(3) != 0) return;
    VormaskPoint splash;
    splash.x = player->x + 10 + CRes::random_Am_0(30);
    splash.y = player->y + 18 + CRes::random_Am_0(4);
    splash.vx = player->vx;
    splash.vy = player->vy;
    addCapped(failSplashes, kMaxSplashes, splash);
}

void MapOff_Vormask::changeFinish() {
    ReadMessenge::LoadVormask(true);
    // Set after the scene is rebuilt; paintVormask then leaves out the next five paints.
    paintSkipTicks = 5;
}

void MapOff_Vormask::updateVormask_Finish() {
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->updateCloud();
    scroll(1);
    updateSongTuong();
    updateSongBien();
    addEffSongTuong_Finish();
    updateEffSongTuong_Finish();
    if (Player* player = own()) player->updateVormaskFinish();
}

void MapOff_Vormask::loadImgVormask() {
    for (size_t i = 0; i < climbImages.size(); ++i) {
        // Called from both paint methods, so filled slots are skipped and just the empty ones are
        // loaded. After dropPictures the next paint loads them all again.
        if (climbImages[i]) continue;
        climbImages[i] = mImage::createImage(i == kSeaFill ? "/bg/b03.png" : "/bg/vormask" + std::to_string(i) + ".png");
    }
}

void MapOff_Vormask::dropPictures() { climbImages = {}; }

void MapOff_Vormask::paintDa(mGraphics& g, const VormaskPoint& stone) {
    const int32_t x = stone.x + stone.offX;
    const int32_t y = stone.y + stone.offY;
    pieces::image(g, climbImages[size_t(kStone + (stone.frame != 0 ? 1 : 0))], x, y + 10, kBottomCentre);
    // Two splash frames, 2 and 3, alternate at the stone's foot; the burst drawn next moves 3
    // pixels to the right per step.
    drawFrame(g, kSplashes, kSplash, 2 + (frameCounter() / 3) % 2, x - 18, y + 14, kBottomCentre);
    if (stone.flag != 0) drawSplash(g, stone.step, x + 3 * stone.step - 24, y + 14);
}

// The wall, the sea fill, the lane-edge foam and the sparkles; slope -1
// the climb, +1 the mirrored finish scene.
void MapOff_Vormask::paintScene(mGraphics& g, int32_t slope, int32_t wallTransform, int32_t tilePicture) {
    // Two spare columns fill the gap on the right, as bx lies between -47 and 0.
    const int32_t columns = width() / kWallWidth + 2;
    const int32_t bx = scrollX % kWallWidth;
    const int32_t by = scrollY % 10 + seaTop;
    const auto& wall = climbImages[kWall];
    for (int32_t i = 0; i < columns; ++i) {
        pieces::region(g, wall, 0, 0, kWallWidth, kWallHeight, wallTransform, bx + kWallWidth * i,
                       by + slope * 10 * i - kWallHeight, kTopLeft);
    }
    int32_t k = 0;
    for (int32_t i = 0; i < columns; ++i) {
        // The 10 * i allows for the climb, where column i starts that much higher and needs more
        // tiles to reach the bottom.
        const int32_t rows = (10 * i + height() - by + 6) / kTile;
        for (int32_t j = 0; j <= rows + 1; ++j, ++k) {
            // k runs on across columns, so the source offset cycles through 0, 24 and 48 and
            // neighbouring tiles differ.
            pieces::region(g, climbImages[kSeaFill], kTile * (k % 3), 0, kWallWidth, kTile, 0, bx + kWallWidth * i,
                           by + kTile * j + slope * 10 * i - 6, kTopLeft);
        }
    }
    for (const auto& tile : edgeTiles) drawFrame(g, tilePicture, kTile, tile.frame, bx + tile.x, by + tile.y - kTile, kTopLeft);
    const int32_t sparkles = tilePicture == kFoam ? kSparkle : tilePicture;
    for (const auto& tile : seaTiles) {
        if (tile.flag == 0) continue;
        drawFrame(g, sparkles, kTile, tile.frame, tile.x + tile.offX + tile.extraX, tile.y + tile.offY + tile.extraY,
                  kTopLeft);
    }
}

void MapOff_Vormask::paintVormask(mGraphics& g) {
    // Comes before the branch on finishMode, because changeFinish sets the count for the finish
    // scene.
    if (paintSkipTicks > 0) {
        paintSkipTicks -= 1;
        return;
    }
    if (finishMode) return paintVormask_Finish(g);
    loadImgVormask();
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->paint(g);
    paintScene(g, -1, 0, kFoam);
    Player* player = own();
    const int32_t lane = player ? player->laneCurrent : 0;
    for (const auto& stone : stones) {
        // Higher lanes lie lower on the screen. Stones in lanes before the ship's go behind it;
        // those in its own lane or beyond are drawn over it.
        if (stone.lane < lane) paintDa(g, stone);
    }
    for (const auto& splash : edgeSplashes) drawSplash(g, splash.step, splash.x + splash.offX, splash.y + splash.offY - 3);
    if (player) player->paint(g);
    for (const auto& stone : stones) {
        if (stone.lane >= lane) paintDa(g, stone);
    }
    for (const auto& splash : failSplashes) drawSplash(g, splash.step, splash.x, splash.y);
    GameCanvas::resetTrans(g);
    paintAudition(g);
    OfflinePrompt::paintPad(g);
}

void MapOff_Vormask::paintVormask_Finish(mGraphics& g) {
    loadImgVormask();
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->paint(g);
    // Transform 2 goes with slope +1: the wall picture has to be flipped to fit the descending
    // edge.
    paintScene(g, 1, 2, kFinishFoam);
    for (const auto& splash : edgeSplashes) drawSplash(g, splash.step, splash.x + splash.offX, splash.y + splash.offY - 3);
    if (Player* player = own()) player->paint(g);
}

void MapOff_Vormask::paintAudition(mGraphics& g) { OfflinePrompt::paint(g, promptY); }
