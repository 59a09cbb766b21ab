/*
 * Runs one use of a skill from its pose sequence to its effect. A constructor takes the skill's
 * times, then start looks up the row for the skill's effect type and takes the sequence cached at
 * that moment. From then on update advances the pose index through step, and launch runs once,
 * when the index meets fireFrame. Pending hits are applied by a world launch of a skill that isn't
 * aimed, or else when step returns -1. The cache and the set of requested ids are shared by all
 * splashes.
 */
#include "effects/skills/Plash.h"

#include <exception>
#include <unordered_set>
#include <utility>

#include "account/LoginScreen.h"
#include "effects/skills/Effect_Skill.h"
#include "messages/GlobalService.h"
#include "net/myReader.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"

namespace {
constexpr int8_t kTemplateSplash = 97;
constexpr int32_t kGuardPeriod = 25;

// Splash ids asked for on this connection: each once, however many casters
// start it before the reply.
std::unordered_set<int16_t>& asked() {
    static std::unordered_set<int16_t> ids;
    return ids;
}
}  // namespace

Plash::Plash(std::shared_ptr<MainSkill> skillRecord, const std::shared_ptr<MainObject>& from,
             mVector<std::shared_ptr<Object_Effect_Skill>> hits)
    : skill(std::move(skillRecord)), targets(std::move(hits)), attacker(from) {
    takeSkillTimes();
    if (const auto first = targets.elementAt(0)) {
        const auto target = MainObject::get_Object(first->objId, first->objCategory);
        // Without its target the splash never starts: plashData stays null and frameCount 0, so
        // the first step ends it, or an aimed skill shows pose 0 until its duration is over.
        if (!target) return;
        if (from && target != from) {
            from->dir = from->face = from->x < target->x ? MainObject::kFaceRight : MainObject::kFaceLeft;
        }
    }
    start(skill ? skill->rangeIndex : 0);
}

Plash::Plash(std::shared_ptr<MainSkill> skillRecord, const std::shared_ptr<MainObject>& from,
             mVector<std::shared_ptr<Object_Effect_Skill>> hits, bool preview)
    : skill(std::move(skillRecord)), targets(std::move(hits)), attacker(from), isPreview(preview) {
    takeSkillTimes();
    start(skill ? skill->rangeIndex : 0);
}

void Plash::takeSkillTimes() {
    timeBegin = GameCanvas::clockMs;
    if (!skill) return;
    duration = static_cast<int16_t>(skill->duration);
    if (skill->startTime != 0) timeBegin = skill->startTime;
}

void Plash::start(int32_t effectType) {
    const Choice choice = choiceFor(effectType);
    if (choice.listed) {
        plashId = choice.id;
        if (!choice.keepsTrigger) fireFrame = choice.trigger;
        if (choice.loops) playMode = kLoop;
    }
    plashData = getPlashData(plashId);
    frameIndex = -1;
    // The count belongs to the sequence held now. A reply that arrives later replaces the cache
    // entry, not this pointer, so it serves later splashes only.
    frameCount = static_cast<int32_t>(plashData->frames.size());
}

std::shared_ptr<Plashdata> Plash::getPlashData(int16_t splashId) {
    if (const auto cached = hashPlash.get(std::to_string(splashId))) return cached;
    if (asked().insert(splashId).second) GlobalService::gI().GetTemplate(kTemplateSplash, splashId);
    return std::make_shared<Plashdata>();
}

void Plash::forgetRequests() { asked().clear(); }

int32_t Plash::update() {
    const int64_t elapsed = GameCanvas::clockMs - timeBegin;
    if (GameCanvas::canvasFrameCounter % kGuardPeriod == 0 && elapsed / 1000 > kGuardSeconds) return -1;
    const int32_t pose = step();
    if (pose == -1) applyPendingHits(attacker.lock());
    return pose;
}

int32_t Plash::step() {
    const int64_t elapsed = GameCanvas::clockMs - timeBegin;
    if (playMode == kLoop) {
        frameIndex += 1;
        if (frameIndex >= frameCount) frameIndex = 0;
        if (elapsed / 1000 > duration) return -1;
    } else if (playMode == kStep) {
        // From -1 the first step lands on 0, so a trigger of 6 is met on the seventh step; a
        // sequence of six poses ends without a launch.
        frameIndex += 1;
    }
    // Held before its first pose: a failed step shows pose 0.
    if (frameIndex < 0) return 0;
    const bool aimed = skill && skill->kind == MainSkill::kAimed;
    if (frameIndex < frameCount) {
        if (frameIndex == fireFrame) {
            // Marked before the launch, so a looping or held splash that shows this pose again
            // doesn't launch twice.
            fireFrame = kLaunched;
            launch(attacker.lock());
        }
        return plashData->frames[static_cast<size_t>(frameIndex)];
    }
    if (!aimed || elapsed >= duration) return -1;
    return lastPose();
}

// An empty sequence holds pose 0.
int32_t Plash::lastPose() const {
    return plashData && !plashData->frames.empty() ? plashData->frames.back() : 0;
}

void Plash::launch(const std::shared_ptr<MainObject>& from) {
    if (!skill || !from) return;
    if (isPreview) {
        LoginScreen::addEffectEnd(skill->rangeIndex, 0, from->x, from->y, from->face, from);
        return;
    }
    if (skill->kind == MainSkill::kAimed) {
        // This path leaves the pending hits alone, so for an aimed skill they wait until step
        // returns -1.
        GameScreen::addEffectSkillSpec(skill, from);
        return;
    }
    applyPendingHits(from);
    auto effect = std::make_shared<Effect_Skill>(skill->rangeIndex, skill->badge, from, targets);
    // Its results were applied where the attack arrived or just above; no
    // list runs it to apply them again.
    effect->resultApplied = true;
    GameScreen::addEffectSkill(std::move(effect));
}

void Plash::applyPendingHits(const std::shared_ptr<MainObject>& from) {
    if (!hitsPending) return;
    hitsPending = false;
    Effect_Skill::setHP_New(targets, from, true);
}

void Plash::readDataPlash(myReader& r) {
    try {
        const int16_t id = r.readShort();
        const int8_t count = r.readSByte();
        if (count < 0 || count > r.available()) return;
        // Filled aside and stored only when complete. A count of 0 stores an empty sequence, which
        // counts as cached and isn't asked for again.
        auto data = std::make_shared<Plashdata>();
        data->frames.clear();
        for (int i = 0; i < count; ++i) data->frames.push_back(r.readSByte());
        const std::string key = std::to_string(id);
        hashPlash.remove(key);
        hashPlash.put(key, std::move(data));
    } catch (const std::exception&) {
    }
}
