// The wheel messages (54, 82, 77): opening asks for the prizes, the prize
// list is set out, a spin keeps its results in reveal order, and early or
// damaged messages change nothing; the dice game and the cake catch (80);
// the journey stones and board (79).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/HanhTrinhScreen.h"
#include "events/LuckyScreen.h"
#include "events/QuayGoalScreen.h"
#include "events/QuayOcSenScreen.h"
#include "events/TaiXiuScreen.h"
#include "items/MainItem.h"
#include "items/SplitScreen.h"
#include "messages/WorldMessageTest.h"
#include "platform/mFont.h"
#include "ui/Menu.h"
#include "ui/UiFakes.h"
#include "world/Item_Drop.h"

namespace {
using msgtest::Payload;
using msgtest::Sent;

// Fixture for the wheel, dice, cake and journey messages. The base class supplies send() and
// requests(); this one adds a game screen to return to and builders for the payloads the tests
// share.
class WheelMessages : public msgtest::WorldMessageTest {
protected:
    // The base goes first because it loads the texts and resets the world. Fonts and canvas layout
    // follow, before any screen is created by a message.
    void SetUp() override {
        WorldMessageTest::SetUp();
        mFont::loadmFont();
        uitest::layOutCanvas();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::currentScreen = GameCanvas::gameScreen.get();
        LuckyScreen::instance.reset();
        // The prize list is one static shared by the wheels: commands 54, 82 and 77 all fill it.
        // Without this reset, prizes of one test would show up in the next.
        LuckyScreen::prizeList = {};
        TaiXiuScreen::instance.reset();
        HanhTrinhScreen::instance.reset();
        QuayGoalScreen::instance.reset();
        QuayOcSenScreen::instance.reset();
        SplitScreen::clearInstance();
    }
    void TearDown() override {
        // currentScreen is a raw pointer and may point at one of the screens freed below, so it is
        // cleared first.
        GameCanvas::currentScreen = nullptr;
        LuckyScreen::instance.reset();
        TaiXiuScreen::instance.reset();
        QuayGoalScreen::instance.reset();
        QuayOcSenScreen::instance.reset();
        SplitScreen::clearInstance();
        GameScreen::player.reset();
        GameCanvas::gameScreen.reset();
        WorldMessageTest::TearDown();
    }
    // Results named A, B, C ... with template ids 10, 11, 12 ...
    static Payload results(int action, int count) {
        Payload p;
        p.b(action).b(count);
        // A row is a type byte, name, template id, amount and a last byte 2. Row 2, for example,
        // is "C" with template id 12 and amount 102.
        for (int i = 0; i < count; ++i) p.b(4).utf(std::string(1, char('A' + i))).s(10 + i).i(100 + i).b(2);
        return p;
    }
    static Payload prizes(int count) {
        Payload p;
        // Action 3 is the prize list. Its rows carry a type and an icon but no id, which is why
        // the receiver has to number them itself.
        p.b(3).b(count);
        for (int i = 0; i < count; ++i) p.b(4).s(50 + i);
        return p;
    }
    // Shell prizes with ids 10, 11 ..., icons 60 ..., values 100 ... and
    // these received flags.
    static Payload shellPrizes(const std::vector<int>& flags) {
        // Action 1 is the shell wheel's prize list. Unlike prizes(), each row has its own id and
        // ends with a received flag, and the count follows from the number of flags given.
        Payload p;
        p.b(1).b(int(flags.size()));
        for (size_t i = 0; i < flags.size(); ++i) p.b(10 + int(i)).b(4).s(60 + int(i)).i(100 + int(i)).b(flags[i]);
        return p;
    }
    // A journey stone, with the unused byte of the opening and returned
    // stones when `reserved`.
    static Payload& stone(Payload& p, int id, bool reserved) {
        // The first short is the item id and the later one, 300 plus the id, is the icon: stone 44
        // has icon 344. The payload is returned so that calls can be nested to append several
        // stones.
        p.utf("Đá " + std::to_string(id)).b(4).s(id);
        if (reserved) p.b(9);
        return p.s(300 + id).utf("Khảm vào trang bị");
    }
    // The dice game opened: 3 s left, 40 on under, 70 on over, own 20 on
    // over, the last roll under with 1, 2, 3.
    static Payload diceOpen() {
        // The first 0 selects the dice game and the second its opening. After the own stake come
        // the own side (1, over), the side of the last roll (0, under) and its three dice.
        return Payload().b(0).b(0).utf("Tài Xỉu").s(3).i(40).i(70).i(20).b(1).b(0).b(1).b(2).b(3);
    }
    static std::vector<std::string> names(const LuckyScreen::Gifts& gifts) {
        std::vector<std::string> out;
        for (const auto& gift : gifts.list) out.push_back(gift->name);
        return out;
    }
};

TEST_F(WheelMessages, OpeningShowsTheWheelAndAsksForItsPrizes) {
    // A leftover prize, put in so that the check for an empty list below proves that opening
    // clears it.
    LuckyScreen::prizeList.addElement(std::make_shared<MainItem>(int8_t(4), int16_t(1), int16_t(0)));
    send(54, Payload().b(0));
    LuckyScreen* wheel = LuckyScreen::instance.get();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(GameCanvas::currentScreen, wheel);
    EXPECT_EQ(wheel->backScreen, GameCanvas::gameScreen.get());
    EXPECT_EQ(LuckyScreen::prizeList.size(), 0);
    // Requests are compared as hex text: one byte 3, the same action number that the prize list
    // answers with.
    EXPECT_EQ(requests(), (std::vector<Sent>{{54, "03"}}));
}

TEST_F(WheelMessages, PrizesAreNumberedInWireOrderAndSetOut) {
    send(54, Payload().b(0));
    send(54, prizes(3));
    ASSERT_EQ(LuckyScreen::prizeList.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const MainItem& prize = *LuckyScreen::prizeList.elementAt(i);
        // The index in the message becomes the item id, so three prizes get 0, 1 and 2.
        EXPECT_EQ(prize.itemId, i);
        EXPECT_EQ(prize.iconId, 50 + i);
        EXPECT_EQ(prize.typeObject, 4);
        EXPECT_EQ(prize.quantity, 0);
    }
    EXPECT_EQ(LuckyScreen::instance->prizePlaces.size(), 3u);
}

TEST_F(WheelMessages, ASpinKeepsItsResultsLastFirstAndFlagsNine) {
    send(54, Payload().b(0));
    // The option follows the action byte in these rows: action 1 gives 0 and action 2 gives 1. All
    // rows run on the same open wheel, so each spin also has to replace the results of the one
    // before.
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
        // With 3 results the list starts with 'A' + 2 = "C"; the first result on the wire ends up
        // last.
        EXPECT_EQ(wheel.resultList->elementAt(0)->name, std::string(1, char('A' + c.count - 1)));
        EXPECT_EQ(wheel.resultList->elementAt(c.count - 1)->name, "A");
    }
    send(54, results(1, 3));
    const auto& list = *LuckyScreen::instance->resultList;
    EXPECT_EQ(names(list), (std::vector<std::string>{"C", "B", "A"}));
    // The whole record moves with its name: "A" is now at index 2 and still has amount 100 and
    // template id 10.
    EXPECT_EQ(list.elementAt(2)->amount, 100);
    EXPECT_EQ(list.elementAt(2)->templateId, 10);
}

TEST_F(WheelMessages, EarlyAndDamagedMessagesChangeNothing) {
    // Neither results nor prizes may create the wheel, and prizes that arrive before it is open
    // are not kept for later.
    send(54, results(1, 3));
    send(54, prizes(2));
    EXPECT_FALSE(LuckyScreen::instance);
    EXPECT_EQ(LuckyScreen::prizeList.size(), 0);

    send(54, Payload().b(0));
    send(54, prizes(2));
    LuckyScreen& wheel = *LuckyScreen::instance;
    send(54, results(1, 3).cut(1));
    // Claims 100 results but has bytes for a few. The count must not be trusted before the rows
    // have been read.
    send(54, Payload().b(1).b(100).raw(results(1, 3)));
    send(54, prizes(4).cut(1));
    // Claims 120 prizes with one behind it; the two prizes already set out have to stay.
    send(54, Payload().b(3).b(120).b(4).s(1));
    // 7 is an action the wheel does not know.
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
    // Frames are numbered from 0, so the faces 1, 2, 3 become 0, 1, 2.
    EXPECT_EQ(game->diceFrames, (std::array<int32_t, 3>{0, 1, 2}));
    // The last roll is shown as a finished result on opening; it does not start the roll
    // animation.
    EXPECT_EQ(game->state, TaiXiuScreen::kIdle);

    // Sub-action 1 renews the totals together with the own stake and side; here the stake moves
    // from over to under.
    send(80, Payload().b(0).b(1).i(41).i(71).i(5).b(0));
    EXPECT_EQ(game->totalUnder, 41);
    EXPECT_EQ(game->totalOver, 71);
    EXPECT_EQ(game->ownStake, 5);
    EXPECT_EQ(game->ownSide, TaiXiuScreen::kUnder);
    // Sub-action 3 carries the two totals and nothing about the own stake.
    send(80, Payload().b(0).b(3).i(42).i(72));
    EXPECT_EQ(game->totalUnder, 42);
    EXPECT_EQ(game->totalOver, 72);
    // Sub-action 2 is a roll: the winning side (1, over) and then the dice 6, 6, 5. It starts the
    // roll state from tick 0.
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
    // The menu lines get ids of their own, with 100 for the first.
    EXPECT_EQ(GameCanvas::menu->items->elementAt(0)->id, 100);
}

TEST_F(WheelMessages, DiceUpdatesBeforeAnyGameAndDamagedOnesChangeNothing) {
    // Updates, rolls and totals need an open game. Without one they are dropped and do not create
    // it.
    send(80, Payload().b(0).b(1).i(41).i(71).i(5).b(0));
    send(80, Payload().b(0).b(2).b(1).b(6).b(6).b(5));
    send(80, Payload().b(0).b(3).i(42).i(72));
    EXPECT_FALSE(TaiXiuScreen::instance);

    send(80, diceOpen());
    TaiXiuScreen* game = TaiXiuScreen::instance.get();
    send(80, diceOpen().cut(1));
    // The side byte is missing after the new totals and stake. Since the totals below are still 40
    // and 70 as opened, values are not applied one by one while reading.
    send(80, Payload().b(0).b(1).i(41).i(71).i(5));
    // One die where three are needed, so no roll starts.
    send(80, Payload().b(0).b(2).b(1).b(6));
    // The leading 1 selects the cake catch instead of the dice game, here with an unknown
    // sub-action 9.
    send(80, Payload().b(1).b(9).i(1));
    // The same pointer as before: a shortened opening must not replace the running game.
    EXPECT_EQ(TaiXiuScreen::instance.get(), game);
    EXPECT_EQ(game->totalUnder, 40);
    EXPECT_EQ(game->ownSide, TaiXiuScreen::kOver);
    EXPECT_EQ(game->state, TaiXiuScreen::kIdle);
}
TEST_F(WheelMessages, TheJourneyBoardOpensWithItsStations) {
    // Two stations are sent, each a name and an item id. The -1 of the second reads as empty, and
    // so does the third station, which the message does not mention.
    send(79, Payload().b(4).utf("Hành Trình").b(2).utf("Đảo 1").s(5).utf("Đảo 2").s(-1));
    HanhTrinhScreen* board = HanhTrinhScreen::instance.get();
    ASSERT_TRUE(board);
    EXPECT_EQ(GameCanvas::currentScreen, board);
    EXPECT_EQ(board->title, "Hành Trình");
    EXPECT_EQ(board->stationNames[0], "Đảo 1");
    EXPECT_EQ(board->stationItems[0], 5);
    EXPECT_EQ(board->stationItems[1], HanhTrinhScreen::kEmpty);
    EXPECT_EQ(board->stationItems[2], HanhTrinhScreen::kEmpty);

    // Both messages promise more stations (3 and 100) than the one they hold. The open board must
    // remain the same object, not be replaced by a half-filled one.
    send(79, Payload().b(4).utf("Khác").b(3).utf("X").s(1));
    send(79, Payload().b(4).utf("Khác").b(100).utf("X").s(1));
    EXPECT_EQ(HanhTrinhScreen::instance.get(), board);
}

TEST_F(WheelMessages, TheSecondWheelOpensSpinsAndTakesItsTicketValues) {
    send(82, Payload().b(0));
    QuayGoalScreen* wheel = QuayGoalScreen::instance.get();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(GameCanvas::currentScreen, wheel);
    EXPECT_FALSE(LuckyScreen::instance) << "the lucky wheel's slot stays as it was";
    EXPECT_EQ(requests(), (std::vector<Sent>{{82, "03"}}));
    send(82, prizes(10));
    // The second wheel has no prize list of its own; its prizes land in the lucky wheel's static
    // list, while the places belong to this screen.
    EXPECT_EQ(LuckyScreen::prizeList.size(), 10);
    EXPECT_EQ(wheel->prizePlaces.size(), 10u);
    send(82, results(2, 9));
    EXPECT_EQ(wheel->state, LuckyScreen::kStart);
    EXPECT_EQ(wheel->spinOption, 1);
    // Nine results run from "A" to "I", and the last one comes first, as on the lucky wheel.
    EXPECT_EQ(names(*wheel->resultList).front(), "I");
    // Action 4 brings the ticket's icon, the number of tickets held and the cost of a spin.
    send(82, Payload().b(4).s(812).s(7).s(3));
    EXPECT_EQ(wheel->ticketIconId, 812);
    EXPECT_EQ(wheel->ticketCount, 7);
    EXPECT_EQ(wheel->spinCost, 3);
    // The cost is missing, so the new icon 813 and count 8 are not taken over either.
    send(82, Payload().b(4).s(813).s(8));
    EXPECT_EQ(wheel->ticketIconId, 812) << "cut short: nothing changes";
}

TEST_F(WheelMessages, SecondWheelUpdatesBeforeItOpensChangeNothing) {
    send(82, results(1, 3));
    send(82, prizes(2));
    // The ticket values live in the screen, so without one there is nowhere to put them and no
    // wheel is made for them.
    send(82, Payload().b(4).s(812).s(7).s(3));
    EXPECT_FALSE(QuayGoalScreen::instance);
    EXPECT_EQ(LuckyScreen::prizeList.size(), 0);
}

TEST_F(WheelMessages, TheShellWheelOpensWithItsTitleAndSetsOutItsPrizesWithTheirFlags) {
    send(77, Payload().b(0).utf("Ốc Sên"));
    QuayOcSenScreen* wheel = QuayOcSenScreen::instance.get();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(GameCanvas::currentScreen, wheel);
    EXPECT_EQ(wheel->title, "Ốc Sên");
    // This wheel asks for its prizes with action 1, not with 3 as the other two do.
    EXPECT_EQ(requests(), (std::vector<Sent>{{77, "01"}}));
    send(77, shellPrizes({0, 1, 0}));
    ASSERT_EQ(LuckyScreen::prizeList.size(), 3);
    const MainItem& prize = *LuckyScreen::prizeList.elementAt(1);
    EXPECT_EQ(prize.itemId, 11);
    EXPECT_EQ(prize.iconId, 61);
    EXPECT_EQ(prize.rewardValue, 101);
    EXPECT_EQ(prize.quantity, 0);
    EXPECT_EQ(wheel->receivedFlags, (std::vector<int8_t>{0, 1, 0}));
    // Three prizes minus the one already flagged as received.
    EXPECT_EQ(wheel->remaining, 2);
    EXPECT_EQ(wheel->prizePlaces.size(), 3u);
    // Action 2 names the slot to stop at. The prize counts as taken when the spin starts, so the
    // remaining number drops from 2 to 1 at once.
    send(77, Payload().b(2).b(2));
    EXPECT_EQ(wheel->targetSlot, 2);
    EXPECT_EQ(wheel->remaining, 1);
    EXPECT_EQ(wheel->state, LuckyScreen::kStart);
}

TEST_F(WheelMessages, ShellUpdatesWithoutAWheelOrCutShortChangeNothing) {
    // Without the wheel, neither the shared prize list nor a spin target may be set.
    send(77, shellPrizes({0, 0}));
    send(77, Payload().b(2).b(1));
    EXPECT_FALSE(QuayOcSenScreen::instance);
    EXPECT_EQ(LuckyScreen::prizeList.size(), 0);

    send(77, Payload().b(0).utf("Ốc Sên"));
    send(77, shellPrizes({0, 1}));
    QuayOcSenScreen& wheel = *QuayOcSenScreen::instance;
    // Three prizes cut short and then a count of 100 with one prize: the list, the flags and the
    // remaining number must all keep the values of the last good message, since they describe the
    // same prizes.
    send(77, shellPrizes({0, 0, 0}).cut(1));
    send(77, Payload().b(1).b(100).raw(shellPrizes({0})));
    EXPECT_EQ(LuckyScreen::prizeList.size(), 2);
    EXPECT_EQ(wheel.receivedFlags, (std::vector<int8_t>{0, 1}));
    EXPECT_EQ(wheel.remaining, 1);
}

TEST_F(WheelMessages, TheJourneyStonesOpenTheSplitScreenAndFollowTheServer) {
    Payload open;
    open.b(0).s(77).utf("Đảo Xanh").b(2);
    // The inner call runs first, so stone 44 is written before stone 45. Opening stones have the
    // extra byte.
    stone(stone(open, 44, true), 45, true);
    send(79, open);
    SplitScreen* screen = SplitScreen::instance.get();
    ASSERT_TRUE(screen);
    EXPECT_EQ(GameCanvas::currentScreen, screen);
    EXPECT_EQ(screen->mode, SplitScreen::kJourneyInlay);
    EXPECT_EQ(screen->journeyImageId, 77);
    EXPECT_EQ(screen->journeyText, "Đảo Xanh");
    ASSERT_EQ(screen->journeyStones.size(), 2);
    // Compares addresses: bag() has to return the stone list itself, not a copy, so that later
    // changes to the stones appear in the grid.
    EXPECT_EQ(&screen->bag(), &screen->journeyStones) << "the grid lists the stones";
    const MainItem& first = *screen->journeyStones.elementAt(0);
    EXPECT_EQ(first.itemId, 44);
    EXPECT_EQ(first.iconId, 344);
    EXPECT_EQ(first.name, "Đá 44");
    EXPECT_EQ(first.infoText, "Khảm vào trang bị");

    Payload inlaid;
    // Action 1 sends the stones set in the item, here one, without the extra byte. The stone also
    // goes into upgrade slot 0, and the command turns from inlaying to splitting.
    inlaid.b(1).b(1);
    send(79, stone(inlaid, 50, false));
    ASSERT_EQ(screen->journeyInlaid.size(), 1);
    ASSERT_TRUE(ScreenUpgrade::slotItem(0));
    EXPECT_EQ(ScreenUpgrade::slotItem(0)->itemId, 50);
    EXPECT_EQ(screen->actionCommand->caption, "Tách đá");
    send(79, Payload().b(1).b(0));
    EXPECT_FALSE(ScreenUpgrade::slotItem(0)) << "no stones: slot 0 is emptied";
    EXPECT_EQ(screen->actionCommand->caption, "Khảm");

    // Action 2 removes a stone by its id, not by its position, which leaves 45.
    send(79, Payload().b(2).s(44));
    ASSERT_EQ(screen->journeyStones.size(), 1);
    EXPECT_EQ(screen->journeyStones.elementAt(0)->itemId, 45);
    Payload back;
    // Action 3 hands a stone back; it is added at the end of the list.
    back.b(3);
    send(79, stone(back, 46, true));
    ASSERT_EQ(screen->journeyStones.size(), 2);
    EXPECT_EQ(screen->journeyStones.elementAt(1)->itemId, 46);
}

TEST_F(WheelMessages, JourneyStoneUpdatesWithoutTheJourneyScreenChangeNothing) {
    Payload back;
    back.b(3);
    send(79, stone(back, 46, true));
    send(79, Payload().b(2).s(44));
    EXPECT_FALSE(SplitScreen::instance);
    // A split screen does exist now, but in another mode. Its presence alone is not enough for a
    // journey update to be taken.
    SplitScreen::replace(SplitScreen::kSplit);
    send(79, stone(back, 46, true));
    EXPECT_EQ(SplitScreen::instance->journeyStones.size(), 0) << "another mode's split screen";
    Payload cut;
    // Announces two stones and holds one. The split screen of the other mode must not be replaced
    // by an incomplete journey screen.
    cut.b(0).s(77).utf("Đảo").b(2);
    send(79, stone(cut, 44, true));
    EXPECT_NE(SplitScreen::instance->mode, SplitScreen::kJourneyInlay) << "a stone short: no journey screen";
}

TEST_F(WheelMessages, TheCakeCatchPutsTheCatchCommandUpAndStartsThePlayersGauge) {
    GameScreen::player = std::make_shared<Player>();
    // An old gauge value, so that the 0 checked below comes from the message and not from a fresh
    // player.
    GameScreen::player->eventCount = 40;
    send(80, Payload().b(1).b(0));
    EXPECT_TRUE(GameScreen::player->isEventPending);
    EXPECT_EQ(GameScreen::player->eventCount, 0);
    EXPECT_EQ(GameCanvas::gameScreen->centerCommand, GameScreen::cakeCommand);
    // Stands for a gauge that has run for a while when the player presses the command.
    GameScreen::player->eventCount = 64;
    GameCanvas::gameScreen->centerCommand->perform();
    // The answer to the catch is three bytes of 1. Performing the command also ends the event: the
    // gauge returns to 0 and the command is taken down, so it cannot be sent a second time from
    // there.
    EXPECT_EQ(requests(), (std::vector<Sent>{{80, "010101"}}));
    EXPECT_FALSE(GameScreen::player->isEventPending);
    EXPECT_EQ(GameScreen::player->eventCount, 0);
    EXPECT_FALSE(GameCanvas::gameScreen->centerCommand);
}
}  // namespace
