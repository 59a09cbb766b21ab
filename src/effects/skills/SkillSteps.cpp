#include "effects/skills/SkillSteps.h"

#include "effects/end/EndSteps.h"
#include "messages/FrameImage.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"
#include "world/Point_Focus.h"

namespace skillfx {

void endAt(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y) {
    GameScreen::addEffectEnd(type, sub, x, y, e.dir, e.attachObject.get());
}

void endNearTarget(const Effect_Skill& e, int32_t type, int32_t sub) {
    endAt(e, type, sub, e.toX + endfx::pm(15), e.toY + endfx::pm(15));
}

void endAtTargetPoint(const Effect_Skill& e, int32_t type, int32_t sub) { endAt(e, type, sub, e.toX, e.toY); }

void knock(const Effect_Skill& e, int32_t kind) {
    if (e.targetObject) e.setAva(kind, e.targetObject);
}

bool atEndTick(const Effect_Skill& e) { return e.tick >= e.timeLive; }

std::shared_ptr<Point> addParticle(mVector<std::shared_ptr<Point>>& list, int32_t x, int32_t y) {
    if (list.size() >= kMaxParticles) return nullptr;
    auto p = std::make_shared<Point>(x, y);
    list.addElement(p);
    return p;
}

namespace {
FrameImage* stripOf(const Effect_Skill& e, int32_t strip) {
    switch (strip) {
        case 2: return e.frameImage2.get();
        case 3: return e.frameImage3.get();
        case 4: return e.frameImage4.get();
        case 5: return e.frameImage5.get();
        default: return e.frameImage.get();
    }
}
}  // namespace

int32_t frameCount(const Effect_Skill& e, int32_t strip) {
    const FrameImage* s = stripOf(e, strip);
    return s && s->frameCount > 0 ? s->frameCount : 1;
}

void draw(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
          mGraphics& g) {
    FrameImage* s = stripOf(e, strip);
    if (!s || n < 0) return;
    s->drawFrame(n % frameCount(e, strip), static_cast<float>(x), static_cast<float>(y), transform, anchor, g);
}

void drawShifted(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
                 int32_t anchor, mGraphics& g) {
    FrameImage* s = stripOf(e, strip);
    if (s) s->drawFrameNew_BeginSuper(n, static_cast<float>(x), static_cast<float>(y), transform, anchor, g);
}

void knockAll(const Effect_Skill& e, int32_t kind) {
    eachResult(e, [&](const std::shared_ptr<MainObject>& o) { e.setAva(kind, o); });
}

bool casterPresent(const Effect_Skill& e) { return !e.checkNullObject(Effect_Skill::kAttackerGone); }

bool chance(int32_t n) { return endfx::rnd(n) == 0; }

void shakeOwnCast(const Effect_Skill& e) { e.addVir(1, 6, 12, true); }

void drawExact(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
               int32_t anchor, mGraphics& g) {
    FrameImage* s = stripOf(e, strip);
    if (s) s->drawFrame(n, static_cast<float>(x), static_cast<float>(y), transform, anchor, g);
}

std::shared_ptr<Point> launch(Effect_Skill& e, mVector<std::shared_ptr<Point>>& list, int32_t fx, int32_t fy,
                              int32_t tx, int32_t ty) {
    auto p = addParticle(list, fx, fy);
    if (!p) return nullptr;
    Point_Focus f;
    e.create_Speed(tx - fx, ty - fy, &f, fx, fy, tx, ty);
    p->vx = f.vx;
    p->vy = f.vy;
    p->life = f.steps;
    p->stage = tx;
    p->side = ty;
    return p;
}

}  // namespace skillfx
