/*
 * Gives the effect routines one way to draw random numbers, read the screen and camera, spawn
 * further effects, keep particle lists and draw sheets. A missing sheet counts as one frame and
 * one row and draws nothing, so painters needn't test for it. A full particle list is different:
 * addPoint then returns null, which its callers must check before filling the point in.
 */
#include "effects/end/EndSteps.h"

#include <algorithm>

#include "account/LoginScreen.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace endfx {

int32_t rnd(int32_t n) { return CRes::random(n); }
int32_t rnd(int32_t a, int32_t b) { return CRes::random(a, b); }
int32_t pm(int32_t n) { return CRes::random_Am_0(n); }
bool lowGraphics() { return GameCanvas::isLowGraOrWP_PvP(); }
int32_t facing(const Effect_End& e, int32_t v) { return e.dir == 2 ? v : -v; }
int32_t screenW() { return GameCanvas::canvasWidth; }
int32_t screenH() { return GameCanvas::canvasHeight; }
int32_t cameraX() { return GameScreen::cameraMain.x; }
int32_t cameraY() { return GameScreen::cameraMain.y; }

void spawn(const Effect_End& e, int32_t type, int32_t sub, int32_t x, int32_t y) { spawnDir(e, type, sub, x, y, e.dir); }

void spawnDir(const Effect_End& e, int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir) {
    GameScreen::addEffectEnd(type, sub, x, y, dir, e.owner());
}

void spawnLogin(const Effect_End& e, int32_t type, int32_t sub, int32_t x, int32_t y) {
    LoginScreen::addEffectEnd(type, sub, x, y, e.dir, e.owner());
}

void spawnOn(const Effect_End& e, int32_t type, int32_t sub, const MainObject& target) {
    GameScreen::addEffectEnd_ObjTo(type, sub, target.x, target.y, target.id, target.category, e.dir, e.owner());
}

int32_t centreY(const MainObject& o) { return o.y - o.hone / 2; }
int32_t aboveY(const MainObject& o) { return o.y - o.hone - 20; }
bool alive(const std::shared_ptr<MainObject>& o) { return o && o->action != kDead; }

// With no map loaded the tile is taken as kBlocked.
bool freeTile(int32_t x, int32_t y) {
    const auto& map = GameCanvas::loadMap;
    const int32_t tile = map ? map->getTile(x, y) : LoadMap::kBlocked;
    return tile == 0 || tile == 2;
}

// A positive lw picks the constructor that also takes the low-graphics frame size; without one, a
// grid is made empty and then cut by createFrameImgNew.
std::shared_ptr<FrameImage> sheetOf(const Sheet& s) {
    switch (s.kind) {
        case Sheet::Strip:
            if (s.lw > 0) return std::make_shared<FrameImage>(s.id, s.w, s.h, s.lw, s.lh);
            return std::make_shared<FrameImage>(s.id, s.w, s.h);
        case Sheet::Grid:
            if (s.lw > 0) return std::make_shared<FrameImage>(s.id, s.w, s.h, s.lw, s.lh, s.rows);
            {
                auto sheet = std::make_shared<FrameImage>();
                sheet->createFrameImgNew(s.id, s.w, s.h, s.rows);
                return sheet;
            }
        // N and P store their frame count in w, so here and for pictures it is not a width.
        case Sheet::Count:
            return std::make_shared<FrameImage>(s.id, s.w);
        case Sheet::Picture:
            return std::make_shared<FrameImage>(mImage::createImage(s.path), s.w);
        case Sheet::None:
            break;
    }
    return nullptr;
}

// The pointer holds only until the list next grows or is erased from, as a vector may move its
// elements: finish one point before adding another.
Point* addPoint(std::vector<Point>& list, int32_t x, int32_t y) {
    if (list.size() >= kMaxParticles) return nullptr;
    list.emplace_back(x, y);
    return &list.back();
}

// The limit itself is still alive: with limit 3, a particle at frame 0 survives three calls and
// goes on the fourth. moveToLife, by contrast, erases on reaching life.
void age(std::vector<Point>& list, int32_t limit) {
    for (Point& p : list) p.frame += 1;
    std::erase_if(list, [limit](const Point& p) { return p.frame > limit; });
}

// Gravity is added after the move, so a particle's first move uses the vy it was made with.
void moveToLife(std::vector<Point>& list, int32_t gravity) {
    for (Point& p : list) {
        p.update();
        p.vy += gravity;
    }
    std::erase_if(list, [](const Point& p) { return p.frame >= p.life; });
}

// On false, `out` keeps the value the caller gave it.
bool at(const std::vector<int32_t>& table, int32_t i, int32_t& out) {
    if (i < 0 || i >= static_cast<int32_t>(table.size())) return false;
    out = table[static_cast<size_t>(i)];
    return true;
}

// Never below 1, so callers can take a remainder by it even when the sheet is missing.
int32_t count(const Effect_End& e, int32_t sheet) {
    const FrameImage* s = e.sheet(sheet);
    return s ? std::max(1, s->frameCount) : 1;
}

int32_t rows(const Effect_End& e, int32_t sheet) {
    const FrameImage* s = e.sheet(sheet);
    return s ? std::max(1, s->framesPerColumn) : 1;
}

// With 3 ticks per frame and 4 frames, tick 14 gives 14 / 3 = 4, which wraps to frame 0.
int32_t cycle(const Effect_End& e, int32_t sheet) {
    return (e.tick / std::max<int32_t>(1, e.tickPerFrame)) % count(e, sheet);
}

void draw(const Effect_End& e, int32_t sheet, int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
          mGraphics& g) {
    if (FrameImage* s = e.sheet(sheet)) s->drawFrame(n, float(x), float(y), transform, anchor, g);
}

void grid(const Effect_End& e, int32_t sheet, int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
          mGraphics& g) {
    if (FrameImage* s = e.sheet(sheet)) s->drawFrameNew(n, float(x), float(y), transform, anchor, g);
}

}  // namespace endfx
