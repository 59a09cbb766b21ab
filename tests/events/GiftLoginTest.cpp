// The login gift grid and the choose-one box: their size, which cells a
// scrolled grid draws, and the choice from pick to request.
#include <memory>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "events/MsgGiftLogin.h"
#include "items/MainItem.h"

namespace {
using msgtest::Sent;

// Builds the dialog as a plain grid or as a chooser held in the overlay slot, then works it
// through keys, taps and commands. A choice passes through two slots: the action command opens a
// question in currentDialog while the chooser waits in overlayDialog, and kConfirm sends the
// request and empties both.
class GiftLogin : public eventtest::EventDialogTest {
protected:
    static std::shared_ptr<MsgGiftLogin> grid(int count, int8_t kind = MsgGiftLogin::kDailyGift) {
        auto d = std::make_shared<MsgGiftLogin>();
        auto box = std::make_shared<MainItem>(int8_t(4), int16_t(1), int16_t(321));
        box->typeObject = 4;
        box->name = "Hộp quà";
        // The 3 is the sub id that a daily claim sends back as "03".
        d->setinfoShow_GiftLogin(kind, "Quà", "", eventtest::gifts(count), 3, "Nhận", box);
        return d;
    }
    // The choose-one box in the overlay slot, as the box message opens it.
    static std::shared_ptr<MsgGiftLogin> chooser(int count) {
        auto d = grid(count, MsgGiftLogin::kChooseOne);
        GameCanvas::overlayDialog = d;
        return d;
    }
};

TEST_F(GiftLogin, GridSizeFollowsTheCellCount) {
    const struct {
        int count, width, height;
        bool scrolls;
    } cases[] = {{3, 166, 97, false}, {8, 212, 143, false}, {11, 212, 189, false}, {12, 212, 189, true}, {24, 212, 200, true}};
    // A fourth column or another row adds 46 pixels, so three rows give 97 + 2 * 46 = 189. Twelve
    // cells keep that size but gain a scroller, and six rows stop at 200 instead of growing to
    // 327.
    for (const auto& c : cases) {
        const auto d = grid(c.count);
        EXPECT_EQ(d->width, c.width) << c.count;
        EXPECT_EQ(d->height, c.height) << c.count;
        EXPECT_EQ(d->scroller.has_value(), c.scrolls) << c.count;
    }
}

TEST_F(GiftLogin, AScrolledGridSkipsHiddenRows) {
    const auto d = grid(24);
    ASSERT_TRUE(d->scroller);
    EXPECT_TRUE(d->cellShown(0));
    EXPECT_FALSE(d->cellShown(16)) << "row 4 lies below the view";
    // Rows hold four cells, so cell 16 starts row 4. Scrolling by 46, one row, hides row 0 and
    // brings row 4 into view.
    d->scroller->shownOffset = 46;
    EXPECT_FALSE(d->cellShown(3)) << "row 0 lies above the view";
    EXPECT_TRUE(d->cellShown(16));
}

TEST_F(GiftLogin, DailyGiftClaimsWithItsSubId) {
    const auto d = grid(3);
    d->actionCommand->perform();
    EXPECT_EQ(requests(), (std::vector<Sent>{{60, "03"}}));
}

TEST_F(GiftLogin, ConfirmingWithoutAChoiceAsksForOne) {
    const auto d = chooser(3);
    d->actionCommand->perform();
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->DialogRecord::text, T::noGiftChosenText);
    EXPECT_TRUE(requests().empty());
}

TEST_F(GiftLogin, TheChoiceIsConfirmedThenSentAndBothSlotsEnd) {
    const auto d = chooser(3);
    press(kLeft);
    d->update();
    EXPECT_EQ(d->selected, 0) << "left with nothing chosen picks the first cell";
    // The tap lands 20 pixels inside the third cell: two steps of 46 past the grid's left edge at
    // 16, with the first row starting at 37.
    uitest::tapAt(d->x + 16 + 46 * 2 + 20, d->y + 37 + 20);
    d->update();
    ASSERT_EQ(d->selected, 2);
    d->actionCommand->perform();
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->DialogRecord::text, "Bạn muốn chọn lấy G2 từ Hộp quà?");
    d->commandPointer(MsgGiftLogin::kConfirm, -1);
    // 0141 is 321, the number grid() gave the box, and the closing 02 matches the chosen cell.
    EXPECT_EQ(requests(), (std::vector<Sent>{{69, "01410402"}}));
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

TEST_F(GiftLogin, AChoiceOutsideTheGridSendsNothing) {
    const auto d = chooser(3);
    // Only cells 0 to 2 exist, so confirming 7 closes the chooser without a request.
    d->selected = 7;
    d->commandPointer(MsgGiftLogin::kConfirm, -1);
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

TEST_F(GiftLogin, ClosingTheChooserEndsBothSlots) {
    const auto d = chooser(3);
    // Fills currentDialog too, so that closing has both slots to empty.
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog("x");
    d->closeButton->perform();
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

}  // namespace
