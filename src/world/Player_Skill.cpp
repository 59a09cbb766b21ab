// The own player's skill use: the start with its refusals, the target
// list, the record sent, the cooldown table, the status effects that forbid
// moving or firing, the server's fire results and the buffs.
#include <algorithm>

#include "effects/DataSkillEff.h"
#include "effects/Effect_Spec.h"
#include "effects/MainBuff.h"
#include "effects/skills/Effect_Skill.h"
#include "effects/skills/Plash.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "items/MainQuest.h"
#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Item_Skill_Eff.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Start_Skill.h"

namespace {
// These three values match Skill_Info's kAttack, kSupport and kSeaAttack.
constexpr int8_t kAttackSkill = 1;
constexpr int8_t kSupportSkill = 2;
constexpr int8_t kSeaSkill = 4;
constexpr int16_t kSupportParam = 46;
constexpr int8_t kBlockingAnimation = 1;
constexpr int32_t kTutorialFireStep = 2;
// The tap on a focused object tries the slots in this order.
constexpr std::array<int32_t, 6> kTapOrder{2, 0, 1, 3, 4, 5};

void notice(const std::string& text) { Interface_Game::addInfoPlayerNormal(text, Interface_Game::noticeFont()); }

std::shared_ptr<Object_Effect_Skill> entryFor(const MainObject& object) {
    return std::make_shared<Object_Effect_Skill>(object.id, object.category);
}

// An empty slot, or a skill id the player's list does not hold, gives null, which beginPlayerFire
// refuses.
std::shared_ptr<Skill_Info> skillOfSlot(const Hotkey* slot) {
    return slot && slot->skill ? Skill_Info::getSkillFromID(slot->skill->skillId) : nullptr;
}
}  // namespace

// mpCostPlus is in thousandths of the cost: a cost of 200 with 150 gives 200 + 30 = 230. The
// product is formed in 64 bits and the division drops the fraction, so a cost of 5 with 100 stays
// 5.
int32_t Player::manaCharge(int32_t cost) {
    return CRes::clampToInt32(int64_t(cost) + int64_t(cost) * mpCostPlus / 1000);
}

void Player::setStart_EndAutoFire(bool on) {
    if (!on) {
        // A mode below 0 is the chosen "off" and stays.
        if (autoFireState > 0) autoFireState = 0;
        return;
    }
    // Returning early keeps the anchor where auto fire began; otherwise each further shot would
    // move autoFireX and autoFireY along with the player.
    if (autoFireState == autoFireType) return;
    autoFireState = autoFireType;
    autoFireX = x;
    autoFireY = y;
}

// Auto fire is armed before the checks, so a refused shot arms it too. A running cooldown, a
// forbidding effect and an empty target list refuse silently, while a lack of mana shows a notice.
// False means that no Start_Skill was made and nothing was charged.
bool Player::beginPlayerFire(const std::shared_ptr<Skill_Info>& skill) {
    if (!skill) return false;
    setStart_EndAutoFire(true);
    if (DelaySkill::getDelay(skill->delayKey).delayRemain > 0) return false;
    const bool seaMap = LoadMap::mapType == LoadMap::kSeaMap;
    if ((seaMap && skill->skillType == kAttackSkill) || (!seaMap && skill->skillType == kSeaSkill)) {
        notice(T::seaSkillOnlyNotice);
    }
    if (mp < manaCharge(skill->manaCost)) {
        notice(T::notEnoughEnergyNotice);
        return false;
    }
    if (check_Fire_EffSpec()) return false;
    auto targets = setSkillLan(*skill);
    // beginSkill sends nothing on the training map, so the hit is worked out here as a tenth of
    // the target's full hit points. With maxHp 500 and hp 30 the damage is 50 and hpNew is -20; it
    // is not cut off at zero.
    if (LoadMap::mapType == LoadMap::kTrainingMap) {
        for (const auto& entry : targets.list) {
            const auto object = MainObject::get_Object(entry->objId, entry->objCategory);
            if (!object) continue;
            entry->damage = object->maxHp / 10;
            entry->hpNew = object->hp - entry->damage;
            entry->valueExtra = 0;
        }
    }
    auto record = createSkill(skill.get());
    // This test has to come before the list is moved into Start_Skill, which leaves the local one
    // without its entries.
    if (!record || targets.size() == 0) return false;
    if (skill->skillType == kAttackSkill || skill->skillType == kSeaSkill) lastAttackTarget = GameScreen::focusObject;
    auto fire = std::make_shared<Start_Skill>(self(), std::move(targets), std::move(record));
    currentFire = fire;
    // For an attack this checks that the target still exists, then goes to beginSkill, which takes
    // the mana, starts the cooldown and sends the use.
    fire->setMoveFire();
    if (checkEffSpec(kRooted)) fire->finished = true;
    return true;
}

bool Player::beginPlayerFire(int32_t col) { return beginPlayerFire(skillOfSlot(hotKeyAt(col))); }

// The first slot that is off cooldown and affordable is fired. These two tests repeat those of
// beginPlayerFire so that an unready slot passes its turn on; once a slot is chosen no other is
// tried, even if beginPlayerFire then refuses it.
void Player::beginPlayerFirePoint() {
    if (action == kDead || hp <= 0) return;
    for (int32_t col : kTapOrder) {
        const auto skill = skillOfSlot(hotKeyAt(col));
        if (!skill || DelaySkill::getDelay(skill->delayKey).delayRemain > 0 || mp < manaCharge(skill->manaCost)) {
            continue;
        }
        beginPlayerFire(skill);
        return;
    }
}

// Support skills list the player for kinds 1 and 2, adding a focused player for 2, and the focus
// alone for 3. The other skills put the focus first, which matters because Start_Skill aims at the
// first entry. Without a focus they get an empty list.
mVector<std::shared_ptr<Object_Effect_Skill>> Player::setSkillLan(const Skill_Info& skill) {
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    const auto& focus = GameScreen::focusObject;
    if (skill.skillType == kSupportSkill) {
        if (skill.targetKind == 1 || skill.targetKind == 2) targets.addElement(entryFor(*this));
        if (focus && ((skill.targetKind == 2 && focus->category == kPlayer) || skill.targetKind == 3)) {
            targets.addElement(entryFor(*focus));
        }
        return targets;
    }
    if (!focus) return targets;
    targets.addElement(entryFor(*focus));
    for (const auto& object : GameScreen::vecObject.list) {
        // The focus already counts toward the limit: maxTargets 3 leaves room for two more, and 0
        // or 1 still hits the focus.
        if (targets.size() >= skill.maxTargets) break;
        if (!object || object == focus || object->category != focus->category || !setFightPk(object.get())) continue;
        // The spread is measured from the focus and not from the player, so an extra target may
        // lie beyond the skill's own range.
        if (getDistance(object->x, object->y, focus->x, focus->y) > kSpreadReach) continue;
        targets.addElement(entryFor(*object));
    }
    return targets;
}

std::shared_ptr<MainSkill> Player::createSkill(const Skill_Info* skill) {
    if (!skill) return nullptr;
    auto record = std::make_shared<MainSkill>(skill->itemId, skill->effectType);
    if (skill->skillType == kSupportSkill) {
        // The kind decides the path through Start_Skill: a buff record skips the target check of
        // setMoveFire and is sent with Buff instead of Player_Fire.
        record->kind = MainSkill::kBuffKind;
        record->buffParam1 = kSupportParam;
        record->startTime = GameCanvas::clockMs;
    }
    record->range = skill->range;
    record->cooldown = skill->cooldown;
    record->delayKey = skill->delayKey;
    record->manaCost = skill->manaCost;
    record->group = skill->group;
    record->badge = skill->mysticLevel;
    return record;
}

// The rooted surcharge comes first and the reduction applies to the sum: 10000 ms rooted becomes
// 15000, and a reduceDelay of 200 thousandths leaves 12000. Raw times skip both steps.
void Player::setDelaySkill(int32_t key, int32_t ms, bool raw, bool fromSkill) {
    int64_t total = ms;
    if (!raw) {
        const auto& player = GameScreen::player;
        if (player && player->checkEffSpec(kRooted)) total += total / 2;
        total -= total * reduceDelay / 1000;
    }
    DelaySkill& delay = DelaySkill::getDelay(key);
    delay.delayLastTime = GameCanvas::clockMs;
    delay.delayRemain = delay.delayTotal = CRes::clampToInt32(total);
    delay.delayFromSkill = fromSkill;
}

void Player::updateDelay() {
    const int64_t now = GameCanvas::clockMs;
    DelaySkill::forEach([now](DelaySkill& delay) {
        if (delay.delayRemain <= DelaySkill::kIdle) return;
        // Only the time since the last update is taken off, so delayLastTime must move on with
        // every step or the same time would be counted again. With 500 ms left, a 16 ms frame
        // leaves 484.
        delay.delayRemain = CRes::clampToInt32(int64_t(delay.delayRemain) - (now - delay.delayLastTime));
        delay.delayLastTime = now;
    });
}

bool Player::checkEffSpec(int16_t code) const {
    return std::any_of(effSpecs.list.begin(), effSpecs.list.end(),
                       [code](const auto& effect) { return effect && effect->kind == code; });
}

namespace {
bool blockingAnimation(const MainObject& object) {
    return std::any_of(object.dataEffs.list.begin(), object.dataEffs.list.end(),
                       [](const auto& effect) { return effect && effect->kind == kBlockingAnimation; });
}
}  // namespace

// Blindness stops firing only and rooting stops moving only, so a rooted player can still start a
// skill; stun and a blocking animation stop both.
bool Player::check_Fire_EffSpec() const {
    return checkEffSpec(kStun) || checkEffSpec(kBlind) || blockingAnimation(*this);
}

bool Player::check_Move_EffSpec() const {
    return checkEffSpec(kStun) || checkEffSpec(kRooted) || blockingAnimation(*this);
}

void Player::addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) {
    fireIdle = kFireIdleFrames;
    const auto help = GameScreen::vecHelp.elementAt(0);
    if (help && help->step == kTutorialFireStep) MainHelp::setNextHelp(false);
    for (const auto& target : targets.list) {
        // The first missing entry or one that is no monster ends the quest count. An hpNew below 1
        // counts as a kill.
        if (!target || target->objCategory != kMonster) break;
        if (target->hpNew < 1) MainQuest::updateDataQuestKillMon(target->objId);
    }
    // A special skill's record names its caster and is no hit.
    if (skill && skill->kind == MainSkill::kAimed) return;
    Effect_Skill::setHP_New(targets, self(), true);
}

void Player::addEffBuff(int32_t kind, int16_t effect, int32_t param) {
    if (currentFire) currentFire->beginSkill();
    // The record has no skill id, hence -1, and its single target is the player with the current
    // hit points as the new ones, so the splash brings no change of health.
    auto skill = std::make_shared<MainSkill>(int16_t{-1}, effect);
    auto target = entryFor(*this);
    target->hpNew = hp;
    skill->targets.addElement(std::move(target));
    skill->kind = int8_t(kind);
    skill->buffParam1 = effect;
    skill->buffParam2 = int16_t(param);
    skill->startTime = GameCanvas::clockMs;
    splash = std::make_shared<Plash>(skill, self(), skill->targets);
    // Zero speed alone would not hold the player in place, as an old destination could start the
    // walk again; both are reset before the fire action is set.
    vx = vy = 0;
    toX = x;
    toY = y;
    action = kFire;
}

// A buff with the same id is replaced, not stacked. Its entry in the effect display is expired
// first, while the old buff is still in the list.
void Player::AddBuff(const std::shared_ptr<MainBuff>& buff) {
    if (!buff) return;
    auto& list = buffs.list;
    for (const auto& old : list) {
        if (old && old->buffId == buff->buffId) CheckBuffinEffCur(old->buffId);
    }
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& b) { return b && b->buffId == buff->buffId; }),
               list.end());
    MainBuff::setYlech(*buff, *this);
    // New buffs go to the back, so trimming to kListCap from the front drops the oldest.
    buffs.addElement(buff);
    while (buffs.size() > kListCap) buffs.removeElementAt(0);
    Interface_Game::addEffCurrent(std::make_shared<Item_Skill_Eff>(buff->buffId, buff->iconId));
    // Buff countdowns share the table with skill cooldowns and are set apart by the key base. The
    // time is raw, because reduceDelay would otherwise make a buff appear to end early.
    setDelaySkill(buff->buffId + Item_Skill_Eff::kBuffKeyBase, buff->duration, true, false);
}

void Player::CheckBuffinEffCur(int16_t buffId) { Interface_Game::expireEffCurrent(buffId); }
