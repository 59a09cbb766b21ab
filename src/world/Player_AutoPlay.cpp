// The game's own auto-play of the own player: potions below the set
// percentages, the auto attack near its spot with the bot's kill-steal
// limits and the chosen buffs, the pick-up by the pick-up rules, and the
// walk back to the spot after a reconnection.
#include <algorithm>
#include <array>
#include <optional>

#include "automation/MsgAutoFire.h"
#include "automation/MsgAutoGetItem.h"
#include "automation/MsgAutoMPHP.h"
#include "automation/Vantrel.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "social/ChatTabScreen.h"
#include "ui/GameCanvas.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/MainSkill.h"
#include "world/Player.h"

namespace {
constexpr int32_t kHpKind = 1;
constexpr int32_t kMpKind = 2;
constexpr int8_t kPotionObject = 4;
// Maps where no HP potion is used by itself.
constexpr std::array<int32_t, 2> kNoHpPotionMaps{985, 986};
constexpr int32_t kPotionRechoiceFrames = 499;
constexpr int8_t kBasicMode = 2;
constexpr int32_t kBuffPeriod = 5;
constexpr int32_t kBagCheckPeriod = 200;
constexpr int32_t kTile = LoadMap::kTileSize;
// The leash: beyond the radius only a wounded boss target holds the player,
// beyond 100 more only one at a tenth of its HP or less, beyond 200 more
// nothing; the walk back takes at most kReturnSteps steps.
constexpr int32_t kReturnSteps = 80;
constexpr int32_t kFarBeyond = 200;
constexpr int32_t kNearBeyond = 100;
constexpr int32_t kTargetMarker = 24;
constexpr int32_t kHotKeySlots = 6;
constexpr int32_t kBasicSlot = 2;
constexpr int8_t kFlagged = 1;
constexpr int16_t kBasicSkill = 1;
// The pick-up choices: never, and the item types of gold, HP and MP potions.
constexpr int32_t kPickNone = 3;
constexpr int8_t kGold = 5;
constexpr int8_t kHpPotionType = 6;
constexpr int8_t kMpPotionType = 4;
// The walk back after a reconnection.
constexpr int32_t kReconnectSteps = 200;
constexpr int32_t kReconnectRetryFrames = 200;
constexpr int32_t kMonsterTries = 10;
constexpr int8_t kStepStart = 0;
constexpr int8_t kStepWalk = 1;
constexpr int8_t kStepWaitWalk = 2;
constexpr int8_t kStepIdle = 4;
constexpr int8_t kStepKeepAttacking = 5;
constexpr int8_t kSystemTab = 1;

int32_t frameCounter() { return GameCanvas::canvasFrameCounter; }

bool isMonster(const MainObject* o) { return o && o->category == MainObject::kMonster; }

// The percentage of value in max, without overflow; none without a maximum.
std::optional<int64_t> percentOf(int32_t value, int32_t max) {
    if (max <= 0) return std::nullopt;
    return int64_t(value) * 100 / max;
}

std::shared_ptr<Skill_Info> skillOfSlot(int32_t slot) {
    const Hotkey* key = Player::hotKeyAt(slot);
    return key && key->skill ? Skill_Info::getSkillFromID(key->skill->skillId) : nullptr;
}

// A limit of the bot on: flagged skills wait until the target is within it,
// then only flagged skills and the basic one fire.
bool passesKillStealGate(const Skill_Info& skill) {
    const bool flagged = skill.group == kFlagged;
    const bool basic = skill.itemId == kBasicSkill;
    const auto byLimit = [&](bool within) { return within ? flagged || basic : !flagged; };
    if (Vantrel::allSkillsGate && Vantrel::isUseallskill()) return true;
    if (Vantrel::ksHpLimitOn && byLimit(Vantrel::isBossCanKs())) return true;
    if (Vantrel::ksRankLimitsOn && byLimit(Vantrel::CheckRankStCanKs())) return true;
    return !Vantrel::ksHpLimitOn && !Vantrel::ksRankLimitsOn;
}
}  // namespace

void Player::setAutoPlayer() {
    // Counted only as far as the re-choice needs: a bot plays for days.
    autoHpPotionFrames = std::min(autoHpPotionFrames + 1, kPotionRechoiceFrames + 1);
    autoMpPotionFrames = std::min(autoMpPotionFrames + 1, kPotionRechoiceFrames + 1);
    if (action == kDead || hp <= 0 || isGhost) {
        setStart_EndAutoFire(false);
        return;
    }
    if (MsgAutoMPHP::autoPotionOn) {
        useAutoPotion(kHpKind);
        useAutoPotion(kMpKind);
    }
    if (autoFireMode > 0 && action != kFire && Interface_Game::autoAttackOn) {
        setAutoFire(autoFireMode == kBasicMode);
        if (MsgAutoFire::autoBuffOn && MsgAutoFire::autoBuffTable && frameCounter() % kBuffPeriod == 1) {
            updateAutoBuff();
        }
    }
    if (MsgAutoGetItem::autoPickUpOn) autoGetItem();
}

// --- potions ---

bool Player::isUseMPHP(int32_t kind) const {
    if (kind == kHpKind) {
        const int32_t map = GameCanvas::loadMap ? GameCanvas::loadMap->mapID : -1;
        if (std::find(kNoHpPotionMaps.begin(), kNoHpPotionMaps.end(), map) != kNoHpPotionMaps.end()) return false;
        const auto percent = percentOf(hp, maxHp);
        return percent && *percent <= MsgAutoMPHP::autoHpPercent;
    }
    if (kind != kMpKind) return false;
    const auto percent = percentOf(mp, maxMp);
    return percent && *percent <= MsgAutoMPHP::autoMpPercent;
}

std::shared_ptr<MainItem> Player::getPotionAuto(int32_t kind) {
    const bool bigger = MsgAutoMPHP::autoPotionPriority == 1;
    std::shared_ptr<MainItem> chosen;
    for (const auto& item : vecInventory.list) {
        if (!item || item->removed || item->typeObject != kPotionObject || item->potionKind != kind) continue;
        if (item->quantity <= 0) continue;
        const bool better = chosen && (bigger ? item->potionValue > chosen->potionValue
                                              : item->potionValue < chosen->potionValue);
        if (!chosen || better) chosen = item;
    }
    return chosen;
}

void Player::useAutoPotion(int32_t kind) {
    if (!isUseMPHP(kind)) return;
    auto& potion = kind == kHpKind ? autoHpPotion : autoMpPotion;
    int32_t& frames = kind == kHpKind ? autoHpPotionFrames : autoMpPotionFrames;
    // A potion the bag no longer holds is chosen again as well.
    if (!potion || potion->removed || potion->quantity < 1 || frames > kPotionRechoiceFrames) {
        potion = getPotionAuto(kind);
        frames = 0;
    }
    if (potion && potion->quantity > 0) potion->Use_Item();
}

// --- the auto attack ---

bool Player::setDisAuto() {
    const int32_t d = CRes::exactDistance(int64_t{autoFireX} - x, int64_t{autoFireY} - y);
    const int32_t r = autoFireRadius;
    if (returningToAnchor) {
        if (d <= 2 * kTile) returningToAnchor = false;
        if (!autoMove && action == kStand) walkTo(autoFireX, autoFireY, kReturnSteps);
        return true;
    }
    const auto& target = GameScreen::focusObject;
    if (target && lastAttackTarget.lock() == target) return false;
    anchorDistance = d;
    const auto hpAtOrBelow = [&](int64_t limit) { return target && int64_t(target->hp) <= limit; };
    const bool bossTarget = target && target->bossLevel != 0;
    const bool far = d > r + kFarBeyond;
    const bool nearOut = d > r + kNearBeyond && !(bossTarget && hpAtOrBelow(target->maxHp / 10));
    const bool beyond = d > r && !(bossTarget && hpAtOrBelow(int64_t(target->maxHp) - target->maxHp / 20));
    if (far || nearOut || beyond) {
        returningToAnchor = true;
        return true;
    }
    return false;
}

// The target the attack goes to this frame, chosen anew when the current one
// cannot be fought; false when there is none.
bool Player::autoFireTarget() {
    const auto target = GameScreen::focusObject;
    const auto lastTarget = lastAttackTarget.lock();
    if (target && target->category == kPlayer && (!lastTarget || lastTarget->category == kPlayer)) {
        if (setFightPk(target)) return true;
        autoFireMode = 0;
        return false;
    }
    const bool corpse = target && (target->action == kDead || target->dieDone);
    if (isMonster(target.get()) && !MainObject::returnAction(target.get()) && !corpse && target->hp > 0) return true;
    nextMonster();
    const auto& next = GameScreen::focusObject;
    if (!isMonster(next.get())) return false;
    if (GameScreen::checkAddEff()) {
        GameScreen::addEffectEnd_ObjTo(kTargetMarker, 0, next->x, next->y, next->id, next->category, dir, self());
    }
    Interface_Game::touchSelected = true;
    return true;
}

void Player::setAutoFire(bool basicMode) {
    if (setDisAuto() || !autoFireTarget()) return;
    const auto target = GameScreen::focusObject;
    for (int32_t slot = 0; slot < kHotKeySlots; ++slot) {
        const auto skill = skillOfSlot(slot);
        if (!skill || skill->skillType == Skill_Info::kSupport || manaCharge(skill->manaCost) > mp) continue;
        // The basic mode tries every key too, but counts as the basic key's.
        if (basicMode) lastHotKeyIndex = kBasicSlot;
        if (!passesKillStealGate(*skill)) continue;
        target->setFireObject(slot);
        timeLastAutoFire = GameCanvas::clockMs;
    }
}

void Player::updateAutoBuff() {
    if (!MsgAutoFire::autoBuffTable) return;
    for (const MsgAutoFire::BuffEntry& entry : *MsgAutoFire::autoBuffTable) {
        if (entry.enabled != 1) continue;
        const auto skill = Skill_Info::getSkillFromID(entry.skillId);
        if (!skill || manaCharge(skill->manaCost) > mp) continue;
        if (DelaySkill::getDelay(skill->delayKey).delayRemain > 0) continue;
        if (beginPlayerFire(skill)) return;
    }
}

// --- the pick-up ---

bool Player::setGetItem(const MainObject& drop) {
    const auto* item = dynamic_cast<const Item_Drop*>(&drop);
    if (!item) return false;
    const int8_t v = item->itemType;
    const auto& choice = MsgAutoGetItem::pickUpChoice;
    if (drop.category == Item_Drop::kItem) {
        if (bagFull || choice[0] == kPickNone) return false;
        return choice[0] == 0 || v > choice[0];
    }
    if (drop.category != Item_Drop::kPotion) return false;
    if (v == kGold) return choice[2] == 0;
    switch (choice[1]) {
        case 0: return true;
        case 1: return v == kHpPotionType;
        case 2: return v == kMpPotionType;
        default: return false;
    }
}

void Player::autoGetItem() {
    if (frameCounter() % kBagCheckPeriod == 0) {
        if (bagFull) {
            Interface_Game::addInfoPlayerNormal(T::bagFullNotice, Interface_Game::noticeFont());
            return;
        }
        const int32_t capacity = bagCapacity > 0 ? bagCapacity : kDefaultBagSize;
        if (vecInventory.size() >= capacity) bagFull = true;
    }
    for (const auto& object : GameScreen::vecObject.list) {
        auto* drop = dynamic_cast<Item_Drop*>(object.get());
        if (!drop || drop->removed || drop->pickRequested || drop->giftList) continue;
        const int8_t category = drop->category;
        const bool always = category == Item_Drop::kQuestItem || category == Item_Drop::kMaterial;
        const bool byRules = (category == Item_Drop::kItem || category == Item_Drop::kPotion) && setGetItem(*drop);
        if (!always && !byRules) continue;
        if (CRes::exactDistance(int64_t{drop->x} - x, int64_t{drop->y} - y) >= pickUpRange) continue;
        GlobalService::gI().Get_Item_Map(drop->id, category);
        drop->pickRequested = true;
    }
}

// --- the walk back after a reconnection ---

void Player::StepAutoReconnect() {
    switch (reconnectState) {
        case kStepStart: {
            reconnectTicks = 0;
            const bool hasSpot = autoFireX != 0 || autoFireY != 0;
            reconnectState = !onVillageMap() && hasSpot ? kStepWalk : kStepIdle;
            return;
        }
        case kStepWalk:
            walkTo(autoFireX, autoFireY, kReconnectSteps);
            reconnectState = kStepWaitWalk;
            return;
        case kStepWaitWalk:
            if (autoMove) return;
            nextMonster();
            setStart_EndAutoFire(true);
            reconnectState = kStepKeepAttacking;
            addReconnectLine();
            return;
        case kStepKeepAttacking:
            if (++reconnectTicks < kReconnectRetryFrames) return;
            reconnectTicks = 0;
            if (autoFireMode == autoFireType) return;
            for (int32_t i = 0; i < kMonsterTries && !isMonster(GameScreen::focusObject.get()); ++i) nextMonster();
            setStart_EndAutoFire(true);
            return;
        default:
            return;
    }
}

void Player::addReconnectLine() {
    const std::string line = T::autoReloginLine + GameCanvas::getTextTime();
    reconnectText += line + "\n";
    // Only the last lines are kept: a bot reconnects for days.
    while (std::count(reconnectText.begin(), reconnectText.end(), '\n') > kReconnectLines) {
        reconnectText.erase(0, reconnectText.find('\n') + 1);
    }
    if (GameCanvas::chatTabScreen) {
        GameCanvas::chatTabScreen->addNewChat(T::systemSender, "", line, kSystemTab, false, -1);
    }
}
