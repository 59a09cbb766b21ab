// Balls thrown straight at the targets, or at random points near them, that
// burst where they arrive: volleys at every target, one target after
// another, a shot, a binding shot and the twin trail.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

// --- the ball ---
// A ball flies from its start to its aim in `life` ticks (its step count),
// `frame` counting the ticks flown; `attached` is the target it flies at,
// `type` its variant (a frame or look), `value` its transform and
// (`stage`, `side`) its end point.

constexpr int32_t kVolley = 5;

bool arrived(const Point& b) { return b.frame >= b.life; }

std::shared_ptr<Point> ball(Effect_Skill& e, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY,
                            int32_t variant, int32_t minSteps = 1) {
    auto b = launch(e, e.vecPoint, fromX, fromY, toX, toY);
    if (!b) return nullptr;
    b->type = variant;
    b->life = std::max(b->life, minSteps);
    return b;
}

// A ball from (fromX, fromY) at an object's centre, carrying it.
std::shared_ptr<Point> ballAt(Effect_Skill& e, int32_t fromX, int32_t fromY, const std::shared_ptr<MainObject>& o,
                              int32_t variant, int32_t minSteps = 1) {
    auto b = ball(e, fromX, fromY, o->x, centreY(*o), variant, minSteps);
    if (b) b->attached = o;
    return b;
}

// The volley's other places, each at (dx, dy) off (fromX, fromY).
template <typename Off>
void fillVolley(Effect_Skill& e, int32_t fromX, int32_t fromY, int32_t variant, Off offset) {
    for (int32_t k = e.resultIndex; k < kVolley; ++k) {
        const auto [dx, dy] = offset();
        ball(e, fromX, fromY, fromX + dx, fromY + dy, variant, 3);
    }
}

void burstAt(const Effect_Skill& e, int32_t type, int32_t sub, const Point& b) { endAt(e, type, sub, b.x, b.y); }

void knockOn(const Effect_Skill& e, const Point& b, int32_t kind) {
    if (present(b.attached)) e.setAva(kind, b.attached);
}

// --- 198: at every target, the rest of five at random ahead ---

void update_Ulmaro_1(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& b) {
        b.update();
        b.type = b.frame % 2 + 2;
        if (!arrived(b)) return false;
        burstAt(e, 122, 0, b);
        return true;
    });
    if (e.tick == 8) {
        serveAll(e, [&](const auto& o) { ballAt(e, e.x, e.y, o, 1, 3); });
        fillVolley(e, e.x, e.y, 1, [&] { return std::pair{110 * e.dirX + pm(50), pm(40)}; });
    }
    endBy(e, EndRule::E1);
}

void paintUlmaro_1(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 8) draw(e, 1, e.tick / 4, e.x, e.y, e.dir, 3, g);
    for (const auto& b : e.vecPoint.list) draw(e, 1, b->type, b->x, b->y, 0, 3, g);
}

// --- 200: at every target on tick 10, then one at random each even tick ---

void update_Yil_1(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& b) {
        b.update();
        if (b.frame == b.life && b.attached) {
            burstAt(e, 123, 3, b);
            knockOn(e, b, 2);
        }
        return b.frame >= b.life + 3;
    });
    const int32_t t = e.tick;
    if (t >= 10 && t <= 18 && t % 2 == 0) {
        const bool served = serveAll(e, [&](const auto& o) { ballAt(e, e.x, e.y, o, rnd(4)); });
        if (!served) {
            const int32_t variant = rnd(4);
            if (auto b = ball(e, e.x, e.y, e.x + 150 * e.dirX + pm(50), e.y + pm(40), variant)) b->life += 5;
        }
    }
    if (t == 20 && casterPresent(e)) e.attacker->showLeg = true;
    endBy(e, EndRule::E1);
}

void paintYil_1(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (t < 20) draw(e, 2, t / 2, e.x + 4 * e.dirX, e.y - (t % 4) / 2 * 3 + 2, e.dir, 3, g);
    for (const auto& b : e.vecPoint.list) draw(e, 1, b->type + b->frame, b->x, b->y, e.dir, 3, g);
}

// --- 201: balls that scorch free ground where they land; drawn by their trail ---

std::pair<int32_t, int32_t> wideOffset() { return {CRes::random_Am(60, 140), pm(60)}; }

void update_Yil_2(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& b) {
        b.update();
        if (b.frame % 2 == 1) burstAt(e, 66, 0, b);
        if (b.frame != b.life) return false;
        const int32_t tile = tileAt(b.x, b.y);
        if (tile == 0 || tile == 2) {
            burstAt(e, 124, 0, b);
            endAt(e, 125, 0, b.x, b.y + 8);
        }
        knockOn(e, b, 2);
        return true;
    });
    if (e.tick == 10) {
        serveAll(e, [&](const auto& o) { ballAt(e, e.x, e.y, o, 1, 3); });
        fillVolley(e, e.x, e.y, 1, wideOffset);
    }
    endBy(e, EndRule::E1);
}

// --- 202: target balls cling to their target before they burst ---

constexpr int32_t kClings = 5;

bool stepClinging(Effect_Skill& e, Point& b) {
    b.update();
    const auto& o = b.attached;
    if (b.frame > b.life && o) {
        b.x = o->x;
        b.y = centreY(*o);
    }
    if (b.frame > b.life + kClings) {
        burstAt(e, 123, 0, b);
        knockOn(e, b, 2);
        return true;
    }
    if (b.frame != b.life) return false;
    if (!o) {
        burstAt(e, 123, 0, b);
        return true;
    }
    b.vx = 0;
    b.vy = 0;
    b.x = o->x;
    b.y = centreY(*o);
    return false;
}

void update_Pommert_1(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& b) { return stepClinging(e, b); });
    if (e.tick == 11 && casterPresent(e)) {
        const MainObject& c = *e.attacker;
        const int32_t sx = c.x + 30 * e.dirX;
        const int32_t sy = centreY(c) - 10;
        serveAll(e, [&](const auto& o) { ballAt(e, sx, sy, o, 1); });
        fillVolley(e, sx, sy, 0, wideOffset);
    }
    endBy(e, EndRule::E1);
}

void paintPommert_1(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.vecPoint.list) draw(e, 1, b->frame / 2 % 2, b->x, b->y, 0, 3, g);
    if (!casterPresent(e)) return;
    const MainObject& c = *e.attacker;
    if (e.tick == 10 || e.tick == 11) draw(e, 1, 2, e.x + 20 * e.dirX, centreY(c) - 20, 0, 3, g);
    if (e.tick < 10) draw(e, 1, e.tick / 2, e.x, c.y - c.hone - 15, 0, 3, g);
}

// --- 39: one ball every third tick, at the next target or ahead ---

void update_Krummet_3(Effect_Skill& e) {
    const int32_t t = e.tick;
    if (t == 4) endAtFor(e, 30, 0, e.x, e.y, 200);
    if (t >= 9 && t <= e.timeLive && t % 3 == 0) {
        const bool served = serveNext(e, [&](const auto& o) { ballAt(e, e.x, e.y, o, 0); });
        if (!served) {
            const int32_t d = pm(30);
            ball(e, e.x, e.y, e.x + (e.dir == 2 ? d + 120 : -d - 120), e.y + pm(50), 0);
        }
    }
    upkeep(e.vecPoint, [&](Point& b) {
        b.update();
        if (!arrived(b)) return false;
        burstAt(e, 57, 0, b);
        return true;
    });
    endBy(e, EndRule::E1);
}

void paintKrummet_3(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.vecPoint.list) draw(e, 1, 2, b->x, b->y, e.dir, 33, g);
}

// --- 45: a shot at every target, or one just short of the first ---

void aimKd3_1(Effect_Skill& e) {
    const MainObject& t = *e.targetObject;
    if (e.targetList.size() > 1) {
        e.timeLive = 25;
        eachResult(e, [&](const std::shared_ptr<MainObject>& o) {
            auto b = ball(e, e.x, e.y, o->x, o->y, 0);
            if (!b) return;
            b->attached = o;
            b->value = e.dir;
        });
        return;
    }
    e.toX = t.x + (e.dir == 2 ? -10 : 10);
    e.toY = t.y + 5;
    auto b = ball(e, e.x, e.y, e.toX, e.toY, 0);
    if (!b) return;
    b->attached = e.targetObject;
    b->value = e.dir;
    e.timeLive = b->life + 15;
}

void update_Kd3_1(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& b) {
        b.update();
        if (!arrived(b)) return false;
        endAt(e, 103, 0, b.stage, b.side);
        if (present(b.attached)) {
            const MainObject& o = *b.attached;
            e.setAva(2, b.attached);
            GameScreen::addEffectEnd(8, 0, o.x, centreY(o), e.dir, b.attached);
        }
        return true;
    });
    if (e.tick == 9 && targetPresent(e)) aimKd3_1(e);
    endBy(e, EndRule::E3);
}

void paintKd3_1(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.vecPoint.list) draw(e, 1, 1, b->x, b->y, b->value, 3, g);
}

// --- 54: binding shots that leave a mark on their target ---

void bind(Effect_Skill& e, const Point& b) {
    auto m = addParticle(e.vecPoint2, b.x, b.y);
    if (!m) return;
    m->type = b.type;
    m->attached = b.attached;
    m->value = b.value;
    m->life = b.type == 1 ? rnd(8) + 12 : b.life * 2 + 10;
}

void update_Kd3_2(Effect_Skill& e) {
    const int32_t t = e.tick;
    if (t == 1 || t == 10) eachResult(e, [&](const auto& o) { ballAt(e, e.x, e.y, o, t == 1 ? 0 : 1); });
    if (t == 6 && casterPresent(e)) e.attacker->addChat(T::hahaText, 1);
    upkeep(e.vecPoint, [&](Point& b) {
        b.update();
        if (!arrived(b)) return false;
        bind(e, b);
        return true;
    });
    upkeep(e.vecPoint2, [](Point& m) {
        m.update();
        return m.frame >= m.life;
    });
    endBy(e, EndRule::E2);
}

void paintKd3_2(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.vecPoint.list) {
        if (b->type == 1) {
            draw(e, 3, b->frame / 2 % 3, b->x, b->y, b->value, 3, g);
        } else {
            draw(e, 1, 0, b->x, b->y, b->value, 3, g);
        }
    }
    for (const auto& m : e.vecPoint2.list) {
        if (!present(m->attached)) continue;
        const MainObject& o = *m->attached;
        if (m->type == 0) {
            draw(e, 1, 2, o.x, centreY(o), m->value, 3, g);
        } else {
            draw(e, 2, m->frame / 2, o.x, centreY(o) + 5, m->value, 33, g);
        }
    }
}

// --- 250: two steering points that trail to the target ---

// Its creator gives it two steering points, above and below the line to the
// target, each facing the way the effect does.
void steerTwins(Effect_Skill& e) {
    for (int32_t dy : {-15, 15}) {
        if (auto p = ball(e, e.x, e.y + dy, e.toX, e.toY, 0)) p->value = e.dir;
    }
}

void update_Tru_2(Effect_Skill& e) {
    upkeep(e.vecPoint2, [](Point& p) { return ++p.frame >= p.life; });
    upkeep(e.vecPoint, [&](Point& p) {
        p.update();
        if (p.frame < p.life) {
            if (auto trail = addParticle(e.vecPoint2, p.x, p.y)) trail->life = 5;
            return false;
        }
        GameScreen::addEffectEnd(25, 4, p.x, p.y, p.value, e.attachObject.get());
        return true;
    });
    if (atEndTick(e) && e.vecPoint2.size() == 0) e.removeEff();
}

void paintEffTru2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint.list) draw(e, 1, 0, p->x, p->y, 0, 3, g);
    for (const auto& p : e.vecPoint2.list) draw(e, 1, p->frame, p->x, p->y, 0, 3, g);
}

constexpr Strip kBall{117, 30, 30};
constexpr Strip kCloud{118, 40, 40};
constexpr Strip kMark{119, 40, 50};

Row ballRow(Step update, Paint paint, int32_t timeLive, int32_t speed, Step prepare = nullptr) {
    Row r = stripRow(update, paint, {kBall, kCloud, kMark, Strip{}, Strip{}}, timeLive, prepare);
    r.values.speed = speed;
    return r;
}

}  // namespace

void registerBallVolleys(SkillTable& t) {
    t.add({198}, ballRow(update_Ulmaro_1, paintUlmaro_1, 10, 12));
    t.add({200}, ballRow(update_Yil_1, paintYil_1, 21, 12));
    t.add({201}, ballRow(update_Yil_2, nullptr, 12, 12));
    t.add({202}, ballRow(update_Pommert_1, paintPommert_1, 13, 12));
    // Five balls after tick 9, one each third tick.
    t.add({39}, ballRow(update_Krummet_3, paintKrummet_3, 22, 12));
    t.add({45}, ballRow(update_Kd3_1, paintKd3_1, 11, 14));
    t.add({54}, ballRow(update_Kd3_2, paintKd3_2, 12, 12));
    t.add({250}, ballRow(update_Tru_2, paintEffTru2, 1, 10, steerTwins));
}

}  // namespace skillfx
