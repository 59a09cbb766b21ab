/*
 * Runs effects that are described by tables and looked up by type number. A constructor stores the
 * place, owner, destination or time and then calls create_Effect, which copies the set-up row into
 * the object and runs its routine. Each update advances the tick, lets the update row move and age
 * the effect, and tests that row's end rule; painting goes through a third table. An ended effect
 * is only flagged through wantDestroy, and dropping it is left to the list that holds it.
 */
#include "effects/Effect_End.h"

#include <utility>

#include "effects/end/EndSteps.h"
#include "effects/end/EndTables.h"
#include "messages/FrameImage.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int32_t kMarkerType = 56;
constexpr int32_t kHeartType = 162;

bool inRange(int32_t type) { return type >= 0 && type <= Effect_End::kLastType; }

// Works for motion to the right. vx is not cleared on arrival, so x passes toX again on each
// update and is put back, and each time y sinks by 5 until it is at least toY + 20.
void glide(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    if (e.x <= e.toX) return;
    e.x = e.toX;
    if (e.y < e.toY + 20) e.y += 5;
}

// Timed and After differ by one update: with timeLive 20 and an untouched tick, the first ends at
// tick 20 and the second at 21. Emptied ignores the time, so such an effect ends at its first test
// unless one of the lists has been filled. Never and Own give false, which leaves the end to
// something else, such as the row's step.
bool ended(const Effect_End& e, endfx::End rule) {
    const bool empty = e.vecPoint.empty() && e.vecFocus.empty() && e.vecLine.empty();
    switch (rule) {
        case endfx::End::Timed:
            return e.tick >= e.timeLive;
        case endfx::End::After:
            return e.tick > e.timeLive;
        case endfx::End::Drained:
            return e.tick >= e.timeLive && empty;
        case endfx::End::Emptied:
            return empty;
        case endfx::End::Never:
        case endfx::End::Own:
            break;
    }
    return false;
}
}  // namespace

// The common part of the constructors. With `setUp` false the caller adds its own fields and then
// calls create_Effect itself, so that the set-up routine already finds them. Until then the
// destination equals the start.
Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int32_t direction,
                       std::shared_ptr<MainObject> owner, bool setUp) {
    frameSequence = kFrameSequence;
    tick = 0;
    typeEffect = type;
    subType = static_cast<int8_t>(sub);
    x = px;
    y = py;
    toX = px;
    toY = py;
    dir = static_cast<int8_t>(direction);
    attachObject = std::move(owner);
    tickPerFrame = 1;
    if (setUp) create_Effect();
}

Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int32_t time, int32_t direction,
                       std::shared_ptr<MainObject> owner)
    : Effect_End(type, sub, px, py, direction, std::move(owner), false) {
    startTime = GameCanvas::clockMs;
    duration = time;
    create_Effect();
}

Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int32_t direction,
                       std::shared_ptr<MainObject> owner)
    : Effect_End(type, sub, px, py, direction, std::move(owner), true) {}

Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int32_t destinationX, int32_t destinationY,
                       int32_t direction, std::shared_ptr<MainObject> owner)
    : Effect_End(type, sub, px, py, direction, std::move(owner), false) {
    toX = destinationX;
    toY = destinationY;
    create_Effect();
}

Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int16_t objId, int8_t category,
                       int32_t direction, std::shared_ptr<MainObject> owner, int32_t time)
    : Effect_End(type, sub, px, py, direction, std::move(owner), false) {
    const auto found = MainObject::get_Object(objId, category);
    // Without its target the effect is born finished: no set-up runs, and update and paint return
    // at once.
    if (!found) {
        removeEff();
        return;
    }
    targetObject = found;
    duration = time;
    startTime = GameCanvas::clockMs;
    toX = found->x;
    toY = found->y;
    // The side on which the target stands replaces the direction passed in: 2 when it is to the
    // right, else 0.
    dir = x < toX ? 2 : 0;
    create_Effect();
}

void Effect_End::create_Effect() {
    if (!inRange(typeEffect)) return;
    const auto& rows = endfx::tables().setup;
    const auto found = rows.find(typeEffect);
    // A type without a set-up row keeps the defaults of its fields.
    if (found == rows.end()) return;
    const endfx::SetupRow& row = found->second;
    frameImage = endfx::sheetOf(row.sheets[0]);
    frameImage2 = endfx::sheetOf(row.sheets[1]);
    frameImage3 = endfx::sheetOf(row.sheets[2]);
    frameImage4 = endfx::sheetOf(row.sheets[3]);
    timeLive = row.life;
    tickPerFrame = static_cast<uint8_t>(row.step);
    layer = row.layer;
    // A zero speed or an empty frame list in the row means "leave as it is", while life, step and
    // layer are always taken over. The routine comes after them, so it can use or override the
    // row's values.
    if (row.vxFacing != 0) vx = endfx::facing(*this, row.vxFacing);
    if (row.vy != 0) vy = row.vy;
    if (!row.frames.empty()) arrFrame = row.frames;
    if (row.routine) row.routine(*this);
    // A negative number means no spawn. The spawn comes last because the routine may already have
    // ended the effect.
    if (row.spawn >= 0 && !wantDestroy) endfx::spawn(*this, row.spawn, 0, x, y);
}

void Effect_End::update() {
    if (wantDestroy) return;
    tick += 1;
    const auto& rows = endfx::tables().update;
    const auto found = inRange(typeEffect) ? rows.find(typeEffect) : rows.end();
    // Without an update row the effect does not move and simply ends when its life is over.
    if (found == rows.end()) {
        if (tick >= timeLive) removeEff();
        return;
    }
    const endfx::UpdateRow& row = found->second;
    if (row.glide) glide(*this);
    if (row.step) row.step(*this);
    // The step may have ended the effect itself; its points are then no longer aged and the end
    // rule is not asked.
    if (wantDestroy) return;
    if (row.ageAfter >= 0) endfx::age(vecPoint, row.ageAfter);
    if (ended(*this, row.end)) removeEff();
}

void Effect_End::paint(mGraphics& g) {
    if (wantDestroy || !inRange(typeEffect)) return;
    const auto& rows = endfx::tables().paint;
    const auto found = rows.find(typeEffect);
    if (found != rows.end() && found->second.draw) found->second.draw(*this, g);
}

// The drawing at an offset exists for a few types only; others draw nothing here. For type 95 the
// `type` of a point serves as the height of its bar.
void Effect_End::paint(mGraphics& g, int32_t dx, int32_t dy) {
    if (wantDestroy) return;
    if (typeEffect == 95) {
        g.setColor(0xE50808);
        for (const Point& p : vecPoint) g.fillRect(dx + p.x, dy + p.y, 1, p.type);
        return;
    }
    if (typeEffect == 100) {
        endfx::draw(*this, 0, endfx::cycle(*this, 0), dx + x, dy + y, dir, 3, g);
        return;
    }
    if (typeEffect == 144 || typeEffect == 145) endfx::paintStarLines(*this, g, dx, dy);
}

// Type 22 only has its `running` flag cleared and lives on; the others end at once.
void Effect_End::stopUpdateNormal() {
    if (typeEffect == 22) {
        running = false;
        return;
    }
    removeEff();
}

void Effect_End::removeEff() {
    wantDestroy = true;
    tick = -1;
}

// For an effect dropped before its end. It gives back state kept outside the effect: the marker
// flag on the target, or normal painting and the player's control. The target is tested because a
// weakly held object may be gone.
void Effect_End::abandon() {
    if (wantDestroy) return;
    if (typeEffect == kMarkerType) {
        if (const auto t = target()) t->effectMarker = false;
    }
    if (typeEffect == kHeartType) {
        GameScreen::isPaintNormal();
        Player::canControl = true;
    }
}

// An object reference added to this class has to be weakened here as well, or an effect in that
// object's own list would keep the object alive.
void Effect_End::weakenObjects() {
    MainEffect::weakenObjects();
    targetObject.weaken();
    followed.weaken();
}

// The pointer is borrowed and lives as long as the effect holds the sheet. It is null for an index
// outside 0 to 3 and for a slot that has no sheet, so callers have to test it.
FrameImage* Effect_End::sheet(int32_t index) const {
    switch (index) {
        case 0:
            return frameImage.get();
        case 1:
            return frameImage2.get();
        case 2:
            return frameImage3.get();
        case 3:
            return frameImage4.get();
        default:
            return nullptr;
    }
}
