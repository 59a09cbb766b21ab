/*
 * Runs the voyage on static state that setPos() must reset before the first update() and paint().
 * Each update scrolls the strip, then lets the player's voyageState choose a side or call the
 * final axe, launches a pending axe after its delay, and swings the axes already out. The flags
 * axePending, finalAxeSent and voyageStopped carry decisions from one step to the next, so the
 * order of the calls matters. Painting fetches pictures as they are needed and layers the strip,
 * the axes and the ship.
 */
#include "maps/MapGotoShrine.h"

#include <algorithm>
#include <cstdlib>

#include "maps/LoadMap.h"
#include "maps/LoadMapScreen.h"
#include "maps/MapBackGround.h"
#include "maps/MapOff_Vormask.h"
#include "maps/OfflinePrompt.h"
#include "maps/OfflineStrip.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using S = MapGotoShrine;
constexpr int32_t kTopLeft = mGraphics::TOP | mGraphics::LEFT;
constexpr int32_t kBottomCentre = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int32_t kNoTilesFill = 0xEBAD54;
constexpr int32_t kSideReach = 4;
constexpr int32_t kSideChance = 25;
constexpr int32_t kVoyageSpeed = 2;
// Tiles run down the picture first, ten to a column, then on to the next column.
constexpr int32_t kTilesPerColumn = 10;
constexpr int32_t kAnimHalfPeriod = 7;

int32_t screenW() { return GameCanvas::canvasWidth; }
int32_t screenH() { return GameCanvas::canvasHeight; }
Player* own() { return GameScreen::player.get(); }

// The holder can exist before its image does, so both are tested.
bool hasPicture(const std::shared_ptr<MainImage>& picture) { return picture && picture->image; }

// The tile id of (column, row) of the strip; 0 is empty.
int32_t layoutId(int32_t c, int32_t r) {
    // The last two columns shift the three-tile pattern by one: in row 6, column 43 gets 23 + 46 %
    // 3 = 24 instead of 23.
    const int32_t lastTwo = c >= S::stripColumnsMax - 2 ? 1 : 0;
    if (r <= 5) return 0;
    if (r == 6) return 23 + (c + 2 + lastTwo) % 3;
    if (r <= 15) return 9 + (c + r + 1 + lastTwo) % 3;
    if (r == 16) return 20 + (c + 2 + lastTwo) % 3;
    return 19;
}
}  // namespace

void MapGotoShrine::fillLayout() {
    for (int32_t r = 0; r < stripRowsMax; ++r) {
        for (int32_t c = 0; c < stripColumnsMax; ++c) stripLayout[size_t(c + stripColumnsMax * r)] = layoutId(c, r);
    }
}

void MapGotoShrine::setPos() {
    startX = screenW() / 2;
    // Dividing first rounds down early: a height of 320 gives 53 * 4 = 212.
    startY = screenH() / 6 * 4;
    dodgeOffset = screenW() / 6;
    promptY = OfflinePrompt::rowY();
    scrollSpeed = 6;
    scrollX = 0;
    onRightSide = axePending = false;
    axeDelay = kAxeDelay;
    voyageStopped = finalAxeSent = false;
    MapOff_Vormask::promptLimit = 0;
    MapOff_Vormask::promptStart = 0;
    axes.clear();
    LoadMapScreen::gI().pendingItemData.reset();
    GameScreen::cameraMain.x = GameScreen::cameraMain.y = 0;
    if (Player* player = own()) {
        player->x = player->toX = startX;
        player->y = player->toY = startY;
        player->dir = MainObject::kRight;
        player->face = MainObject::kFaceRight;
        player->boardOwnShip();
        // Set after boarding, so the voyage's speed is the one that stands.
        player->speed = player->speedSea = kVoyageSpeed;
        player->isMoveToPoint = true;
    }
    tilesetImage = ObjectData::getImageOther(kTileset, kTilesetPicture);
    if (!LoadMap::isMapSky) {
        LoadMap::isMapSky = true;
        LoadImageStatic::loadImageEffBoat();
    }
    visibleColumns = screenW() / kTile + 1;
    visibleRows = screenH() / kTile + 1;
    stripColumns = stripColumnsMax;
    stripRows = stripRowsMax;
    // Dropped here and requested again by paint(), which skips it in low graphics.
    animatedImage.reset();
    animTileFirst = animatedTiles[kTileset][0];
    animTileEnd = animatedTiles[kTileset][1];
    fillLayout();
}

int32_t MapGotoShrine::repeatColumns() {
    const int32_t first = std::max(0, GameScreen::cameraMain.x / kTile - 1);
    // Matches the column range of paintStrip() and never falls below 1, since the result is used
    // as a divisor. A 480 wide screen with the camera at 0 gives 21 + 0 + 2 = 23.
    return std::clamp(visibleColumns + first + 2, 1, stripColumns);
}

int32_t MapGotoShrine::columnX(int32_t column) {
    const int32_t x = kTile * column + scrollX;
    if (x > -kTile) return x;
    // A column that has fully left on the left re-enters on the right: with 23 columns the period
    // is 552, so x = -24 becomes 551 - 23 = 528.
    return offlinestrip::floorMod(x + kTile - 1, kTile * repeatColumns()) - (kTile - 1);
}

void MapGotoShrine::update() {
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->update();
    scrollX -= scrollSpeed;
    const int32_t period = kTile * repeatColumns();
    // The remainder keeps the sign, so scrollX stays between -period and 0 and the wrapped columns
    // keep their places.
    if (scrollX <= -period) scrollX %= period;
    updateActionPlayer();
    addAxe();
    updateAxe();
    Player* player = own();
    if (player && player->voyageState == 1) updateKeyAudition();
    // Called after updateAxe(), so a hit by the final axe reaches the player in the same frame.
    if (player) player->updateMapGotoShrine(voyageStopped);
    OfflinePrompt::countDownPad();
}

void MapGotoShrine::updateKeyAudition() { OfflinePrompt::answerKey(OfflinePrompt::kVoyageAnswer); }

// State 0 becomes 1 at once. In state 1 a new side is chosen only when the ship has reached its
// target and no axe is pending. State 2 sends the ship back to the middle and calls one last axe.
void MapGotoShrine::updateActionPlayer() {
    Player* player = own();
    if (!player) return;
    switch (player->voyageState) {
        case 0: player->voyageState = 1; return;
        case 1: {
            const bool arrived =
                std::abs(player->x - player->toX) < kSideReach && std::abs(player->y - player->toY) < kSideReach;
            if (!arrived || axePending || CRes::random(kSideChance) != 0) return;
            onRightSide = !onRightSide;
            player->toX = startX + (onRightSide ? dodgeOffset : -dodgeOffset);
            axePending = true;
            return;
        }
        case 2:
            if (finalAxeSent) return;
            player->toX = startX;
            axePending = true;
            // Restarts the wait even if a side axe was already counting down; that pending axe
            // then becomes the final one, because addAxe() reads the state at launch.
            axeDelay = kAxeDelay;
            finalAxeSent = true;
            return;
        default: return;
    }
}

// The delay is counted from the frame that set axePending: fifteen calls bring 15 down to 0 and
// the sixteenth launches.
void MapGotoShrine::addAxe() {
    if (!axePending) return;
    if (axeDelay > 0) {
        axeDelay -= 1;
        return;
    }
    axePending = false;
    axeDelay = kAxeDelay;
    const Player* player = own();
    AxePoint axe;
    axe.final = player && player->voyageState == 2;
    axe.offX = -(screenW() / 2);
    // Side axes are shifted away from the ship. With width 480 and the ship heading right to 320,
    // offX is -240 - 160 = -400, so at angle 90 the axe hangs at 480 - 400 = 80. The final axe has
    // no such shift and crosses the middle.
    if (!axe.final) axe.offX += onRightSide ? -2 * dodgeOffset : 2 * dodgeOffset;
    if (axes.size() < kMaxAxes) axes.push_back(axe);
}

void MapGotoShrine::updateAxe() {
    const int32_t axeHeight = pieces::height(axeImage);
    for (auto& axe : axes) {
        if (!axe.final) {
            axe.angle += kAxeSweep;
        } else if (axe.y + axeHeight < startY) {
            axe.angle = (axe.angle + kAxeSweep) % 360;
        } else if (!voyageStopped) {
            voyageStopped = true;
            scrollSpeed = 0;
            if (Player* player = own()) {
                player->vx = -4;
                player->vy = -4;
            }
        }
        const Point p = getPointOnCircle(screenW(), screenH(), axe.angle, screenW() / 2);
        axe.x = p.x;
        axe.y = p.y;
    }
    // Side axes go at 228, the first multiple of 6 past the limit, after 38 updates. The final axe
    // is kept, so it remains on screen.
    std::erase_if(axes, [](const AxePoint& axe) { return !axe.final && axe.angle >= kAxeGone; });
}

Point MapGotoShrine::getPointOnCircle(int32_t width, int32_t height, int32_t angle, int32_t radius) {
    // Subtracting 90 puts angle 0 at the top of the circle and 90 at its right. Multiplying by the
    // radius before dividing by 1000 keeps the precision of the scaled sine and cosine.
    const int32_t b = angle - 90;
    return Point(radius * CRes::getcos(b) / 1000 + width / 2, height / 2 + radius * CRes::getsin(b) / 1000);
}

void MapGotoShrine::paintAxe(mGraphics& g, const AxePoint& axe) {
    // Three lines one pixel apart make the rope thick; it hangs from a point above the screen.
    for (int32_t k = -1; k <= 1; ++k) {
        g.drawLine(screenW() / 4 + axe.offX + k, -(screenH() / 2) + k, axe.x + axe.offX + k, axe.y + k);
    }
    // The picture is anchored at its bottom, so half its height is added to centre it on the axe's
    // point.
    pieces::image(g, axeImage, axe.x + axe.offX, axe.y + pieces::height(axeImage) / 2, kBottomCentre);
}

// Here n counts from 0, one less than the layout id, so an empty cell arrives as -1 and is not
// drawn.
void MapGotoShrine::paintTile(mGraphics& g, int32_t n, int32_t x, int32_t y) {
    const bool animated = !GameCanvas::lowGraphics && n >= animTileFirst - 1 && n < animTileEnd - 1 &&
                          GameCanvas::canvasFrameCounter % (2 * kAnimHalfPeriod) < kAnimHalfPeriod;
    std::shared_ptr<MainImage> picture = tilesetImage;
    if (animated) {
        // Until the animated picture has arrived these tiles stay empty.
        if (!hasPicture(animatedImage)) return;
        const bool odd = (GameCanvas::canvasFrameCounter / (2 * kAnimHalfPeriod)) % 2 == 1;
        // Animated tiles alternate between two sets in their own picture: with first 9 and end 12,
        // n = 8 becomes 0 in odd cycles and 3 in even ones. The other seven frames of each cycle
        // use the plain tileset.
        n = n - (animTileFirst - 1) + (odd ? 0 : animTileEnd - animTileFirst);
        picture = animatedImage;
    } else if (n < 0) {
        return;
    }
    // For example n = 23 is cut from x = 48, y = 72.
    pieces::region(g, picture->image, kTile * (n / kTilesPerColumn), kTile * (n % kTilesPerColumn), kTile, kTile, 0, x,
                   y, kTopLeft);
}

void MapGotoShrine::paintStrip(mGraphics& g) {
    const Camera& camera = GameScreen::cameraMain;
    const int32_t firstColumn = std::max(0, camera.x / kTile - 1);
    const int32_t lastColumn = std::min(stripColumns, visibleColumns + firstColumn + 2);
    const int32_t firstRow = std::max(0, camera.y / kTile - 1);
    const int32_t lastRow = std::min(stripRows, visibleRows + firstRow + 2);
    for (int32_t column = firstColumn; column < lastColumn; ++column) {
        const int32_t x = columnX(column);
        for (int32_t row = firstRow; row < lastRow; ++row) {
            // The row stride must be stripColumnsMax, as in fillLayout(), even if stripColumns is
            // smaller.
            const size_t index = size_t(column + stripColumnsMax * row);
            if (index < stripLayout.size()) paintTile(g, stripLayout[index] - 1, x, kTile * row);
        }
    }
}

void MapGotoShrine::paint(mGraphics& g) {
    if (!axeImage) axeImage = mImage::createImage("/bg/axe.png");
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->paint(g);
    if (!hasPicture(tilesetImage)) {
        // Requested again on each paint until it arrives; meanwhile only the background and a
        // plain fill are drawn, with no ship, axes or prompts.
        tilesetImage = ObjectData::getImageOther(kTileset, kTilesetPicture);
        g.setColor(kNoTilesFill);
        g.fillRect(GameScreen::cameraMain.x, GameScreen::cameraMain.y, screenW(), screenH());
        return;
    }
    if (!GameCanvas::lowGraphics && !hasPicture(animatedImage)) {
        animatedImage = ObjectData::getImageOther(kTileset, kAnimatedPicture);
    }
    paintStrip(g);
    Player* player = own();
    const int32_t playerY = player ? player->y : 0;
    // Axes higher than the player are drawn behind the ship and the others in front; the two tests
    // are opposites, so each axe is painted once.
    for (const auto& axe : axes) {
        if (axe.y < playerY) paintAxe(g, axe);
    }
    if (player) player->paintGotoSky(g);
    for (const auto& axe : axes) {
        if (axe.y >= playerY) paintAxe(g, axe);
    }
    GameCanvas::resetTrans(g);
    paintAudition(g);
    OfflinePrompt::paintPad(g);
}

void MapGotoShrine::paintAudition(mGraphics& g) { OfflinePrompt::paint(g, promptY); }
