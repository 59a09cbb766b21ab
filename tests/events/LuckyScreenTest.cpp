// The lucky wheel: where its prizes stand, the spin's frames from the
// server's result to the reveal, the ticket count, and which input works
// during a spin.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EventTestSupport.h"
#include "events/LuckyScreen.h"
#include "events/MsgShowGift.h"
#include "events/QuayOcSenScreen.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "ui/UiFakes.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace {
using msgtest::Sent;

// Runs the wheel on a frame counter of its own, from startSpin with the server's results to the
// MsgShowGift dialog left in currentDialog. Prizes come from the static LuckyScreen::prizeList, so
// a test that needs places fills the list first and then calls setPosPotion. Ticket counts depend
// on the shared inventory and on a static change flag. SetUp resets all of these before it builds
// the wheel, so no test inherits another's tickets or prizes.
class LuckyWheel : public eventtest::WheelTest {
protected:
    void SetUp() override {
        WheelTest::SetUp();
        GameCanvas::canvasFrameCounter = 0;
        Player::vecInventory.removeAllElements();
        Potion::wheelTicketsChanged = false;
        wheel = std::make_shared<LuckyScreen>();
    }
    void TearDown() override {
        Player::vecInventory.removeAllElements();
        WheelTest::TearDown();
    }
    static void setPrizes(int count) {
        LuckyScreen::prizeList = {};
        for (int i = 0; i < count; ++i) {
            LuckyScreen::prizeList.addElement(std::make_shared<MainItem>(int8_t(4), int16_t(i), int16_t(i)));
        }
    }
    // A frame of the wheel's own state machine, on a counted game frame.
    void frame() {
        // The game frame moves on before the wheel steps, so no two steps share a counter value.
        GameCanvas::canvasFrameCounter += 1;
        wheel->UpdateStepQuaySo();
    }
    static std::shared_ptr<MsgShowGift> reveal() {
        // Gives null when the slot is empty or holds another kind of dialog, so asserting on it
        // also checks the type.
        return std::dynamic_pointer_cast<MsgShowGift>(GameCanvas::currentDialog.dialog());
    }
    std::shared_ptr<LuckyScreen> wheel;
};

// Offsets from the wheel's centre: cosine and sine at scale 1024 over 1000.
TEST_F(LuckyWheel, PrizesStandOnTheOuterThenTheInnerRing) {
    setPrizes(15);
    wheel->setPosPotion();
    ASSERT_EQ(wheel->prizePlaces.size(), 15u);
    // The outer ring has eight places 45 degrees apart, 67 pixels out: prize 1 is at 67 * 0.707,
    // cut to 47. The inner ring has six places 60 degrees apart, starting at 150 degrees and set
    // one pixel to the right, which is why x is -27 on one side and 29 on the other. Prize 14
    // wraps round to the place of prize 8.
    expectOffsets(*wheel, {
                              {0, 67, 0},   {1, 47, 47},   {2, 0, 67},   {4, -67, 0},  {6, 0, -67},
                              {7, 47, -47}, {8, -27, 16},  {9, -27, -16}, {10, 1, -32}, {11, 29, -16},
                              {12, 29, 16}, {13, 1, 32},   {14, -27, 16},
                          });
}

// Lit steps: the hub blinks 9 times, the rim 68 and the glow 93; steps
// outside a table show the unlit frame.
TEST_F(LuckyWheel, TheLightTablesLightTheirStepsAndStayInsideThemselves) {
    const struct {
        int32_t (*frame)(int32_t);
        int size;
        int lit;
        std::vector<int> firstLit;
    } tables[] = {
        {&LuckyScreen::hubFrame, LuckyScreen::kHubFrames, 9, {5, 6, 12, 13}},
        {&LuckyScreen::rimFrame, LuckyScreen::kRimFrames, 68, {3, 4, 5, 8}},
        {&LuckyScreen::glowFrame, LuckyScreen::kGlowFrames, 93, {3, 4, 5, 8}},
    };
    for (const auto& t : tables) {
        int lit = 0;
        std::vector<int> first;
        for (int i = 0; i < t.size; ++i) {
            // A lit step returns 1 and an unlit one 0, so the sum is the number of lit steps.
            lit += t.frame(i);
            if (t.frame(i) && first.size() < 4) first.push_back(i);
        }
        EXPECT_EQ(lit, t.lit) << t.size;
        EXPECT_EQ(first, t.firstLit) << t.size;
        // Steps -1 and size lie just outside the table on either side, where a spin's counter must
        // still get a valid frame.
        EXPECT_EQ(t.frame(-1), 0) << t.size;
        EXPECT_EQ(t.frame(t.size), 0) << t.size;
    }
    // These spot checks deep in the tables set a lit step against a nearby unlit one, which the
    // totals and first four steps would not pin down.
    EXPECT_EQ(LuckyScreen::rimFrame(137), 1);
    EXPECT_EQ(LuckyScreen::rimFrame(136), 0);
    EXPECT_EQ(LuckyScreen::glowFrame(185), 1);
    EXPECT_EQ(LuckyScreen::glowFrame(186 - 3), 0);
}

TEST_F(LuckyWheel, ASpinRunsItsFourStatesIn183FramesAndRevealsTheResults) {
    setPrizes(14);
    wheel->setPosPotion();
    auto results = eventtest::gifts(3);
    wheel->startSpin(results);
    std::vector<int> vanishTicks;
    std::vector<int> states;
    int lastHidden = 0;
    for (int i = 0; i < 183; ++i) {
        frame();
        states.push_back(wheel->state);
        // Notes the tick whenever another prize has vanished. It must run before lastHidden is
        // brought up to date on the next line, or no rise would be seen.
        if (wheel->state == LuckyScreen::kVanish && wheel->hiddenCount > lastHidden) vanishTicks.push_back(wheel->tick);
        if (wheel->state == LuckyScreen::kVanish) lastHidden = wheel->hiddenCount;
    }
    // Thirteen ticks for thirteen hidden prizes means they go one at a time, the first as the
    // state begins. Of the 14 prizes one is left standing.
    EXPECT_EQ(vanishTicks, (std::vector<int>{0, 5, 6, 9, 12, 15, 16, 18, 20, 22, 24, 26, 28}));
    EXPECT_EQ(lastHidden, 13);
    const struct {
        int frame, state;
    } marks[] = {{1, 1}, {32, 1}, {33, 2}, {72, 2}, {73, 3}, {177, 3}, {178, 4}, {182, 4}, {183, 0}};
    // The states last 32, 40, 105 and 5 frames, which makes 182, and the wheel is idle at frame
    // 183.
    for (const auto& m : marks) EXPECT_EQ(states[size_t(m.frame - 1)], m.state) << "frame " << m.frame;
    const auto dialog = reveal();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->kind, LuckyScreen::kRevealKind);
    EXPECT_EQ(dialog->title, T::treasureTitle);
    // Compares the shared pointers, so the dialog must hold the very list given to startSpin and
    // not a copy.
    EXPECT_EQ(dialog->gifts, results);
    EXPECT_EQ(wheel->hiddenCount, 0);
}

TEST_F(LuckyWheel, TheSparkAndBurstGoIntoTheWheelsOwnEffects) {
    wheel->startSpin(eventtest::gifts(9));
    // By frame 5 only the spark has been added. The burst is there by frame 33, the first frame of
    // the vanish state.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(wheel->effectList.size(), 1);
    for (int i = 5; i < 33; ++i) frame();
    EXPECT_EQ(wheel->effectList.size(), 2);
    EXPECT_EQ(wheel->spinOption, 1);
}

// An empty prize list has no reel: it rolls nothing and paints nothing.
TEST_F(LuckyWheel, AnEmptyPrizeListStillTurnsThroughTheSpin) {
    // No prizes are set and setPosPotion is not called. The spin still takes its 183 frames and
    // reveals the gift, since the results come from the server's list and not from the wheel's.
    wheel->startSpin(eventtest::gifts(1));
    for (int i = 0; i < 183; ++i) frame();
    EXPECT_EQ(wheel->state, LuckyScreen::kIdle);
    EXPECT_EQ(wheel->reelIndex, 0);
    ASSERT_TRUE(reveal());
}

TEST_F(LuckyWheel, TheTicketCountIsLookedUpAgainOnlyWhenTheTicketsChange) {
    EXPECT_EQ(wheel->updateNumve(), 0);
    auto ticket = std::make_shared<MainItem>(int8_t(4), int16_t(1), LuckyScreen::kTicketId);
    ticket->quantity = 7;
    // A decoy with the ticket's id but category 3, placed first: matching on the id alone would
    // find it before the real ticket.
    Player::vecInventory.addElement(std::make_shared<MainItem>(int8_t(3), int16_t(1), LuckyScreen::kTicketId));
    Player::vecInventory.addElement(ticket);
    // The change flag is still off here, so an earlier count of 0 does not stop a new lookup.
    EXPECT_EQ(wheel->updateNumve(), 7);
    auto refill = std::make_shared<MainItem>(int8_t(4), int16_t(1), LuckyScreen::kTicketId);
    refill->quantity = 9;
    Player::vecInventory.removeAllElements();
    Player::vecInventory.addElement(refill);
    // Still 7 although the inventory now holds 9, because the wheel keeps the ticket it found
    // until the flag is raised. The lookup then clears the flag.
    EXPECT_EQ(wheel->updateNumve(), 7);
    Potion::wheelTicketsChanged = true;
    EXPECT_EQ(wheel->updateNumve(), 9);
    EXPECT_FALSE(Potion::wheelTicketsChanged);
}

// The inventory message reads a fresh record for a refilled ticket: each
// wheel counts its own ticket again from it.
TEST_F(LuckyWheel, EachWheelCountsItsTicketAgainWhenATicketRecordIsRead) {
    const struct {
        const char* name;
        std::shared_ptr<LuckyScreen> screen;
        int16_t ticket;
    } wheels[] = {{"lucky wheel", wheel, Potion::kWheelTicket},
                  {"shell wheel", std::make_shared<QuayOcSenScreen>(), Potion::kWheelTicketAlt}};
    for (const auto& w : wheels) {
        const std::string key = std::to_string(w.ticket);
        // The template goes in under the ticket's id before any record is read, and is removed at
        // the end of each round so that it does not stay in the shared table.
        ObjectData::potionTemplates.put(key, Potion::Update_Potion_Tem(Potion::kPotion, w.ticket, 1, "Vé", "", 0, 0,
                                                                       0, 0, 0, 0, 0, ""));
        const auto hold = [&](int16_t quantity) {
            Player::vecInventory.removeAllElements();
            // The test never raises the change flag itself. The second count can only reach 8 if
            // reading the record makes the wheel look again.
            Player::vecInventory.addElement(Potion::fromRecord(Potion::kPotion, w.ticket, quantity, false));
        };
        hold(3);
        EXPECT_EQ(w.screen->updateNumve(), 3) << w.name;
        hold(8);
        EXPECT_EQ(w.screen->updateNumve(), 8) << w.name << ": the refilled ticket";
        ObjectData::potionTemplates.remove(key);
    }
}

TEST_F(LuckyWheel, TapsWorkOnlyWhenIdleButKeysMoveAndFireAlways) {
    wheel->Show(nullptr);
    const auto& spin = *wheel->cmdSpin1;
    uitest::tapAt(spin.x, spin.y);
    wheel->updatePointer();
    EXPECT_EQ(requests(), (std::vector<Sent>{{54, "01"}}));

    wheel->startSpin(eventtest::gifts(2));
    uitest::tapAt(spin.x, spin.y);
    wheel->updatePointer();
    // requests() counts from SetUp, so a size of 1 means that the tap during the spin added
    // nothing to the first request.
    EXPECT_EQ(requests().size(), 1u);

    GameCanvas::setKey(8);
    wheel->updatekey();
    GameCanvas::setKey(8);
    wheel->updatekey();
    EXPECT_EQ(wheel->focusIndex, 1);
    GameCanvas::setKey(8);
    // Two presses before an update count as one: the focus moves from 1 to 2, and the second
    // updatekey finds no key left to act on.
    GameCanvas::setKey(8);
    wheel->updatekey();
    wheel->updatekey();
    EXPECT_EQ(wheel->focusIndex, 2);
    GameCanvas::setKey(5);
    wheel->updatekey();
    // Firing on focus 2 sends 02 even though the wheel is spinning, while the tapped button sent
    // 01.
    EXPECT_EQ(requests().back(), (Sent{54, "02"}));
    GameCanvas::clearAll();
}
}  // namespace
