// Which object is a live super boss, the rank in a boss name and the
// kill-steal tests on the player's target.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>

#include "AutomationSupport.h"
#include "automation/MapTravelController.h"
#include "automation/MapTravelData.h"
#include "automation/Vantrel.h"
#include "messages/MessageTestSupport.h"
#include "messages/ReadMessenge.h"
#include "support/TempDir.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

using autotest::standOn;

namespace {
// The next-boss notice names no map, so the new boss map has to be worked out from the current
// one. The tests below also compare a row's notice with this pointer.
const char* const kNextBoss = "Kravel đã xuất hiện hãy cùng nhau tiêu diệt";
const char* const kBossHere = "Siêu Kravel đang xuất hiện tại Đảo Pelm Xanh";

// Map names by id, two of them inside others; the hunt not yet on.
void nameMaps() {
    // The index is the map id, so "Đảo Pelm Xanh" is 4. "Đảo Pelm" (3) lies inside it, and "Làng"
    // (5) lies inside "Làng Cát" (1), which puts the search for a name in a notice to the test.
    ObjectData::mapNames = {"", "Làng Cát", "Biển Thiên Sứ", "Đảo Pelm", "Đảo Pelm Xanh", "Làng"};
    // Off beforehand, so that finding it on after a notice shows that the notice itself started
    // the hunt.
    Vantrel::bossActive = false;
}

// The travel files' links: a way from `from` to each of `to`.
void linkFrom(int32_t from, const std::vector<int32_t>& to) {
    // emplace throws away the links an earlier call or test left, so only the ways given here
    // exist.
    MapLinks& links = MapTravelData::Instance().links.emplace();
    for (int32_t map : to) {
        // Each way is entered in both directions: linkFrom(33, {4}) lists 4 as a neighbour of 33
        // and 33 as a neighbour of 4.
        links.neighbours[from].push_back(map);
        links.neighbours[map].push_back(from);
    }
}

class BossNotice : public GameTest {};

// Usually the next boss map is the id plus one, as from 33 to 34 or 166 to 167. The exceptions are
// 112 and 113, which alternate, and 165, which goes to 112 and not to 166. An unknown boss map,
// -1, stays unknown instead of becoming 0.
TEST_F(BossNotice, TheNextBossMovesTheBossMapOn) {
    struct Row {
        int32_t from, to;
    } rows[] = {{113, 112}, {112, 113}, {165, 112}, {166, 167}, {33, 34}, {-1, -1}};
    standOn(1);
    // Every known map the rows expect needs a way from where the player stands, because a next
    // boss map without one is refused and the row would keep its old map.
    linkFrom(1, {112, 113, 167, 34});
    for (const Row& row : rows) {
        Vantrel::bossMap = row.from;
        Vantrel::NotifySerVer(kNextBoss);
        EXPECT_EQ(Vantrel::bossMap, row.to) << row.from;
    }
    Vantrel::bossMap = 33;
    // Map 34 is still linked, so a match on this shorter text would move the boss map there;
    // staying on 33 shows that the phrase did not match.
    Vantrel::NotifySerVer("Kravel đã xuất hiện");
    EXPECT_EQ(Vantrel::bossMap, 33) << "the whole phrase only";
}

TEST_F(BossNotice, TheBossHereNamesItsMapOnTheBossMapOnly) {
    nameMaps();
    Vantrel::bossMap = 33;
    // Standing on 34 while the boss map is 33, the player is not at the hunt the notice speaks of,
    // so neither the boss map nor the hunt flag may change.
    standOn(34);
    Vantrel::NotifySerVer(kBossHere);
    EXPECT_EQ(Vantrel::bossMap, 33);
    EXPECT_FALSE(Vantrel::bossActive);
    standOn(33);
    linkFrom(33, {4});
    // Only the phrase is in capitals. The map name keeps its spelling because names are looked up
    // case-sensitively, and in capitals it would not be found.
    Vantrel::NotifySerVer("SIÊU KRAVEL ĐANG XUẤT HIỆN tại Đảo Pelm Xanh");
    EXPECT_EQ(Vantrel::bossMap, 4) << "capitals in the phrase still match";
    EXPECT_TRUE(Vantrel::bossActive);
}

TEST_F(BossNotice, WithAnUnknownBossMapTheHuntStaysOff) {
    nameMaps();
    Vantrel::bossMap = -1;
    // No map is loaded and no boss map is known. Two unknowns must not count as standing on the
    // boss map, or this notice would switch the hunt on.
    GameCanvas::loadMap.reset();
    Vantrel::NotifySerVer(kBossHere);
    EXPECT_EQ(Vantrel::bossMap, -1);
    EXPECT_FALSE(Vantrel::bossActive);
}

TEST_F(BossNotice, ANoticeNamingNoKnownMapKeepsTheBossMap) {
    nameMaps();
    Vantrel::bossMap = 33;
    standOn(33);
    // "Vùng Lạ" is not among the map names. The notice still tells that the boss is here, so the
    // hunt goes on at 33 with only the change of map left out.
    Vantrel::NotifySerVer("Kravel đang xuất hiện tại Vùng Lạ");
    EXPECT_EQ(Vantrel::bossMap, 33);
    EXPECT_TRUE(Vantrel::bossActive);
}

// The travel files have no way to the map a notice names: the bot would
// leave the boss it stands at and idle for ever, so the hunt stays.
TEST_F(BossNotice, ANoticeNamingAMapWithoutAWayKeepsTheBossMap) {
    TempDir dir;
    TempDir::write("TextData/ListMapLang.txt", "1");
    TempDir::write("TextData/ListMapTruocLang.txt", "");
    TempDir::write("TextData/ListMapHaveZoneTrain.txt", "");
    // Maps 33 and 4 share a line of village 1, and 112 is on another line of the same village, so
    // both 4 and 112 can be reached from 33. Maps 34 and 5 are on no line, which makes them the
    // targets without a way.
    TempDir::write("TextData/AutoLinkMapsWaypoint.txt", "0 1 33 4\n0 1 112\n");
    struct Row {
        const char* name;
        const char* notice;
        int32_t from, to;
    } rows[] = {
        {"next boss without a way", kNextBoss, 33, 33},
        {"next boss with a way", kNextBoss, 111, 112},
        {"boss here without a way", "Siêu Kravel đang xuất hiện tại Làng", 33, 33},
        {"boss here with a way", kBossHere, 33, 4},
    };
    for (const Row& row : rows) {
        nameMaps();
        // Links set by another test or row would hide the files written above, so each row starts
        // without them.
        MapTravelData::Instance().links.reset();
        standOn(33);
        Vantrel::bossMap = row.from;
        Vantrel::NotifySerVer(row.notice);
        EXPECT_EQ(Vantrel::bossMap, row.to) << row.name;
        // This compares addresses, not text, and works because the rows hold kNextBoss itself; a
        // copy of the phrase in a row would break it. A boss-here notice turns the hunt on even
        // when its map is refused, while a next-boss notice leaves it off.
        EXPECT_EQ(Vantrel::bossActive, row.notice != kNextBoss) << row.name;
    }
}

// The lowest id alone does not decide: "tại Đảo Pelm Xanh" also contains the name of map 3, yet 4
// is expected. The empty name of map 0 must be passed over too, since it occurs in any text and
// would turn each -1 here into 0.
TEST_F(BossNotice, MapNamesAreFoundAsWritten) {
    nameMaps();
    struct Row {
        const char* text;
        int32_t map;
    } rows[] = {
        {"tại Đảo Pelm Xanh", 4},  // "Đảo Pelm" itself is never taken
        {"tại Đảo Pelm", -1},
        {"Biển Thiên Sứ", -1},
        {"Làng Cát và Làng", 1},  // the lowest id that occurs
        {"tại làng cát", -1},      // names are case-sensitive
        {"", -1},
    };
    for (const Row& row : rows) EXPECT_EQ(MapTravelController::getIDMap(row.text), row.map) << row.text;
}

TEST_F(BossNotice, TheServerNoticeHandlerHandsItsTextOver) {
    nameMaps();
    Vantrel::bossMap = 33;
    standOn(33);
    linkFrom(33, {4});
    ReadMessenge handler;
    Message m = msgtest::received(-31, msgtest::Payload().b(0).utf(kBossHere).b(0).s(5));
    handler.Notify_Server(m);
    EXPECT_EQ(Vantrel::bossMap, 4);
    // The first notice moved the boss map to 4. Back on 33 the player stands on the boss map
    // again, so the broken notice is not ignored merely for being heard elsewhere.
    Vantrel::bossMap = 33;
    Message cut = msgtest::received(-31, msgtest::Payload().b(0).utf(kBossHere).b(0).s(5).cut(1));
    handler.Notify_Server(cut);
    EXPECT_EQ(Vantrel::bossMap, 33) << "a broken notice changes nothing";
}

// Makes the object the player's target as well as returning it, because the kill-steal and
// all-skills tests read GameScreen::focusObject and take no argument. Each call replaces the
// previous target.
std::shared_ptr<MainObject> target(int8_t category, const std::string& name, int32_t hp, int32_t maxHp = 10000) {
    auto o = std::make_shared<MainObject>();
    o->category = category;
    o->name = name;
    o->hp = hp;
    o->maxHp = maxHp;
    GameScreen::focusObject = o;
    return o;
}

class SuperBoss : public GameTest {};

// A live super boss is a monster, has the name and has hit points left. Each row that expects
// false fails just one of these, so it shows which check is missing.
TEST_F(SuperBoss, ALiveMonsterNamedSieuOrSieuWithAccent) {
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

class RankInName : public GameTest {};

// A rank is "Bậc", at least one blank or tab, then digits. "Bậc12" lacks the blank and "Bậc " the
// digits, so both give -1. A place that fails does not end the scan, as "Bậc x rồi Bậc 5" shows.
TEST_F(RankInName, APlainScanOfBacBlanksAndDigits) {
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

class KillSteal : public GameTest {};

TEST_F(KillSteal, ByHitPoints) {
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
    // The limit itself still counts: 5000 can be stolen and 5001 cannot. Zero is under the limit
    // too, but that boss is dead.
    Vantrel::ksHpLimit = 5000;
    for (const Row& row : rows) {
        target(row.category, row.name, row.hp);
        EXPECT_EQ(Vantrel::isBossCanKs(), row.can) << row.name << " " << row.hp;
    }
    // Without a target the answer is a plain false, so callers may ask before anything is focused.
    GameScreen::focusObject.reset();
    EXPECT_FALSE(Vantrel::isBossCanKs());
}

TEST_F(KillSteal, ByTheLimitOfTheBossRank) {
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
    // Rank r uses entry r - 1, so rank 2 reads "2000" and rank 5 reads "x". Rank 0 has no entry. A
    // limit of 0 refuses every live boss, since even 1 hit point is over it.
    Vantrel::ksRankLimits = {"0", "2000", "0", "", "x"};
    for (const Row& row : rows) {
        target(MainObject::kMonster, row.name, row.hp);
        EXPECT_EQ(Vantrel::CheckRankStCanKs(), row.can) << row.name << " " << row.hp;
    }
}

class AllSkills : public GameTest {};

TEST_F(AllSkills, AtLeastTheShareOfHitPointsLeft) {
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
    // At 30 percent of 1000 the threshold is 300, so 300 passes and 299 does not. Hit points above
    // the maximum pass as well. A maximum of zero or less gives false, as no share can be worked
    // out from it.
    Vantrel::allSkillsHpPercent = 30;
    for (const Row& row : rows) {
        target(MainObject::kMonster, row.name, row.hp, row.maxHp);
        EXPECT_EQ(Vantrel::isUseallskill(), row.use) << row.name << " " << row.hp << "/" << row.maxHp;
    }
}

}  // namespace
