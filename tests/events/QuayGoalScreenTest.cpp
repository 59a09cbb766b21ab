// The second wheel: its inner prizes in opposite pairs, its own requests,
// and the server's ticket values standing in for the ticket potion.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EventTestSupport.h"
#include "events/QuayGoalScreen.h"
#include "items/MainItem.h"
#include "ui/UiFakes.h"
#include "ui/iCommand.h"

namespace {
using msgtest::Sent;

class SecondWheel : public eventtest::WheelTest {
protected:
    void SetUp() override {
        WheelTest::SetUp();
        wheel = std::make_shared<QuayGoalScreen>();
    }
    std::shared_ptr<QuayGoalScreen> wheel;
};

// Slots 0 to 7 stand 45 degrees apart at radius 67; slot 7 at 315 degrees is (47, -47). The inner
// pairs 8-9, 10-11 and 12-13 mirror each other about (1, 0), not the exact centre: (29, -16) and
// (-27, 16) average to that point.
TEST_F(SecondWheel, TheOuterRingIsTheLuckyWheelsAndTheInnerPrizesStandInOppositePairs) {
    for (int i = 0; i < 14; ++i) {
        LuckyScreen::prizeList.addElement(std::make_shared<MainItem>(int8_t(4), int16_t(i), int16_t(i)));
    }
    wheel->setPosPotion();
    ASSERT_EQ(wheel->prizePlaces.size(), 14u);
    expectOffsets(*wheel, {
                              {0, 67, 0},
                              {2, 0, 67},
                              {7, 47, -47},
                              {8, 1, -32},
                              {9, 1, 32},
                              {10, 29, -16},
                              {11, -27, 16},
                              {12, 29, 16},
                              {13, -27, -16},
                          });
}

TEST_F(SecondWheel, ItsButtonsAskOnItsOwnCommandAndTheCountIsTheServers) {
    wheel->Show(nullptr);
    EXPECT_EQ(wheel->updateNumve(), 0) << "before the ticket values arrive";
    wheel->loadIconVongQuay();
    EXPECT_FALSE(LuckyScreen::wheelPicture(QuayGoalScreen::kTicketIconPicture)) << "no ticket icon yet";
    // The taps run in this order because the requests are compared as a sequence: the two buttons
    // send 01 and 02, and the direct kTop command sends 04, all on command 82.
    for (const auto& button : {wheel->cmdSpin1, wheel->cmdSpin2}) {
        uitest::tapAt(button->x, button->y);
        wheel->updatePointer();
    }
    wheel->commandPointer(LuckyScreen::kTop, -1);
    EXPECT_EQ(requests(), (std::vector<Sent>{{82, "01"}, {82, "02"}, {82, "04"}}));
    // The count is read from this field, which is why the earlier call gave 0; no potion is put in
    // the bag here.
    wheel->ticketCount = 12;
    EXPECT_EQ(wheel->updateNumve(), 12);
}
}  // namespace
