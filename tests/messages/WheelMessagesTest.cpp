// The lucky wheel message (54): opening asks for the prizes, the prize
// list is set out, a spin keeps its results in reveal order, and early or
// damaged messages change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/HanhTrinhScreen.h"
#include "events/LuckyScreen.h"
#include "events/TaiXiuScreen.h"
#include "items/MainItem.h"
#include "messages/WorldMessageTest.h"
#include "platform/mFont.h"
#include "ui/Menu.h"
#include "ui/UiFakes.h"
#include "world/Item_Drop.h"

namespace {
using msgtest::Payload;
using msgtest::Sent;

class WheelMessages : public msgtest::WorldMessageTest {
protected:
    void SetUp() override {
        WorldMessageTest::SetUp();
        mFont::loadmFont();
        uitest::layOutCanvas();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::currentScreen = GameCanvas::gameScreen.get();
        LuckyScreen::instance.reset();
        LuckyScreen::prizeList = {};
        TaiXiuScreen::instance.reset();
        HanhTrinhScreen::instance.reset();
    }
    void TearDown() override {
        GameCanvas::currentScreen = nullptr;
        LuckyScreen::instance.reset();
        TaiXiuScreen::instance.reset();
        GameCanvas::gameScreen.reset();
        WorldMessageTest::TearDown();
    }
    // Results named A, B, C ... with template ids 10, 11, 12 ...
    static Payload results(int action, int count) {
        Payload p;
        p.b(action).b(count);
        for (int i = 0; i < count; ++i) p.b(4).utf(std::string(1, char('A' + i))).s(10 + i).i(100 + i).b(2);
        return p;
    }
    static Payload prizes(int count) {
        Payload p;
        p.b(3).b(count);
        for (int i = 0; i < count; ++i) p.b(4).s(50 + i);
        return p;
    }
    // The dice game opened: 3 s left, 40 on under, 70 on over, own 20 on
    // over, the last roll under with 1, 2, 3.
    static Payload diceOpen() {
        return Payload().b(0).b(0).utf("Tài Xỉu").s(3).i(40).i(70).i(20).b(1).b(0).b(1).b(2).b(3);
    }
    static std::vector<std::string> names(const LuckyScreen::Gifts& gifts) {
        std::vector<std::string> out;
        for (const auto& gift : gifts.list) out.push_back(gift->name);
        return out;
    }
};

TEST_F(WheelMessages, OpeningShowsTheWheelAndAsksForItsPrizes) {
    LuckyScreen::prizeList.addElement(std::make_shared<MainItem>(int8_t(4), int16_t(1), int16_t(0)));
    send(54, Payload().b(0));
    LuckyScreen* wheel = LuckyScreen::instance.get();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(GameCanvas::currentScreen, wheel);
    EXPECT_EQ(wheel->backScreen, GameCanvas::gameScreen.get());
    EXPECT_EQ(LuckyScreen::prizeList.size(), 0);
    EXPECT_EQ(requests(), (std::vector<Sent>{{54, "03"}}));
}

TEST_F(WheelMessages, PrizesAreNumberedInWireOrderAndSetOut) {
    send(54, Payload().b(0));
    send(54, prizes(3));
    ASSERT_EQ(LuckyScreen::prizeList.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const MainItem& prize = *LuckyScreen::prizeList.elementAt(i);
        EXPECT_EQ(prize.itemId, i);
        EXPECT_EQ(prize.iconId, 50 + i);
        EXPECT_EQ(prize.typeObject, 4);
        EXPECT_EQ(prize.quantity, 0);
    }
    EXPECT_EQ(LuckyScreen::instance->prizePlaces.size(), 3u);
}

TEST_F(WheelMessages, ASpinKeepsItsResultsLastFirstAndFlagsNine) {
    send(54, Payload().b(0));
    const struct {
        int action;
        int count;
        int option;
    } cases[] = {{1, 3, 0}, {2, 9, 1}, {1, 8, 0}};
    for (const auto& c : cases) {
        send(54, results(c.action, c.count));
        LuckyScreen& wheel = *LuckyScreen::instance;
        EXPECT_EQ(wheel.state, LuckyScreen::kStart) << c.count;
        EXPECT_EQ(wheel.tick, 0) << c.count;
        EXPECT_EQ(wheel.spinOption, c.option) << c.count;
        ASSERT_TRUE(wheel.resultList);
        ASSERT_EQ(wheel.resultList->size(), c.count);
        EXPECT_EQ(wheel.resultList->elementAt(0)->name, std::string(1, char('A' + c.count - 1)));
        EXPECT_EQ(wheel.resultList->elementAt(c.count - 1)->name, "A");
    }
    send(54, results(1, 3));
    const auto& list = *LuckyScreen::instance->resultList;
    EXPECT_EQ(names(list), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(list.elementAt(2)->amount, 100);
    EXPECT_EQ(list.elementAt(2)->templateId, 10);
}

TEST_F(WheelMessages, EarlyAndDamagedMessagesChangeNothing) {
    send(54, results(1, 3));
    send(54, prizes(2));
    EXPECT_FALSE(LuckyScreen::instance);
    EXPECT_EQ(LuckyScreen::prizeList.size(), 0);

    send(54, Payload().b(0));
    send(54, prizes(2));
    LuckyScreen& wheel = *LuckyScreen::instance;
    send(54, results(1, 3).cut(1));
    send(54, Payload().b(1).b(100).raw(results(1, 3)));
    send(54, prizes(4).cut(1));
    send(54, Payload().b(3).b(120).b(4).s(1));
    send(54, Payload().b(7).b(1));
    EXPECT_EQ(wheel.state, LuckyScreen::kIdle);
    EXPECT_FALSE(wheel.resultList);
    EXPECT_EQ(LuckyScreen::prizeList.size(), 2);
}
TEST_F(WheelMessages, TheDiceGameOpensWithItsTotalsAndTakesUpdatesAndRolls) {
    send(80, diceOpen());
    TaiXiuScreen* game = TaiXiuScreen::instance.get();
    ASSERT_TRUE(game);
    EXPECT_EQ(GameCanvas::currentScreen, game);
    EXPECT_EQ(game->title, "Tài Xỉu");
    EXPECT_EQ(game->secondsLeft, 3);
    EXPECT_EQ(game->totalUnder, 40);
    EXPECT_EQ(game->totalOver, 70);
    EXPECT_EQ(game->ownStake, 20);
    EXPECT_EQ(game->ownSide, TaiXiuScreen::kOver);
    EXPECT_EQ(game->resultSide, TaiXiuScreen::kUnder);
    EXPECT_EQ(game->diceFrames, (std::array<int32_t, 3>{0, 1, 2}));
    EXPECT_EQ(game->state, TaiXiuScreen::kIdle);

    send(80, Payload().b(0).b(1).i(41).i(71).i(5).b(0));
    EXPECT_EQ(game->totalUnder, 41);
    EXPECT_EQ(game->totalOver, 71);
    EXPECT_EQ(game->ownStake, 5);
    EXPECT_EQ(game->ownSide, TaiXiuScreen::kUnder);
    send(80, Payload().b(0).b(3).i(42).i(72));
    EXPECT_EQ(game->totalUnder, 42);
    EXPECT_EQ(game->totalOver, 72);
    send(80, Payload().b(0).b(2).b(1).b(6).b(6).b(5));
    EXPECT_EQ(game->state, TaiXiuScreen::kRoll);
    EXPECT_EQ(game->tick, 0);
    EXPECT_EQ(game->resultSide, TaiXiuScreen::kOver);
    EXPECT_EQ(game->resultDice, (std::array<int8_t, 3>{6, 6, 5}));
}

TEST_F(WheelMessages, TheBetHistoryOpensAsAMenuOfItsLines) {
    GameCanvas::menu = std::make_unique<Menu>();
    send(80, Payload().b(0).b(4).b(2).utf("Ván 1: +1000").utf("Ván 2: -500"));
    ASSERT_TRUE(GameCanvas::menu->showing);
    EXPECT_EQ(GameCanvas::menu->title, T::betHistoryTitle);
    ASSERT_EQ(GameCanvas::menu->items->size(), 2);
    EXPECT_EQ(GameCanvas::menu->items->elementAt(1)->caption, "Ván 2: -500");
    EXPECT_EQ(GameCanvas::menu->items->elementAt(0)->id, 100);
}

TEST_F(WheelMessages, DiceUpdatesBeforeAnyGameAndDamagedOnesChangeNothing) {
    send(80, Payload().b(0).b(1).i(41).i(71).i(5).b(0));
    send(80, Payload().b(0).b(2).b(1).b(6).b(6).b(5));
    send(80, Payload().b(0).b(3).i(42).i(72));
    EXPECT_FALSE(TaiXiuScreen::instance);

    send(80, diceOpen());
    TaiXiuScreen* game = TaiXiuScreen::instance.get();
    send(80, diceOpen().cut(1));
    send(80, Payload().b(0).b(1).i(41).i(71).i(5));
    send(80, Payload().b(0).b(2).b(1).b(6));
    send(80, Payload().b(1).b(9).i(1));
    EXPECT_EQ(TaiXiuScreen::instance.get(), game);
    EXPECT_EQ(game->totalUnder, 40);
    EXPECT_EQ(game->ownSide, TaiXiuScreen::kOver);
    EXPECT_EQ(game->state, TaiXiuScreen::kIdle);
}
TEST_F(WheelMessages, TheJourneyBoardOpensWithItsStations) {
    send(79, Payload().b(4).utf("Hành Trình").b(2).utf("Đảo 1").s(5).utf("Đảo 2").s(-1));
    HanhTrinhScreen* board = HanhTrinhScreen::instance.get();
    ASSERT_TRUE(board);
    EXPECT_EQ(GameCanvas::currentScreen, board);
    EXPECT_EQ(board->title, "Hành Trình");
    EXPECT_EQ(board->stationNames[0], "Đảo 1");
    EXPECT_EQ(board->stationItems[0], 5);
    EXPECT_EQ(board->stationItems[1], HanhTrinhScreen::kEmpty);
    EXPECT_EQ(board->stationItems[2], HanhTrinhScreen::kEmpty);

    send(79, Payload().b(4).utf("Khác").b(3).utf("X").s(1));
    send(79, Payload().b(4).utf("Khác").b(100).utf("X").s(1));
    EXPECT_EQ(HanhTrinhScreen::instance.get(), board);
}
}  // namespace
