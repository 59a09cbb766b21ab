// End effects that stage a scene on their target: binds with the
// screen-wide rain, the fashion auras, the heart capture and the goal shot.
// Built for a target; without one they change nothing and keep their
// place. The binds, the capture and the goal hold their target in a pose of
// their own: a splash of its own look, all a player sees of them in the
// world.
#include "effects/Effect_End.h"
#include "effects/end/EndSteps.h"
#include "effects/end/EndTables.h"
#include "effects/skills/Plash.h"
#include "messages/FrameImage.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/TabScreen.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"
#include "world/Player.h"

namespace endfx {
namespace {

// Each scene is made of plain functions that registerScenes files under a type number: a set-up
// that places the effect on its target, a step that moves it by fixed tick marks, and a painter
// that reads the same fields back. What e.x, e.y, e.x2 and e.vecPoint hold differs from type to
// type, at times in hundredths of a pixel, so a step and its painter have to change together. The
// heart capture also takes over shared game state in its set-up, the player's control and the
// special painting, which heartEnd gives back.
constexpr int32_t kBound = MainObject::kFire;

bool isOwnPlayer(const std::shared_ptr<MainObject>& o) { return o && o == GameScreen::player; }

// The pose a scene holds its target in: a splash of the look's effect type,
// made as a buff's would be with 9999 as its second value, replacing the
// target's splash.
constexpr int16_t kPoseValue = 9999;

// Needs a non-null target, which the callers check first. The look goes in twice, to the skill's
// constructor and as buffParam1.
void holdInPose(const std::shared_ptr<MainObject>& t, int16_t look) {
    auto skill = std::make_shared<MainSkill>(int16_t{-1}, look);
    skill->buffParam1 = look;
    skill->buffParam2 = kPoseValue;
    t->splash = std::make_shared<Plash>(std::move(skill), t, mVector<std::shared_ptr<Object_Effect_Skill>>{});
    t->action = kBound;
}

// --- set-up ---
void bind153(Effect_End& e) {
    const auto t = e.target();
    if (!t) return;
    holdInPose(t, 256);
    e.x = t->face != 0 ? t->x + 3 : t->x - 3;
}

// Sets two anchors: x, 25 pixels out on the side faced, which the step later flings away, and x2,
// 11 pixels out, which stays put. dirX points from x back towards the target: at 100 with dir 2, x
// is 125, x2 is 111 and dirX is -1.
void chain158(Effect_End& e) {
    const auto t = e.target();
    if (t) {
        e.dir = static_cast<int8_t>(t->face);
        holdInPose(t, 257);
    }
    e.y -= 15;
    const int32_t base = t ? t->x : e.x;
    e.x = e.dir == 0 ? base - 25 : base + 25;
    e.x2 = e.dir == 0 ? base - 11 : base + 11;
    e.y2 = e.y;
    e.dirX = e.dir == 2 ? -1 : 1;
}

// Strings four particles down from the target's top, 10 pixels apart. The frame counter shifts the
// column by 0 to 12 pixels, so auras made on successive frames don't start level.
void aura160(Effect_End& e) {
    const auto t = e.target();
    const int32_t tx = t ? t->x : e.x;
    const int32_t top = t ? t->y - t->hone : e.y;
    const bool faceLeft = t ? t->face == 0 : e.dir == 0;
    for (int32_t i = 0; i < 4; ++i) {
        Point* p = addPoint(e.vecPoint, tx + pm(5),
                            top + 3 + 10 * i + (GameCanvas::canvasFrameCounter % 5) * 3 + pm(3));
        if (!p) break;
        p->vx = faceLeft ? rnd(2) + 2 : -(rnd(2) + 2);
        p->type = faceLeft ? 2 : 0;
        p->x += p->vx * 4;
        p->value = rnd(4) != 0 ? rnd(2) + 2 : rnd(4);
        p->vy = -1;
    }
    e.timeLive = 17;
    if (rnd(5) != 0) e.layer = -1;
}

// Plays in two stages: a drift on one frame until tick 20 - startFrame, then one entry of the
// chosen list per tick. With startFrame -3 and the 8-entry list, the entries show on ticks 23 to
// 30 and the sparks come on tick 31, still inside the timeLive of 33.
void auraStand161(Effect_End& e) {
    e.frame = rnd(2);
    e.frameLists = {{1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1},
                    {1, 1, 1, 1, 0, 1, 0, 1},
                    {1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1},
                    {1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1}};
    if (const auto t = e.target()) {
        e.x = t->x + pm(10);
        e.y = centreY(*t) - rnd(10);
    }
    e.vy = -2;
    e.vx = pm(3);
    e.startFrame = rnd(6) - 3;
    e.chosenList = rnd(4);
    e.chosenLength = static_cast<int32_t>(e.frameLists[static_cast<size_t>(e.chosenList)].size());
    e.timeLive = e.chosenLength + 25;
    if (rnd(5) == 0) e.layer = -1;
}

// x2 and y2 keep the banner's fixed place, while x and y start up and to the left and rise until
// tick 20. The special painting, control lock and type 163 need a target.
void heart162(Effect_End& e) {
    const auto t = e.target();
    e.timeBegin = GameCanvas::clockMs;
    e.timeLive = 190;
    e.x2 = e.x;
    e.y2 = e.y + 24;
    e.x -= 30;
    e.y -= 60;
    e.vy = -2;
    e.vx = 0;
    if (!t) return;
    GameScreen::beginPaintSpec(e.timeLive);
    holdInPose(t, 265);
    if (isOwnPlayer(t)) Player::canControl = false;
    GameScreen::addEffectEnd_ObjTo(163, 0, t->x, t->y, t->id, t->category, 0, t);
}

void banner163(Effect_End& e) {
    e.x2 = e.x;
    e.y2 = e.y + 24;
    e.timeBegin = GameCanvas::clockMs;
}

// The target is turned right because the goal is put 200 pixels to the right, whichever way the
// target was facing.
void goal178(Effect_End& e) {
    if (const auto t = e.target()) {
        e.x = t->x;
        e.y = t->y;
        t->dir = t->face = MainObject::kFaceRight;
        holdInPose(t, 280);
    }
    e.toX = e.x + 200;
    e.toY = e.y - 30;
    e.speed = 10;
    e.create_Speed(200, -(rnd(20) + 30), nullptr);
    e.timeLive = 40;
}

// --- update ---
// The rain of types 153 and 158: wraps at the view's sides, falls from `top`.
void rain(Effect_End& e, bool falling, int32_t top) {
    // Has to be called every tick, not just while rain falls: drops already in the air are moved,
    // wrapped and expired before the `falling` test ends the call.
    const int32_t w = screenW();
    for (Point& p : e.vecPoint) {
        p.update();
        if (p.x < cameraX()) p.x += w;
        if (p.x > cameraX() + w) p.x -= w;
    }
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame >= p.life; });
    if (!falling) return;
    // One column per 10 pixels, each with a one in four chance of a drop: a view 320 wide has 31
    // columns and gets about 8 drops a tick.
    for (int32_t i = 0; i <= w / 10 - 2; ++i) {
        if (rnd(4) != 0) continue;
        Point* p = addPoint(e.vecPoint, cameraX() + 5 + 10 * i + rnd(3), top);
        if (!p) return;
        p->vy = 5;
        p->vx = pm(2);
        // At 5 pixels a tick this is the time to fall one screen height, give or take 9 ticks:
        // about 48 for a height of 240.
        p->life = screenH() / 5 + pm(10);
        p->value = rnd(9);
    }
}

void bind153Step(Effect_End& e) {
    if (e.tick == 20) e.frame = 1;
    if (e.tick == 40) e.frame = 2;
    if (e.tick == 50) e.vy = -1;
    if (e.tick == 60) e.vy = -2;
    e.vx = rnd(e.tick < 50 ? 10 : 6) == 0 ? (rnd(2) == 0 ? -1 : 1) : 0;
    rain(e, e.tick >= 140 && e.tick <= 180, e.y);
    e.x += e.vx;
    e.y += e.vy;
}

void chain158Step(Effect_End& e) {
    const int32_t side = e.dirX;
    if (e.tick % 3 == 0 || e.tick > 29) spawnDir(e, 108, rnd(7, 9), e.x - side * 5, e.y + 5, 0);
    if (e.tick > 29) spawnDir(e, 108, rnd(7, 9), e.x + side * 5, e.y - 5, 0);
    // Seven ticks of acceleration leave vy at -21 and vx at -7 * side, so the chain shoots up and
    // away from the target and keeps that speed.
    if (e.tick >= 30 && e.tick <= 36) {
        e.vy -= 3;
        e.vx -= side;
    }
    if (e.tick == 50) e.layer = 0;
    const int32_t w = screenW();
    const bool mirrored = e.dir == 2;
    // Five spawns sweep the view from left to right, or from right to left when dir is 2. At width
    // 320, tick 44 gives k = 2 and an offset of 148, or 172 mirrored. Low graphics drops this
    // sweep but keeps the next.
    if (!lowGraphics() && e.tick >= 40 && e.tick <= 48 && e.tick % 2 == 0) {
        const int32_t k = (e.tick - 40) / 2;
        const int32_t px = mirrored ? cameraX() - 20 + w - k * (w / 5) : cameraX() + 20 + (w / 5) * k;
        spawn(e, 120, 0, px, cameraY() + 50);
    }
    if (e.tick >= 50 && e.tick <= 54 && e.tick % 2 == 0) {
        const int32_t k = (e.tick - 50) / 2;
        const int32_t px = mirrored ? cameraX() - 40 + w - k * (w / 3) : cameraX() + 40 + (w / 3) * k;
        spawn(e, 120, 0, px, cameraY() + 30);
    }
    rain(e, e.tick >= 40 && e.tick <= 90, cameraY() - 10);
    e.x += e.vx;
    e.y += e.vy;
}

// The new vy is stored after the move, so it acts one tick later: up at first, down for seven
// ticks, then up again.
void aura160Step(Effect_End& e) {
    const int32_t vy = (e.tick < 6 || e.tick > 12) ? -1 : 1;
    for (Point& p : e.vecPoint) {
        p.x += p.vx;
        p.y += p.vy;
        p.vy = vy;
    }
    if (e.tick < 11) return;
    for (size_t i = 0; i < e.vecPoint.size(); ++i) {
        Point& p = e.vecPoint[i];
        if (i == 0 || i + 1 == e.vecPoint.size()) {
            p.flag2 = 1;
        } else {
            p.value = rnd(2) + 2;
        }
    }
}

void auraStand161Step(Effect_End& e) {
    for (Point& p : e.vecPoint) p.frame += 1;
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame >= p.life; });
    if (e.tick < 20 - e.startFrame) {
        if (rnd(4) == 0) e.vx = -e.vx;
        if (e.vx != 0) e.vx += e.vx > 0 ? -1 : 1;
        if (e.vy < 0) e.vy += 1;
    }
    if (e.tick == e.chosenLength + 20 - e.startFrame) {
        const int32_t n = rnd(3);
        for (int32_t i = 0; i < n; ++i) {
            // Sparks are kept in hundredths of a pixel, unlike e.x and e.y here, and the painter
            // divides them by 100.
            Point* p = addPoint(e.vecPoint, e.x * 100 + pm(200), e.y * 100 + pm(200));
            if (!p) break;
            p->vx = pm(200);
            p->vy = pm(200);
            p->value = rnd(2) + 2;
            p->life = rnd(3) + 6;
        }
    }
    e.x += e.vx;
    e.y += e.vy;
}

// The counterpart of heart162's set-up. Type 162 is registered as End::Own, so the removeEff call
// here is what ends it. The own-player test also ensures GameScreen::player is set before it is
// used.
void heartEnd(Effect_End& e) {
    const auto t = e.target();
    if (isOwnPlayer(t)) {
        Player::canControl = true;
        if (GameCanvas::tabScreen) {
            GameCanvas::tabScreen->tabIndex = 1;
            GameCanvas::tabScreen->Show(GameCanvas::currentScreen);
            GameCanvas::tabScreen->otherCharacter = false;
        }
        GameScreen::player->resetAction();
        GameCanvas::clearAll();
    }
    GameScreen::isPaintNormal();
    e.removeEff();
}

void heart162Step(Effect_End& e) {
    const auto t = e.target();
    if (e.tick == 20) e.vy = 0;
    if (t && (e.tick == 99 || e.tick == 104 || e.tick == 109)) {
        mSound::playSound(7, 0.7F);
        GameScreen::addEffectEnd(10, 0, t->x, t->y - t->dy - t->hone / 2, e.dir, t);
    }
    if (t && e.tick >= 31 && e.tick <= 119) t->dy = (e.tick - 20) / 10;
    e.y += e.vy;
    e.x += e.vx;
    if (t && e.tick == 114) {
        // From here x and y are in hundredths of a pixel, so a vx of 50 is half a pixel a tick.
        // The painter last reads them as pixels on tick 59 and first divides by 100 on tick 116,
        // so the switch doesn't show.
        e.x = t->x * 100;
        e.y = (t->y - t->dy - t->hone / 2) * 100;
        e.vx = t->face == 0 ? -50 : 50;
        e.vy = -15;
    }
    if (e.tick >= e.timeLive) heartEnd(e);
}

// --- paint ---
void rainPaint(const Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) {
        // Skipping about half the drops on each paint makes the rain flicker. The value picks a
        // group of four frames: 2 gives frames 8 to 11. Both rain types must keep this sheet third
        // in their rows.
        if (rnd(2) == 0) grid(e, 2, 4 * p.value + rnd(4), p.x, p.y, e.dir, 3, g);
    }
}
void bind153Paint(Effect_End& e, mGraphics& g) {
    draw(e, 0, e.frame, e.x, e.y, 0, 33, g);
    draw(e, 1, rnd(4), e.x, e.y - 4, 0, 33, g);
    rainPaint(e, g);
}
void chain158Paint(Effect_End& e, mGraphics& g) {
    const int32_t side = e.dirX;
    if (e.tick < 35) draw(e, 1, 0, e.x2 - 3 * side, e.y2 + 12, e.dir, 33, g);
    draw(e, 0, (e.tick / 3) % count(e, 0), e.x, e.y + 5, e.dir, 33, g);
    if (e.tick < 30) draw(e, 3, rnd(4), e.x2 - 13 * side, e.y2 - e.tick / 8 + 6, e.dir, 3, g);
    rainPaint(e, g);
}
void aura160Paint(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) {
        // Each sub-type has its own column of the sheet: with 4 rows, sub-type 1 and value 2 give
        // frame 6.
        if (p.flag2 == 0) grid(e, 0, e.subType * rows(e, 0) + p.value, p.x, p.y, p.type, 3, g);
    }
}
void auraStand161Paint(Effect_End& e, mGraphics& g) {
    if (e.tick < 20 - e.startFrame) {
        grid(e, 0, e.subType * rows(e, 0) + e.frame, e.x, e.y, 0, 3, g);
    } else if (e.tick < e.chosenLength - e.startFrame + 20 && e.chosenList >= 0 &&
               e.chosenList < static_cast<int32_t>(e.frameLists.size())) {
        int32_t v = 0;
        if (at(e.frameLists[static_cast<size_t>(e.chosenList)], e.tick + e.startFrame - 20, v)) {
            grid(e, 1, e.subType * rows(e, 1) + v, e.x, e.y, 0, 3, g);
        }
    }
    for (const Point& p : e.vecPoint) grid(e, 0, e.subType * rows(e, 0) + p.value, p.x / 100, p.y / 100, 0, 3, g);
}
void heart162Paint(Effect_End& e, mGraphics& g) {
    if (e.tick >= 116 && e.tick <= 164) draw(e, 0, (e.tick / 3) % rows(e, 0), e.x / 100, e.y / 100, e.dir, 3, g);
    FrameImage* banner = e.sheet(1);
    const auto picture = banner ? banner->getImage() : nullptr;
    if (picture && e.tick >= 20) {
        // The banner unrolls from 30 rows at tick 20, 15 more each tick, to 90 at tick 24.
        const int32_t h = e.tick < 25 ? 15 * e.tick - 270 : 90;
        g.drawRegion(picture, 0, 0, banner->frameWidth, h, 0, e.x2, e.y2, 33);
    }
    draw(e, 2, (e.tick / 3) % rows(e, 2), e.x2, e.y2 + 5, e.dir, 33, g);
    if (e.tick <= 59) draw(e, 3, 0, e.x + pm(2), e.y, e.dir, 3, g);
}
void banner163Paint(Effect_End& e, mGraphics& g) {
    draw(e, 0, (e.tick / 3) % rows(e, 0), e.x2, e.y2 - 6, e.dir, 33, g);
}
void goal178Paint(Effect_End& e, mGraphics& g) {
    if (e.tick >= 16) draw(e, 0, e.tick % count(e, 0), e.toX, e.toY - 50, 0, 3, g);
    draw(e, 2, 0, e.toX, e.toY, 0, 3, g);
    draw(e, 1, e.tick % count(e, 1), e.x, e.y, 0, 3, g);
}

}  // namespace

void registerScenes(Tables& t) {
    // Values go by position: sheets, life, step, layer, vxFacing, vy, frames, spawn, routine.
    // Painters ask for sheets by index, so their order matters too.
    t.setup[153] = {{S(369, 37, 59), S(370, 14, 16), G(221, 5, 5, 4)}, 250, 1, 0, 0, 0, {}, -1, bind153};
    t.setup[158] = {{S(385, 15, 27), S(386, 12, 22), G(221, 5, 5, 4), S(18, 20, 21)}, 130, 1, 0, 0, 0, {}, -1,
                    chain158};
    t.setup[160] = {{G(388, 8, 7, 4)}, 17, 1, 0, 0, 0, {}, -1, aura160};
    t.setup[161] = {{G(388, 8, 7, 4), G(389, 11, 11, 2)}, 0, 1, 0, 0, 0, {}, -1, auraStand161};
    t.setup[162] = {{S(396, 20, 20), S(393, 110, 110), S(394, 126, 41), S(395, 69, 32)}, 190, 1, 0, 0, 0, {}, -1,
                    heart162};
    t.setup[163] = {{S(392, 101, 44)}, 190, 1, -1, 0, 0, {}, -1, banner163};
    t.setup[178] = {{}, 40, 1, 0, 0, 0, {}, -1, [](Effect_End& e) {
                        e.frameImage = sheetOf(P("/eff/goal.png", 4));
                        e.frameImage2 = sheetOf(P("/eff/ball.png", 4));
                        e.frameImage3 = sheetOf(P("/eff/khungthanh.png", 1));
                        goal178(e);
                    }};

    t.update[153] = {bind153Step, End::Drained};
    // Waits for the rain to drain: in a view 240 high, a drop made on tick 90 can last 57 ticks,
    // past the life of 130.
    t.update[158] = {chain158Step, End::Drained};
    t.update[160] = {aura160Step};
    t.update[161] = {auraStand161Step, End::Drained};
    t.update[162] = {heart162Step, End::Own};
    // With no step and the default timed end, it goes at its life of 190, the same length as type
    // 162's.
    t.update[163] = {nullptr};

    t.paint[153] = {bind153Paint};
    t.paint[158] = {chain158Paint};
    t.paint[160] = {aura160Paint};
    t.paint[161] = {auraStand161Paint};
    t.paint[162] = {heart162Paint};
    t.paint[163] = {banner163Paint};
    t.paint[178] = {goal178Paint};
}

}  // namespace endfx
