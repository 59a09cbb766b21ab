/*
 * Moves and draws a monster whose frames are stacked in one picture strip. loadInfoAgain copies
 * the template and has the frame tables applied; update then attacks, follows or roams, and paint
 * picks a row of spriteFrames for paintFrame to draw. The size is unknown at first: w and hone
 * stay at -1 until paintFrame measures a usable picture or other code sets them, so code that runs
 * earlier must cope with -1.
 */
#include "world/MonsterWalk.h"

#include <algorithm>

#include "items/Potion.h"
#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "messages/MainClan.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/WalkFrameTables.h"

namespace {
constexpr int8_t kSeaMap = 4;
constexpr int32_t kMirror = 2;
constexpr int32_t kBottomCentre = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kAuraDy = -4;
constexpr int32_t kBlinkTicks = 6;
constexpr int16_t kIslandTowerImage = 58;
constexpr int32_t kIconLift = 30;
constexpr int32_t kIconStep = 3;
constexpr int32_t kIconLastStep = 15;
constexpr int8_t kFixedTypes[] = {8, 9, 14, 20};

// Checks all three levels of pointer, since callers go on to read the innermost picture's width
// and height.
bool loaded(const std::shared_ptr<MainImage>& entry) { return entry && entry->image && entry->image->image; }

int32_t tileAt(int32_t x, int32_t y) { return GameCanvas::loadMap ? GameCanvas::loadMap->getTile(x, y) : 1; }
}  // namespace

MonsterWalk::MonsterWalk(int16_t monsterId, int32_t px, int32_t py, const std::shared_ptr<CatalogyMonster>& t)
    : MainMonster(monsterId, px, py) {
    setUpFromTemplate(t);
    // A negative w is the sign paintFrame looks for to measure the picture.
    w = hone = -1;
    const bool seaMap = LoadMap::mapType == kSeaMap;
    speed = speedSea = seaMap ? 3 : 4;
    if (seaMap) depthOffset = -12;
    skillTimeout = kSkillTimeout;
    if (t && t->loaded) loadInfoAgain(t);
    setWName();
}

void MonsterWalk::loadInfoAgain(const std::shared_ptr<CatalogyMonster>& t) {
    if (!t) return;
    type = t->type;
    templateId = t->imageId;
    name = t->name;
    // hp is left alone, so a repeated call does not heal the monster.
    maxHp = t->maxHp;
    monsterKind = t->kind;
    level = t->level;
    bossLevel = t->bossLevel;
    if (const auto* marks = WalkFrameTables::templateMarks(t->id)) marks->applyTo(*this);
    WalkFrameTables::applyLookType(*this, type, templateId, t->id);
    const auto* look = WalkFrameTables::lookType(type);
    // A look type without a table entry gives null and counts as not lifted.
    lifted = look && look->lifted;
    templateLoaded = true;
}

bool MonsterWalk::isFixed() const {
    return std::find(std::begin(kFixedTypes), std::end(kFixedTypes), type) != std::end(kFixedTypes);
}

void MonsterWalk::update() {
    MainMonster::update();
    updateDy();
    updatevXEffAva();
    setRevice();
    updateDieMonsterNormal();
    updateActionMonSter(false);
    // Read after updateActionMonSter, so it reflects any action change made this frame.
    const bool busy = action == kFire || action == kSpecial || action == kDead;
    if (!busy && isFixed()) {
        // A fixed monster starts its queued attack from where it stands, with no approach.
        if (currentFire) beginFire();
        if (!isInScreen() && !setIsInScreen(originX, originY, w, hone)) {
            x = originX;
            y = originY;
        }
    } else if (!busy) {
        if (inCombat) {
            Move_to_Focus();
        } else {
            auto_Move();
        }
    }
    const int32_t fromSpawn = getDistance(x, y, originX, originY);
    // Applies during attacks and death too. A fixed monster at distance 50 stays and at 51 snaps
    // back; a tower returns from any offset.
    if ((isFixed() && fromSpawn > kFixedReach) || (isTower() && fromSpawn != 0)) {
        x = originX;
        y = originY;
    }
    // Comes after the snap, so the tile ahead is looked up from the corrected position.
    setMove(tileAt(x + vx, y + vy));
    updateDirFocusPlayer();
}

void MonsterWalk::paint(mGraphics& g) {
    if (!templateLoaded || !spriteFrames || spriteFrames->empty()) {
        paintPlaceholder(g);
        return;
    }
    const auto& rows = *spriteFrames;
    int32_t row = action;
    // An action with no row of its own falls back to row 0, except kDead, which the next line
    // moves to the last row.
    if (row < 0 || (row >= int32_t(rows.size()) && action != kDead)) row = 0;
    row = std::min(row, int32_t(rows.size()) - 1);
    // The new row may be shorter than the one frameTick was counting through.
    if (frameTick > int32_t(rows[size_t(row)].size()) - 1) frameTick = 0;
    const auto image =
        ObjectData::getImageAll(templateId, ObjectData::tableOf(kMonsterImages), kMonsterImages);
    if (isTower()) {
        // Drawn ahead of the dieDone test, so a destroyed tower stays visible when other monsters
        // are no longer drawn.
        if (action == kDead) {
            if (shadowKind >= 0) paintShadowMonster(g, x, shadowDy, shadowKind);
            if (loaded(image)) paintFrame(g, image, row);
        }
        dy = 0;
    }
    if (dieDone) return;
    paintEffBoss(g, kAuraDy);
    // Set on every paint, replacing whatever update left in dy.
    if (lifted) dy = kLiftedHeight;
    if (shadowKind >= 0) paintShadowMonster(g, x, shadowDy, shadowKind);
    if (loaded(image)) {
        paintFrame(g, image, row);
        if (isTower() && templateId == kIslandTowerImage) paintIslandIcon(g);
    }
    paintIconPk_ThanhTich(g);
}

void MonsterWalk::paintFrame(mGraphics& g, const std::shared_ptr<MainImage>& image, int32_t row) {
    if (!loaded(image) || !spriteFrames || row < 0 || row >= int32_t(spriteFrames->size())) return;
    const auto& picture = image->image;
    const int32_t pictureW = picture->image->width / mGraphics::zoomLevel;
    const int32_t pictureH = picture->image->height / mGraphics::zoomLevel;
    // Measured once from a picture that holds whole frames; a strip without
    // a whole frame draws nothing and is measured again later.
    if (w < 0 && nFrame >= 1 && pictureH / nFrame >= 1 && pictureW >= 1) {
        // A strip 32 wide and 160 high with nFrame 4 gives w 32 and hone 40.
        hone = pictureH / nFrame;
        w = pictureW;
    }
    const auto& sequence = (*spriteFrames)[size_t(row)];
    if (w < 1 || hone < 1 || sequence.empty()) return;
    const int32_t frameIndex = sequence[size_t(std::clamp(frameTick, 0, int32_t(sequence.size()) - 1))];
    // The frame must lie wholly inside the strip: with hone 40 and height 160, index 3 ends at 160
    // and passes, 4 would end at 200. The product is 64-bit so that it cannot overflow.
    if (frameIndex < 0 || int64_t{frameIndex + 1} * hone > pictureH) return;
    // Blinks before vanishing by skipping odd ticks: with flyTicks 20, ticks 15, 17 and 19 draw
    // nothing.
    if (action == kDead && !isTower() && deadTicks >= flyTicks - kBlinkTicks && deadTicks % 2 == 1) return;
    const int32_t transform = dir == kRight && !isTower() ? kMirror : 0;
    g.drawRegion(picture, 0, frameIndex * hone, w, hone, transform, float(x), float(y - dy), kBottomCentre);
}

void MonsterWalk::paintIslandIcon(mGraphics& g) {
    const auto& clan = GameScreen::islandCrew;
    if (!clan) return;
    const auto icon = Potion::getIconClan(clan->iconId);
    if (!loaded(icon)) return;
    const int32_t iconW = icon->image->image->width / mGraphics::zoomLevel;
    const int32_t iconH = icon->image->image->height / mGraphics::zoomLevel;
    // Frames are square, so the count is height over width: 16 by 64 gives 4.
    const int32_t frames = iconW > 0 ? iconH / iconW : 0;
    if (frames <= 1) {
        g.drawImage(icon->image, x, y - kIconLift, kCentre);
        return;
    }
    const int32_t counter = GameCanvas::canvasFrameCounter;
    const int32_t wait = iconFrame == frames - 1 ? kIconLastStep : kIconStep;
    // The test is strict, so a frame lasts 4 ticks and the last one 16. The absolute value keeps
    // it working if the counter jumps back.
    if (std::abs(counter - iconFrameTick) > wait) {
        iconFrame = (iconFrame + 1) % frames;
        iconFrameTick = counter;
    }
    // The crew's icon may have changed to one with fewer frames since iconFrame was set.
    iconFrame %= frames;
    g.drawRegion(icon->image, 0, iconFrame * iconW, iconW, iconW, 0, float(x), float(y - kIconLift), kCentre);
}
