// The Harrik class's shots: the sea volleys and the sea shotgun, the single
// shots, the leaps aside with several shots and the barrage from a row of
// muzzle points.
#include <array>
#include <cstdint>
#include <vector>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// Fires and draws shots on fixed ticks, with sounds, flashes and impacts around them. Most types
// put points into vecPoint and call flyAndLand, which hands each landed shot to a callback; a shot
// carries its end point in value and stage. Such an effect waits past its life until vecPoint is
// empty, while 57, 64 and 66 fly nothing and play their impacts by tick alone. The leaps and the
// barrage also switch the caster's hidden flag, which their paint steps read to draw a pose in its
// place.
constexpr int32_t kNone = -1;

// Both conditions are needed: ending on the life alone would make shots still in the air vanish
// without their impact.
void endWhenShotsLanded(Effect_Skill& e) {
    if (atEndTick(e) && e.vecPoint.size() == 0) e.removeEff();
}

// --- the sea volleys (7, 141) ---

// The target point on the target's body, and the effect facing it.
void aimAtTargetBody(Effect_Skill& e) {
    // Reads the target unchecked, so callers test that it is there first.
    const MainObject& t = *e.targetObject;
    e.toX = t.x;
    e.toY = t.y + CRes::random_Am_0(8) - t.hone / 2;
}

// Equal x counts as left. The effect turns even when the caster is gone; only the caster's own
// facing depends on its presence.
void faceTargetPoint(Effect_Skill& e) {
    e.setDir(e.x < e.toX ? MainObject::kFaceRight : MainObject::kFaceLeft);
    if (casterPresent(e)) e.attacker->face = e.dir;
}

// A shot drawn by its angle.
void angledShot(Effect_Skill& e, int32_t fromY) {
    const int32_t dx = e.toX - e.x;
    const int32_t dy = e.toY - fromY;
    // The angle picture is stored in side, where paintAngled reads it. The start height is a
    // parameter so that two shots from different heights can share one end point.
    if (auto s = fireAtTarget(e, e.x, fromY, dx, dy)) s->side = e.setFrameAngle(CRes::angle(dx, dy));
}

void seaVolley(Effect_Skill& e) {
    if (e.tick == 8 || e.tick == 12) e.addSound(25);
    // Flying comes before firing, so a shot fired on this tick makes its first move on the next.
    flyAndLand(e, [&e](const Point& s) { endAt(e, 1, 0, s.value, s.stage); });
    if (e.tick == 10 || e.tick == 13 || e.tick == 15) {
        // When the target is gone the shot is still fired, at the last known target point.
        if (targetPresent(e)) aimAtTargetBody(e);
        faceTargetPoint(e);
        angledShot(e, e.y);
        endAt(e, 3, 0, e.x, e.y);
        endAt(e, 93, 2, e.x, e.y);
    }
    endWhenShotsLanded(e);
}

void seaVolleys(Effect_Skill& e) {
    if (e.tick == 8 || e.tick == 12) e.addSound(25);
    flyAndLand(e, [&e](const Point& s) {
        endAt(e, 81, 0, s.value, s.stage);
        endAt(e, 1, 0, s.value, s.stage);
    });
    constexpr std::array<int32_t, 4> kVolleys{4, 9, 14, 19};
    // Unlike seaVolley, a volley is dropped when either side is gone, because its start is worked
    // out from the caster.
    if (tickAmong(e, kVolleys) && !e.checkNullObject(Effect_Skill::kEitherGone)) {
        const MainObject& c = *e.attacker;
        aimAtTargetBody(e);
        e.x = c.x + e.dirX * 22;
        e.y = c.y - c.hone / 2 - 6;
        endAt(e, 3, 0, e.x, e.y);
        faceTargetPoint(e);
        angledShot(e, e.y);
        // The second and fourth volleys fire twice, which makes six shots over the four ticks.
        if (e.tick == 9 || e.tick == 19) angledShot(e, e.y - 10);
    }
    endWhenShotsLanded(e);
}

// --- the sea shotgun (142): pellets in tenths of a pixel ---

void pelletFan(Effect_Skill& e) {
    endAt(e, 3, 0, e.x, e.y);
    const int32_t n = CRes::random(6, 9);
    // Spreads the fan about level flight in steps of 13 tenths. Six pellets get vy -39, -26, -13,
    // 0, 13 and 26, that is from 3.9 pixels up to 2.6 down per tick.
    int32_t vy = -13 * n / 2;
    for (int32_t i = 0; i < n; ++i, vy += 13) {
        auto p = addParticle(e.vecPoint, 10 * e.x, 10 * e.y);
        if (!p) break;
        // With the registered speed of 8 this is about 80 tenths, or 8 pixels per tick, slightly
        // varied for each pellet.
        p->vx = 10 * e.speed * e.dirX + CRes::random_Am_0(7);
        p->vy = vy;
        p->life = 16;
        // The facing is stored with the pellet, so a later turn of the effect doesn't mirror
        // pellets already in flight.
        p->flag = e.dir;
    }
    shakeClass(e);
}

void seaShotgun(Effect_Skill& e) {
    constexpr std::array<int32_t, 4> kBangs{4, 8, 12, 16};
    constexpr std::array<int32_t, 5> kFans{6, 9, 12, 15, 18};
    if (tickAmong(e, kBangs)) e.addSound(25);
    if (e.tick == 8 || e.tick == 16) e.addSound(15);
    if (e.tick == 10 && targetPresent(e)) endAt(e, 108, 1, e.targetObject->x, centreY(*e.targetObject));
    // Pellets have no landing effect; the call is still needed to move them and to empty the list
    // that endWhenShotsLanded waits for.
    flyAndLand(e, [](const Point&) {});
    if (tickAmong(e, kFans)) pelletFan(e);
    endWhenShotsLanded(e);
}

// --- the single shots (57; 64, 66; 58) ---

void nearTargetPoint(const Effect_Skill& e, int32_t type, int32_t sub, int32_t by) {
    endAt(e, type, sub, e.toX + CRes::random_Am_0(by), e.toY + CRes::random_Am_0(by));
}

void twoImpacts(Effect_Skill& e) {
    if (e.tick == 3) endAt(e, 3, 0, e.x, e.y);
    if (e.tick == 0 || e.tick == 3) e.addSound(21);
    const bool last = atEndTick(e);
    // With the registered life of 10 the impacts fall on ticks 8 and 10.
    if (e.tick == e.timeLive - 2 || last) {
        nearTargetPoint(e, 1, 0, 12);
        nearTargetPoint(e, 93, 1, 12);
    }
    if (last) e.removeEff();
}

struct Impact {
    int32_t type;
    int32_t sound;
    // kNone skips the knock, as type 64 does.
    int32_t knock;
    int32_t endType;
    int32_t endSub;
};
constexpr std::array<Impact, 2> kImpacts{{{64, 19, kNone, 12, 1}, {66, 14, 1, 4, 2}}};

// No shot flies here: the flash on tick 1 and the impact on the end tick are joined only by
// timing, and the target point isn't updated in between.
void colouredImpact(Effect_Skill& e) {
    if (e.tick == 1) endAt(e, 5, 0, e.x, e.y);
    if (e.tick == 3) e.addSound(20);
    if (!atEndTick(e)) return;
    const Impact& row = rowOf(kImpacts, e.typeEffect);
    nearTargetPoint(e, 1, 0, 12);
    e.addSound(row.sound);
    if (row.knock != kNone) knock(e, row.knock);
    nearTargetPoint(e, row.endType, row.endSub, 12);
    nearTargetPoint(e, 93, 2, 12);
    e.removeEff();
}

void aimedShot(Effect_Skill& e) {
    // Tested before the shots fly, so the effect outlasts its shot's landing by a tick.
    endWhenShotsLanded(e);
    if (e.tick == 0 || e.tick == 3) e.addSound(21);
    flyAndLand(e, [&e](const Point&) {
        e.addSound(19);
        nearTargetPoint(e, 1, 0, 20);
        endAtTargetPoint(e, 35, 0);
    });
    if (e.tick != 3) return;
    // A life of 5 is shorter than most flights from tick 3, so it is the shot in vecPoint that
    // keeps the effect going.
    if (auto s = fireAtTarget(e, e.x, e.y, e.toX - e.x, e.toY - e.y)) s->type = 1;
    endAt(e, 1, 0, e.x, e.y);
}

// --- the leaps aside (159; 126, 192) ---

struct End {
    int32_t type;
    int32_t sub;
};

struct Leap {
    int32_t type;
    std::vector<int32_t> sounds;
    // Hides and shows pair up by index: type 159 is hidden from tick 5 to 9 and from 15 to 19. The
    // moves on tick 7 and on homeTick are meant to fall inside these spans or on their last tick.
    std::array<int32_t, 2> hides;
    std::array<int32_t, 2> shows;
    int32_t homeTick;
    std::vector<int32_t> shots;
    int32_t strongTick;  // its shot is kind 2; kNone for none
    End scattered;       // near the end point
    int32_t burst;       // sub-type of 108 at the end point, kNone for none
    bool burstStrongOnly;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// rows hold vectors, which is why this table is not constexpr like the others.
const std::array<Leap, 3>& leaps() {
    static const std::array<Leap, 3> table{{
        {159, {0, 3, 10, 13, 20, 23}, {5, 15}, {9, 19}, 17, {3, 10, 13, 20}, kNone, {1, 0}, kNone, false},
        {126, {0, 3, 10, 13}, {5, 14}, {9, 15}, 15, {3, 10, 13}, 10, {1, 0}, 5, true},
        {192, {0, 3, 10, 13}, {5, 14}, {9, 15}, 15, {3, 10, 13}, 10, {25, 4}, 7, false},
    }};
    return table;
}

// The effect's point beside the caster's gun.
void besideGun(Effect_Skill& e) {
    const MainObject& c = *e.attacker;
    e.x = c.x + e.dirX * 30;
    e.y = c.y - c.hone / 2 - 6;
}

void leapShot(Effect_Skill& e, const Leap& row) {
    const MainObject& c = *e.attacker;
    const MainObject& t = *e.targetObject;
    const int32_t fromX = c.x + e.dirX * 30;
    const int32_t fromY = c.y - c.hone / 2;
    const int32_t toY = centreY(t);
    // Type 2 marks the strong shot for the landing callback. A strongTick of kNone matches no
    // firing tick, so all of type 159's shots are type 1.
    if (auto s = fire(e, fromX, fromY, t.x - fromX, toY - fromY, t.x, toY)) s->type = e.tick == row.strongTick ? 2 : 1;
    endAt(e, 1, 0, e.x, e.y);
}

void leapAside(Effect_Skill& e) {
    const Leap& row = rowOf(leaps(), e.typeEffect);
    // Losing the caster ends the effect at once, even with shots in flight; the early return below
    // then keeps the rest from reading it.
    if ((atEndTick(e) && e.vecPoint.size() == 0) || !casterPresent(e)) e.removeEff();
    if (tickAmong(e, row.sounds)) e.addSound(21);
    flyAndLand(e, [&e, &row](const Point& s) {
        shakeClass(e);
        endAt(e, row.scattered.type, row.scattered.sub, s.value + CRes::random_Am_0(20),
              s.stage + CRes::random_Am_0(20));
        // Type 126 bursts only for its strong shot of tick 10, type 192 for each shot, type 159
        // for none.
        if (row.burst != kNone && (!row.burstStrongOnly || s.type == 2)) endAt(e, 108, row.burst, s.value, s.stage);
        endAt(e, 35, 0, s.value, s.stage);
    });
    if (!casterPresent(e)) return;
    MainObject& c = *e.attacker;
    if (e.tick == row.hides[0] || e.tick == row.hides[1]) c.hidden = true;
    if (e.tick == row.shows[0] || e.tick == row.shows[1]) c.hidden = false;
    // The caster is hidden on this tick in all three rows, so the jump aside isn't seen.
    if (e.tick == 7) {
        placeCaster(c, c.x - e.dirX * 10, c.y + CRes::random_Am(1, 2) * 20);
        besideGun(e);
    }
    if (e.tick == row.homeTick) {
        casterHome(e);
        besideGun(e);
    }
    // Comes after the moves, so the shots of ticks 10 and 13 start from the place aside, while
    // that of tick 3 starts from home.
    if (tickAmong(e, row.shots) && targetPresent(e)) leapShot(e, row);
}

// --- the barrage from a row of muzzle points (224, 301) ---

// The muzzle row of this tick; none before the first or past the last.
const std::array<int32_t, 3>* muzzleRow(const Effect_Skill& e) {
    // Integer division rounds towards zero, so without this test tick 1 would give (1 - 2) / 2 = 0
    // and pick the first row too early.
    if (e.tick < 2) return nullptr;
    // Two ticks share a row: ticks 4 and 5 give row 1, tick 14 gives row 6, and tick 16 gives 7,
    // past the seven rows.
    const size_t i = static_cast<size_t>((e.tick - 2) / 2);
    return i < e.rowTable.size() ? &e.rowTable[i] : nullptr;
}

void barrageShot(Effect_Skill& e) {
    const auto* row = muzzleRow(e);
    if (!row || e.checkNullObject(Effect_Skill::kEitherGone)) return;
    const MainObject& c = *e.attacker;
    const MainObject& t = *e.targetObject;
    const int32_t mx = c.x + (*row)[0] + e.dirX * 25;
    const int32_t my = c.y - c.hone / 2 + (*row)[1];
    const int32_t toY = centreY(t);
    // Ticks 8 and 14, rows 3 and 6, fire the strong kind, which lands with a different sub-type of
    // 25.
    if (auto s = fire(e, mx, my, t.x - mx, toY - my, t.x, toY)) s->type = e.tick == 8 || e.tick == 14 ? 2 : 1;
    endAt(e, 1, 0, mx, my - 10);
}

void barrage(Effect_Skill& e) {
    if ((atEndTick(e) && e.vecPoint.size() == 0) || !casterPresent(e)) {
        // Tests the bare pointer, so a caster no longer counted as present is still made visible.
        if (e.attacker) e.attacker->hidden = false;
        e.removeEff();
    }
    constexpr std::array<int32_t, 4> kBangs{2, 6, 10, 14};
    if (tickAmong(e, kBangs)) e.addSound(21);
    flyAndLand(e, [&e](const Point& s) {
        shakeClass(e);
        endAt(e, 25, s.type == 2 ? 3 : 4, s.value + CRes::random_Am_0(20), s.stage + CRes::random_Am_0(20));
        endAt(e, 108, 7, s.value, s.stage);
        endAt(e, 35, 0, s.value, s.stage);
    });
    if (casterPresent(e) && e.tick == 2) e.attacker->hidden = true;
    if (casterPresent(e) && e.tick == 15) e.attacker->hidden = false;
    // Row 0, on ticks 2 and 3, is a pose without a shot; the even ticks 4 to 14 fire six.
    if (e.tick >= 4 && e.tick % 2 == 0) barrageShot(e);
    if (e.typeEffect != 301) return;
    for (int32_t i = 0; i < e.vecPoint2.size(); ++i) {
        // Spark i waits until 4 * i is below the tick, so the three set off on ticks 1, 5 and 9.
        // paintBarrage uses the same test, which keeps a waiting spark undrawn.
        if (4 * i < e.tick) e.vecPoint2.elementAt(i)->update();
    }
}

// Type 301's sparks, sent off ahead of the caster one after another.
void prepareSparks(Effect_Skill& e) {
    for (int32_t i = 0; i < 3; ++i) {
        if (auto p = addParticle(e.vecPoint2, e.x, e.y - 10 * i)) p->vx = e.dirX * 6;
    }
}

// --- drawing ---

void paintAngled(Effect_Skill& e, mGraphics& g) {
    if (!e.frameImage) return;
    for (const auto& s : e.vecPoint.list) e.paint_Bullet(g, *e.frameImage, s->side, s->x, s->y);
}

void paintPellets(Effect_Skill& e, mGraphics& g) {
    // Positions are stored in tenths and are divided down only here.
    for (const auto& p : e.vecPoint.list) draw(e, 1, p->type + e.tick, p->x / 10, p->y / 10, p->flag, 3, g);
}

void paintMuzzle(Effect_Skill& e, mGraphics& g) {
    // The flash lasts for the ticks before timeHit, set to 6 for type 57 and to 5 for 64 and 66.
    if (e.tick < e.timeHit) draw(e, 1, 0, e.x, e.y, 0, 3, g);
}

void paintGun(Effect_Skill& e, mGraphics& g) { draw(e, 1, 2, e.x, e.y, 0, 3, g); }

void paintHiddenCaster(Effect_Skill& e, mGraphics& g) {
    if (e.attacker && e.attacker->hidden) {
        draw(e, 2, 0, e.attacker->x, e.attacker->y - e.attacker->dy, e.dir, 33, g);
    }
}

// The gun's flash stands at the effect's point while a shot flies.
void paintLeap(Effect_Skill& e, mGraphics& g) {
    if (e.vecPoint.size() > 0) paintGun(e, g);
    paintHiddenCaster(e, g);
}

void paintBarrage(Effect_Skill& e, mGraphics& g) {
    if (e.tick == 1 || e.tick == 15) draw(e, 1, 0, e.x, e.y, 0, 33, g);
    const auto* row = muzzleRow(e);
    // Depends on the hidden flag, so the pose and the real caster aren't drawn together.
    if (row && e.attacker && e.attacker->hidden) draw(e, 2, e.tick / 2, e.x + (*row)[0], e.y + (*row)[1], e.dir, 33, g);
    if (e.typeEffect != 301) return;
    for (int32_t i = 0; i < e.vecPoint2.size(); ++i) {
        const auto& p = e.vecPoint2.elementAt(i);
        if (4 * i < e.tick) draw(e, 3, e.tick, p->x, p->y, e.dir == 0 ? 2 : 0, 3, g);
    }
}

constexpr Strip kShot{0, 30, 30};
constexpr Strip kPose{1, 40, 40};
constexpr Strip kSpark{2, 20, 20};

Row harrik(Step update, Paint paint, int32_t timeLive) {
    Row r = classRow(update, paint, {kShot, kPose, kSpark}, timeLive, 12);
    // Where a leaping caster comes back to.
    r.values.saveCasterHome = true;
    return r;
}

// Row 0 shows on the leap; rows 1 to 6 are the six shots of ticks 4 to 14.
const std::vector<std::array<int32_t, 3>> kMuzzles{{0, -20, 0},   {-10, -30, 0}, {5, -15, 0}, {-5, -40, 0},
                                                    {10, -25, 0}, {-15, -10, 0}, {0, -35, 0}};

}  // namespace

void registerHarrikShots(SkillTable& t) {
    t.add({7}, harrik(seaVolley, paintAngled, 16));
    t.add({141}, harrik(seaVolleys, paintAngled, 20));
    Row shotgun = harrik(seaShotgun, paintPellets, 19);
    shotgun.values.speed = 8;
    t.add({142}, shotgun);
    Row single = harrik(twoImpacts, paintMuzzle, 10);
    single.values.timeHit = 6;
    t.add({57}, single);
    // The row is reused: 64 and 66 keep the muzzle painter and replace the update step and the
    // times.
    single.update = colouredImpact;
    single.values.timeLive = 8;
    single.values.timeHit = 5;
    t.add({64, 66}, single);
    t.add({58}, harrik(aimedShot, paintGun, 5));
    // The life must reach past the last shows tick, here 19, because leapAside doesn't clear the
    // hidden flag when it removes the effect.
    t.add({159}, harrik(leapAside, paintLeap, 21));
    t.add({126, 192}, harrik(leapAside, paintLeap, 16));
    Row burst = harrik(barrage, paintBarrage, 16);
    burst.values.rowTable = kMuzzles;
    t.add({224}, burst);
    burst.values.prepare = prepareSparks;
    t.add({301}, burst);
}

}  // namespace skillfx
