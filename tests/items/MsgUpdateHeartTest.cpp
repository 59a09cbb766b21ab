// The heart dialog's phases: "Mổ" asks and waits (deaf to taps for at most
// 80 frames), a result plays 178 beats with its burst 20 beats before the
// end and ends in the server's text, and a new result restarts it.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "UpgradeTestSupport.h"
#include "items/MsgUpdateHeart.h"
#include "platform/mGraphics.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
class Heart : public GameTest {
protected:
    void SetUp() override { canvas(); }
    // The text at the end of a result opens as the current dialog, which is static and would
    // otherwise stay for the next test.
    void TearDown() override { GameCanvas::currentDialog.reset(); }

    // Taps at the button's place through updatePointer instead of running the command, so the
    // phases in which the dialog ignores taps are tested as well. The tap flag is cleared
    // afterwards, or a later step would see the same tap again.
    static void tapDissect(MsgUpdateHeart& heart) {
        GameCanvas::pointerX = heart.dissectCommand->x;
        GameCanvas::pointerY = heart.dissectCommand->y;
        GameCanvas::pointerTap = true;
        heart.updatePointer();
        GameCanvas::pointerTap = false;
    }
};

TEST_F(Heart, BeatTablesHaveTheirLengthsAndRhythm) {
    const auto& idle = MsgUpdateHeart::idleBeats();
    const auto& result = MsgUpdateHeart::resultBeats();
    ASSERT_EQ(idle.size(), 21u);
    // The dialog moves one beat per update, so this length is also the number of updates a result
    // takes in the tests below.
    ASSERT_EQ(result.size(), 178u);
    EXPECT_EQ(std::vector<int32_t>(result.begin() + 60, result.begin() + 72),
              (std::vector<int32_t>{2, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(std::vector<int32_t>(result.begin() + 88, result.begin() + 94), (std::vector<int32_t>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(result.back(), 2);
}

// The heart paints its effects in front only: one of the back layer (-1)
// is never drawn, in any phase.
TEST_F(Heart, OnlyTheEffectsInFrontArePainted) {
    msgtest::PaintedScreen screen(240, 220);
    MsgUpdateHeart heart;
    auto back = std::make_shared<NotedEffect>(-1);
    auto front = std::make_shared<NotedEffect>(0);
    heart.effectList.add(back);
    heart.effectList.add(front);
    mGraphics g;
    heart.paint(g);
    // Starting a result leaves the effects already in the list alone: the front one is painted
    // once before this call and once after it, hence 2.
    heart.updateStepUpgrade(16, "Thành công");
    heart.paint(g);
    EXPECT_EQ(back->paints, 0);
    EXPECT_EQ(front->paints, 2);
}

TEST_F(Heart, DissectAsksAndWaitsAtMost80Frames) {
    MsgUpdateHeart heart;
    tapDissect(heart);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-48, "0fffff00"}}));
    EXPECT_EQ(heart.phase, MsgUpdateHeart::kWaitingPhase);
    // After 79 updates the wait is still on, so the tap below must be ignored; the 80th ends it.
    // sent() keeps the earlier messages, so a size of 1 there means nothing new went out.
    for (int i = 0; i < 79; ++i) heart.update();
    tapDissect(heart);
    EXPECT_EQ(sent().size(), 1u) << "deaf while waiting";
    heart.update();
    EXPECT_EQ(heart.phase, MsgUpdateHeart::kIdlePhase) << "80 frames without an answer";
    tapDissect(heart);
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(Heart, AResultPlays178BeatsAndEndsInTheText) {
    MsgUpdateHeart heart;
    heart.updateStepUpgrade(MsgUpdateHeart::kSuccess, "Tim đã mạnh hơn");
    std::vector<int> sparkleBeats;
    std::vector<std::string> burst;
    size_t sparkles = 0;
    // Only 177 updates are made here, so the phase and the still empty box can be checked just
    // before the 178th ends the result.
    for (int beat = 1; beat < 178; ++beat) {
        heart.update();
        // Each sparkle glows its six ticks; a new one shows as one more.
        const size_t now = flights(heart, 10).size();
        // A sparkle starts every 5 beats and glows for 6, so two overlap for one beat and the
        // count rises from 1 to 2. Were the glow as short as the gap, the count would stay at 1
        // and new sparkles would go unnoticed.
        if (now > sparkles) sparkleBeats.push_back(beat);
        sparkles = now;
        // Beat 158 is 178 - 20, the beat of the burst. The sparkle from beat 155 glows until 160
        // and is therefore still in the list.
        if (beat == 158) burst = effects(heart);
    }
    EXPECT_EQ(sparkleBeats, (std::vector<int>{130, 135, 140, 145, 150, 155}));
    EXPECT_EQ(burst, (std::vector<std::string>{"10:0", "79:0", "76:0", "53:0"})) << "the last sparkle still glows";
    EXPECT_EQ(heart.phase, MsgUpdateHeart::kResultPhase);
    EXPECT_EQ(boxText(), "");
    heart.update();
    EXPECT_EQ(heart.phase, MsgUpdateHeart::kIdlePhase);
    EXPECT_EQ(boxText(), "Tim đã mạnh hơn");
}

TEST_F(Heart, AFailureBurstsWithoutSparkleAndANewResultRestarts) {
    MsgUpdateHeart heart;
    heart.updateStepUpgrade(MsgUpdateHeart::kFailure, "Thất bại");
    for (int i = 0; i < 100; ++i) heart.update();
    // The second result arrives at beat 100 and starts again from 0. Without the restart, the 158
    // updates below would run past the end at 178 instead of stopping at the burst.
    heart.updateStepUpgrade(MsgUpdateHeart::kFailure, "Thất bại");
    EXPECT_EQ(heart.beat, 0);
    for (int i = 0; i < 158; ++i) heart.update();
    // No success burst (53); the last sparkle still glows.
    EXPECT_EQ(effects(heart), (std::vector<std::string>{"10:0", "79:1", "77:0"}));
    tapDissect(heart);
    EXPECT_TRUE(msgtest::sentExceptPictures().empty()) << "no taps while it plays";
}

TEST_F(Heart, TheHeartIsTheUpgradedItemOfSlotSeven) {
    GameScreen::player = std::make_shared<Player>();
    auto heartItem = equipment(70, 6);
    heartItem->colorFromUpgrade = true;
    GameScreen::player->wornItems.put("7", heartItem);
    // The worn piece is looked up when the dialog is built, so each check makes a new one. An item
    // in slot 7 counts as the heart only while colorFromUpgrade is set.
    EXPECT_EQ(MsgUpdateHeart().heartItem, heartItem);
    heartItem->colorFromUpgrade = false;
    EXPECT_FALSE(MsgUpdateHeart().heartItem);
    // The player is static and TearDown does not clear it, so it is released here.
    GameScreen::player.reset();
}
}  // namespace
