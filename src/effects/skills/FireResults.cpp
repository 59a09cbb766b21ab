// The fire results of a skill: hit points, effect-plus codes, numbers and
// deaths, applied at the end of an effect or at once for the own player.
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "effects/end/EndSteps.h"
#include "effects/skills/Effect_Skill.h"
#include "platform/T.h"
#include "social/ChatTabScreen.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace {
constexpr int32_t kDead = 4;
constexpr int32_t kOwnAttackStyle = 13;
constexpr int32_t kMonsterAttackStyle = 14;
constexpr int32_t kOtherAttackStyle = 15;
constexpr int32_t kCodedHitStyle = 16;
constexpr int32_t kZeroDamageStyle = 17;
constexpr int32_t kAbsorbStyle = 25;
constexpr int8_t kTextNumberKind = 11;
constexpr int32_t kCodedHit = 1010;
constexpr int32_t kAbsorb = 1058;
constexpr int32_t kHitBurst = 20;

using Target = std::shared_ptr<MainObject>;

// The null test matters when GameScreen::player is null too: without it a missing object would
// compare equal and pass for the own player.
bool isOwnPlayer(const Target& o) { return o && o == GameScreen::player; }

// Holds references into the caller's objects, so it is valid only during the applyCode call it is
// built for; time is the entry of effectTime that belongs to the code being applied.
struct CodeContext {
    const Object_Effect_Skill& result;
    MainObject& target;
    const MainObject& attacker;
    const Target& owner;
    int32_t time;
};

// The spark between target and attacker, made with the attacker's look.
void spark(const CodeContext& c, int32_t sub) {
    GameScreen::addEffectEnd_ObjTo(22, sub, c.target.x, endfx::centreY(c.target), c.attacker.id, c.attacker.category,
                                   c.attacker.face, c.owner);
}

void endOnTarget(const CodeContext& c, int32_t type, int32_t sub) {
    GameScreen::addEffectEnd(type, sub, c.target.x, endfx::centreY(c.target), c.target.face, c.owner);
}

// Code actions; a code not listed does nothing.
struct CodeRow {
    int32_t code;
    void (*act)(const CodeContext&);
};
constexpr std::array<CodeRow, 7> kCodes{{
    {12,
     [](const CodeContext& c) {
         GameScreen::addEffectNum(std::to_string(c.result.damage) + T::trueDamageSuffix, c.target.x,
                                  c.target.y - c.target.hone, kTextNumberKind);
     }},
    {kCodedHit, [](const CodeContext& c) { endOnTarget(c, kHitBurst, 0); }},
    {1013, [](const CodeContext& c) { endOnTarget(c, 21, 0); }},
    {1014,
     [](const CodeContext& c) {
         GameScreen::addEffectEnd_ToX_ToY(23, 0, c.target.x, endfx::centreY(c.target), c.attacker.x,
                                          endfx::centreY(c.attacker), c.target.face, c.owner);
     }},
    {kAbsorb, [](const CodeContext& c) { endOnTarget(c, kHitBurst, 0); }},
    {1021, [](const CodeContext& c) { spark(c, 1); }},
    {1022, [](const CodeContext& c) { spark(c, 0); }},
}};

// These codes go to the target's addEffSpec with their time and are tested before kCodes is
// searched. The gap matters: 12 has its own row in the table, while 11 is in neither place and
// does nothing.
bool isStatusCode(int32_t code) { return (code >= 1 && code <= 10) || (code >= 15 && code <= 17); }

void applyCode(const CodeContext& c, int32_t code) {
    if (isStatusCode(code)) {
        c.target.addEffSpec(static_cast<int16_t>(code), static_cast<int16_t>(c.time));
        return;
    }
    const auto row = std::find_if(kCodes.begin(), kCodes.end(), [code](const CodeRow& r) { return r.code == code; });
    if (row != kCodes.end() && row->act) row->act(c);
}

// The number a result shows in its attacker's style; a monster's damage
// shows negated, clamped so that the lowest value cannot wrap.
struct Shown {
    int32_t value;
    int32_t style;
};
// A monster's 120 damage becomes -120 in its own style. The lowest int32 value, -2147483648, has
// no positive counterpart, so it becomes 2147483647 instead of overflowing. A missing attacker
// gets kOtherAttackStyle.
Shown shownFor(const Object_Effect_Skill& result, const Target& attacker) {
    if (attacker && attacker->category == MainObject::kMonster) {
        const int32_t negated =
            result.damage == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -result.damage;
        return {negated, kMonsterAttackStyle};
    }
    return {result.damage, isOwnPlayer(attacker) ? kOwnAttackStyle : kOtherAttackStyle};
}

void showNumber(const Object_Effect_Skill& result, const MainObject& target, const Target& attacker, bool coded) {
    const Shown shown = shownFor(result, attacker);
    int32_t style = coded ? kCodedHitStyle : shown.style;
    // Zero damage is tested last and so overrides both the coded style and the attacker's style.
    if (result.damage == 0) style = kZeroDamageStyle;
    GameScreen::addEffectNumBig_NEW_AP(shown.value, result.valueExtra, target.x, target.y - target.hone, style);
}

// True only with low graphics on and the own player on neither side; callers then leave out the
// numbers but still handle codes and deaths.
bool bystanders(const Target& attacker, const Target& target) {
    return !isOwnPlayer(attacker) && !isOwnPlayer(target) && GameCanvas::lowGraphics;
}

void logDamage(const Target& attacker, int32_t damage) {
    if (!isOwnPlayer(attacker) || !GameScreen::logDamageInChat || !GameCanvas::chatTabScreen) return;
    GameCanvas::chatTabScreen->addNewChat(T::damageChatTab, T::damageChatPrefix, std::to_string(damage), 1, false,
                                          -1);
}
}  // namespace

bool Effect_Skill::setAddEffPlus(const Object_Effect_Skill* result, const Target& target, const Target& attacker,
                                 const Target& owner) {
    if (!result || !target || !attacker) return false;
    bool coded = false;
    // The three lists are read in parallel, so the shortest sets the limit: with 3 codes, 3 values
    // and 2 times only the first 2 codes are applied.
    const size_t n = std::min({result->effectCode.size(), result->effectValue.size(), result->effectTime.size()});
    for (size_t i = 0; i < n; ++i) {
        const int32_t code = result->effectCode[i];
        // A coded hit of 1 damage or less ends the whole loop, not just this code. With codes 12,
        // 1010, 1021 and damage 1, 12 has already acted, 1010 and 1021 do not, and the number
        // keeps its ordinary style.
        if (code == kCodedHit && result->damage <= 1) return false;
        applyCode({*result, *target, *attacker, owner, result->effectTime[i]}, code);
        if (code == kCodedHit) coded = true;
    }
    return coded;
}

// Searches the full code list for the first kAbsorb, without the shortest-list limit of
// setAddEffPlus, so the returned index may lie beyond effectValue and the caller must check it.
int32_t Effect_Skill::HasHapThuEffPlus(const Object_Effect_Skill* result, const Target& target, const Target& attacker,
                                       const Target& owner) {
    if (!result || !target || !attacker) return -1;
    const auto& codes = result->effectCode;
    const auto it = std::find(codes.begin(), codes.end(), kAbsorb);
    if (it == codes.end()) return -1;
    GameScreen::addEffectEnd(kHitBurst, 0, target->x, endfx::centreY(*target), target->face, owner);
    return static_cast<int32_t>(it - codes.begin());
}

void Effect_Skill::setHP_New(Results& results, const Target& attacker, bool numbers) {
    // The index moves on only when an entry is kept, since a removal brings the next entry to the
    // same position. The list is the caller's own, so removed results are gone for it as well.
    for (int32_t i = 0; i < results.size();) {
        const auto result = results.elementAt(i);
        const auto target = result ? MainObject::get_Object(result->objId, result->objCategory) : nullptr;
        if (!target) {
            results.removeElementAt(i);
            continue;
        }
        i += 1;
        // Something already dead keeps its entry in the list but gets no new hit points, numbers
        // or second beginDie.
        if (target->action == kDead) continue;
        // Results may arrive out of order: with hp at 450, a hpNew of 480 changes nothing, while
        // 430 lowers it.
        if (result->hpNew < target->hp) target->hp = result->hpNew;
        // Without numbers only the hit points change; even a target that falls below 1 is not made
        // to die here.
        if (!numbers) continue;
        const bool coded = setAddEffPlus(result.get(), target, attacker, attacker);
        logDamage(attacker, result->damage);
        if (!bystanders(attacker, target)) showNumber(*result, *target, attacker, coded);
        if (target->hp < 1) target->beginDie(attacker);
    }
}

// Shows results and starts deaths but writes no hit points: a target dies only if its hp is
// already 0 or less. Missing or unusable targets are skipped and stay in the list.
void Effect_Skill::AddNumAndEffPlus(Results& results) {
    const auto owner = attachObject.get();
    for (int32_t i = 0; i < results.size(); ++i) {
        const auto result = results.elementAt(i);
        const auto target = result ? MainObject::get_Object(result->objId, result->objCategory) : nullptr;
        if (!target || MainObject::returnAction(target.get())) continue;
        const bool coded = setAddEffPlus(result.get(), target, attacker, owner);
        // Comes before the bystanders test, so that low graphics hides the number but not the
        // death.
        if (target->hp <= 0 && target->action != kDead) target->beginDie(attacker);
        if (bystanders(attacker, target)) continue;
        showNumber(*result, *target, attacker, coded);
        const int32_t absorb = HasHapThuEffPlus(result.get(), target, attacker, owner);
        // Guards the index from HasHapThuEffPlus: -1 means no absorb code, and one at index 2 has
        // no value when effectValue holds only 2 entries.
        if (absorb < 0 || static_cast<size_t>(absorb) >= result->effectValue.size()) continue;
        const int32_t value = result->effectValue[static_cast<size_t>(absorb)];
        if (value >= 1)
            GameScreen::addEffectNumBig_NEW_AP(value, result->valueExtra, target->x, target->y - target->hone,
                                               kAbsorbStyle);
    }
    // Runs once after all targets, for a caster whose own hp has run out. The own player is
    // excluded here, though as a target it can still die in the loop above.
    if (attacker && !isOwnPlayer(attacker) && attacker->hp <= 0 && attacker->action != kDead)
        attacker->beginDie(attacker);
}

void Effect_Skill::removeEff() {
    if (isOwnPlayer(attacker) && GameScreen::specialPaint) GameScreen::isPaintNormal();
    // Skipped when resultApplied was set at construction, as for a splash.
    if (!resultApplied) AddNumAndEffPlus(targetList);
    vecPoint.removeAllElements();
    vecPoint2.removeAllElements();
    // Puts the caster's visibility, legs, height and forced speed back to normal, only for effects
    // flagged as having changed them; otherwise they are left alone, as another effect may be
    // using them.
    if (givesCasterBack && attacker) {
        attacker->hidden = false;
        attacker->showLeg = true;
        attacker->dy = 0;
        attacker->forcedVx = 0;
    }
    wantDestroy = true;
    tick = -1;
}

// Updates the carried results in place, so removeEff later shows the new values. An entry without
// a match keeps its old ones, and new results that match nothing are ignored.
void Effect_Skill::replaceHP(Results newResults) {
    for (int32_t i = 0; i < targetList.size(); ++i) {
        const auto current = targetList.elementAt(i);
        if (!current) continue;
        std::shared_ptr<Object_Effect_Skill> match;
        // The search stops at the first candidate with the same objId, so later duplicates have no
        // influence.
        for (int32_t j = 0; j < newResults.size() && !match; ++j) {
            const auto candidate = newResults.elementAt(j);
            if (candidate && candidate->objId == current->objId) match = candidate;
        }
        if (!match) continue;
        // Logged before the overwrite, because the old figure would otherwise be lost: with 120
        // replaced by 80, the chat gets 120 and the effect goes on with 80.
        logDamage(attacker, current->damage);
        current->damage = match->damage;
        current->valueExtra = match->valueExtra;
        // Codes, values and times are replaced together, since setAddEffPlus pairs them by index.
        current->effectCode = match->effectCode;
        current->effectValue = match->effectValue;
        current->effectTime = match->effectTime;
    }
}
