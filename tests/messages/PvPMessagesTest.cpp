// The PvP, arena and world-war messages from built payloads through the
// dispatcher: PK mode changes with their caption, notice and answer, the
// PK target list, points and record, the lobby's states, arena colours by
// rank, world-war figures, and cut payloads that change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "PaintedScreen.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "maps/LoadMapScreen.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "social/PvPScreen.h"
#include "social/SocialFixture.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/iCommand.h"

using msgtest::Bytes;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::received;
using msgtest::sent;
using socialtest::Social;

namespace {

class PvPMessages : public Social {
protected:
    void SetUp() override {
        Social::SetUp();
        GameCanvas::readMessenge = &handler;
        Interface_Game::noticeBox.text.clear();
        LoadMap::mapType = 0;
        PvPScreen::instance.reset();
        Player::pkTargetIdsNew.reset();
        GameScreen::addObject(GameScreen::player);
    }
    void TearDown() override {
        PvPScreen::instance.reset();
        LoadMap::mapType = 0;
        GameCanvas::readMessenge = nullptr;
        Social::TearDown();
        worldtest::resetWorld();
    }
    static void handle(int command, const Bytes& payload) {
        auto m = received(static_cast<int8_t>(command), payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    static Payload pkChange(int id, int mode) {
        return Payload().s(id).b(mode).b(2).b(1).s(0).b(1).b(0);
    }
    static std::vector<std::string> noticeTexts() {
        std::vector<std::string> out;
        if (!Interface_Game::noticeBox.text.empty()) out.push_back(Interface_Game::noticeBox.text);
        return out;
    }
    static std::string pkCaption() { return GameCanvas::gameScreen->screenCommand(8)->caption; }
    ReadMessenge handler;
};

// --- 14: PK modes ---

struct PkCase {
    const char* name;
    int8_t previous;
    int8_t mode;
    std::vector<std::string> notices;
    std::string caption;
};

void PrintTo(const PkCase& c, std::ostream* os) { *os << c.name; }

class PkTransitions : public PvPMessages, public ::testing::WithParamInterface<PkCase> {};

TEST_P(PkTransitions, SetTheCaptionAndNotice) {
    const PkCase& c = GetParam();
    GameScreen::player->pkType = c.previous;
    handle(14, pkChange(1, c.mode));
    EXPECT_EQ(GameScreen::player->pkType, c.mode);
    EXPECT_EQ(noticeTexts(), c.notices);
    EXPECT_EQ(pkCaption(), c.caption);
    EXPECT_TRUE(sent().empty()) << "answered only on map type 1";
}

INSTANTIATE_TEST_SUITE_P(
    PvPMessages, PkTransitions,
    ::testing::Values(PkCase{"OffFromZero", 0, 1, {"Tắt trạng thái đồ sát"}, "Đồ sát"},
                      PkCase{"OnToZero", 1, 0, {"Trạng thái Đồ Sát đã bật"}, "Tắt đồ sát"},
                      PkCase{"OneToTwo", 1, 2, {}, "Đồ sát"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PvPMessages, AnotherPlayersModeAndSwitchesChangeNoCaption) {
    auto other = worldtest::object(7, 0);
    GameScreen::addObject(other);
    handle(14, pkChange(7, 0));
    EXPECT_EQ(other->pkType, 0);
    EXPECT_EQ(other->pkFlag, 2);
    EXPECT_EQ(other->hideFace, 1);
    EXPECT_EQ(other->weaponMode, 1);
    EXPECT_EQ(other->hideName, 0);
    EXPECT_TRUE(noticeTexts().empty());
    EXPECT_EQ(pkCaption(), "Đồ sát");
}

TEST_F(PvPMessages, OnMapTypeOneTheOwnChangeIsAnswered) {
    LoadMap::mapType = 1;
    handle(14, pkChange(1, 3));
    EXPECT_EQ(sent(), (std::vector<Sent>{{14, "0301"}}));
}

TEST_F(PvPMessages, ACutPkChangeChangesNothing) {
    GameScreen::player->pkType = 1;
    handle(14, pkChange(1, 0).cut(1));
    EXPECT_EQ(GameScreen::player->pkType, 1);
    EXPECT_TRUE(noticeTexts().empty());
}

// --- 15, -45, -66, 36 ---

TEST_F(PvPMessages, TheTargetListIsTakenAtTheNextFrame) {
    handle(15, Payload().b(2).s(7).s(9));
    ASSERT_TRUE(Player::pkTargetIdsNew);
    EXPECT_EQ(*Player::pkTargetIdsNew, (std::vector<int16_t>{7, 9}));
    handle(15, Payload().b(0));
    EXPECT_TRUE(Player::pkTargetIdsNew->empty()) << "n 0 empties the list";
}

TEST_F(PvPMessages, ATargetCountBeyondThePayloadIsDropped) {
    handle(15, Payload().b(100).s(7));
    EXPECT_FALSE(Player::pkTargetIdsNew);
    handle(15, Payload().b(-1));
    ASSERT_TRUE(Player::pkTargetIdsNew);
    EXPECT_TRUE(Player::pkTargetIdsNew->empty()) << "a negative count is no targets";
}

TEST_F(PvPMessages, PointsRecordAndBanner) {
    handle(-45, Payload().i(42));
    handle(-66, Payload().i(1500).i(12).i(3));
    handle(36, Payload().b(1));
    const auto& me = *GameScreen::player;
    EXPECT_EQ(me.pkPoint, 42);
    EXPECT_EQ(me.pvpPoint, 1500);
    EXPECT_EQ(me.pvpWins, 12);
    EXPECT_EQ(me.pvpLosses, 3);
    EXPECT_EQ(Interface_Game::pvpBannerType, 1);
}

// --- -63: the lobby ---

TEST_F(PvPMessages, TheLobbyOpensWithItsWaitingCount) {
    handle(-63, Payload().b(0).s(7));
    ASSERT_TRUE(PvPScreen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, PvPScreen::instance.get());
    EXPECT_EQ(PvPScreen::instance->waitingCount, 7);
    EXPECT_EQ(PvPScreen::instance->backScreen, GameCanvas::gameScreen.get());
}

TEST_F(PvPMessages, TheOpponentIsTheLobbysOwnPreview) {
    handle(-63, Payload().b(3).utf("Lan").b(2));
    const auto& lobby = *PvPScreen::instance;
    ASSERT_TRUE(lobby.opponent);
    EXPECT_EQ(lobby.opponent->name, "Lan");
    EXPECT_EQ(lobby.opponent->classId, 2);
    EXPECT_EQ(lobby.opponent->wearing, (std::vector<int16_t>{0, 26, 27, 5, 24, -1}));
    EXPECT_EQ(MainObject::get_Object(0, 0), nullptr) << "not put into the world";
    EXPECT_EQ(lobby.countdown, 30);
}

TEST_F(PvPMessages, ReadySidesSetTheirFlags) {
    handle(-63, Payload().b(4).b(2));
    EXPECT_TRUE(PvPScreen::instance->opponentReady);
    EXPECT_FALSE(PvPScreen::instance->selfReady);
    handle(-63, Payload().b(4).b(0));
    EXPECT_TRUE(PvPScreen::instance->selfReady);
}

TEST_F(PvPMessages, TheServerTextIsCleanedAndSplitToThePanel) {
    const std::string word = "chiến\x01 ";
    std::string text;
    for (int i = 0; i < 60; ++i) text += word;
    handle(-63, Payload().b(6).utf(text));
    const auto& lines = PvPScreen::instance->messageLines;
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), PvPScreen::kMaxLines);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find('\x01'), std::string::npos);
        EXPECT_LE(mFont::fontBlack->getWidthExactOf(line), PvPScreen::kWidth - 10);
    }
}

// --- 39, 53 ---

struct RankCase {
    int8_t rank;
    int8_t colour;
};

class ArenaRanks : public PvPMessages, public ::testing::WithParamInterface<RankCase> {};

TEST_P(ArenaRanks, ColourTheNameByRank) {
    auto other = worldtest::object(7, 0);
    GameScreen::addObject(other);
    other->arenaColour = 9;
    handle(39, Payload().s(7).i(321).b(GetParam().rank));
    EXPECT_EQ(other->arenaPoint, 321);
    EXPECT_EQ(other->arenaColour, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(PvPMessages, ArenaRanks,
                         ::testing::Values(RankCase{1, 6}, RankCase{2, 1}, RankCase{3, 1}, RankCase{4, 4},
                                           RankCase{10, 4}, RankCase{0, 4}, RankCase{-3, 4}, RankCase{11, 0}),
                         [](const auto& info) {
                             return "Rank" + std::to_string(info.index);
                         });

// The name line of a player at (100, 120), as painted.
std::vector<uint32_t> nameLine(const std::function<void(mGraphics&)>& paint) {
    msgtest::PaintedScreen screen(200, 140);
    mGraphics g;
    paint(g);
    std::vector<uint32_t> pixels;
    for (int y = 120 - 52 - 18 - 4; y < 120 - 52 - 18 + 16; ++y) {
        for (int x = 60; x < 140; ++x) pixels.push_back(screen.at(x, y));
    }
    return pixels;
}

// The score-panel switch (data kind 22 with 1) writes a player's arena
// points in place of its name, in its rank's colour rather than the PK
// target's; the next map load writes the name again.
TEST_F(PvPMessages, TheScorePanelSwitchShowsArenaPointsInTheRankColourUntilAMapLoad) {
    GameCanvas::lowEffect = false;
    auto other = worldtest::object(7, 0, 100, 120);
    other->name = "Mmmm";
    other->hone = 52;
    GameScreen::addObject(other);
    Player::pkTargetIds = {7};
    handle(39, Payload().s(7).i(805).b(2));
    const auto drawn = [&] { return nameLine([&](mGraphics& g) { other->paintName(g, 0, 0); }); };
    const auto text = [](const std::string& t, int colour) {
        return nameLine([&](mGraphics& g) { AvMain::Font3dColor(g, t, 100, 120 - 52 - 18, 2, colour); });
    };
    const auto name = text("Mmmm", 6);
    ASSERT_NE(name, text("805", 1));
    EXPECT_EQ(drawn(), name) << "the PK target's colour";
    handle(-7, Payload().b(22).b(1));
    EXPECT_EQ(drawn(), text("805", 1));
    LoadMapScreen::gI().Show();
    EXPECT_EQ(drawn(), name);
}

TEST_F(PvPMessages, WorldWarFiguresOfAPlayer) {
    auto other = worldtest::object(7, 0);
    GameScreen::addObject(other);
    handle(53, Payload().s(7).b(12).s(30).s(4));
    EXPECT_EQ(other->worldWarTeam, 12);
    EXPECT_EQ(other->worldWarPoint, 30);
    EXPECT_EQ(other->worldWarKills, 4);
    handle(53, Payload().s(8).b(13).s(1).s(1));
    EXPECT_EQ(other->worldWarTeam, 12) << "a missing player changes nothing";
}

}  // namespace
