// Where the boss is (the boss notices), which world object is a live super
// boss, and the kill-steal tests on the player's target that decide when
// the reserved skill may fire.
#include <string_view>

#include "automation/MapTravelController.h"
#include "automation/Vantrel.h"
#include "platform/ParseInt.h"
#include "platform/Utf8Text.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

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

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The target, when it is a live super boss.
const MainObject* bossTarget() {
    const MainObject* target = GameScreen::focusObject.get();
    return target && Vantrel::isLiveSuperBoss(*target) ? target : nullptr;
}
}  // namespace

void Vantrel::NotifySerVer(const std::string& text) {
    const std::string lower = Utf8Text::toLower(text);
    // An unknown boss map stays unknown: there is nothing to move on from.
    if (contains(lower, kBossNext) && bossMap >= 0) {
        bossMap = bossMap >= kFirstFallback && bossMap <= kLastFallback ? kFallbackMap : bossMap + 1;
    }
    if (contains(lower, kBossHere) && onBossMap()) {
        // A notice naming no known map keeps the hunt where it is.
        const int32_t named = MapTravelController::getIDMap(text);
        if (named >= 0) bossMap = named;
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
