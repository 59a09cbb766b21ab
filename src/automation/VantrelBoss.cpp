// Where the boss is (the boss notices), which world object is a live super
// boss, the kill-steal tests on the player's target that decide when the
// reserved skill may fire, standing and firing at the boss, and the dialog
// texts the bot reacts to.
#include <cstdlib>
#include <string_view>

#include "automation/BotClock.h"
#include "automation/MapTravelController.h"
#include "automation/Vantrel.h"
#include "hud/Hotkey.h"
#include "messages/GlobalService.h"
#include "platform/ParseInt.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Utf8Text.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
constexpr std::string_view kSuper = "Siêu";
constexpr std::string_view kSuperPlain = "Sieu";
constexpr std::string_view kRank = "Bậc";
constexpr std::string_view kBossNext = "kravel đã xuất hiện hãy cùng";
constexpr std::string_view kBossHere = "kravel đang xuất hiện";
// The boss maps from kFirstFallback to kLastFallback go back to
// kFallbackMap when the next boss is announced; the others move on by one.
constexpr int32_t kFirstFallback = 113;
constexpr int32_t kLastFallback = 165;
constexpr int32_t kFallbackMap = 112;
constexpr std::string_view kReviveRefused = "bạn đã hết số lần cho phép hồi";
constexpr std::string_view kConnectionLost = "mất kết nối";
constexpr int8_t kPlainRevive = 0;
// Standing at the boss: the hot key fired, the pause after firing ends,
// how far off the boss's x the player may stand, and where it goes.
constexpr int32_t kBossFireSlot = 2;
constexpr int64_t kBossFirePauseMs = 1000;
constexpr int32_t kBossReach = 20;
constexpr int32_t kBesideBoss = 15;
// With this file the player stands far above the boss while firing.
constexpr const char* kAboveBossFile = "Data\\bbt";
constexpr int32_t kAboveBossY = -10000;
// The reserved skill: a flagged skill that is no buff; the basic skill.
constexpr int32_t kHotKeySlots = 6;
constexpr int8_t kFlagged = 1;
constexpr int16_t kBasicSkill = 1;
const char* const kKillStealBubble = "ks";

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The skill of a slot of the current hot-key row when it is no buff.
std::shared_ptr<Skill_Info> attackSkillAt(int32_t slot) {
    const Hotkey* key = Player::hotKeyAt(slot);
    if (!key || !key->skill) return nullptr;
    auto skill = Skill_Info::getSkillFromID(key->skill->skillId);
    return skill && skill->skillType != Skill_Info::kSupport ? skill : nullptr;
}

// The target, when it is a live super boss.
const MainObject* bossTarget() {
    const MainObject* target = GameScreen::focusObject.get();
    return target && Vantrel::isLiveSuperBoss(*target) ? target : nullptr;
}

// The hunt moves to another map. The one the bot stands at is where it
// hunts again should the travel there go nowhere. A map whose travel was
// given up from here is not taken again for a while: a server that repeats
// its notice would take the bot off its hunt every time.
void moveHunt(int32_t map) {
    if (map == Vantrel::bossMap) return;
    if (Vantrel::givenUpFromHere(map, BotClock::nowMs(), Vantrel::kNoticeIgnoredMs)) return;
    if (Vantrel::onBossMap()) Vantrel::bossMapBefore = Vantrel::bossMap;
    Vantrel::bossMap = map;
}
}  // namespace

void Vantrel::NotifySerVer(const std::string& text) {
    const std::string lower = Utf8Text::toLower(text);
    // A map the travel files lead nowhere near would leave the boss the bot
    // stands at for a wait without end: the hunt stays where it is, as for
    // a notice naming no known map; a way in the files that still leads
    // nowhere from here is given up by GoBack. An unknown boss map stays
    // unknown: there is nothing to move on from.
    if (contains(lower, kBossNext) && bossMap >= 0) {
        const int32_t next = bossMap >= kFirstFallback && bossMap <= kLastFallback ? kFallbackMap : bossMap + 1;
        if (MapTravelController::hasWayTo(next)) moveHunt(next);
    }
    if (contains(lower, kBossHere) && onBossMap()) {
        const int32_t named = MapTravelController::getIDMap(text);
        if (named >= 0 && MapTravelController::hasWayTo(named)) moveHunt(named);
        bossActive = true;
    }
}

bool Vantrel::isLiveSuperBoss(const MainObject& object) {
    return object.category == MainObject::kMonster &&
           (contains(object.name, kSuper) || contains(object.name, kSuperPlain)) && object.hp > 0;
}

bool Vantrel::isBossCanKs() {
    const MainObject* boss = bossTarget();
    return boss && ksHpLimit >= boss->hp;
}

bool Vantrel::CheckRankStCanKs() {
    const MainObject* boss = bossTarget();
    if (!boss) return false;
    const int32_t rank = GetRankBoss(boss->name);
    if (rank < 1 || static_cast<size_t>(rank) > ksRankLimits.size()) return false;
    const auto limit = parseInt32(ksRankLimits[static_cast<size_t>(rank) - 1]);
    return limit && boss->hp <= *limit;
}

// A plain scan rather than a regular expression: bounded time and stack
// whatever name the server sends.
int32_t Vantrel::GetRankBoss(const std::string& name) {
    for (size_t at = name.find(kRank); at != std::string::npos; at = name.find(kRank, at + 1)) {
        const size_t blanksFrom = at + kRank.size();
        size_t digitsFrom = blanksFrom;
        while (digitsFrom < name.size() && isBlank(name[digitsFrom])) ++digitsFrom;
        size_t end = digitsFrom;
        while (end < name.size() && isDigit(name[end])) ++end;
        if (digitsFrom == blanksFrom || end == digitsFrom) continue;
        const auto rank = parseInt32(std::string_view(name).substr(digitsFrom, end - digitsFrom));
        return rank ? *rank : -1;
    }
    return -1;
}

bool Vantrel::isUseallskill() {
    const MainObject* target = GameScreen::focusObject.get();
    // Without a maximum there is no share to compare.
    if (!target || !contains(target->name, kSuper) || target->hp <= 0 || target->maxHp <= 0) return false;
    const float percent = static_cast<float>(target->hp) / static_cast<float>(target->maxHp) * 100.0f;
    return percent >= static_cast<float>(allSkillsHpPercent);
}

std::shared_ptr<MainObject> Vantrel::findSuperBoss() {
    for (const auto& object : GameScreen::vecObject.list) {
        if (object && isLiveSuperBoss(*object)) return object;
    }
    return nullptr;
}

int32_t Vantrel::numBosslag() {
    int32_t count = 0;
    for (const auto& object : GameScreen::vecObject.list) {
        if (object && isLiveSuperBoss(*object)) ++count;
    }
    return count;
}

bool Vantrel::isHaveST() { return findSuperBoss() != nullptr; }

bool Vantrel::findBoss() { return zoneHop && isHaveST(); }

void Vantrel::TanSat() {
    const std::shared_ptr<MainObject> boss = findSuperBoss();
    const auto& player = GameScreen::player;
    if (!boss || !player) return;
    GameScreen::focusObject = boss;
    const int64_t now = BotClock::nowMs();
    if (now - lastBossFireTime < kBossFirePauseMs || bossSkillPending) return;
    if (TextFile::exists(Paths::local(kAboveBossFile))) {
        putPlayerAt(boss->x, kAboveBossY);
    } else if (std::abs(int64_t{player->x} - boss->x) > kBossReach) {
        putPlayerAt(boss->x + kBesideBoss, boss->y);
    }
    player->beginPlayerFire(kBossFireSlot);
    lastBossFireTime = now;
}

int32_t Vantrel::vtskiill1() {
    for (int32_t slot = 0; slot < kHotKeySlots; ++slot) {
        const auto skill = attackSkillAt(slot);
        if (skill && skill->itemId == kBasicSkill) return slot;
    }
    return 0;
}

void Vantrel::SKillBoss() {
    const std::shared_ptr<MainObject> target = GameScreen::focusObject;
    if (bossSkillPending) {
        bossSkillPending = false;
        if (target) target->setFireObject(vtskiill1());
    }
    const auto& player = GameScreen::player;
    if (!player || player->hp <= 0 || !target) return;
    const bool canKs = (ksHpLimitOn && isBossCanKs()) || (ksRankLimitsOn && CheckRankStCanKs());
    if (!canKs) return;
    for (int32_t slot = 0; slot < kHotKeySlots; ++slot) {
        const auto skill = attackSkillAt(slot);
        if (!skill || skill->group != kFlagged) continue;
        bossSkillPending = true;
        lastBossSkillTime = BotClock::nowMs();
        say(kKillStealBubble);
        putPlayerAt(target->x + kBesideBoss, target->y);
        target->setFireObject(slot);
        return;
    }
}

void Vantrel::CheckDialog(const std::string& text) {
    const std::string lower = Utf8Text::toLower(text);
    if (contains(lower, kReviveRefused)) GlobalService::gI().Player_Revice(kPlainRevive);
    if (contains(lower, kConnectionLost)) exitGame();
}

void Vantrel::putPlayerAt(int32_t x, int32_t y) {
    const auto& player = GameScreen::player;
    if (!player) return;
    player->x = player->toX = x;
    player->y = player->toY = y;
    player->vx = player->vy = 0;
    player->autoMove.reset();
}

void Vantrel::say(const std::string& text) {
    if (GameScreen::player) GameScreen::player->pendingChat = text;
}
