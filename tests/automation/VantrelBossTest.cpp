// Which object is a live super boss, the rank in a boss name and the
// kill-steal tests on the player's target.
#include <gtest/gtest.h>

#include <memory>

#include "automation/Vantrel.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {

std::shared_ptr<MainObject> target(int8_t category, const std::string& name, int32_t hp, int32_t maxHp = 10000) {
    auto o = std::make_shared<MainObject>();
    o->category = category;
    o->name = name;
    o->hp = hp;
    o->maxHp = maxHp;
    GameScreen::focusObject = o;
    return o;
}

TEST(SuperBoss, ALiveMonsterNamedSieuOrSieuWithAccent) {
    struct Row {
        int8_t category;
        const char* name;
        int32_t hp;
        bool live;
    } rows[] = {
        {MainObject::kMonster, "Sieu Kravel", 1, true},
        {MainObject::kMonster, "Siêu Kravel Bậc 3", 500, true},
        {MainObject::kMonster, "Sieu Kravel", 0, false},
        {MainObject::kMonster, "siêu kravel", 500, false},  // the test is case-sensitive
        {MainObject::kNpc, "Siêu thị", 500, false},
        {MainObject::kPlayer, "Siêu nhân", 500, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Vantrel::isLiveSuperBoss(*target(row.category, row.name, row.hp)), row.live) << row.name;
    }
}

TEST(RankInName, APlainScanOfBacBlanksAndDigits) {
    struct Row {
        const char* name;
        int32_t rank;
    } rows[] = {
        {"Siêu Kravel Bậc 3", 3},
        {"Bậc     12", 12},
        {"Bậc\t7 và Bậc 9", 7},
        {"Bậc x rồi Bậc 5", 5},  // the first place that matches
        {"Bậc12", -1},
        {"Bậc ", -1},
        {"bậc 3", -1},
        {"Bac 3", -1},
        {"", -1},
        {"Bậc 2147483647", 2147483647},
        {"Bậc 2147483648", -1},  // past 32 bits: no rank
        {"Bậc 99999999999999999999", -1},
    };
    for (const Row& row : rows) EXPECT_EQ(Vantrel::GetRankBoss(row.name), row.rank) << row.name;
}

TEST(KillSteal, ByHitPoints) {
    struct Row {
        int8_t category;
        const char* name;
        int32_t hp;
        bool can;
    } rows[] = {
        {MainObject::kMonster, "Siêu Kravel", 4000, true},
        {MainObject::kMonster, "Siêu Kravel", 5000, true},
        {MainObject::kMonster, "Siêu Kravel", 5001, false},
        {MainObject::kMonster, "Siêu Kravel", 0, false},
        {MainObject::kMonster, "Kravel", 4000, false},
        {MainObject::kNpc, "Siêu Kravel", 4000, false},
    };
    Vantrel::ksHpLimit = 5000;
    for (const Row& row : rows) {
        target(row.category, row.name, row.hp);
        EXPECT_EQ(Vantrel::isBossCanKs(), row.can) << row.name << " " << row.hp;
    }
    GameScreen::focusObject.reset();
    EXPECT_FALSE(Vantrel::isBossCanKs());
}

TEST(KillSteal, ByTheLimitOfTheBossRank) {
    struct Row {
        const char* name;
        int32_t hp;
        bool can;
    } rows[] = {
        {"Siêu Kravel Bậc 2", 1500, true},
        {"Siêu Kravel Bậc 2", 2000, true},
        {"Siêu Kravel Bậc 2", 2001, false},
        {"Siêu Kravel Bậc 1", 1, false},  // limit 0
        {"Siêu Kravel Bậc 4", 1, false},  // no fourth limit
        {"Siêu Kravel Bậc 5", 1, false},  // a limit that is not a number
        {"Siêu Kravel Bậc 0", 1, false},
        {"Siêu Kravel", 1, false},
        {"Siêu Kravel Bậc 4294967298", 1, false},  // would wrap to rank 2
        {"Kravel Bậc 2", 1500, false},
    };
    Vantrel::ksRankLimits = {"0", "2000", "0", "", "x"};
    for (const Row& row : rows) {
        target(MainObject::kMonster, row.name, row.hp);
        EXPECT_EQ(Vantrel::CheckRankStCanKs(), row.can) << row.name << " " << row.hp;
    }
}

TEST(AllSkills, AtLeastTheShareOfHitPointsLeft) {
    struct Row {
        const char* name;
        int32_t hp, maxHp;
        bool use;
    } rows[] = {
        {"Siêu Kravel", 300, 1000, true},
        {"Siêu Kravel", 299, 1000, false},
        {"Siêu Kravel", 2000, 1000, true},
        {"Siêu Kravel", 300, 0, false},  // no maximum yet
        {"Siêu Kravel", 300, -5, false},
        {"Siêu Kravel", 0, 1000, false},
        {"Sieu Kravel", 300, 1000, false},  // the accented name only
    };
    Vantrel::allSkillsHpPercent = 30;
    for (const Row& row : rows) {
        target(MainObject::kMonster, row.name, row.hp, row.maxHp);
        EXPECT_EQ(Vantrel::isUseallskill(), row.use) << row.name << " " << row.hp << "/" << row.maxHp;
    }
}

}  // namespace
