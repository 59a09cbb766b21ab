// The dice game: typed stakes, the short totals, the countdown and polls
// on a fake clock, the roll's frames, and the bets the menus send.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "events/TaiXiuScreen.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"

namespace {
using msgtest::Sent;

// Drives the dice screen directly and checks its state fields, the messages it sends and the text
// it paints. Every test starts from a fresh screen with a five-second countdown and no side
// chosen. Two helpers advance it separately: at() moves the fake clock and runs a normal update,
// while frames() steps the roll without touching the clock. Sent messages are compared as pairs of
// a command number and a hex payload, so each expected string is an exact byte sequence.
class DiceGame : public eventtest::EventDialogTest {
protected:
    // The clock is set before the screen is built, because the expected times in the countdown
    // test all count from 10 s.
    void SetUp() override {
        EventDialogTest::SetUp();
        CRes::loadSinCos();
        GameCanvas::clockMs = 10000;
        game = std::make_shared<TaiXiuScreen>("Tài Xỉu", 0, 0, 0, TaiXiuScreen::kNoSide, 5);
    }
    // The overlay dialog is a static of the canvas, so one left open by a bet test would still be
    // there for the next test.
    void TearDown() override {
        GameCanvas::overlayDialog.reset();
        EventDialogTest::TearDown();
    }
    // One frame at that clock time.
    void at(int64_t ms) {
        GameCanvas::clockMs = ms;
        game->update();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) game->UpdateStepQuaySo();
    }
    std::shared_ptr<TaiXiuScreen> game;
};

TEST_F(DiceGame, ATypedStakeIsAWholeThousandFromOneThousandToFiveHundredThousand) {
    // The refused texts cover separate rules: 1500 is in range but no whole thousand, 501000 is a
    // whole thousand but too large, and 25k does not parse as a number. The twenty-digit text
    // exceeds even 64 bits, so it must be refused rather than wrap round to some acceptable stake.
    const struct {
        const char* text;
        std::optional<int32_t> stake;
    } cases[] = {
        {"0", std::nullopt},    {"999", std::nullopt},   {"1500", std::nullopt}, {"501000", std::nullopt},
        {"", std::nullopt},     {"25k", std::nullopt},   {"-1000", std::nullopt},
        {"99999999999999999999", std::nullopt},          {"1000", 1000},         {"25000", 25000},
        {"500000", 500000},
    };
    for (const auto& c : cases) EXPECT_EQ(TaiXiuScreen::stakeFromText(c.text), c.stake) << '"' << c.text << '"';
}

TEST_F(DiceGame, TotalsFromAMillionUseTheShortForm) {
    // 999999 and 1000000 are the two sides of the switch, so an off-by-one in the comparison fails
    // one of these lines.
    EXPECT_EQ(TaiXiuScreen::totalText(999999), AvMain::getDotNumber(999999));
    EXPECT_EQ(TaiXiuScreen::totalText(1000000), AvMain::getMoneyShortText(1000000));
    EXPECT_EQ(TaiXiuScreen::totalText(2500000), "2,5M");
    EXPECT_EQ(TaiXiuScreen::sideText(TaiXiuScreen::kNoSide), "...");
    EXPECT_EQ(TaiXiuScreen::sideText(TaiXiuScreen::kOver), T::overSide);
    EXPECT_EQ(TaiXiuScreen::sideText(TaiXiuScreen::kUnder), T::underSide);
}

// Five seconds of countdown from 10 s: it reaches 0 at 15 s, the result is
// asked for once at 18 s; the totals are polled every 5 s.
TEST_F(DiceGame, TheCountdownAsksForTheResultOnceThreeSecondsAfterZero) {
    // Steps of 100 ms, running on to 26 s so that a second request for the result would have time
    // to show up.
    for (int64_t ms = 10000; ms <= 26000; ms += 100) at(ms);
    EXPECT_EQ(game->secondsLeft, 0);
    // 0003 polls the totals and 0002 asks for the result. With polls about 15, 20 and 25 s and the
    // result at 18 s, the 0002 falls between the first and second poll.
    const std::vector<Sent> expected{{80, "0003"}, {80, "0002"}, {80, "0003"}, {80, "0003"}};
    EXPECT_EQ(requests(), expected);
}

TEST_F(DiceGame, ARollRunsAHundredFramesThenLandsOnTheWinnerAndShowsTheOutcome) {
    game->ownSide = TaiXiuScreen::kOver;
    game->startRoll(TaiXiuScreen::kOver, {6, 5, 4});
    frames(99);
    EXPECT_EQ(game->state, TaiXiuScreen::kRoll);
    frames(1);
    EXPECT_EQ(game->state, TaiXiuScreen::kSettle);
    frames(50);
    EXPECT_EQ(game->state, TaiXiuScreen::kSettle);
    // The test does not fix how long settling takes, so it steps one frame at a time; the limit of
    // 400 keeps a roll that never settles from hanging the run.
    int settle = 0;
    while (game->state == TaiXiuScreen::kSettle && settle < 400) {
        frames(1);
        ++settle;
    }
    ASSERT_EQ(game->state, TaiXiuScreen::kResult);
    EXPECT_EQ(game->highlightSide, TaiXiuScreen::kOver);
    frames(1);
    EXPECT_EQ(game->effectList.size(), 2);
    // One frame has already passed in the result state, so this makes 199. The 200th frame below
    // returns to idle, clears the highlight and sends the 0000 request.
    frames(198);
    EXPECT_EQ(game->state, TaiXiuScreen::kResult);
    EXPECT_TRUE(requests().empty());
    frames(1);
    EXPECT_EQ(game->state, TaiXiuScreen::kIdle);
    EXPECT_EQ(game->highlightSide, -1);
    EXPECT_EQ(requests(), (std::vector<Sent>{{80, "0000"}}));
}

TEST_F(DiceGame, ARollWithoutASideGivesUpAndShowsNoOutcome) {
    game->ownSide = TaiXiuScreen::kUnder;
    // Side 7 is neither over nor under and the dice values lie outside 1 to 6, so the settling
    // phase can find no winner and has to end by its own limit.
    game->startRoll(int8_t(7), {9, 0, -3});
    // A hundred frames of rolling plus all but one of the settling limit: the next frame must be
    // the one that gives up.
    frames(100 + TaiXiuScreen::kSettleGiveUp - 1);
    EXPECT_EQ(game->state, TaiXiuScreen::kSettle);
    frames(1);
    EXPECT_EQ(game->state, TaiXiuScreen::kResult);
    frames(2);
    EXPECT_EQ(game->effectList.size(), 0);
    // Even with dice values such as 9 and -3, the frame indices have to stay within the six
    // pictures.
    for (int frame : game->diceFrames) {
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 6);
    }
}

TEST_F(DiceGame, NoBetMeansNoOutcome) {
    game->startRoll(TaiXiuScreen::kUnder, {1, 2, 3});
    // ownSide keeps the kNoSide given in SetUp, which is what holds the outcome effects back here.
    for (int i = 0; i < 600 && game->state != TaiXiuScreen::kResult; ++i) frames(1);
    frames(2);
    EXPECT_EQ(game->effectList.size(), 0);
}

TEST_F(DiceGame, BetsGoOutAsStakeSideAndPresetFlag) {
    game->commandPointer(33, -1);
    game->commandPointer(45, -1);
    // After 0001 come four bytes of stake, one of side (01 over, 00 under) and one preset flag.
    // 002dc6c0 is 3000000 on over, 004c4b40 is 5000000 on under, both with the flag set.
    EXPECT_EQ(requests(), (std::vector<Sent>{{80, "0001002dc6c00101"}, {80, "0001004c4b400001"}}));
}

TEST_F(DiceGame, TheAmountDialogSendsAnAcceptedStakeAndRefusesTheRest) {
    const struct {
        const char* text;
        int command;
        std::vector<Sent> sent;
    } cases[] = {
        {"25000", TaiXiuScreen::kBetOver, {{80, "0001000061a80100"}}},
        {"3000", TaiXiuScreen::kBetUnder, {{80, "000100000bb80000"}}},
        {"1500", TaiXiuScreen::kBetOver, {}},
        {"", TaiXiuScreen::kBetUnder, {}},
    };
    for (const auto& c : cases) {
        // All cases share one screen and one message log, so only what was sent after this point
        // belongs to the current case.
        const size_t before = requests().size();
        game->commandPointer(c.command, -1);
        ASSERT_TRUE(game->amountDialog);
        ASSERT_TRUE(game->amountDialog->field);
        EXPECT_EQ(GameCanvas::overlayDialog, game->amountDialog);
        game->amountDialog->field->text = c.text;
        // The OK command carries the side, so it must match the command that opened the dialog.
        // 25000 is 61a8 in hex and goes out with side 01 and preset flag 00.
        const int ok = c.command == TaiXiuScreen::kBetOver ? TaiXiuScreen::kTypedOver : TaiXiuScreen::kTypedUnder;
        game->commandPointer(ok, -1);
        const auto all = requests();
        EXPECT_EQ(std::vector<Sent>(all.begin() + long(before), all.end()), c.sent) << c.text;
        // A refused stake sends nothing and opens a dialog instead; an accepted one opens none.
        // The reset below keeps a refusal from leaking into the next case.
        EXPECT_EQ(bool(GameCanvas::currentDialog), c.sent.empty()) << c.text;
        GameCanvas::currentDialog.reset();
    }
}
// The labels in the dark small font (type 18, colour 7), the own stake and
// side in the small red one (type 15, colour 6), the totals in the small
// yellow one (type 13, colour 5).
TEST_F(DiceGame, TheStakeTheSideAndTheTotalsAreDrawnInTheirFonts) {
    // Needs its own screen, since the one from SetUp has zero totals and no side. The three
    // amounts are the over total, the under total and the own stake.
    auto bet = std::make_shared<TaiXiuScreen>("Tài Xỉu", 120000, 80000, 25000, TaiXiuScreen::kOver, 5);
    const auto paint = [&](mGraphics& g) { bet->paint(g); };
    const int mid = GameCanvas::canvasHalfWidth, top = bet->y;
    const struct {
        const char* name;
        const mFont* font;
        std::string text;
        int x, y, align;
    } cases[] = {
        {"stake label", mFont::smallBlack.get(), T::betStakeLabel, mid + 2, top + 150, 1},
        {"stake", mFont::smallRed.get(), "25.000", mid + 4, top + 150, 0},
        {"side label", mFont::smallBlack.get(), T::betSideLabel, mid + 2, top + 165, 1},
        {"side", mFont::smallRed.get(), T::overSide, mid + 4, top + 165, 0},
        {"over total", mFont::smallYellow.get(), "120.000", bet->x + bet->w / 4 - 15, top + 102, 2},
        {"under total", mFont::smallYellow.get(), "80.000", bet->x + 3 * bet->w / 4 + 15, top + 102, 2},
    };
    for (const auto& c : cases) {
        // The font pointer is dereferenced on the next line, so a font that was not loaded must
        // end the test here.
        ASSERT_NE(c.font, nullptr);
        EXPECT_EQ(eventtest::textMismatch(paint, *c.font, c.text, c.x, c.y, c.align), 0) << c.name;
    }
}
}  // namespace
