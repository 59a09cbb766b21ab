// The arena match table: its box for few and many rows, the closing tap
// outside, and message 38 read whole into one dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "events/MsgTableMatch.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"

using eventtest::EventDialogTest;
using msgtest::Payload;

namespace {

// The fixture drives the table two ways: tests build a MsgTableMatch directly from rows(), or send
// bytes through handle() and look at the overlay with shown().
class MatchTable : public EventDialogTest {
protected:
    static std::vector<MatchRow> rows(int n) { return std::vector<MatchRow>(size_t(n), MatchRow{0, {"A", "B"}, -1}); }
    // The handler lives on this call's stack, so the global pointer is set just for the dispatch
    // and cleared before returning; left set, it would dangle into the next test.
    static void handle(const msgtest::Bytes& payload) {
        ReadMessenge handler;
        GameCanvas::readMessenge = &handler;
        auto m = msgtest::received(38, payload);
        GlobalMessageHandler::gI().onMessage(m);
        GameCanvas::readMessenge = nullptr;
    }
    // The cast yields null both when no overlay is open and when the overlay is another dialog
    // type, so a true result also proves the type.
    static MsgTableMatch* shown() { return dynamic_cast<MsgTableMatch*>(GameCanvas::overlayDialog.get()); }
};

struct BoxCase {
    int rows;
    int32_t height;
    int32_t scrollLimit;
};

class MatchTableBoxes : public MatchTable, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MatchTableBoxes, FitTheRowsOnA320By240Screen) {
    MsgTableMatch table;
    table.setinfo(rows(GetParam().rows));
    EXPECT_EQ(table.width, 190);
    EXPECT_EQ(table.height, GetParam().height);
    EXPECT_EQ(table.list.maxOffset, GetParam().scrollLimit);
    EXPECT_EQ(table.x, 160 - 95);
    EXPECT_EQ(table.y, 120 - GetParam().height / 2 + 13);
}

// Each row adds 80 px to a base of 10: one row gives 90, two give 170. Five would need 410, so the
// height stops at 200 and the list scrolls by 400 - 200 + 15 = 215.
INSTANTIATE_TEST_SUITE_P(MatchTable, MatchTableBoxes,
                         ::testing::Values(BoxCase{1, 90, 0}, BoxCase{2, 170, 0}, BoxCase{5, 200, 215}));

TEST_F(MatchTable, ShortScreensCapTheHeight) {
    eventtest::screenOf(320, 160);
    MsgTableMatch table;
    table.setinfo(rows(5));
    EXPECT_EQ(table.height, 134);
    EXPECT_EQ(table.list.maxOffset, 400 - 134 + 15);
}

TEST_F(MatchTable, ATapOutsideClosesItAndOneInsideDoesNot) {
    auto table = std::make_shared<MsgTableMatch>();
    table->setinfo(rows(2));
    // With two rows the box is 190 by 170 with its corner at (65, 48), so (75, 58) lies inside and
    // (2, 2) outside. The local pointer keeps the table alive once the overlay lets go of it.
    GameCanvas::overlayDialog = table;
    GameCanvas::pointerTap = true;
    GameCanvas::pointerX = table->x + 10;
    GameCanvas::pointerY = table->y + 10;
    table->updatePointer();
    EXPECT_EQ(GameCanvas::overlayDialog, table);
    GameCanvas::pointerTap = true;
    GameCanvas::pointerX = 2;
    GameCanvas::pointerY = 2;
    table->updatePointer();
    EXPECT_FALSE(GameCanvas::overlayDialog);
    EXPECT_FALSE(GameCanvas::pointerTap) << "the tap is taken";
}

TEST_F(MatchTable, TheMessageOpensOneTableWithEveryRow) {
    // After the count come three rows: kind 0 with two names and result 0, kind 1 with four names
    // and result 1, then kind 7 with just a result.
    handle(Payload().b(3).b(0).utf("Lan").utf("Minh").b(0).b(1).utf("A").utf("B").utf("C").utf("D").b(1)
               .b(7).b(-1));
    ASSERT_TRUE(shown());
    const auto& m = shown()->matches;
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].names, (std::vector<std::string>{"Lan", "Minh"}));
    EXPECT_EQ(m[1].names, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(m[1].result, 1);
    EXPECT_TRUE(m[2].names.empty()) << "other kinds carry no names";
    EXPECT_EQ(m[2].result, -1);
}

TEST_F(MatchTable, NoRowsACutOrAnOverlongCountShowNothing) {
    handle(Payload().b(0));
    EXPECT_FALSE(GameCanvas::overlayDialog);
    // The count promises two rows but the bytes end after the first. The complete row must not
    // appear in a partial table either.
    handle(Payload().b(2).b(0).utf("Lan").utf("Minh").b(0));
    EXPECT_FALSE(GameCanvas::overlayDialog);
    handle(Payload().b(100).b(7).b(0));
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

}  // namespace
