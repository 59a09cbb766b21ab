// The fight at the super boss on a fake clock: the scans of the world list,
// standing at the boss and firing hot key 2, the reserved skill at the
// kill-steal moment with the basic skill after it, and the dialog texts
// the bot reacts to.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <vector>

#include "HuntSupport.h"
#include "automation/Vantrel.h"
#include "support/BotSupport.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"

using namespace autotest;

namespace {
constexpr int32_t kBossMap = 33;
constexpr int16_t kBasic = 1;
constexpr int16_t kHotKeyTwo = 12;
constexpr int16_t kReserved = 30;

class BossFight : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        Vantrel::bossMap = kBossMap;
        Vantrel::zone = 2;
        Vantrel::ksHpLimit = 5000;
        Vantrel::ksHpLimitOn = true;
        Vantrel::ksRankLimitsOn = false;
        standOnTiled(kBossMap, 2);
        skillOnKey(0, kBasic);
        skillOnKey(2, kHotKeyTwo);
        skillOnKey(4, kReserved, Skill_Info::kAttack, 1);
    }
};

TEST_F(BossFight, TheScansCountOnlyLiveSuperBosses) {
    EXPECT_FALSE(Vantrel::findSuperBoss());
    monster(3, "Kravel", 100);
    monster(4, "Siêu Kravel", 0);
    npc(5, "Siêu thương nhân");
    EXPECT_FALSE(Vantrel::isHaveST());
    EXPECT_EQ(Vantrel::numBosslag(), 0);
    auto first = monster(6, "Sieu Kravel", 1);
    monster(7, "Siêu Kravel", 50);
    EXPECT_EQ(Vantrel::findSuperBoss(), first);
    EXPECT_EQ(Vantrel::numBosslag(), 2);
    Vantrel::zoneHop = false;
    EXPECT_FALSE(Vantrel::findBoss()) << "asked only while zone hopping";
    Vantrel::zoneHop = true;
    EXPECT_TRUE(Vantrel::findBoss());
}

// The player goes beside the boss only when more than 20 px off its x (or
// far above it with Data/bbt), targets it and fires hot key 2.
TEST_F(BossFight, StandsAtTheBossAndFiresHotKeyTwo) {
    struct Row {
        const char* name;
        bool aboveFile;
        int32_t playerX;
        int32_t x, y;  // where the player fires from
    } rows[] = {
        {"farLeft", false, 100, 415, 180},
        {"21Off", false, 379, 415, 180},
        {"20Off", false, 380, 380, 200},
        {"20OffRight", false, 420, 420, 200},
        {"above", true, 400, 400, -10000},
    };
    for (const Row& row : rows) {
        SetUp();
        GameScreen::vecObject.removeAllElements();
        requests.mark();
        if (row.aboveFile) TempDir::write("Data/bbt", "");
        player->x = player->toX = row.playerX;
        monster(8, "Kravel", 100, 390, 180);
        auto boss = monster(9, "Siêu Kravel Bậc 3", 900000, 400, 180);
        Vantrel::TanSat();
        EXPECT_EQ(GameScreen::focusObject, boss) << row.name;
        EXPECT_EQ(player->x, row.x) << row.name;
        EXPECT_EQ(player->y, row.y) << row.name;
        EXPECT_EQ(requests.of(2), std::vector<std::string>{fire(kHotKeyTwo, 9)}) << row.name;
        EXPECT_TRUE(requests.of(1).empty()) << "no move request of its own: " << row.name;
        std::filesystem::remove("Data/bbt");
    }
}

TEST_F(BossFight, WithoutALiveSuperBossNothingHappens) {
    auto other = monster(8, "Kravel", 100);
    GameScreen::focusObject = other;
    monster(9, "Siêu Kravel", 0);
    Vantrel::TanSat();
    EXPECT_EQ(GameScreen::focusObject, other);
    EXPECT_EQ(player->x, 100);
    EXPECT_TRUE(requests.since().empty());
}

// Hot key 2 goes at most once a second, counted from the end of firing,
// and never while the basic skill after the reserved one is due.
TEST_F(BossFight, FiresAtMostOnceASecondAfterFiringEnds) {
    Vantrel::ksHpLimitOn = false;
    monster(9, "Siêu Kravel", 900000, 400, 180);
    std::vector<int64_t> fired;
    for (int64_t at = 0; at <= 4000; at += 100) {
        player->action = at >= 1500 && at < 2000 ? MainObject::kFire : MainObject::kStand;
        const size_t before = requests.of(2).size();
        frameAt(at);
        if (requests.of(2).size() > before) fired.push_back(at);
    }
    EXPECT_EQ(fired, (std::vector<int64_t>{0, 1000, 2900, 3900}));

    Vantrel::bossSkillPending = true;
    Vantrel::lastBossFireTime = Vantrel::kNever;
    requests.mark();
    Vantrel::TanSat();
    EXPECT_TRUE(requests.of(2).empty());
}

// The reserved (flagged) skill waits for the kill-steal moment: hit points
// at or under the limit, or under the limit of the boss's rank.
TEST_F(BossFight, TheReservedSkillWaitsForTheKillStealLimit) {
    struct Row {
        const char* name;
        bool hpOn, rankOn;
        const char* boss;
        int32_t hp;
        bool fires;
    } rows[] = {
        {"atTheLimit", true, false, "Siêu Kravel", 5000, true},
        {"under", true, false, "Siêu Kravel", 4000, true},
        {"over", true, false, "Siêu Kravel", 5001, false},
        {"hpLimitOff", false, false, "Siêu Kravel", 10, false},
        {"rank2Under", false, true, "Siêu Kravel Bậc 2", 1500, true},
        {"rank2Over", false, true, "Siêu Kravel Bậc 2", 2001, false},
        {"rank4NotListed", false, true, "Siêu Kravel Bậc 4", 1, false},
        {"noRank", false, true, "Siêu Kravel", 1, false},
        {"notASuperBoss", true, false, "Kravel", 10, false},
    };
    Vantrel::ksRankLimits = {"0", "2000", "0"};
    for (const Row& row : rows) {
        SetUp();
        requests.mark();
        Vantrel::ksHpLimitOn = row.hpOn;
        Vantrel::ksRankLimitsOn = row.rankOn;
        player->pendingChat.clear();
        GameScreen::focusObject = monster(9, row.boss, row.hp, 400, 180);
        FakeClock::now = 7000;
        Vantrel::SKillBoss();
        EXPECT_EQ(Vantrel::bossSkillPending, row.fires) << row.name;
        EXPECT_EQ(requests.of(2), row.fires ? std::vector<std::string>{fire(kReserved, 9)} : std::vector<std::string>{})
            << row.name;
        if (!row.fires) continue;
        EXPECT_EQ(player->pendingChat, "ks") << row.name;
        EXPECT_EQ(player->x, 415) << row.name;
        EXPECT_EQ(player->y, 180) << row.name;
        EXPECT_EQ(Vantrel::lastBossSkillTime, 7000) << row.name;
    }
}

TEST_F(BossFight, ADeadPlayerKeepsTheReservedSkill) {
    player->hp = 0;
    GameScreen::focusObject = monster(9, "Siêu Kravel", 10);
    Vantrel::SKillBoss();
    EXPECT_FALSE(Vantrel::bossSkillPending);
    EXPECT_TRUE(requests.of(2).empty());
}

// A flagged buff is no reserved skill; the first flagged attack skill of
// the row is, wherever it sits.
TEST_F(BossFight, TheFirstFlaggedAttackSkillOfTheRowIsReserved) {
    Player::vecSkill.removeAllElements();
    Player::hotKeys.clear();
    skillOnKey(1, 40, Skill_Info::kSupport, 1);
    skillOnKey(3, 41, Skill_Info::kAttack, 0);
    skillOnKey(5, 42, Skill_Info::kAttack, 1);
    GameScreen::focusObject = monster(9, "Siêu Kravel", 10);
    Vantrel::SKillBoss();
    EXPECT_EQ(requests.of(2), std::vector<std::string>{fire(42, 9)});
    EXPECT_EQ(Vantrel::vtskiill1(), 0) << "no basic skill on the row";
    skillOnKey(3, kBasic);
    EXPECT_EQ(Vantrel::vtskiill1(), 3);
}

// Over the bot step: the reserved skill as soon as the boss is under the
// limit, the basic skill 700 ms later with the reserved skill again while
// the limit holds; hot key 2 meanwhile waits.
TEST_F(BossFight, TheBasicSkillFollowsTheReservedOneAtTheNextRun) {
    auto boss = monster(9, "Siêu Kravel", 8000, 400, 180);
    std::vector<std::string> fired;
    auto frame = [&](int64_t at) {
        requests.mark();
        frameAt(at);
        for (const auto& payload : requests.of(2)) fired.push_back(payload);
    };
    frame(0);
    EXPECT_EQ(fired, std::vector<std::string>{fire(kHotKeyTwo, 9)}) << "over the limit: hot key 2 only";
    fired.clear();
    boss->hp = 5000;
    frame(100);
    frame(400);
    frame(800);
    EXPECT_EQ(fired, (std::vector<std::string>{fire(kReserved, 9), fire(kBasic, 9), fire(kReserved, 9)}));
    fired.clear();
    boss->hp = 6000;
    frame(1500);
    EXPECT_EQ(fired, (std::vector<std::string>{fire(kBasic, 9), fire(kHotKeyTwo, 9)}))
        << "past the limit: the basic skill, then hot key 2 again";
}

// --- dialog texts ---

struct DialogCase {
    const char* name;
    const char* text;
    std::vector<std::string> revives;
    bool ends;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class DialogText : public GameTestWithParam<DialogCase> {
protected:
    BotEnds ends;
    Requests requests;
};

TEST_P(DialogText, ReviveRefusedOrConnectionLost) {
    const DialogCase& c = GetParam();
    Vantrel::CheckDialog(c.text);
    EXPECT_EQ(requests.of(6), c.revives);
    EXPECT_EQ(BotEnds::count, c.ends ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialogText,
    testing::Values(DialogCase{"reviveRefused", "Bạn đã hết số lần cho phép hồi sinh tại chỗ", {"00"}, false},
                    DialogCase{"connectionLost", "MẤT KẾT NỐI với máy chủ", {}, true},
                    DialogCase{"both", "mất kết nối. Bạn đã hết số lần cho phép hồi", {"00"}, true},
                    DialogCase{"neither", "Bạn đã hồi sinh", {}, false},
                    DialogCase{"withoutAccents", "mat ket noi", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class DialogHook : public GameTest {};

// Every standard box hands its text over once, whichever form opens it;
// the timed box does not.
TEST_F(DialogHook, EachBoxHandsItsTextOverOnce) {
    using Open = void (*)(const std::string&);
    const Open boxes[] = {
        [](const std::string& t) { GameCanvas::Start_Normal_DiaLog(t, GameCanvas::Commands{}, true); },
        [](const std::string& t) { GameCanvas::Start_Normal_DiaLog(t, std::make_shared<iCommand>("OK", 1), true); },
        [](const std::string& t) { GameCanvas::Start_Normal_Only_CmdClose_DiaLog(t); },
        [](const std::string& t) { GameCanvas::Start_Normal_DiaLog_New(t, GameCanvas::Commands{}, true, "x"); },
        [](const std::string& t) { GameCanvas::Start_ReConect_DiaLog(t, GameCanvas::Commands{}, true); },
        [](const std::string& t) { GameCanvas::Start_Waiting_DiaLog(t, true); },
        [](const std::string& t) { GameCanvas::Start_Waiting_Connect_DiaLog(t, true); },
    };
    const std::string text = "Bạn đã hết số lần cho phép hồi sinh";
    for (const Open& open : boxes) {
        Requests requests;
        open(text);
        EXPECT_EQ(requests.of(6).size(), 1u);
    }
    Requests requests;
    GameCanvas::Start_Time_DiaLog(text, true, 5, GameCanvas::Commands{});
    EXPECT_TRUE(requests.of(6).empty());
}

}  // namespace
