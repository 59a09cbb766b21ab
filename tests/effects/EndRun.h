#pragma once
// One end effect run to its end on the game clock and painted every tick:
// shared by the every-type table test and the fuzz target.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "effects/Effect_End.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace effecttest {

struct EndRun {
    int32_t type = 0;
    int32_t sub = 0;
    // 0 at a point, 1 with a duration, 2 travelling, 3 on the target.
    int32_t form = 0;
    bool owner = false;
    bool target = false;
    bool lowGraphics = false;
    int32_t duration = 0;
    int32_t x = 100;
    int32_t y = 100;
    int32_t toX = 160;
    int32_t toY = 90;
    int8_t dir = 0;
};

struct EndOutcome {
    int32_t ticks = 0;
    // False means that the tick limit stopped the run.
    bool finished = false;
    size_t mostParticles = 0;
};

inline std::shared_ptr<MainObject> standIn(int16_t id, int32_t x, int32_t y) {
    auto o = std::make_shared<MainObject>();
    o->id = id;
    o->category = MainObject::kMonster;
    o->x = o->toX = x;
    o->y = o->toY = y;
    o->hone = 40;
    o->hp = 100;
    o->infoReady = true;
    GameScreen::vecObject.addElement(o);
    return o;
}

inline std::shared_ptr<Effect_End> makeEnd(const EndRun& r, const std::shared_ptr<MainObject>& owner) {
    switch (r.form) {
        case 1:
            return std::make_shared<Effect_End>(r.type, r.sub, r.x, r.y, r.duration, r.dir, owner);
        case 2:
            return std::make_shared<Effect_End>(r.type, r.sub, r.x, r.y, r.toX, r.toY, r.dir, owner);
        case 3:
            return std::make_shared<Effect_End>(r.type, r.sub, r.x, r.y, int16_t(r.target ? 7 : 99),
                                                MainObject::kMonster, r.dir, owner, r.duration);
        default:
            return std::make_shared<Effect_End>(r.type, r.sub, r.x, r.y, r.dir, owner);
    }
}

// World lists are emptied first; the game clock moves every fifth frame.
inline EndOutcome runEnd(const EndRun& r, mGraphics& g, int32_t limit) {
    GameScreen::vecObject.removeAllElements();
    GameScreen::vecEffect.clear();
    GameCanvas::lowGraphics = r.lowGraphics;
    const auto owner = r.owner ? standIn(6, r.x - 30, r.y) : nullptr;
    // The target joins the world before the effect is made, because makeEnd passes only its id.
    if (r.target) standIn(7, r.x + 50, r.y + 10);
    auto e = makeEnd(r, owner);
    EndOutcome out;
    while (!e->wantDestroy && out.ticks < limit) {
        GameCanvas::canvasFrameCounter = (GameCanvas::canvasFrameCounter + 1) % 12000;
        // The clock gains 165 ms every fifth frame, 33 ms a tick on average. The counter wraps at
        // 12000, a multiple of 5, so the rhythm survives the wrap.
        if (GameCanvas::canvasFrameCounter % 5 == 0) GameCanvas::clockMs += 165;
        e->update();
        e->paint(g);
        // Some types draw only through the shifted form, so both are called.
        e->paint(g, 3, 4);
        out.ticks += 1;
        out.mostParticles = std::max({out.mostParticles, e->vecPoint.size(), e->vecPoint2.size(),
                                      e->vecFocus.size(), e->vecLine.size()});
    }
    out.finished = e->wantDestroy;
    GameScreen::vecEffect.clear();
    GameScreen::isPaintNormal();
    return out;
}

}  // namespace effecttest
