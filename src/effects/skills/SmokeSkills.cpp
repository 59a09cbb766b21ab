// The smoke casters: a smoke fist thrown at the target, smoke rain falling
// on every target while the caster vanishes, and a plain straight volley.
// Every shot leaves puffs behind it and bursts where it arrives.
#include <algorithm>
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

constexpr int32_t kSmoke = 0;
constexpr int32_t kGlow = 1;

// Relies on launch having stored the flight's ticks in life; frame counts those already flown.
bool arrived(const Point& shot) { return shot.frame >= shot.life; }

// Adds to the list that movePuffs ages. At the particle bound addParticle gives null and the puff
// is simply left out, so callers need no check.
void puff(Effect_Skill& e, int32_t x, int32_t y, int32_t kind, int32_t vy, int32_t life) {
    auto p = addParticle(e.vecPoint2, x, y);
    if (!p) return;
    p->type = kind;
    p->vy = vy;
    p->life = life;
}

// Unlike puff it drifts sideways by a random step, and its vertical speed is negated so that it
// rises.
void spark(Effect_Skill& e, int32_t x, int32_t y, int32_t spread, int32_t rise, int32_t life) {
    auto p = addParticle(e.vecPoint2, x, y);
    if (!p) return;
    p->vx = pm(spread);
    p->vy = -rnd(rise, rise + 4);
    p->life = life;
}

void plainSpark(Effect_Skill& e) { spark(e, e.x + pm(15), e.y + rnd(20), 3, 3, rnd(6, 10)); }

// The updates call this before adding anything, so a new puff is first painted where it was born
// and starts to age on the next tick.
void movePuffs(Effect_Skill& e) {
    upkeep(e.vecPoint2, [](Point& p) {
        p.update();
        return p.frame >= p.life;
    });
}

bool bothEmpty(const Effect_Skill& e) { return e.vecPoint.size() == 0 && e.vecPoint2.size() == 0; }

// Passing the life is not enough to end: the fist leaves on tick 24 of a life of 25, so most of
// its flight comes later. Waiting for both lists lets the last shot burst and its puffs fade.
void endWhenClear(Effect_Skill& e) {
    if (atEndTick(e) && bothEmpty(e)) e.removeEff();
}

// One shot per fire result whose object is still in the world.
template <typename Aim>
void volley(Effect_Skill& e, Aim aim) {
    // Leaves resultIndex alone, so a routine can fire several volleys and each one covers all the
    // results again.
    eachResult(e, [&](const std::shared_ptr<MainObject>& o) { aim(*o); });
}

// Takes the caster apart in stages: the leg goes, then the whole body, then both return on the
// ground. The ticks are compared for equality, so this must run on every tick. An effect removed
// before backTick depends on the row's release step to show the caster again.
void vanish(Effect_Skill& e, int32_t partTick, int32_t hideTick, int32_t backTick) {
    if (!casterPresent(e)) return;
    MainObject& c = *e.attacker;
    if (e.tick == partTick) c.showLeg = false;
    if (e.tick == hideTick) c.hidden = true;
    if (e.tick == backTick) {
        c.dy = 0;
        c.hidden = false;
        c.showLeg = true;
    }
}

// --- smoke fist ---

struct Fist {
    // The second form: a glow behind the fist and a second mark on the target.
    bool glow;
};

// The knock-back needs a living target, while the end effects need only points and so appear even
// when the target has gone.
void burstFist(Effect_Skill& e, const Point& f, const Fist& form) {
    if (!e.checkNullObject(Effect_Skill::kTargetGone)) knock(e, 2);
    e.addSound(15);
    endAt(e, 18, 0, f.x, f.y);
    endAt(e, 108, 4, f.x, f.y);
    endAtTargetPoint(e, 54, 3);
    if (form.glow) endAtTargetPoint(e, 146, 0);
}

// The fist keeps its strip's last frame while it flies, and once there
// stands smoking until its animation has run.
bool stepFist(Effect_Skill& e, Point& f, const Fist& form) {
    if (form.glow && e.tick % 2 == 0 && !GameCanvas::lowGraphics) puff(e, f.x, f.y, kGlow, 0, 7);
    if (auto s = addParticle(e.vecPoint2, f.x + pm(5), f.y)) {
        s->vy = -(rnd(3) + 1);
        s->life = rnd(3) + 4;
    }
    // Counts animation ticks, painted at two per frame. In flight it is capped at 2 * frames - 2:
    // with 4 frames that is 6, and 6 / 2 is frame 3, the last one.
    f.value += 1;
    const int32_t frames = frameCount(e, 2);
    if (!arrived(f)) {
        f.update();
        // Tested again because the step just made may be the final one; the fist then goes on to
        // the landing code in the same tick.
        if (!arrived(f)) {
            f.value = std::min(f.value, 2 * frames - 2);
            return false;
        }
    }
    // Pins the fist to the end point that launch stored in stage and side, so the burst is exactly
    // there however the steps were rounded.
    f.vx = 0;
    f.vy = 0;
    f.x = f.stage;
    f.y = f.side;
    // A short flight has to wait here. With 4 frames and a flight of 2 ticks, value is 2 on
    // arrival, so the fist stands for two more ticks and bursts when value reaches 4.
    if (f.value < frames) return false;
    burstFist(e, f, form);
    return true;
}

// The form is a template argument so that each instance is a plain function that fits the Step
// pointer of a row.
template <Fist F>
void update_Cindal_1(Effect_Skill& e) {
    movePuffs(e);
    upkeep(e.vecPoint, [&](Point& f) { return stepFist(e, f, F); });
    const int32_t t = e.tick;
    if (t >= 11 && t <= 20 && chance(2)) spark(e, e.x + pm(15) - 10 * e.dirX, e.y + rnd(20), 4, 4, rnd(8, 14));
    if (((t >= 0 && t <= 10) || (t >= 21 && t <= 25)) && chance(4)) plainSpark(e);
    if (t == 24) {
        e.addSound(32);
        // Aims afresh at the moment of the throw, since the target may have moved during the
        // wind-up. If it has gone, the earlier target point is kept.
        if (!e.checkNullObject(Effect_Skill::kTargetGone)) {
            e.toX = e.targetObject->x;
            e.toY = endfx::centreY(*e.targetObject);
        }
        launch(e, e.vecPoint, e.x, e.y, e.toX, e.toY);
        e.addVir(5, 6, 12, true);
    }
    endWhenClear(e);
}

// Glows play frames 3 to 5 of their strip, smoke cycles through its own.
void paintPuffs(Effect_Skill& e, int32_t glowStrip, int32_t smokeStrip, mGraphics& g) {
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const Point& p = *e.vecPoint2.elementAt(i);
        if (p.type == kGlow) {
            drawExact(e, glowStrip, p.frame % 3 + 3, p.x, p.y, 0, 3, g);
        } else {
            draw(e, smokeStrip, p.frame, p.x, p.y, 0, 3, g);
        }
    }
}

void paintCindal_1(Effect_Skill& e, mGraphics& g) {
    // Ticks 20 to 24 give frames 0, 0, 1, 1, 2.
    if (e.tick >= 20 && e.tick <= 24) drawExact(e, 1, (e.tick - 20) / 2, e.x, e.y, e.dir, 3, g);
    paintPuffs(e, 4, 3, g);
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const Point& f = *e.vecPoint.elementAt(i);
        drawExact(e, 2, f.value / 2, f.x, f.y, e.dir, 3, g);
    }
}

// --- smoke rain ---

struct Rain {
    // The second form: two more volleys and a glow behind each shot, both
    // dropped in low-graphics mode.
    bool extra;
};

bool stepRainShot(Effect_Skill& e, Point& s, const Rain& form) {
    // Both puffs are placed before the shot moves, so the trail lies behind it.
    if (form.extra && !GameCanvas::lowGraphics) puff(e, s.x, s.y, kGlow, 0, 3);
    puff(e, s.x, s.y, kSmoke, -(rnd(2) + 1), rnd(3) + 3);
    s.update();
    if (!arrived(s)) return false;
    e.addVir(5, 6, 12, true);
    LoadMap::shakeCountdown = 6 + rnd(6);
    for (int32_t type : {18, 63, 110}) endAt(e, type, 0, s.x, s.y);
    return true;
}

// The plain form rains on ticks 15 and 20; the second form adds 12 and 17, making four volleys.
bool rainsOn(const Effect_Skill& e, const Rain& form) {
    const int32_t t = e.tick;
    if (t == 15 || t == 20) return true;
    return form.extra && !GameCanvas::lowGraphics && (t == 12 || t == 17);
}

template <Rain R>
void update_Cindal_2(Effect_Skill& e) {
    movePuffs(e);
    upkeep(e.vecPoint, [&](Point& s) { return stepRainShot(e, s, R); });
    const int32_t t = e.tick;
    if (t >= 0 && t <= 5 && chance(3)) plainSpark(e);
    // Hidden from tick 10 to 26, so every volley falls while the caster is out of sight.
    vanish(e, 8, 10, 26);
    if (rainsOn(e, R)) {
        e.addSound(15);
        // The start is drawn once per volley, so all its shots leave one point high above and
        // behind the caster and fan out to their targets.
        const int32_t fx = e.x + pm(30) - 40 * e.dirX;
        const int32_t fy = e.y + pm(20) - 160;
        volley(e, [&](const MainObject& o) { launch(e, e.vecPoint, fx, fy, o.x + pm(15), o.y + pm(10)); });
    }
    endWhenClear(e);
}

// Reads attacker unchecked, so call it only after casterPresent. A negative n keeps its sign
// through the remainder: with 3 frames, -1 stays -1 and drawExact draws nothing.
void paintCasterSmoke(Effect_Skill& e, int32_t n, mGraphics& g) {
    const MainObject& c = *e.attacker;
    const int32_t frames = frameCount(e, 2);
    drawExact(e, 2, n % frames, c.x, c.y - c.dy + 5, 0, 3, g);
}

void paintCindal_2(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (casterPresent(e)) {
        // Needs no last tick, because drawExact stops drawing once the index runs past the strip.
        if (t >= 7) drawExact(e, 1, (t - 7) / 2, e.attacker->x, e.attacker->y, e.dir, 33, g);
        if (t >= 7 && t <= 16) paintCasterSmoke(e, (t - 11) / 2, g);
        // Counts down so the smoke plays backwards as the caster returns: ticks 24 to 29 give 6,
        // 5, 5, 4, 4, 3 before wrapping.
        if (t >= 24 && t <= 29) paintCasterSmoke(e, (36 - t) / 2, g);
    }
    paintPuffs(e, 5, 4, g);
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const Point& s = *e.vecPoint.elementAt(i);
        draw(e, 3, s.frame / 2, s.x, s.y, e.dir, 3, g);
    }
}

// --- the monster form of the smoke rain ---

bool stepMonsterShot(Effect_Skill& e, Point& s) {
    puff(e, s.x, s.y, kSmoke, -(rnd(2) + 1), rnd(3) + 3);
    s.update();
    if (!arrived(s)) return false;
    e.addSound(5);
    e.addVir(5, 5, 10, false);
    endAt(e, 18, 0, s.x, s.y);
    return true;
}

void update_Mon_Cindal_1(Effect_Skill& e) {
    movePuffs(e);
    upkeep(e.vecPoint, [&](Point& s) { return stepMonsterShot(e, s); });
    const int32_t t = e.tick;
    if (t >= 0 && t <= 7 && chance(4)) plainSpark(e);
    if (t == 11) e.addSound(3);
    vanish(e, 9, 11, 18);
    if (t == 15) {
        const int32_t fy = e.y + pm(20) - 160;
        // Each shot starts straight above its own target, at a height shared by the whole volley,
        // so it falls almost vertically.
        volley(e, [&](const MainObject& o) { launch(e, e.vecPoint, o.x, fy, o.x + pm(15), o.y + pm(10)); });
    }
    endWhenClear(e);
}

// The cut form shows only the top 62 pixels of the shot's picture.
struct MonsterRain {
    bool cut;
};

template <MonsterRain M>
void paintMon_Cindal_1(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (casterPresent(e)) {
        if (t >= 7 && t <= 12) drawExact(e, 1, (t - 7) / 2, e.attacker->x, e.attacker->y, 0, 33, g);
        if (t >= 9 && t <= 11) paintCasterSmoke(e, t - 9, g);
        // Ticks 18 to 20 give frames 2, 1, 0, the reverse of the vanishing on ticks 9 to 11.
        if (t >= 18 && t <= 20) paintCasterSmoke(e, 20 - t, g);
    }
    // Fetched once for all shots. A non-null image also proves that frameImage3 is set, which the
    // cut branch relies on when it reads frameWidth.
    const auto image = e.frameImage3 ? e.frameImage3->getImageFrame() : nullptr;
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const Point& s = *e.vecPoint.elementAt(i);
        if (!M.cut) {
            drawExact(e, 3, 0, s.x, s.y, e.dir, 3, g);
        } else if (image) {
            g.drawRegion(image, 0, 0, e.frameImage3->frameWidth, 62, 0, static_cast<float>(s.x),
                         static_cast<float>(s.y), 33);
        }
    }
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const Point& p = *e.vecPoint2.elementAt(i);
        draw(e, 4, p.frame, p.x, p.y, 0, 3, g);
    }
}

// --- straight volley ---

void update_Mon_Cindal_2(Effect_Skill& e) {
    const int32_t puffFrames = frameCount(e, 2);
    // These puffs stay where they were dropped, so only frame is advanced. Each picture lasts two
    // ticks: a strip of 5 frames removes its puff when frame reaches 10.
    upkeep(e.vecPoint2, [&](Point& p) {
        p.frame += 1;
        return p.frame / 2 >= puffFrames;
    });
    upkeep(e.vecPoint, [&](Point& s) {
        // Adding here is harmless to the walk, which goes over the other list.
        if (e.tick % 2 == 0) addParticle(e.vecPoint2, s.x, s.y);
        s.update();
        if (s.frame != s.life) return false;
        e.addSound(14);
        endAt(e, 18, 0, s.x, s.y);
        return true;
    });
    if (e.tick == 8) {
        e.addSound(19);
        volley(e, [&](const MainObject& o) { launch(e, e.vecPoint, e.x, e.y, o.x, endfx::centreY(o)); });
    }
    endWhenClear(e);
}

void paintMon_Cindal_2(Effect_Skill& e, mGraphics& g) {
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const Point& p = *e.vecPoint2.elementAt(i);
        draw(e, 2, p.frame / 2, p.x, p.y, e.dir, 3, g);
    }
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const Point& s = *e.vecPoint.elementAt(i);
        drawExact(e, 1, 0, s.x, s.y, e.frame, 3, g);
    }
}

constexpr Strip kCast{40, 50, 50};
constexpr Strip kShot{41, 30, 30};
constexpr Strip kSmokeShot{42, 30, 70};
constexpr Strip kPuff{43, 16, 16};
constexpr Strip kGlowStrip{44, 16, 16};

// The order of the strips fixes the numbers 1 to 5 that the paint functions pass. Rows whose
// update calls vanish need the release step, or an effect cut short would leave its caster hidden.
Row smokeRow(Step update, Paint paint, int32_t timeLive, bool vanishes) {
    Row r = stripRow(update, paint, {kCast, kShot, kSmokeShot, kPuff, kGlowStrip}, timeLive);
    r.values.speed = 14;
    if (vanishes) r.release = giveCasterBack;
    return r;
}

}  // namespace

// Each life is one tick more than the last scripted step of its update: 24 for the fist, 26 and 18
// for the returning casters, 8 for the straight volley. Moving such a step later means raising the
// life too, or an effect with empty lists could end before reaching it.
void registerSmokeSkills(SkillTable& t) {
    t.add({6}, smokeRow(update_Cindal_1<Fist{false}>, paintCindal_1, 25, false));
    t.add({232}, smokeRow(update_Cindal_1<Fist{true}>, paintCindal_1, 25, false));
    t.add({10}, smokeRow(update_Cindal_2<Rain{false}>, paintCindal_2, 27, true));
    t.add({234}, smokeRow(update_Cindal_2<Rain{true}>, paintCindal_2, 27, true));
    t.add({13}, smokeRow(update_Mon_Cindal_1, paintMon_Cindal_1<MonsterRain{false}>, 19, true));
    t.add({258}, smokeRow(update_Mon_Cindal_1, paintMon_Cindal_1<MonsterRain{true}>, 19, true));
    t.add({18}, smokeRow(update_Mon_Cindal_2, paintMon_Cindal_2, 9, false));
}

}  // namespace skillfx
