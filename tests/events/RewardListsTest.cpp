// The milestone reward lists: the reward strip's marquee, the row buttons
// and the claims they send, and the stacking list's amounts.
#include <memory>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "events/NapTheInfo.h"
#include "events/NapTheScreen.h"
#include "events/QuaNapThe.h"
#include "events/TichLuyCongDonScr.h"
#include "events/TichTieuInfo.h"
#include "events/TichTieuScreen.h"
#include "hud/Interface_Game.h"
#include "items/ItemQuaNT.h"
#include "messages/PaintedScreen.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"

namespace {
using msgtest::Sent;
using Rows = PaintListScreen::Rows;

// A row of that id, milestone and state with `rewards` rewards.
std::shared_ptr<InfoMemList> row(int32_t id, int32_t milestone, int8_t state, int rewards) {
    auto entry = std::make_shared<InfoMemList>(id);
    // The reward count is handed to the cell up front, while the items themselves are appended
    // below, so the two must agree.
    entry->rewardCell = std::make_shared<QuaNapThe>(milestone, state, int16_t(rewards));
    for (int i = 0; i < rewards; ++i) {
        auto item = std::make_shared<ItemQuaNT>(int8_t(4), int16_t(i), int16_t(i));
        item->name = "R" + std::to_string(i);
        entry->rewardCell->items.addElement(item);
    }
    return entry;
}

// The list is taken by value so its pointers can be moved into the Rows container; callers that
// need a row later fetch it back from the screen.
Rows rows(std::vector<std::shared_ptr<InfoMemList>> list) {
    Rows out;
    for (auto& r : list) out.addElement(std::move(r));
    return out;
}

class RewardLists : public eventtest::EventDialogTest {};

// A strip of n rewards is 32 * n - 3 px wide, so three take 93 px and exactly fill the window.
// There is nothing to scroll even when the scrolling flag is set.
TEST_F(RewardLists, ThreeRewardsOrFewerNeverScroll) {
    for (int rewards : {0, 1, 3}) {
        QuaNapThe& cell = *row(0, 1, 0, rewards)->rewardCell;
        cell.initAnim();
        cell.scrolling = true;
        for (int i = 0; i < 50; ++i) cell.update();
        EXPECT_FALSE(cell.canScroll()) << rewards;
        EXPECT_EQ(cell.offset, 0) << rewards;
    }
}

// Five rewards: a 157-px strip in a 93-px window moves 64 px.
TEST_F(RewardLists, MarqueeStartsAfterTenFramesAndPausesTwentyAtEachEnd) {
    QuaNapThe& cell = *row(0, 1, 0, 5)->rewardCell;
    cell.initAnim();
    ASSERT_EQ(cell.maxOffset, 32 * 5 - 3 - 93);
    cell.scrolling = true;
    // Each step adds to the frames already run. Frames 1 to 10 stay at 0, frame 11 gives 1, frame
    // 74 reaches 64, frames 75 to 95 hold there, and frame 96 turns back to 63.
    const struct {
        int frames, offset;
    } trace[] = {{10, 0}, {1, 1}, {63, 64}, {1, 64}, {20, 64}, {1, 63}};
    for (const auto& step : trace) {
        for (int i = 0; i < step.frames; ++i) cell.update();
        EXPECT_EQ(cell.offset, step.offset) << "at frame " << cell.frameCount;
    }
    cell.scrolling = false;
    cell.update();
    EXPECT_EQ(cell.offset, 0) << "a row that stops scrolling shows its first rewards";
}

// The list area is 115 px high: the third row's cell runs past its bottom
// until the list scrolls.
TEST_F(RewardLists, OnlyAWhollyVisibleCellMayRunItsMarquee) {
    NapTheScreen screen(rows({row(1, 10, 0, 5), row(2, 20, 0, 5), row(3, 30, 0, 5)}), 0);
    // The camera is set up first because the checks below read the scroller's offsets.
    screen.setCamera();
    // This is the row's place in the unscrolled list; cellFullyShown applies the scroll offset
    // itself, so the same top(2) gives different answers before and after the list moves.
    const auto top = [&](int r) { return screen.listTopY() + r * NapTheScreen::kRowStep; };
    EXPECT_TRUE(screen.cellFullyShown(top(0)));
    EXPECT_FALSE(screen.cellFullyShown(top(2)));
    // Writing the shown offset directly puts the list at its end at once, with no scrolling frames
    // to run.
    screen.scroller->shownOffset = screen.scroller->maxOffset;
    EXPECT_TRUE(screen.cellFullyShown(top(2)));
    EXPECT_FALSE(screen.cellFullyShown(top(0))) << "scrolled away at the top";
}

TEST_F(RewardLists, PaintingRunsTheMarqueeOfTheSelectedWhollyVisibleRowOnly) {
    NapTheScreen screen(rows({row(1, 10, 0, 5), row(2, 20, 0, 5), row(3, 30, 0, 5)}), 0);
    screen.setCamera();
    msgtest::PaintedScreen painted(320, 240);
    mGraphics g;
    const auto cell = [&](int r) { return NapTheScreen::cellOf(screen.rows.elementAt(r)); };
    const struct {
        int selected;
        // The third case selects the row cut off at the bottom, so no marquee runs at all. The
        // cases share one screen, which also proves that painting switches off the row selected
        // before.
        std::vector<bool> running;
    } cases[] = {{0, {true, false, false}}, {1, {false, true, false}}, {2, {false, false, false}}};
    for (const auto& c : cases) {
        screen.selectedRow = c.selected;
        screen.paint(g);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(cell(r)->scrolling, c.running[size_t(r)]) << c.selected << " " << r;
    }
}

TEST_F(RewardLists, RowButtonsFollowTheStatesAndClaimWithTheRowId) {
    NapTheScreen screen(rows({row(4, 1000, 0, 2), row(5, 2000, 1, 2), row(6, 3000, 2, 2)}), 1500);
    // States 0, 1 and 2 map to button ids 7, 8 and 9: view, claim, and claimed.
    const struct {
        int id;
        std::string* caption;
    } expected[] = {{7, &T::viewCaption}, {8, &T::receiveCaption}, {9, &T::claimedCaption}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen.rowCommands.elementAt(i)->id, expected[i].id);
        EXPECT_EQ(screen.rowCommands.elementAt(i)->caption, *expected[i].caption);
    }
    screen.rowCommands.elementAt(1)->perform();
    screen.rowCommands.elementAt(2)->perform();
    EXPECT_EQ(screen.selectedRow, 2);
    // The second byte is the row's id, not its index: the buttons at indexes 1 and 2 send 05 and
    // 06.
    EXPECT_EQ(requests(), (std::vector<Sent>{{-90, "0105"}, {-90, "0106"}})) << "claimed rows claim again";
}

TEST_F(RewardLists, AClaimAnswerTurnsOnlyThatButton) {
    NapTheScreen screen(rows({row(4, 1000, 1, 2), row(5, 2000, 1, 2)}), 0);
    screen.setCmdDaNhanIndex(1);
    // The argument is a row index. With two rows, 2 is just past the end and -1 before the start;
    // both must leave the buttons as they are.
    screen.setCmdDaNhanIndex(2);
    screen.setCmdDaNhanIndex(-1);
    EXPECT_EQ(screen.rowCommands.elementAt(0)->id, NapTheScreen::kClaim);
    EXPECT_EQ(screen.rowCommands.elementAt(1)->id, NapTheScreen::kClaimAgain);
    EXPECT_EQ(screen.rowCommands.elementAt(1)->caption, T::claimedCaption);
    // The claimed look lives in the button alone, so code that reads the cell's state after an
    // answer still sees it as claimable.
    EXPECT_EQ(NapTheScreen::cellOf(screen.rows.elementAt(1))->state, QuaNapThe::kClaimable) << "the cell keeps its state";
}

TEST_F(RewardLists, LabelsUseTheShortNumber) {
    NapTheScreen topUp(rows({row(1, 1000, 0, 1)}), 0);
    TichTieuScreen spending(rows({row(1, 1000, 0, 1)}), 0);
    const QuaNapThe& cell = *NapTheScreen::cellOf(topUp.rows.elementAt(0));
    EXPECT_EQ(topUp.rowLabel(cell), T::topUpLabel + " 1k " + T::zovedLabel);
    EXPECT_EQ(spending.rowLabel(cell), T::spendingTitle + " 1k " + T::rubyLabel);
    EXPECT_EQ(spending.infoLabel(cell), T::spendingTitle + " 1k ") << "ends with a blank, no unit";
}

TEST_F(RewardLists, SpendingListClaimsAndViewsThroughItsOwnClasses) {
    auto spending = std::make_shared<TichTieuScreen>(rows({row(3, 10, 0, 1), row(8, 20, 1, 1)}), 0);
    // The claim comes first so that its request can be checked by itself; the view button then
    // opens the popup.
    spending->rowCommands.elementAt(1)->perform();
    EXPECT_EQ(requests(), (std::vector<Sent>{{-96, "0108"}}));
    spending->rowCommands.elementAt(0)->perform();
    ASSERT_TRUE(TichTieuInfo::instance);
    EXPECT_EQ(GameCanvas::currentScreen, TichTieuInfo::instance.get());
    TichTieuInfo::instance->commandPointer(-1, -1);
    EXPECT_EQ(GameCanvas::currentScreen, spending.get()) << "the popup closes back to its list";
    // The popup is held in a static, which would otherwise outlive this test and its list.
    TichTieuInfo::instance.reset();
}

TEST_F(RewardLists, SecondTapOnARowOpensTheInformationMenu) {
    NapTheScreen screen(rows({row(1, 10, 0, 1), row(2, 20, 0, 1)}), 0);
    screen.setCamera();
    // One row step plus 10 px below the list's top falls inside the row at index 1.
    const int rowY = screen.listTopY() + NapTheScreen::kRowStep + 10;
    uitest::tapAt(screen.x + 30, rowY);
    screen.updatePointer();
    EXPECT_EQ(screen.selectedRow, 1);
    // The first tap just selects the row. The same point has to be tapped again before rowObject
    // is set to that row.
    EXPECT_FALSE(GameCanvas::menu && GameCanvas::menu->showing);
    uitest::tapAt(screen.x + 30, rowY);
    screen.updatePointer();
    EXPECT_EQ(screen.rowObject, screen.rows.elementAt(1));
}

TEST_F(RewardLists, StackingRowsClaimTheirMilestoneAndTakeAmountUpdates) {
    TichLuyCongDonScr screen(rows({row(0, 7, 1, 1), row(1, 7, 1, 1), row(2, 9, 1, 1)}));
    screen.rowCommands.elementAt(2)->perform();
    // This list sends the milestone in two bytes instead of the row id: the row with id 2 and
    // milestone 9 sends 01 and then 0009.
    EXPECT_EQ(requests(), (std::vector<Sent>{{-97, "010009"}}));
    screen.setUpdateCostRuby(7, 1500);
    // No row has milestone 99, so this update must pass without effect.
    screen.setUpdateCostRuby(99, 5);
    EXPECT_EQ(NapTheScreen::cellOf(screen.rows.elementAt(0))->amount, 1500);
    EXPECT_EQ(NapTheScreen::cellOf(screen.rows.elementAt(1))->amount, 0) << "only the first row of a milestone";
    // The amount is shortened first and a K is then appended: 1500 becomes 1k and then 1kK, while
    // 500 is short enough to stay whole.
    EXPECT_EQ(TichLuyCongDonScr::amountText(1500), "1kK");
    EXPECT_EQ(TichLuyCongDonScr::amountText(500), "500K");
}

// The totals under the titles and the stacking amount in the dark normal
// font (type 5, colour 7); the popup's milestone label and "Nhận được:" in
// the dark small one (type 18, colour 7).
TEST_F(RewardLists, TotalsAmountsAndPopupLabelsAreDrawnInTheirFonts) {
    NapTheScreen topUp(rows({row(1, 1000, 0, 1)}), 12000);
    TichTieuScreen spending(rows({row(1, 2000, 0, 1)}), 3500);
    TichLuyCongDonScr stacking(rows({row(0, 50, 1, 1)}));
    // The amount is written straight into the cell, since this test is about how it is drawn and
    // not how it arrives.
    NapTheScreen::cellOf(stacking.rows.elementAt(0))->amount = 1500;
    NapTheInfo topUpInfo(topUp, topUp.rows.elementAt(0));
    TichTieuInfo spendingInfo(spending, spending.rows.elementAt(0));
    const QuaNapThe& topUpCell = *NapTheScreen::cellOf(topUp.rows.elementAt(0));
    const QuaNapThe& spendingCell = *NapTheScreen::cellOf(spending.rows.elementAt(0));
    // The returned painter holds a reference to the screen, not a copy, so it may be called only
    // while the screens and popups declared above are alive.
    const auto of = [](auto& screen) { return [&screen](mGraphics& g) { screen.paint(g); }; };
    const struct {
        const char* name;
        std::function<void(mGraphics&)> paint;
        const mFont* font;
        std::string text;
        int x, y;
    } cases[] = {
        {"top-up total", of(topUp), mFont::fontBlack.get(), Interface_Game::ConvertNumToStr(12000),
         topUp.x + topUp.width / 2 + 2, topUp.y + 38},
        {"spending total", of(spending), mFont::fontBlack.get(), Interface_Game::ConvertNumToStr(3500),
         spending.x + spending.width / 2 + 2, spending.y + 38},
        {"stacking amount", of(stacking), mFont::fontBlack.get(), TichLuyCongDonScr::amountText(1500),
         stacking.x + stacking.width / 2 + 2, stacking.listTopY() + 2},
        {"top-up popup label", of(topUpInfo), mFont::smallBlack.get(), topUp.infoLabel(topUpCell),
         topUpInfo.x + 10, topUpInfo.y + 38},
        {"top-up popup receive", of(topUpInfo), mFont::smallBlack.get(), T::receivedLabel, topUpInfo.x + 10,
         topUpInfo.y + 52},
        {"spending popup label", of(spendingInfo), mFont::smallBlack.get(), spending.infoLabel(spendingCell),
         spendingInfo.x + 10, spendingInfo.y + 38},
        {"spending popup receive", of(spendingInfo), mFont::smallBlack.get(), T::receivedLabel,
         spendingInfo.x + 10, spendingInfo.y + 52},
    };
    for (const auto& c : cases) {
        // The font is checked before it is dereferenced below; a null one ends the test here
        // instead of crashing it.
        ASSERT_NE(c.font, nullptr);
        EXPECT_EQ(eventtest::textMismatch(c.paint, *c.font, c.text, c.x, c.y, 0), 0) << c.name;
    }
}

}  // namespace

