// The daily achievements dialog: its size on small screens, the ticker
// column, taps that claim and taps that only select, and the keys.
#include <memory>
#include <vector>

#include "EventTestSupport.h"
#include "events/InfoArchi.h"
#include "events/MsgArchiDaily.h"
#include "messages/PaintedScreen.h"
#include "platform/mGraphics.h"

namespace {
using msgtest::Sent;

// Drives the achievements dialog with simulated taps, keys and paints, then checks its fields, the
// requests it sends and the pixels it draws. A fixture method fills it with three rows in
// different states and puts it in the overlay slot. A tap or key press is only queued, so a test
// must call update() before looking at the result. The rows live in the static
// MsgArchiDaily::entries, so a test can change a row's state behind an open dialog, and the next
// setinfo() replaces them.
class ArchiDaily : public eventtest::EventDialogTest {
protected:
    // Rows: in progress, claimable, claimed.
    std::shared_ptr<MsgArchiDaily> open() {
        // The numbers are progress, target and icon id. The icon ids 7 to 9 differ from the row
        // indices 0 to 2, so a claim that sent the icon id instead of the row would show up in the
        // request bytes.
        MsgArchiDaily::Entries entries{
            std::make_shared<InfoArchi>("Săn trùm", "Hạ 3 trùm", 1, 3, 7, InfoArchi::kInProgress),
            std::make_shared<InfoArchi>("Đăng nhập", "Vào game", 1, 1, 8, InfoArchi::kClaimable),
            std::make_shared<InfoArchi>("Nạp", "Nạp thẻ", 1, 1, 9, InfoArchi::kClaimed),
        };
        auto dialog = std::make_shared<MsgArchiDaily>();
        dialog->setinfo("Thành tích", std::move(entries));
        GameCanvas::overlayDialog = dialog;
        return dialog;
    }
    // A tap in the middle of a row.
    static void tapRow(const MsgArchiDaily& d, int row) {
        // Aims 23 px below the row's top edge. The row is not checked against the list, so a row
        // that does not exist can be tapped too.
        uitest::tapAt(d.x + d.width / 2, d.y + MsgArchiDaily::kListTop + row * MsgArchiDaily::kRowHeight + 23);
    }
};

TEST_F(ArchiDaily, SizeAndDescriptionColumnFollowTheScreen) {
    const struct {
        // The width stops at 260 and the height at 180; a smaller screen shrinks them, as 190 px
        // of height gives 164. In these cases the column is the width less 130: 260 gives 130 and
        // 240 gives 110.
        int screenW, screenH, width, height, column;
    } cases[] = {{320, 240, 260, 180, 130}, {240, 240, 240, 180, 110}, {320, 190, 260, 164, 130}};
    for (const auto& c : cases) {
        eventtest::screenOf(c.screenW, c.screenH);
        const auto d = open();
        EXPECT_EQ(d->width, c.width) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(d->height, c.height) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(InfoArchi::descriptionColumn(), c.column);
    }
}

// A description wider than its column runs as a ticker with a 30-px gap.
TEST_F(ArchiDaily, OverflowCountsFromTheColumn) {
    // This screen gives the 110-px column used in the sums below.
    eventtest::screenOf(240, 240);
    // 200 px of text in 110 px overflows by 90, and the gap makes it 120. The gap is added only to
    // text that overflows: 100 px gives plain -10, and not 20, which would start a ticker for text
    // that fits.
    EXPECT_EQ(InfoArchi::overflowOf(200), 200 - 110 + 30);
    EXPECT_EQ(InfoArchi::overflowOf(100), -10) << "fits: no ticker";
    const std::string longText(60, 'w');
    const InfoArchi entry("a", longText, 0, 1, 1, InfoArchi::kInProgress);
    EXPECT_EQ(entry.overflow, InfoArchi::overflowOf(mFont::smallBlack->getWidthExactOf(longText)));
    EXPECT_GT(entry.overflow, 0);
}

TEST_F(ArchiDaily, TappingAClaimableRowClaimsItAtOnce) {
    const auto d = open();
    tapRow(*d, 1);
    d->update();
    EXPECT_EQ(d->selected, 1);
    // The second byte is the row index; a claim on row 0 sends 0100.
    EXPECT_EQ(requests(), (std::vector<Sent>{{37, "0101"}}));
}

TEST_F(ArchiDaily, TappingAnotherRowOnlySelectsIt) {
    const auto d = open();
    // Row 2 is already claimed and row 0 is still in progress. Going to row 2 first makes the tap
    // on row 0 a real change of selection.
    for (int row : {2, 0}) {
        tapRow(*d, row);
        d->update();
        EXPECT_EQ(d->selected, row);
    }
    EXPECT_TRUE(requests().empty());
}

TEST_F(ArchiDaily, KeysStayInsideTheRowsAndOfferTheClaimOnlyOnAClaimableRow) {
    const auto d = open();
    press(kUp);
    d->update();
    // A list that wrapped round would stand on row 2 here.
    EXPECT_EQ(d->selected, 0) << "up from the first row";
    EXPECT_FALSE(d->centerCommand);
    press(kDown);
    d->update();
    // The centre command follows the selected row's state: it is empty on row 0 and becomes the
    // claim command on row 1.
    EXPECT_EQ(d->centerCommand, d->claimCommand);
    EXPECT_EQ(d->commands.size(), 2);
    d->claimCommand->perform();
    EXPECT_EQ(requests(), (std::vector<Sent>{{37, "0101"}}));
    for (int i = 0; i < 4; ++i) {
        press(kDown);
        d->update();
    }
    EXPECT_EQ(d->selected, 2) << "down from the last row";
    EXPECT_FALSE(d->centerCommand);
}

TEST_F(ArchiDaily, AStateUpdateShowsInTheOpenDialogAndCloseEndsIt) {
    const auto d = open();
    // Written straight into the shared rows without another setinfo(), so the tap must read the
    // state at that moment and not a copy taken when the dialog opened.
    MsgArchiDaily::entries[0]->state = InfoArchi::kClaimable;
    tapRow(*d, 0);
    d->update();
    EXPECT_EQ(requests(), (std::vector<Sent>{{37, "0100"}}));
    d->closeButton->perform();
    // The local pointer d keeps the dialog alive while its own command empties the overlay slot.
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

// Pixels of a box whose colour passes `test`, and the first column that has one.
template <class Test>
int firstColumn(msgtest::PaintedScreen& screen, int x, int y, int w, int h, Test test) {
    // Columns are the outer loop, so the first hit is the leftmost one whatever its height. The
    // result is a screen column, not an offset into the box, and -1 means no pixel passed.
    for (int px = x; px < x + w; ++px) {
        for (int py = y; py < y + h; ++py) {
            const uint32_t c = screen.at(px, py);
            if (test(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF))) return px;
        }
    }
    return -1;
}

// Green must lead both other channels by more than 40, so greys and white fail.
bool green(int r, int g, int b) { return g > r + 40 && g > b + 40; }
bool dark(int r, int g, int b) { return r < 90 && g < 90 && b < 90; }

// Row 0 is in progress with a description far wider than its column; once
// it is claimable its status stands where the ticker ran.
TEST_F(ArchiDaily, ALongDescriptionRunsAsATickerUntilTheRowIsClaimable) {
    MsgArchiDaily::Entries entries{std::make_shared<InfoArchi>(
        "Săn trùm", "Hạ ba trùm trong ngày hôm nay để nhận được phần quà thật lớn", 1, 3, 7, InfoArchi::kInProgress)};
    MsgArchiDaily d;
    d.setinfo("Thành tích", std::move(entries));
    // Makes sure there is enough overflow to scroll; a text that fits would stand still and the
    // comparison below would fail for the wrong reason.
    ASSERT_GT(MsgArchiDaily::entries[0]->overflow, 40);
    msgtest::PaintedScreen screen(320, 240);
    mGraphics g;
    const int rowY = d.y + MsgArchiDaily::kListTop;
    const int tickerX = d.x + 70, tickerY = rowY + 20, tickerW = d.width - 104;
    int starts[2];
    for (int i = 0; i < 2; ++i) {
        // The ticker's position comes from the game's frame counter, so setting it to 0 and then
        // 20 moves the text without running any updates.
        GameCanvas::canvasFrameCounter = 20 * i;
        screen.clear();
        d.paint(g);
        starts[i] = firstColumn(screen, tickerX, tickerY, tickerW, 14, dark);
    }
    EXPECT_EQ(starts[0], d.x + 85) << "the text starts at its place";
    EXPECT_LT(starts[1], starts[0] - 10) << "20 frames later it has run left";
    // firstColumn gives -1 when it finds nothing, which the check above would accept; this one
    // demands that text is still visible.
    EXPECT_GE(starts[1], tickerX) << "and is cut at the column's left edge";
    // The same box is searched before and after the state change, so the green found later can
    // only come from the claimable status.
    EXPECT_EQ(firstColumn(screen, d.x + 100, rowY + 18, d.width - 140, 16, green), -1);
    MsgArchiDaily::entries[0]->state = InfoArchi::kClaimable;
    screen.clear();
    d.paint(g);
    EXPECT_GT(firstColumn(screen, d.x + 100, rowY + 18, d.width - 140, 16, green), 0) << "\"Nhận quà\" in green";
}

TEST_F(ArchiDaily, AnEmptyListTakesNoTaps) {
    auto d = std::make_shared<MsgArchiDaily>();
    d->setinfo("t", {});
    tapRow(*d, 0);
    d->update();
    // Calls the claim directly, past the tap handling, to show that the command itself sends
    // nothing when there is no row.
    d->commandPointer(MsgArchiDaily::kClaim, -1);
    EXPECT_TRUE(requests().empty());
}

}  // namespace
