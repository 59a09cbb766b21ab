// The prompt row and its timer bar on pixels, and the touch pad that stands
// in for the arrow keys.
#include <gtest/gtest.h>

#include "hud/Interface_Game.h"
#include "maps/OfflineMapFixture.h"
#include "maps/OfflinePrompt.h"
#include "platform/DrawingFixture.h"
#include "platform/mGraphics.h"
#include "ui/LoadImageStatic.h"

namespace {
using offlinetest::reports;
// Checks the prompt row by reading single pixels, and the touch pad by the reports it sends. Each
// source picture has one flat colour per part, so a pixel's colour names the part that was drawn
// there. The row is painted from shared state: the prompt set, the last answer, the time limit and
// its start. For the pad, a tap is first taken by the pointer step and then answered in the next
// frame, so tests run both in that order.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kMagenta = 0xFFFF00FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr int kW = 240;
constexpr int kH = 60;
// The row is centred at y = 40, which leaves room for the timer bar that starts 20 px above it.
constexpr int kRowY = kH - 20;

class PromptRow : public DrawingTest {
protected:
    PromptRow() : DrawingTest(kW, kH) {
        GameCanvas::canvasWidth = kW;
        GameCanvas::canvasHeight = kH;
        GameCanvas::clockMs = 50000;
        // "/combo.png": left cap red, middle green, right cap blue.
        std::vector<uint32_t> combo(size_t(51 * 17));
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 51; ++x) combo[size_t(y * 51 + x)] = x < 17 ? kRed : x < 34 ? kGreen : kBlue;
        }
        AvMainImages::combo = picture(51, 17, combo);
        AvMainImages::delayskill = picture(17, 17, std::vector<uint32_t>(17 * 17, kYellow));
        Player::promptAnswered = -1;
        GameScreen::player = std::make_shared<Player>();
    }
    // These are static pointers, so they are released here to keep this test's pictures out of the
    // next one.
    ~PromptRow() override {
        AvMainImages::combo.reset();
        AvMainImages::delayskill.reset();
        ReadMessenge::keyImages.reset();
        GameScreen::player.reset();
    }
    // n prompts, each a 3 × 3 magenta picture; prompt `broken` did not decode.
    static void prompts(int n, int broken = -1) {
        std::vector<std::shared_ptr<mImage>> set;
        for (int i = 0; i < n; ++i) set.push_back(i == broken ? nullptr : picture(3, 3, std::vector<uint32_t>(9, kMagenta)));
        ReadMessenge::keyImages = set;
    }
    void paint() {
        mGraphics g;
        OfflinePrompt::paint(g, kRowY);
    }
    // A pixel of cell i of n (near its top-left corner).
    uint32_t cell(int i, int n) { return at(kW / 2 - (n / 2) * 17 + 17 * i - 8 + 2, kRowY - 8 + 2); }
    // Centres are 17 px apart and n / 2 is a whole division. Three prompts stand at x = 103, 120
    // and 137; four start at 86, so an even row reaches further to the left.
    uint32_t centre(int i, int n) { return at(kW / 2 - (n / 2) * 17 + 17 * i, kRowY); }
};

TEST_F(PromptRow, CellsUseTheCapsAndTheMarkRunsUpToTheLastAnswer) {
    struct Case {
        int n, answered;
        // In the fourth row the answer 1 marks cells 0 and 1 and leaves 2 and 3 as they were. A
        // lone prompt takes the left cap, and an answer beyond the end marks the whole row.
        std::vector<uint32_t> cells;
    } cases[] = {
        {1, -1, {kRed}},
        {1, 0, {kYellow}},
        {3, -1, {kRed, kGreen, kBlue}},
        {4, 1, {kYellow, kYellow, kGreen, kBlue}},
        {2, 5, {kYellow, kYellow}},
    };
    for (const Case& c : cases) {
        reset();
        prompts(c.n);
        Player::promptAnswered = c.answered;
        paint();
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(cell(i, c.n), c.cells[size_t(i)]) << c.n << " cell " << i;
        // Centres are compared only in rows without an answer, where no mark shares the cell with
        // the prompt's picture.
        if (c.answered < 0) {
            for (int i = 0; i < c.n; ++i) EXPECT_EQ(centre(i, c.n), kMagenta) << c.n << " prompt " << i;
        }
    }
}

TEST_F(PromptRow, APromptThatDidNotDecodeShowsItsCellOnly) {
    prompts(3, 1);
    paint();
    EXPECT_EQ(centre(0, 3), kMagenta);
    EXPECT_EQ(centre(1, 3), kGreen);
    EXPECT_EQ(cell(1, 3), kGreen);
}

TEST_F(PromptRow, NothingIsDrawnWhileNoPromptSetIsOpen) {
    paint();
    // A step of 7 px is less than half a cell, so no 17 px cell could slip between the samples.
    for (int x = 0; x < kW; x += 7) EXPECT_EQ(at(x, kRowY), kBackground);
}

TEST_F(PromptRow, TheTimerBarFillsWithTheTimeLeftAndStaysEmptyForALimitOf0) {
    struct Case {
        int32_t limit;
        int64_t elapsed;
        int voyageState;
    };
    const int barX = kW / 2 - 40;
    const int barY = kRowY - 20;
    // The bar's leftmost and rightmost pixels, with its outline checked.
    auto ends = [&](const Case& c) {
        canvas().clear(kWhite);
        prompts(2);
        MapOff_Vormask::promptLimit = c.limit;
        // The clock stands still; moving the start back makes the wanted time pass.
        MapOff_Vormask::promptStart = GameCanvas::clockMs - c.elapsed;
        GameScreen::player->voyageState = c.voyageState;
        paint();
        EXPECT_EQ(at(barX - 1, barY - 1), kBlack);
        EXPECT_EQ(at(barX + 79, barY - 1), kBlack);
        return std::pair{at(barX + 1, barY + 3), at(barX + 78, barY + 3)};
    };
    // The bar's colours are not written down here. A full and an empty bar supply them, and the
    // later cases are compared with those two.
    const auto [fullLeft, fullRight] = ends({10000, 0, 0});
    const auto [emptyLeft, emptyRight] = ends({0, 0, 0});
    EXPECT_EQ(fullLeft, fullRight);
    EXPECT_EQ(emptyLeft, emptyRight);
    EXPECT_NE(fullLeft, emptyLeft);
    // At half time the left end is still filled and the right end already empty, so the bar
    // shrinks from the right.
    EXPECT_EQ(ends({10000, 5000, 0}), std::pair(fullLeft, emptyRight)) << "half the time left";
    EXPECT_EQ(ends({-5, 0, 0}), std::pair(emptyLeft, emptyRight)) << "a negative limit";
    EXPECT_EQ(ends({10000, 20000, 1}), std::pair(emptyLeft, emptyRight)) << "run out on a voyage";
}

class TouchPad : public offlinetest::OfflineMapTest {
protected:
    void SetUp() override {
        OfflineMapTest::SetUp();
        LoadMap::mapType = LoadMap::kClimbMap;
        ReadMessenge::LoadVormask(false);
        MapOff_Vormask::stoneCooldown = 1000000;
        // The limit of 100000 ms cannot run out while clockMs stands still, and frame() itself
        // only advances the frame counter.
        openPrompts(3, 100000);
        Interface_Game::padX = 50;
        Interface_Game::padY = 170;
    }
    static void tap(int dx, int dy) {
        GameCanvas::pressX = GameCanvas::pointerX = Interface_Game::padX + dx;
        GameCanvas::pressY = GameCanvas::pointerY = Interface_Game::padY + dy;
        GameCanvas::pointerTap = true;
        // This only takes the tap; the report goes out in the next frame.
        GameScreen::updatePointerMapOffLine();
    }
};

TEST_F(TouchPad, ATapOnThePadSquareIsAnsweredAsTheArrowOfItsAngle) {
    struct Case {
        int dx, dy;
        // The payload is hex, so "0002" is action 00 and direction 02. Directions count left 0, up
        // 1, right 2, down 3, and y grows downwards: (0, 30) is down, "0003".
        const char* report;  // climb answer: action 0, direction
    } cases[] = {
        // The sector edges themselves are the HUD pad's (Interface_Game::arrowOfAngle).
        {30, 0, "0002"},    {30, 10, "0002"},  {-10, 30, "0003"}, {0, 30, "0003"},   {-30, 0, "0000"},
        {-30, -10, "0000"}, {0, -30, "0001"},  {10, -30, "0001"}, {30, -59, "0001"}, {60, 1, "0002"},
    };
    for (const Case& c : cases) {
        tap(c.dx, c.dy);
        EXPECT_FALSE(GameCanvas::pointerTap);
        EXPECT_EQ(OfflinePrompt::padPressTicks, 3);
        frame();
        EXPECT_EQ(reports().back(), c.report) << c.dx << ", " << c.dy;
    }
    // One report per tap: neither the pointer step nor the frame may answer twice.
    EXPECT_EQ(reports().size(), std::size(cases));
}

TEST_F(TouchPad, OnlyATapInsideTheSquareCounts) {
    // An offset of 60 still counts in the table above, so 61 is the first one outside.
    tap(61, 0);
    EXPECT_EQ(OfflinePrompt::padPressTicks, 0);
    // A press in the middle of the pad without a finished tap must not count either.
    GameCanvas::pointerTap = false;
    GameCanvas::pressX = Interface_Game::padX;
    GameCanvas::pressY = Interface_Game::padY;
    GameScreen::updatePointerMapOffLine();
    frame();
    EXPECT_TRUE(reports().empty());
}

TEST_F(TouchPad, ThePressedArrowShowsForThreeFrames) {
    tap(30, 0);
    EXPECT_EQ(OfflinePrompt::padPressedKey, 6);
    frames(2);
    EXPECT_EQ(OfflinePrompt::padPressTicks, 1);
    // Two of the three ticks are used up by now. Five more frames show that the count stops at 0
    // and does not go negative.
    frames(5);
    EXPECT_EQ(OfflinePrompt::padPressTicks, 0);
}

}  // namespace
