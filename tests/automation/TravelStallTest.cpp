// A travel that goes nowhere: no request of a move and no other map for the
// watchdog's stall limit. The bot then hunts again on the boss map a notice
// took it from, or, with nothing to go back to where it stands, leaves the
// process to the watchdog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HuntSupport.h"
#include "automation/MapTravelController.h"
#include "automation/MapTravelData.h"
#include "automation/MapTravelStep.h"
#include "messages/ObjectData.h"

using namespace autotest;

namespace {
constexpr int64_t kFrameMs = 100;

void travelOff() {
    MapTravelController::travelActive = false;
    MapTravelController::travelTarget = 0;
    MapTravelController::travelWay.reset();
    MapTravelController::waiting = false;
    MapTravelData::Instance().links.reset();
    MapTravelData::Instance().loadRequested = false;
}

// What these tests change, back as a process starts.
void leaveNoTrace() {
    travelOff();
    Vantrel::bossMap = Vantrel::bossMapBefore = -1;
    Vantrel::bossActive = false;
    Vantrel::travelStalled = false;
    Vantrel::zone = 2;
    Vantrel::stallSeconds = 0;
    ObjectData::mapNames.clear();
    GameScreen::vecObject.removeAllElements();
    GameScreen::focusObject.reset();
    Player::vecSkill.removeAllElements();
    Player::hotKeys.clear();
    GameCanvas::loadMap.reset();
    LoadMap::currentZone = 0;
}

// The travel files of village 1: the waypoint lines and the maps in front
// of a village; no training zone.
void layOutTravelFiles(const char* waypoints, const char* beforeVillages) {
    TempDir::write("TextData/AutoLinkMapsWaypoint.txt", waypoints);
    TempDir::write("TextData/ListMapLang.txt", "1");
    TempDir::write("TextData/ListMapTruocLang.txt", beforeVillages);
    TempDir::write("TextData/ListMapHaveZoneTrain.txt", "");
}

// --- the rule on the controller ---

constexpr int64_t kEventAt = 10000;
constexpr int64_t kNever = -1;

struct StallCase {
    const char* name;
    int32_t from, target;
    bool teleporter;
    // At kEventAt: the player stands on another map, the travel makes a
    // move that asks the teleport (towards 10), or the bot wants another
    // map; -1 for none.
    int32_t mapAt10s, askAt10s, targetAt10s;
    int64_t stalledAt;  // kNever: not within a minute
};
void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }

class TravelStall : public BotTest, public testing::WithParamInterface<StallCase> {
protected:
    void SetUp() override {
        BotTest::SetUp();
        travelOff();
        // Village 1's teleport lists 10 and 11 (12 is last, so never an
        // entry); map 50 lies in front of village 1.
        layOutTravelFiles("5 1 10 11 12\n50 1\n", "50");
        MapTravelData::Instance().LoadLinkMapBase();
    }
    void TearDown() override { leaveNoTrace(); }
};

// The bot step's order: the target set (every 500 ms in the bot), the stall
// asked, then the controller's step.
TEST_P(TravelStall, GoesNowhereForTwentySecondsWithoutARequestOrAnotherMap) {
    const StallCase& c = GetParam();
    standOnTiled(c.from);
    if (c.teleporter) npc(77, "Dịch Chuyển");
    int32_t target = c.target;
    int64_t stalledAt = kNever;
    for (int64_t at = 0; at <= 60000 && stalledAt == kNever; at += kFrameMs) {
        FakeClock::now = at;
        if (at == kEventAt) {
            if (c.mapAt10s >= 0) standOnTiled(c.mapAt10s);
            if (c.askAt10s >= 0) MapTravelController::NextMap(c.askAt10s);
            if (c.targetAt10s >= 0) target = c.targetAt10s;
        }
        MapTravelController::TravelTo(target);
        if (MapTravelController::Stalled()) stalledAt = at;
        MapTravelStep::Update();
    }
    EXPECT_EQ(stalledAt, c.stalledAt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TravelStall,
    testing::Values(StallCase{"aTeleportEverySecond", 1, 11, true, -1, -1, -1, kNever},
                    // The way is in the files, but no move leads on from here.
                    StallCase{"aWayButNoMoveFromHere", 11, 12, false, -1, -1, -1, 20000},
                    StallCase{"noWay", 11, 999, false, -1, -1, -1, 20000},
                    StallCase{"anExitThatLeadsNowhere", 50, 10, false, -1, -1, -1, 20000},
                    StallCase{"aRequestStartsTheCountAgain", 11, 12, false, -1, 10, -1, 30000},
                    StallCase{"anotherMapStartsTheCountAgain", 11, 12, false, 10, -1, -1, 30000},
                    StallCase{"anotherTargetStartsTheCountAgain", 11, 12, false, -1, -1, 999, 30000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TravelStall, NoTravelNeverStalls) {
    standOnTiled(11);
    MapTravelController::TravelTo(12);
    MapTravelController::FinishMapTravel();
    FakeClock::now = 60000;
    EXPECT_FALSE(MapTravelController::Stalled());
}

// --- the rule in the bot: hunting on map 33 when a notice names map 40 ---

constexpr int32_t kHuntMap = 33;
constexpr int32_t kNamedMap = 40;
constexpr int32_t kElsewhere = 35;
constexpr int16_t kBoss = 50;
constexpr int16_t kBasic = 1;
const char* const kBossAt40 = "Siêu Kravel đang xuất hiện tại Biển Sâu";

class NoticeTravel : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        travelOff();
        // Map 40 is the last map of the only line: in the files it lies
        // beyond 33, yet no teleport lists it and 33 has no exit to it.
        layOutTravelFiles("# village 1\n0 1 33 40\n", "");
        ObjectData::mapNames.assign(41, "");
        ObjectData::mapNames[kVillage] = "Làng Cát";
        ObjectData::mapNames[kHuntMap] = "Đảo Kravel";
        ObjectData::mapNames[kNamedMap] = "Biển Sâu";
        Vantrel::bossMap = kHuntMap;
        Vantrel::bossActive = false;
        Vantrel::zone = 2;
        Vantrel::zoneHop = Vantrel::zoneListMode = Vantrel::leaveCrowdedBoss = false;
        Vantrel::ksHpLimitOn = Vantrel::ksRankLimitsOn = false;
        standOnTiled(kHuntMap, 2);
        GameScreen::vecObject.removeAllElements();
        Player::vecSkill.removeAllElements();
        Player::hotKeys.clear();
        skillOnKey(2, kBasic);
        monster(kBoss, "Siêu Kravel", 900000, 700, 240);
    }
    void TearDown() override { leaveNoTrace(); }
    // The bot step every 100 ms from `from` to `to`; the times it fired at
    // the boss. The world ends each fire before the next frame.
    std::vector<int64_t> huntFrom(int64_t from, int64_t to) {
        std::vector<int64_t> fired;
        for (int64_t at = from; at <= to; at += kFrameMs) {
            player->action = MainObject::kStand;
            bool firedNow = false;
            for (const msgtest::Sent& request : queuedBy([&] { frameAt(at); })) {
                firedNow = firedNow || request == msgtest::Sent{2, fire(kBasic, kBoss)};
                if (request.command == -20 || request.command == -11) ++travelRequests;
            }
            if (firedNow) fired.push_back(at);
        }
        return fired;
    }
    // What a call adds to the send queue: the requests after the last one
    // queued before it (a full queue drops its oldest).
    template <class Call>
    static std::vector<msgtest::Sent> queuedBy(Call call) {
        const auto before = Session_ME::gI().pendingRequests();
        call();
        const auto after = Session_ME::gI().pendingRequests();
        auto from = after.begin();
        if (!before.empty()) {
            const auto last = std::find(after.begin(), after.end(), before.back());
            if (last != after.end()) from = last + 1;
        }
        std::vector<msgtest::Sent> out;
        for (auto it = from; it != after.end(); ++it) {
            out.push_back({(*it)->command, msgtest::hex((*it)->writer->getData().value_or(msgtest::Bytes{}))});
        }
        return out;
    }
    size_t travelRequests = 0;
    void hear(int64_t at, const char* notice) {
        FakeClock::now = at;
        Vantrel::NotifySerVer(notice);
    }
    // Hunting from 0, the notice at 2050 ms; the travel starts with the
    // next 500 ms group, at 2500 ms.
    void travelAfterTheNotice() {
        ASSERT_FALSE(huntFrom(0, 2000).empty()) << "the bot hunts on map 33";
        hear(2050, kBossAt40);
        ASSERT_EQ(Vantrel::bossMap, kNamedMap);
    }
};

TEST_F(NoticeTravel, GivenUpAfterTwentySecondsTheBotHuntsOnTheMapItStandsOn) {
    travelAfterTheNotice();
    EXPECT_TRUE(huntFrom(2100, 22400).empty()) << "no fire while it travels";
    EXPECT_TRUE(MapTravelController::travelActive);
    EXPECT_EQ(Vantrel::bossMap, kNamedMap);

    const auto fired = huntFrom(22500, 26000);
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.front(), 22500) << "given up 20 s after the travel started, firing at once";
    EXPECT_GE(fired.size(), 3u);
    EXPECT_EQ(Vantrel::bossMap, kHuntMap);
    EXPECT_FALSE(MapTravelController::travelActive);
    EXPECT_FALSE(Vantrel::travelStalled) << "nothing for the watchdog";
    EXPECT_EQ(travelRequests, 0u);
    EXPECT_TRUE(Vantrel::bossActive);
}

TEST_F(NoticeTravel, TheSameMapIsNotTakenAgainUntilANewNoticeNamesIt) {
    travelAfterTheNotice();
    huntFrom(2100, 22500);
    ASSERT_EQ(Vantrel::bossMap, kHuntMap);
    bool travelled = false;
    std::vector<int64_t> fired;
    for (int64_t at = 22600; at <= 82600; at += kFrameMs) {
        const auto now = huntFrom(at, at);
        fired.insert(fired.end(), now.begin(), now.end());
        travelled = travelled || MapTravelController::travelActive;
    }
    EXPECT_FALSE(travelled);
    EXPECT_EQ(Vantrel::bossMap, kHuntMap);
    EXPECT_GE(fired.size(), 50u) << "a minute of hunting";

    // A new notice for it is followed again, with a count of its own.
    hear(82650, kBossAt40);
    EXPECT_EQ(Vantrel::bossMap, kNamedMap);
    EXPECT_TRUE(huntFrom(82700, 102900).empty());
    EXPECT_TRUE(MapTravelController::travelActive) << "20 s from the travel's start at 83 s are not over";
    const auto again = huntFrom(103000, 104000);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), 103000);
    EXPECT_EQ(Vantrel::bossMap, kHuntMap);
    EXPECT_FALSE(Vantrel::travelStalled);
    EXPECT_EQ(travelRequests, 0u);
}

// Where the bot no longer stands on the map it hunted on, or never had one,
// the travel's stall is the watchdog's: the process ends.
TEST_F(NoticeTravel, WithNothingToGoBackToTheWatchdogEndsTheProcess) {
    struct Row {
        const char* name;
        bool notice;
        int32_t mapAt5s;  // where the player stands from 5 s on
        int64_t stalledAt;
    } rows[] = {
        {"the notice's travel left the boss map", true, kElsewhere, 25000},
        {"off every travel line", false, 7, 20000},
    };
    for (const Row& row : rows) {
        SetUp();
        travelRequests = 0;
        Vantrel::deadTicks = Vantrel::zoneMismatchTicks = 0;
        if (!row.notice) standOnTiled(7, 2);
        huntFrom(0, 0);
        if (row.notice) hear(50, kBossAt40);
        int64_t stalledAt = kNever;
        for (int64_t at = 100; at <= 40000 && stalledAt == kNever; at += kFrameMs) {
            if (at == 5000) standOnTiled(row.mapAt5s, 2);
            frameAt(at);
            Vantrel::stallSeconds = 0;
            if (Vantrel::watchdogTick()) stalledAt = at;
        }
        EXPECT_EQ(stalledAt, row.stalledAt) << row.name;
        EXPECT_TRUE(Vantrel::travelStalled) << row.name;
        EXPECT_EQ(travelRequests, 0u) << row.name;
        TearDown();
    }
}

}  // namespace
