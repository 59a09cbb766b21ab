// The map-travel controller over a small set of travel files: the moves
// (map exits and teleport menus), the pause after each move, the end of a
// travel and a target without a way.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <vector>

#include "HuntSupport.h"
#include "automation/MapTravelController.h"
#include "automation/MapTravelData.h"
#include "automation/MapTravelStep.h"
#include "platform/T.h"
#include "support/TempDir.h"

using namespace autotest;
using msgtest::Sent;

namespace {
// Villages 1 and 2 (2 with a training zone), map 50 in front of village 1.
// Each waypoint line: a map, the start village, the maps its teleport
// lists (the last one is never looked up).
const char* const kWaypoints =
    "# teleport lines\n"
    "5 1 10 11 12\n"
    "6 2 20 21\n"
    "60 113 189 190\n"
    "1 2\n"
    "50 1\n"
    "7 1 30 31\n";
constexpr int16_t kTeleporter = 77;
constexpr int16_t kQuestGiver = 78;

void layOutTravelFiles(const std::string& waypoints = kWaypoints) {
    TempDir::write("TextData/AutoLinkMapsWaypoint.txt", waypoints);
    TempDir::write("TextData/ListMapLang.txt", "1 2");
    TempDir::write("TextData/ListMapTruocLang.txt", "50\n");
    TempDir::write("TextData/ListMapHaveZoneTrain.txt", "2");
}

// The travel requests: the NPC menu entry (-20) and the dialog answer (-11).
std::vector<Sent> menu(int16_t npc, int8_t kind, int8_t entry) {
    return {{-20, msgtest::hex(msgtest::Payload().s(npc).b(kind).b(entry))}, {-11, "ffe200"}};
}

class Travel : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        layOutTravelFiles();
        MapTravelData::Instance().LoadLinkMapBase();
        player = ownPlayer(0x21, 300, 200);
        MapTravelController::travelActive = false;
        MapTravelController::travelWay.reset();
        MapTravelController::waiting = false;
    }
    std::vector<Sent> travelRequests() const {
        std::vector<Sent> out;
        for (const Sent& s : requests.since()) {
            if (s.command == -20 || s.command == -11) out.push_back(s);
        }
        return out;
    }
    TempDir dir;
    FakeClock clock;
    Requests requests;
    std::shared_ptr<Player> player;
};

struct MoveCase {
    const char* name;
    int32_t current, target;
    std::vector<std::pair<int16_t, const char*>> npcs;
    // Where the player is put (none: it stays at (300, 200)), or the menu
    // asked for, and the chat bubble.
    int32_t x, y;
    std::vector<Sent> sent;
    const char* bubble;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class Move : public Travel, public testing::WithParamInterface<MoveCase> {};

TEST_P(Move, OneMoveTowardsTheTarget) {
    const MoveCase& c = GetParam();
    standOnTiled(c.current);
    for (const auto& [id, name] : c.npcs) npc(id, name);
    MapTravelController::NextMap(c.target);
    EXPECT_EQ(player->x, c.x);
    EXPECT_EQ(player->y, c.y);
    EXPECT_EQ(travelRequests(), c.sent);
    EXPECT_EQ(player->pendingChat, c.bubble);
}

const std::vector<std::pair<int16_t, const char*>> kTeleport = {{9, "Thương Nhân"}, {kTeleporter, "Dịch Chuyển"}};

INSTANTIATE_TEST_SUITE_P(
    Table, Move,
    testing::Values(
        MoveCase{"islandExit", 113, 189, kTeleport, 1200, 288, {}, ""},
        MoveCase{"leavesMap108", 108, 10, kTeleport, 0, 288, {}, ""},
        MoveCase{"leavesMap189", 189, 10, kTeleport, 0, 288, {}, ""},
        MoveCase{"toTheMapInFrontOfItsVillage", 1, 50, kTeleport, 0, 288, {}, ""},
        MoveCase{"outOfTheMapInFrontOfAVillage", 50, 10, kTeleport, 1440, 288, {}, ""},
        MoveCase{"teleportFromTheStartVillage", 1, 11, kTeleport, 300, 200, menu(kTeleporter, 1, 2), ""},
        MoveCase{"teleportFromATrainingVillage", 2, 20, kTeleport, 300, 200, menu(kTeleporter, 1, 2), ""},
        MoveCase{"questNpcFromTheStartVillage", 1, 11, {{kQuestGiver, "nhiệm vụ"}}, 300, 200,
                 menu(kQuestGiver, 0, 2), ""},
        // The server can grant nothing from an NPC that is not there or
        // from a menu row the files cannot give: nothing is asked.
        MoveCase{"noNpcInTheStartVillage", 1, 11, {}, 300, 200, {}, "no teleport in view"},
        MoveCase{"theVillageMenuOfNoVillage", 1, 12, kTeleport, 300, 200, {}, "no menu entry leads on"},
        MoveCase{"aMapOffTheFirstLineOfItsVillage", 1, 30, kTeleport, 300, 200, {}, "no menu entry leads on"},
        MoveCase{"anotherVillageGoesToTheStartVillage", 2, 10, kTeleport, 300, 200, menu(kTeleporter, 2, 0), "1"},
        MoveCase{"offAVillageTheTeleportsFirstEntry", 20, 10, kTeleport, 300, 200, menu(kTeleporter, 1, 0), ""},
        MoveCase{"noLineApplies", 99, 98, kTeleport, 300, 200, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Travel, ALineWithoutAStartVillageEndsTheMoveWithTheReasonOverThePlayer) {
    layOutTravelFiles(std::string("7\n") + kWaypoints);
    MapTravelData::Instance().LoadLinkMapBase();
    standOnTiled(1);
    npc(kTeleporter, "Dịch Chuyển");
    MapTravelController::NextMap(11);
    EXPECT_TRUE(travelRequests().empty());
    EXPECT_FALSE(player->pendingChat.empty());
}

// One move per step, then a pause of one second; the data is loaded by the
// step after the one that needed it.
TEST_F(Travel, OneMovePerStepThenASecondsPause) {
    MapTravelData::Instance().links.reset();
    standOnTiled(1);
    npc(kTeleporter, "Dịch Chuyển");
    MapTravelController::travelTarget = 11;
    MapTravelController::travelActive = true;
    std::vector<int64_t> moves;
    for (int64_t at = 0; at <= 2100; at += 10) {
        FakeClock::now = at;
        requests.mark();
        MapTravelStep::Update();
        if (travelRequests().empty()) continue;
        moves.push_back(at);
        EXPECT_EQ(travelRequests(), menu(kTeleporter, 1, 2)) << at;
    }
    EXPECT_EQ(moves, (std::vector<int64_t>{10, 1010, 2010}));
}

TEST_F(Travel, ArrivalEndsTheTravelAndDropsTheLinks) {
    standOnTiled(10);
    MapTravelController::travelTarget = 10;
    MapTravelController::travelActive = true;
    MapTravelController::Update();
    EXPECT_FALSE(MapTravelController::travelActive);
    EXPECT_FALSE(MapTravelData::Instance().links);
    EXPECT_FALSE(MapTravelController::travelWay);
    EXPECT_TRUE(travelRequests().empty());

    // The next travel reads the files again.
    MapTravelController::travelTarget = 11;
    MapTravelController::travelActive = true;
    MapTravelController::Update();
    EXPECT_TRUE(MapTravelData::Instance().loadRequested);
    MapTravelStep::Update();
    EXPECT_TRUE(MapTravelData::Instance().links);
}

TEST_F(Travel, WithoutAWayThePlayerSaysSoAndDoesNotMove) {
    standOnTiled(1);
    npc(kTeleporter, "Dịch Chuyển");
    MapTravelController::travelTarget = 999;
    MapTravelController::travelActive = true;
    for (int64_t at = 0; at <= 3000; at += 500) {
        FakeClock::now = at;
        player->pendingChat.clear();
        MapTravelController::Update();
        EXPECT_EQ(player->pendingChat, "Không thể tìm thấy đường đi") << at;
    }
    EXPECT_TRUE(travelRequests().empty());
    EXPECT_TRUE(MapTravelController::travelActive);
}

TEST_F(Travel, LookupsOnTheLinesSkipTheirLastToken) {
    using C = MapTravelController;
    EXPECT_EQ(C::CheckArr({"5", "1", "10", "11"}, "10"), 2);
    EXPECT_EQ(C::CheckArr({"5", "1", "10", "11"}, "11"), -1);
    EXPECT_EQ(C::MapLangStart(11), 1);
    EXPECT_EQ(C::MapLangStart(12), -1) << "last on its line";
    EXPECT_EQ(C::MapLangStart(2), 2) << "the first line holding it";
    EXPECT_TRUE(C::checkMapLang(20));
    EXPECT_FALSE(C::checkMapLang(21));
    EXPECT_EQ(C::Vitri(2), 1);
    EXPECT_EQ(C::Vitri(3), -1);
    EXPECT_TRUE(C::istruoclang(50));
}

}  // namespace
