// The exchange and decoration event dialogs: when a picture is complete,
// how progress is handed out over parts of one picture, which parts show,
// and what each choice sends.
#include <memory>
#include <vector>

#include "EventTestSupport.h"
#include "events/MsgDialogEvent.h"
#include "events/MsgDialogTrangTri.h"

namespace {
using msgtest::Sent;
using Row = std::vector<int16_t>;

// Feeds both dialogs by hand and reads back their state, with nothing painted. Each test calls the
// dialog's setInfo method before it updates data or performs a command. Choices are then judged by
// requests(), which lists what was sent since SetUp, in order, as a message number and a hex
// payload.
class ExchangeDialogs : public eventtest::EventDialogTest {};

// picture, frames, dx, dy, anchor, required, text dx, text dy
Row part(int16_t picture, int16_t frames, int16_t required) { return {picture, frames, 0, 0, 3, required, 0, 10}; }

TEST_F(ExchangeDialogs, ExchangePictureIsCompleteWhenEveryStateIsSet) {
    MsgDialogEvent d;
    d.setInfoKestrinCM();
    const struct {
        std::vector<int8_t> states;
        bool complete;
    } cases[] = {{{}, true}, {{1, 1, 1}, true}, {{1, 0, 1}, false}, {std::vector<int8_t>(20, 1), true}};
    // The cases run on one dialog, so the two checks after the loop see what the last case left,
    // twenty ones. A single 0 makes the picture incomplete, and an empty list holds none, so it
    // counts as complete.
    for (const auto& c : cases) EXPECT_EQ(d.updateDataCM(c.states), c.complete) << c.states.size();
    EXPECT_EQ(d.partState[0], 0) << "the base part never changes";
    EXPECT_EQ(d.partState[13], 1) << "bytes past the parts are ignored";
}

TEST_F(ExchangeDialogs, ExchangeChoicesSendTheirByte) {
    MsgDialogEvent d;
    d.setInfoKestrinCM();
    ASSERT_EQ(d.commands.size(), 3);
    d.keyboardEnterCommand->perform();
    d.keyboardLeftCommand->perform();
    EXPECT_EQ(requests(), (std::vector<Sent>{{47, "01"}, {47, "00"}}));
}

TEST_F(ExchangeDialogs, TheFireKeyExchanges) {
    MsgDialogEvent d;
    d.setInfoKestrinCM();
    press(kFire);
    // The key is only recorded by press(); update() reads it and sends the same byte as the enter
    // command.
    d.update();
    EXPECT_EQ(requests(), (std::vector<Sent>{{47, "01"}}));
}

TEST_F(ExchangeDialogs, ProgressShowsUntilThePartIsDone) {
    MsgDialogTrangTri d(3);
    d.setInfoTrangTri({part(70, 2, 5), part(71, 2, 2)});
    // Ids and counts are parallel lists, so picture 70 has 3 of its 5.
    d.updateDataTrangTri({70}, {3});
    EXPECT_EQ(d.lookOf(0).text, "3/5");
    EXPECT_EQ(d.lookOf(0).frame, 0);
    d.updateDataTrangTri({70}, {5});
    EXPECT_EQ(d.lookOf(0).text, "");
    EXPECT_EQ(d.lookOf(0).frame, 1) << "a two-frame part lights up";
    EXPECT_FALSE(d.complete) << "the other part is not done";
}

TEST_F(ExchangeDialogs, ACountIsSharedOverPartsOfOnePictureInOrder) {
    MsgDialogTrangTri d(3);
    d.setInfoTrangTri({part(70, 2, 3), part(71, 2, 2), part(70, 2, 3)});
    // The first part of picture 70 takes its full 3 and the remaining 1 goes to the third part. Id
    // 99 matches no part, so its 9 lands nowhere.
    d.updateDataTrangTri({70, 99}, {4, 9});
    EXPECT_EQ(d.progress, (std::vector<int32_t>{3, 0, 1}));
    EXPECT_FALSE(d.complete);
    d.updateDataTrangTri({}, {});
    EXPECT_FALSE(d.complete) << "no ids: not complete";
}

TEST_F(ExchangeDialogs, FinishingPartsShowOnlyOnceTheRestIsDone) {
    MsgDialogTrangTri d(3);
    // A required count of -1 marks a finishing part, which stays hidden until the picture is
    // complete and then replaces the ordinary part.
    d.setInfoTrangTri({part(70, 1, 1), part(80, 3, -1), part(81, 0, 1), {1, 2, 3}});
    ASSERT_EQ(d.parts.size(), 3u) << "a row of fewer than eight values is skipped";
    EXPECT_TRUE(d.lookOf(0).shown);
    EXPECT_FALSE(d.lookOf(1).shown);
    EXPECT_FALSE(d.lookOf(2).shown) << "no frames: never drawn";
    d.updateDataTrangTri({70, 81}, {1, 1});
    ASSERT_TRUE(d.complete);
    EXPECT_FALSE(d.lookOf(0).shown);
    EXPECT_TRUE(d.lookOf(1).shown);
}

TEST_F(ExchangeDialogs, DecorationChoicesSendTheEventAndTheirByte) {
    // The 6 given here returns as the first payload byte, 06, ahead of the choice byte.
    MsgDialogTrangTri d(6);
    d.setInfoTrangTri({});
    d.keyboardLeftCommand->perform();
    d.keyboardEnterCommand->perform();
    EXPECT_EQ(requests(), (std::vector<Sent>{{75, "0600"}, {75, "0601"}}));
}

}  // namespace
