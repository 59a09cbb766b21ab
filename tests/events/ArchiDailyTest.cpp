// The daily achievements dialog: its size on small screens, the ticker
// column, taps that claim and taps that only select, and the keys.
#include <memory>
#include <vector>

#include "EventTestSupport.h"
#include "events/InfoArchi.h"
#include "events/MsgArchiDaily.h"

namespace {
using msgtest::Sent;

class ArchiDaily : public eventtest::EventDialogTest {
protected:
    // Rows: in progress, claimable, claimed.
    std::shared_ptr<MsgArchiDaily> open() {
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
        uitest::tapAt(d.x + d.width / 2, d.y + MsgArchiDaily::kListTop + row * MsgArchiDaily::kRowHeight + 23);
    }
};

TEST_F(ArchiDaily, SizeAndDescriptionColumnFollowTheScreen) {
    const struct {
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
    eventtest::screenOf(240, 240);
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
    EXPECT_EQ(requests(), (std::vector<Sent>{{37, "0101"}}));
}

TEST_F(ArchiDaily, TappingAnotherRowOnlySelectsIt) {
    const auto d = open();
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
    EXPECT_EQ(d->selected, 0) << "up from the first row";
    EXPECT_FALSE(d->centerCommand);
    press(kDown);
    d->update();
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
    MsgArchiDaily::entries[0]->state = InfoArchi::kClaimable;
    tapRow(*d, 0);
    d->update();
    EXPECT_EQ(requests(), (std::vector<Sent>{{37, "0100"}}));
    d->closeButton->perform();
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

TEST_F(ArchiDaily, AnEmptyListTakesNoTaps) {
    auto d = std::make_shared<MsgArchiDaily>();
    d->setinfo("t", {});
    tapRow(*d, 0);
    d->update();
    d->commandPointer(MsgArchiDaily::kClaim, -1);
    EXPECT_TRUE(requests().empty());
}

}  // namespace
