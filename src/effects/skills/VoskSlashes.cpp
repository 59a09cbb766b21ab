// The Vosk class's plain slashes: a hidden slash, the dash slash (whose
// path the own player reports to the server), the triple slash, the charge
// and the second skill's first level.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "effects/skills/Plash.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
// One frame never sends more than this many position reports.
constexpr int32_t kMaxMoveReports = 100;
// Distance covered by one report, measured along the longer axis.
constexpr int32_t kMoveReportStride = 20;
}  // namespace

// Moves the caster from the first point to the second. Anyone but the own player is simply placed
// there; the own player's path is cut into steps and each one is reported to the server.
void Effect_Skill::sendMove(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    if (!attacker) return;
    MainObject& a = *attacker;
    if (attacker != GameScreen::player) {
        a.x = x1;
        a.y = y1;
        return;
    }
    const int32_t dx = x1 - x0;
    const int32_t dy = y1 - y0;
    // At least one step, which also keeps the divisions below from dividing by zero. A move of 130
    // by 50 gives 130 / 20 = 6 steps.
    const int32_t n = std::clamp(std::max(std::abs(dx), std::abs(dy)) / kMoveReportStride, 1, kMaxMoveReports);
    for (int32_t k = 1; k <= n; ++k) {
        // The division drops the remainder: 130 by 50 in 6 steps moves 21 and 8 at a time and ends
        // at 126 and 48.
        a.x = x0 + k * (dx / n);
        a.y = y0 + k * (dy / n);
        GlobalService::gI().Obj_Move(static_cast<int16_t>(a.x), static_cast<int16_t>(a.y));
    }
    // The exact end point is set and reported last, making up what the rounding lost.
    a.x = x1;
    a.y = y1;
    GlobalService::gI().Obj_Move(static_cast<int16_t>(a.x), static_cast<int16_t>(a.y));
}

namespace skillfx {
namespace {

void stepSplash(MainObject& a) {
    if (a.splash) a.splash->playMode = Plash::kStep;
}

// --- the hidden slash (type 154) ---

void hiddenSlash(Effect_Skill& e) {
    // Repeated on every tick, so the caster stays hidden, in its firing action and moving even if
    // something else changes these meanwhile.
    if (present(e.attacker)) {
        e.attacker->hidden = true;
        e.attacker->action = MainObject::kFire;
        e.attacker->forcedVx = e.vx;
    }
    if (e.tick < e.timeLive) return;
    // The block above has run on this tick too, so its hiding and action are undone here; the
    // forced speed is cleared by releaseHiddenSlash().
    if (present(e.attacker)) {
        e.attacker->hidden = false;
        e.attacker->action = MainObject::kStand;
    }
    endAt(e, 86, 0, e.x + behind(e, 20), e.y);
    endAt(e, 9, 0, e.toX, e.toY + 25);
    e.removeEff();
}

void releaseHiddenSlash(Effect_Skill& e) {
    if (!e.attacker) return;
    e.attacker->hidden = false;
    e.attacker->forcedVx = 0;
    // Only the action this slash set is taken back; one given to the caster since then is kept.
    if (e.attacker->action == MainObject::kFire) e.attacker->action = MainObject::kStand;
}

// --- the dash slash (type 155) ---

void dashSlash(Effect_Skill& e) {
    // `x2` shifts the drawing only: it reaches 0 on tick 1, is held there to tick 5, then from
    // tick 6 slides left by 3 a tick, to -18 on tick 12.
    if (e.tick <= 1) e.x2 = 3 * e.tick - 3;
    if (e.tick == 4) {
        // Only the own player's caster is moved from here, once, on this tick.
        if (present(e.attacker) && e.attacker == GameScreen::player) {
            const int32_t half = e.frameImage ? e.frameImage->frameHeight / 2 : 0;
            // Must come before the effect's point jumps to the destination below, since it still
            // needs the old point as the start of the path.
            e.sendMove(e.x, e.toX, e.y, e.toY + half);
        }
        e.x2 = 0;
        e.x = e.toX;
        e.y = e.toY;
    }
    if (e.tick >= 6) e.x2 = 18 - 3 * e.tick;
    if (e.tick < e.timeLive) return;
    if (present(e.attacker)) {
        e.attacker->hidden = false;
        stepSplash(*e.attacker);
    }
    if (present(e.targetObject)) endAt(e, 9, 0, e.targetObject->x, e.targetObject->y + 25);
    endAt(e, 86, 0, e.x + ahead(e, 10), e.y - 25);
    e.removeEff();
}

void releaseDashSlash(Effect_Skill& e) {
    if (e.attacker) e.attacker->hidden = false;
}

// --- the triple slash (types 15, 38) ---

struct Slash {
    // One row is one blow of the triple slash. A negative `lift` is higher on the screen, so -5
    // sits 5 above the centre.
    int32_t tick;
    int32_t knock;
    int32_t hit;  // end effect on the target
    int32_t sub;  // of the slash 16
    int32_t ahead;
    int32_t lift;  // below the caster's centre
};

constexpr std::array<Slash, 3> kSlashes{{{5, 0, 10, 1, 20, -5}, {10, 0, 10, 2, 30, 5}, {15, 1, 19, 1, 20, -5}}};

// The caster and the target are checked separately, so a blow still shows on whichever is left.
// The end test comes after the blows, and the life of 17 leaves room for the last one on tick 15.
void tripleSlash(Effect_Skill& e) {
    for (const Slash& s : kSlashes) {
        if (e.tick != s.tick) continue;
        e.addSound(7);
        knock(e, s.knock);
        if (present(e.targetObject)) {
            const MainObject& t = *e.targetObject;
            endAt(e, s.hit, 0, t.x, centreY(t));
            endAt(e, 93, 0, t.x, centreY(t));
        }
        if (present(e.attacker)) endAt(e, 16, s.sub, e.x + ahead(e, s.ahead), centreY(*e.attacker) + s.lift);
    }
    if (e.tick >= e.timeLive) e.removeEff();
}

// --- the charge (type 29) ---

bool blocked(int32_t x, int32_t y) {
    const auto& map = GameCanvas::loadMap;
    // Without a map the way counts as blocked, so the charge stands still instead of running
    // unchecked.
    if (!map) return true;
    const int32_t tile = map->getTile(x, y);
    return tile == LoadMap::kBlocked || tile == -1;
}

void charge(Effect_Skill& e) {
    if (e.tick < e.timeLive) {
        // With the caster gone the effect just waits for its time to run out.
        if (!present(e.attacker)) return;
        MainObject& a = *e.attacker;
        // Looks one step ahead: at x 100 with speed 15 it tests the tile at 115. A blocked tile
        // stops both axes, so the caster does not slide along a wall.
        const bool stop = blocked(a.x + e.vx, a.y + e.vy);
        a.forcedVx = stop ? 0 : e.vx;
        a.forcedVy = stop ? 0 : e.vy;
        return;
    }
    if (present(e.attacker)) {
        MainObject& a = *e.attacker;
        // The forced speed is cleared before the final blow, whose marks are placed from the
        // caster's own position.
        a.forcedVx = 0;
        a.forcedVy = 0;
        a.hidden = false;
        stepSplash(a);
        const int32_t d = ahead(e, 30);
        e.addSound(9);
        knock(e, 2);
        endAt(e, 26, 0, a.x + d, a.y - 5);
        endAt(e, 93, 0, a.x + d, centreY(a));
    }
    e.removeEff();
}

// Repeats the clean-up of the normal end, for a charge that ends without reaching it.
void releaseCharge(Effect_Skill& e) {
    if (!e.attacker) return;
    e.attacker->forcedVx = 0;
    e.attacker->forcedVy = 0;
    e.attacker->hidden = false;
}

// --- the second skill's first level (type 41) ---

void crossSlash(Effect_Skill& e) {
    const bool caster = present(e.attacker);
    const bool target = present(e.targetObject);
    if ((e.tick == 1 || e.tick == 4) && caster) {
        e.addSound(7);
        const MainObject& a = *e.attacker;
        endAt(e, 16, e.tick == 1 ? 0 : 1, a.x + (e.tick == 1 ? 0 : ahead(e, 10)), raisedCentreY(a));
    }
    if ((e.tick == 2 || e.tick == 5) && target) {
        // Called directly to give each hit its own facing, left first and then right, whatever the
        // effect's direction.
        GameScreen::addEffectEnd(26, 1, e.targetObject->x, e.targetObject->y,
                                 e.tick == 2 ? MainObject::kFaceLeft : MainObject::kFaceRight, e.attachObject.get());
    }
    if (e.tick >= e.timeLive) e.removeEff();
}

// --- drawing ---

void paintCycleAtPoint(Effect_Skill& e, mGraphics& g) { draw(e, 1, e.tick, e.x, e.y, e.dir, 3, g); }

void paintDashSlash(Effect_Skill& e, mGraphics& g) {
    constexpr std::array<int32_t, 4> kDashFrames{0, 1, 1, 0};
    if (e.tick >= 2 && e.tick <= 5) {
        // Ticks 2 to 5 show frames 0, 1, 1, 0, and the test above keeps the index inside the
        // table. The effect's point changes on tick 4, so the first two are drawn at the start and
        // the last two at the destination.
        draw(e, 2, kDashFrames[static_cast<size_t>(e.tick - 2)], e.x + e.x2, e.y, 0, 3, g);
        return;
    }
    draw(e, 1, e.tick, e.x + e.x2, e.y, e.dir, 3, g);
}

void paintCharge(Effect_Skill& e, mGraphics& g) {
    if (e.attacker) draw(e, 1, e.tick, e.attacker->x, e.attacker->y + 5, e.dir, 33, g);
}

// `release` may be left out only for a slash that neither hides the caster nor forces its speed,
// as with the triple and cross slashes below.
Row slashRow(Step update, Paint paint, int32_t timeLive, Step release = nullptr) {
    Row r{update, paint, {}, release};
    r.values.strips = {Strip{0, 40, 40}, Strip{1, 40, 40}};
    r.values.timeLive = timeLive;
    return r;
}

}  // namespace

void registerVoskSlashes(SkillTable& t) {
    t.add({154}, slashRow(hiddenSlash, paintCycleAtPoint, 10, releaseHiddenSlash));
    t.add({155}, slashRow(dashSlash, paintDashSlash, 12, releaseDashSlash));
    t.add({15, 38}, slashRow(tripleSlash, nullptr, 17));
    t.add({29}, slashRow(charge, paintCharge, 10, releaseCharge));
    t.add({41}, slashRow(crossSlash, nullptr, 7));
}

}  // namespace skillfx
