/*
 * Builds, updates and paints one skill effect, leaving what differs between types to the skill
 * table's row for typeEffect. Construction stores caster and target, copies the row's values,
 * settles position and direction, and only then calls the row's prepare. An update goes through
 * the base class to the row's update, and a paint looks the pictures up before the row's paint. A
 * caster that dies or becomes unusable ends the effect through removeEff, where resultApplied
 * decides whether targetList is still applied.
 */
#include "effects/skills/Effect_Skill.h"

#include <utility>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillTable.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"
#include "world/Point.h"

namespace {
constexpr int32_t kDead = 4;
constexpr int8_t kTrainingMap = 3;
constexpr float kSoundVolume = 0.7f;

bool unusable(const std::shared_ptr<MainObject>& o) { return !o || MainObject::returnAction(o.get()); }
}  // namespace

Effect_Skill::Effect_Skill(std::shared_ptr<MainSkill> splashSkill, std::shared_ptr<MainObject> from, int32_t px,
                           int32_t py, mVector<std::shared_ptr<Point>> points) {
    // dirX is the sign of dir from the start, turned toward nothing or not.
    setDir(dir);
    if (!LoadMap::mapDataReady) return;
    skill = std::move(splashSkill);
    x = px;
    y = py;
    toX = px;
    toY = py;
    vecPos = std::move(points);
    // The first point, when there is one, replaces only the aim: with px 100 and a first point at
    // x 140, toX becomes 140 while x stays 100.
    if (const auto first = vecPos.elementAt(0)) {
        toX = first->x;
        toY = first->y;
    }
    indexTarget = -1;
    // A splash targets its own caster. This copy has to come before the move into attacker below,
    // which empties from.
    targetObject = from;
    tick = -1;
    if (skill) {
        setDir(skill->dir);
        typeEffect = skill->rangeIndex;
        level = skill->badge;
        timeBegin = skill->startTime;
        timeDuration = static_cast<int16_t>(skill->duration);
    }
    attacker = std::move(from);
    // Marked as applied so that removeEff skips AddNumAndEffPlus.
    resultApplied = true;
    takeTypeValues();
    prepareType();
}

Effect_Skill::Effect_Skill(int32_t type, int32_t skillLevel, std::shared_ptr<MainObject> from, Results results) {
    setDir(dir);
    level = skillLevel;
    // If the map is not ready, the list is empty or the first result's object is not found,
    // construction stops here and the row's prepare never runs.
    if (!startFromResults(type, from, std::move(results)) || !targetObject || !attacker) return;
    aimAtTarget(attacker->x, endfx::centreY(*attacker));
    prepareType();
}

Effect_Skill::Effect_Skill(int32_t type, int32_t skillLevel, std::shared_ptr<MainObject> from, Results results,
                           int32_t px, int32_t py) {
    setDir(dir);
    level = skillLevel;
    if (!startFromResults(type, from, std::move(results)) || !targetObject || !attacker) return;
    aimAtTarget(px, py);
    prepareType();
}

// Only the first result chooses targetObject, which stays null when that entry or its object is
// missing, so the constructors test it again after a true return.
bool Effect_Skill::startFromResults(int32_t type, const std::shared_ptr<MainObject>& from, Results results) {
    if (!LoadMap::mapDataReady) return false;
    indexTarget = -1;
    if (results.size() == 0) return false;
    targetList = std::move(results);
    tick = -1;
    typeEffect = type;
    timeBegin = GameCanvas::clockMs;
    // Has to be set before takeTypeValues, which reads the caster's position for some types.
    attacker = from;
    takeTypeValues();
    const auto first = targetList.elementAt(0);
    if (first) targetObject = MainObject::get_Object(first->objId, first->objCategory);
    return true;
}

void Effect_Skill::aimAtTarget(int32_t fromX, int32_t fromY) {
    // For the own player outside kTrainingMap the results count as applied already, so the end of
    // the effect does not show them a second time.
    resultApplied = attacker == GameScreen::player && LoadMap::mapType != kTrainingMap;
    x = fromX;
    y = fromY;
    toX = targetObject->x;
    toY = endfx::centreY(*targetObject);
    // An effect on the caster itself gives no direction to turn to, so both keep the one they had.
    if (attacker == targetObject) return;
    // Equal x counts as left: from 100 to 160 faces right, from 100 to 100 faces left.
    setDir(x < toX ? MainObject::kFaceRight : MainObject::kFaceLeft);
    attacker->dir = attacker->face = dir;
}

// What no creator knows of a type: its row's values, and the caster's feet
// for the types that return there. The strips look their pictures up when
// first drawn: the world never draws its skill effects, and a picture asked
// for at every monster's attack would be asked for nothing.
void Effect_Skill::takeTypeValues() {
    tickPerFrame = 1;
    subType = 0;
    const auto* row = skillfx::skillTable().find(typeEffect);
    if (!row) return;
    const auto& v = row->values;
    timeLive = v.timeLive;
    speed = v.speed;
    timeHit = v.timeHit;
    maxParticle = v.maxParticle;
    frame = v.frame;
    frameSequence = v.frameSequence;
    rowTable = v.rowTable;
    offsetTable3 = v.offsetTable3;
    std::shared_ptr<FrameImage>* const slots[] = {&frameImage, &frameImage2, &frameImage3, &frameImage4, &frameImage5};
    for (size_t i = 0; i < v.strips.size(); ++i) {
        const auto& s = v.strips[i];
        // A negative id means no strip in that position, and the slot keeps what it held.
        if (s.id >= 0) *slots[i] = FrameImage::onFirstDraw(s.id, s.w, s.h);
    }
    xBegin = v.xBegin;
    yBegin = v.yBegin;
    subTypeBase = v.subTypeBase;
    // Comes after the row's xBegin and yBegin are copied, because for these types the caster's
    // position must win over them.
    if (v.saveCasterPoint && attacker) {
        xBegin = attacker->x;
        yBegin = attacker->y;
    }
    if (v.saveCasterHome && attacker) {
        homeX = attacker->x;
        homeY = attacker->y;
    }
}

// After the position and aim are known: a type's own particles or launch.
void Effect_Skill::prepareType() {
    const auto* row = skillfx::skillTable().find(typeEffect);
    if (row && row->values.prepare) row->values.prepare(*this);
}

void Effect_Skill::update() {
    // Tested before anything moves, so no routine of the row runs for a dead caster. A null
    // attacker passes, and the row's update must cope with it.
    if (attacker && (MainObject::returnAction(attacker.get()) || attacker->action == kDead)) {
        removeEff();
        return;
    }
    MainEffect::update();
    if (!skillfx::SkillTable::updates(typeEffect)) return;
    const auto* row = skillfx::skillTable().find(typeEffect);
    if (row && row->update) row->update(*this);
}

void Effect_Skill::releaseCaster() {
    const auto* row = skillfx::skillTable().find(typeEffect);
    if (row && row->release) row->release(*this);
}

void Effect_Skill::paint(mGraphics& g) {
    if (!skillfx::SkillTable::paints(typeEffect)) return;
    lookUpStrips();
    const auto* row = skillfx::skillTable().find(typeEffect);
    if (row && row->paint) row->paint(*this, g);
}

// At the first paint every strip's picture is looked up: the routines read
// their counts while they draw.
void Effect_Skill::lookUpStrips() {
    for (const auto* strip : {&frameImage, &frameImage2, &frameImage3, &frameImage4, &frameImage5}) {
        if (*strip) (*strip)->lookUpOnce();
    }
    for (const auto& strip : frameImages) {
        if (strip) strip->lookUpOnce();
    }
}

void Effect_Skill::setDir(int32_t direction) {
    dir = static_cast<int8_t>(direction);
    // Any direction other than kFaceRight gives -1, so dirX is never 0 and can be used as a
    // factor.
    dirX = dir == MainObject::kFaceRight ? 1 : -1;
}

int32_t Effect_Skill::changeDir() {
    setDir(dir == MainObject::kFaceRight ? MainObject::kFaceLeft : MainObject::kFaceRight);
    return dir;
}

void Effect_Skill::addVir(int32_t n, int32_t a, int32_t b, bool ownOnly) const {
    if (ownOnly && (unusable(attacker) || attacker != GameScreen::player)) return;
    // With n of 4 only a draw of 0 out of 0 to 3 goes on, one time in four; with n of 1 or less
    // there is no draw and the shake always starts.
    if (n > 1 && CRes::random(n) != 0) return;
    LoadMap::shakeCountdown = CRes::random(a, b);
}

void Effect_Skill::addSound(int32_t id) const {
    // takeTypeValues resets subType to 0, so an effect is silent until something gives it another
    // value.
    if (subType != 0) mSound::playSound(id, kSoundVolume);
}

bool Effect_Skill::checkNullObject(int32_t kind) const {
    switch (kind) {
        case kAttackerGone: return unusable(attacker);
        case kTargetGone: return unusable(targetObject);
        case kEitherGone: return unusable(attacker) || unusable(targetObject);
        default: return false;
    }
}
