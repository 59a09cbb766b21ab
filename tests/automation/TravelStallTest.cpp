// A travel that goes nowhere. With a way in the files it is given up after a
// minute without a map it has not stood on, or after 20 s with neither such
// a map nor a request; the bot then hunts again where a notice took it from,
// or stays and sets out again later. A travel that finds no way waits for
// one and is never given up. Nothing of it ends the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HuntSupport.h"
#include "automation/MapTravelController.h"
#include "automation/MapTravelData.h"
#include "automation/MapTravelStep.h"
#include "messages/ObjectData.h"
#include "platform/T.h"

using namespace autotest;

namespace {
constexpr int64_t kFrameMs = 100;
constexpr int64_t kNever = -1;

void travelOff() {
    MapTravelController::travelActive = false;
    MapTravelController::travelTarget = 0;
    MapTravelController::travelWay.reset();
    MapTravelController::waiting = false;
    MapTravelController::toldPairs.clear();
    MapTravelData::Instance().links.reset();
    MapTravelData::Instance().loadRequested = false;
}

// What these tests change, back as a process starts.
void leaveNoTrace() {
    travelOff();
    Vantrel::bossMap = Vantrel::bossMapBefore = -1;
    Vantrel::givenUpTravels.clear();
    Vantrel::bossActive = false;
    Vantrel::zone = 2;
    Vantrel::stallSeconds = Vantrel::deadTicks = Vantrel::zoneMismatchTicks = 0;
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

// At a time of the travel: the player stands on another map, or the bot
// wants another target (-1: unchanged).
struct Event {
    int64_t at;
    int32_t map, target;
};

struct StallCase {
    const char* name;
    int32_t from, target;
    bool teleporter;
    std::vector<Event> events;
    int64_t stalledAt;  // kNever: not within two minutes
};
void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }

class TravelStall : public BotTest, public testing::WithParamInterface<StallCase> {
protected:
    void SetUp() override {
        BotTest::SetUp();
        travelOff();
        // Village 1's teleport lists 10 and 11 (12 is last, so never an
        // entry); map 5 is on the same line; map 50 lies in front of
        // village 1.
        layOutTravelFiles("5 1 10 11 12\n50 1\n", "50");
        MapTravelData::Instance().LoadLinkMapBase();
    }
    void TearDown() override { leaveNoTrace(); }
    size_t teleportRequests() const {
        const auto sent = requests.since();
        return static_cast<size_t>(
            std::count_if(sent.begin(), sent.end(), [](const msgtest::Sent& s) { return s.command == -20; }));
    }
};

// The bot step's order: the target set (every 500 ms in the bot), the stall
// asked, then the controller's step.
TEST_P(TravelStall, GivenUpWhenItReachesNoNewMapOrFallsSilent) {
    const StallCase& c = GetParam();
    standOnTiled(c.from);
    if (c.teleporter) npc(77, "Dịch Chuyển");
    int32_t target = c.target;
    int64_t stalledAt = kNever;
    for (int64_t at = 0; at <= 120000 && stalledAt == kNever; at += kFrameMs) {
        FakeClock::now = at;
        for (const Event& event : c.events) {
            if (event.at != at) continue;
            if (event.map >= 0) standOnTiled(event.map);
            if (event.target >= 0) target = event.target;
        }
        MapTravelController::TravelTo(target);
        if (MapTravelController::Stalled()) stalledAt = at;
        MapTravelStep::Update();
    }
    EXPECT_EQ(stalledAt, c.stalledAt);
    if (c.teleporter) {
        EXPECT_GE(teleportRequests(), 50u) << "it asked all along";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TravelStall,
    testing::Values(
        StallCase{"noWayNeverStalls", 11, 999, false, {}, kNever},
        StallCase{"offEveryLineNeverStalls", 7, 10, false, {}, kNever},
        StallCase{"aTeleportEverySecondThatNeverArrives", 1, 11, true, {}, 60000},
        // The way is in the files, but no move leads on from here.
        StallCase{"aWayButNoMoveFromHere", 11, 12, false, {}, 20000},
        StallCase{"anExitThatLeadsNowhere", 50, 10, false, {}, 20000},
        StallCase{"aNewMapStartsTheCountAgain", 1, 11, true, {{30000, 5, -1}}, 90000},
        StallCase{"goingBackToAMapStoodOnDoesNot", 1, 11, true, {{10000, 5, -1}, {20000, 1, -1}}, 70000},
        StallCase{"aNewMapStartsTheSilentCountAgain", 11, 12, false, {{10000, 10, -1}}, 30000},
        StallCase{"anotherTargetStartsTheCountAgain", 11, 12, false, {{10000, -1, 999}}, 30000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TravelStall, NoTravelNeverStalls) {
    standOnTiled(11);
    MapTravelController::TravelTo(12);
    MapTravelController::FinishMapTravel();
    FakeClock::now = 60000;
    EXPECT_FALSE(MapTravelController::Stalled());
}

// An operator reads once why a bot stands still, not once a step.
TEST_F(TravelStall, ATravelWithoutAWayIsToldOnceOnStandardError) {
    standOnTiled(11);
    testing::internal::CaptureStderr();
    for (int64_t at = 0; at <= 10000; at += kFrameMs) {
        FakeClock::now = at;
        MapTravelController::TravelTo(999);
        MapTravelStep::Update();
    }
    standOnTiled(10);
    MapTravelController::travelWay.reset();
    MapTravelStep::Update();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "travel from map 11 to map 999 finds no way\ntravel from map 10 to map 999 finds no way\n");
    EXPECT_EQ(player->pendingChat, T::noWayText) << "and the player shows it";
}

// --- the rule in the bot: hunting on map 33 when a notice names map 40 ---

constexpr int32_t kHuntMap = 33;
constexpr int32_t kNamedMap = 40;
constexpr int32_t kOtherBossMap = 41;
constexpr int16_t kBoss = 50;
constexpr int16_t kBasic = 1;
constexpr int16_t kTeleporter = 31;
const char* const kBossAt40 = "Siêu Kravel đang xuất hiện tại Biển Sâu";
const char* const kNextBoss = "Kravel đã xuất hiện hãy cùng nhau tiêu diệt";
// The teleport of village 1 to map 33: its entry 1 (no training zone).
const msgtest::Sent kTeleportTo33{-20, msgtest::hex(msgtest::Payload().s(kTeleporter).b(1).b(1))};

class NoticeTravel : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        travelOff();
        // Map 40 is the last map of its line: in the files it lies beyond
        // 33, yet no teleport lists it and 33 has no exit to it. Map 41 is
        // reached through the village.
        layOutTravelFiles("# village 1\n0 1 33 40\n0 1 41\n", "");
        ObjectData::mapNames.assign(42, "");
        ObjectData::mapNames[kVillage] = "Làng Cát";
        ObjectData::mapNames[kHuntMap] = "Đảo Kravel";
        ObjectData::mapNames[kNamedMap] = "Biển Sâu";
        Vantrel::bossMap = kHuntMap;
        Vantrel::bossActive = false;
        Vantrel::zone = 2;
        Vantrel::zoneHop = Vantrel::zoneListMode = Vantrel::leaveCrowdedBoss = false;
        Vantrel::ksHpLimitOn = Vantrel::ksRankLimitsOn = false;
        standOnTiled(kHuntMap, 2);
        travelRequests.clear();
        resupplies = 0;
        watchdogEnded = false;
        GameScreen::vecObject.removeAllElements();
        Player::vecSkill.removeAllElements();
        Player::hotKeys.clear();
        skillOnKey(2, kBasic);
        monster(kBoss, "Siêu Kravel", 900000, 700, 240);
    }
    void TearDown() override { leaveNoTrace(); }
    // The bot step every 100 ms from `from` to `to`, with the watchdog's
    // second beside it; the times it fired at the boss. The world ends each
    // fire before the next frame.
    std::vector<int64_t> huntFrom(int64_t from, int64_t to) {
        std::vector<int64_t> fired;
        for (int64_t at = from; at <= to; at += kFrameMs) {
            player->action = MainObject::kStand;
            bool firedNow = false;
            for (const msgtest::Sent& request : queuedBy([&] { frameAt(at); })) {
                firedNow = firedNow || request == msgtest::Sent{2, fire(kBasic, kBoss)};
                if (request.command == -20 || request.command == -11) travelRequests.push_back(request);
                if (request.command == -18) ++resupplies;
            }
            if (firedNow) fired.push_back(at);
            if (at % 1000 == 0) watchdogEnded = Vantrel::watchdogTick() || watchdogEnded;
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
    std::vector<msgtest::Sent> travelRequests;
    size_t resupplies = 0;
    bool watchdogEnded = false;
    void hear(int64_t at, const char* notice) {
        FakeClock::now = at;
        Vantrel::NotifySerVer(notice);
    }
    // Hunting from 0, the notice at 2050 ms; the travel starts with the
    // next 500 ms group, at 2500 ms, and is given up 20 s later.
    void travelAfterTheNotice() {
        ASSERT_FALSE(huntFrom(0, 2000).empty()) << "the bot hunts on map 33";
        hear(2050, kBossAt40);
        ASSERT_EQ(Vantrel::bossMap, kNamedMap);
    }
    void givenUp() {
        travelAfterTheNotice();
        huntFrom(2100, 22500);
        ASSERT_EQ(Vantrel::bossMap, kHuntMap);
    }
};

TEST_F(NoticeTravel, GivenUpAfterTwentySecondsTheBotHuntsOnTheMapItStandsOn) {
    travelAfterTheNotice();
    EXPECT_TRUE(huntFrom(2100, 22400).empty()) << "no fire while it travels";
    EXPECT_TRUE(MapTravelController::travelActive);
    EXPECT_EQ(Vantrel::bossMap, kNamedMap);

    testing::internal::CaptureStderr();
    const auto fired = huntFrom(22500, 26000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "travel from map 33 to map 40 goes nowhere and is given up\n");
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.front(), 22500) << "given up 20 s after the travel started, firing at once";
    EXPECT_GE(fired.size(), 3u);
    EXPECT_EQ(Vantrel::bossMap, kHuntMap);
    EXPECT_FALSE(MapTravelController::travelActive);
    EXPECT_TRUE(travelRequests.empty());
    EXPECT_FALSE(watchdogEnded);
    EXPECT_TRUE(Vantrel::bossActive);
}

// A server that repeats its notice does not take the bot off its hunt again
// and again: the map given up from here is not taken until the bot has
// stood elsewhere or ten minutes have passed.
TEST_F(NoticeTravel, AGivenUpMapIsIgnoredUntilTheMapChangesOrTenMinutesPass) {
    struct Row {
        const char* name;
        int64_t noticeAt;
        bool leaveAndComeBack;
        bool taken;
    } rows[] = {
        {"a notice a minute later", 82500, false, false},
        {"a notice just under ten minutes later", 22500 + 599900, false, false},
        {"a notice ten minutes later", 22500 + 600000, false, true},
        {"a notice after standing elsewhere", 82500, true, true},
    };
    for (const Row& row : rows) {
        SetUp();
        givenUp();
        if (row.leaveAndComeBack) {
            standOnTiled(kVillage, 2);
            huntFrom(40000, 40000);
            standOnTiled(kHuntMap, 2);
        }
        huntFrom(row.noticeAt - 1000, row.noticeAt - 1000);
        hear(row.noticeAt, kBossAt40);
        EXPECT_EQ(Vantrel::bossMap, row.taken ? kNamedMap : kHuntMap) << row.name;
        const auto fired = huntFrom(row.noticeAt + 100, row.noticeAt + 10000);
        EXPECT_EQ(fired.size() >= 9, !row.taken) << row.name << ": hunting on at its rate (" << fired.size() << ")";
        EXPECT_TRUE(travelRequests.empty()) << row.name;
        TearDown();
    }
}

// Dead and revived in the village while it travels for the notice: the
// village's menus lead nowhere near map 40, so that travel is given up
// there, and the bot goes back to the hunt it was taken from.
TEST_F(NoticeTravel, AfterAGiveUpTheEarlierBossMapIsTakenBackWhereverTheBotStands) {
    travelAfterTheNotice();
    huntFrom(2100, 5000);
    standOnTiled(kVillage, 0);
    GameScreen::vecObject.removeAllElements();
    npc(kTeleporter, "Dịch Chuyển");
    huntFrom(5100, 24900);
    EXPECT_TRUE(travelRequests.empty()) << "no request for a menu row the village does not have";
    EXPECT_EQ(Vantrel::bossMap, kNamedMap);
    EXPECT_TRUE(MapTravelController::travelActive);

    huntFrom(25000, 27000);
    EXPECT_EQ(Vantrel::bossMap, kHuntMap) << "given up 20 s after it reached the village";
    ASSERT_FALSE(travelRequests.empty());
    EXPECT_EQ(travelRequests.front(), kTeleportTo33);
    EXPECT_FALSE(watchdogEnded);
}

// With no hunt to go back to, the bot stays where it stands, hunting
// nothing but doing the rest of its work, and sets out again after five
// minutes, or at once when its map or its boss map changes.
TEST_F(NoticeTravel, WithNothingToGoBackToTheBotStaysAndSetsOutAgainLater) {
    struct Row {
        const char* name;
        int64_t eventAt;  // after the give-up at 20 s
        bool toTheVillage;
        bool nextBossNotice;
        int64_t outAgainAt;
    } rows[] = {
        {"five minutes later", 0, false, false, 20000 + Vantrel::kRetryGivenUpMs},
        {"at once when its map changes", 60000, true, false, 80000},
        {"at once when a notice names another boss map", 60000, false, true, 80000},
    };
    for (const Row& row : rows) {
        SetUp();
        // The boss map 40 from the start, the bot on 33: nothing leads on.
        Vantrel::bossMap = kNamedMap;
        int64_t outAgainAt = kNever;
        bool wasOff = false;
        for (int64_t at = 0; at <= 20000 + Vantrel::kRetryGivenUpMs + 1000 && outAgainAt == kNever;
             at += kFrameMs) {
            if (wasOff && row.eventAt && at == 20000 + row.eventAt) {
                if (row.toTheVillage) standOnTiled(kVillage, 0);
                if (row.nextBossNotice) hear(at, kNextBoss);
            }
            huntFrom(at, at);
            const bool travelling = MapTravelController::travelActive;
            if (wasOff && travelling) outAgainAt = at;
            wasOff = wasOff || (!travelling && at > 0);
        }
        EXPECT_EQ(outAgainAt, row.outAgainAt) << row.name;
        EXPECT_EQ(Vantrel::bossMap, row.nextBossNotice ? kOtherBossMap : kNamedMap) << row.name;
        EXPECT_FALSE(watchdogEnded) << row.name;
        EXPECT_TRUE(travelRequests.empty()) << row.name;
        TearDown();
    }
}

// An account whose tier names no boss map stands where it logs in for as
// long as it runs: the bubble says why, nothing is asked, the bot's other
// work goes on and the watchdog never ends it.
TEST_F(NoticeTravel, AnUnknownBossMapWaitsForAWayForEver) {
    Vantrel::bossMap = -1;
    standOnTiled(kVillage, 0);
    npc(kTeleporter, "Dịch Chuyển");
    for (int64_t at = 0; at <= 30 * 60 * 1000; at += 60000) huntFrom(at, at + 1000);
    EXPECT_TRUE(MapTravelController::travelActive) << "the travel waits for a way";
    EXPECT_EQ(player->pendingChat, T::noWayText);
    EXPECT_TRUE(travelRequests.empty());
    EXPECT_FALSE(watchdogEnded);
    EXPECT_GT(resupplies, 0u) << "the village's resupply goes on";
}

}  // namespace
