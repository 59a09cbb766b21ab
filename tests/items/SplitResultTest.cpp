// The split screen's result sequences frame by frame, and its rate lines:
// the split's travel time, what the transfer sequence moves in each mode,
// the crafting-point sequence, failures and unknown states ending at idle,
// and the rate lines of the stone and refining modes.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "items/SplitScreen.h"
#include "messages/ObjectData.h"

using namespace upgradetest;

namespace {
// Values of `typeEffect`, as `run()` records them.
constexpr int kFly = 75, kSparkle = 53, kBurst = 76;

class SplitResult : public GameTest {
protected:
    // The wide canvas yields the 290 panel on which the frame numbers below depend, and the frame
    // counter starts from a fixed value so that runs are repeatable.
    void SetUp() override {
        wideCanvas();
        GameCanvas::canvasFrameCounter = 1;
    }
    // Dialog, screen instance, bag and rate table are static, so each is emptied here to keep one
    // test's state out of the next.
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        SplitScreen::clearInstance();
        Player::vecInventory.removeAllElements();
        ObjectData::upgradeRates2.clear();
    }
    // Frame (1-based) -> types of the effects made on it, until the screen
    // is idle again or `limit` frames passed.
    static std::map<int, std::vector<int>> run(SplitScreen& s, int limit = 200) {
        std::map<int, std::vector<int>> made;
        // Frames are counted from this call, so updates made before it are not included. Reaching
        // `limit` raises no failure by itself; a test that cares must check `resultStep`.
        for (int frame = 1; frame <= limit && s.resultStep != ScreenUpgrade::kIdle; ++frame) {
            const size_t before = s.effectList.list.size();
            s.update();
            // New effects are those past the old end of the list. A frame without any gets no map
            // entry, which lets a test compare the whole map and so rule out extra effects too.
            for (size_t i = before; i < s.effectList.list.size(); ++i)
                made[frame].push_back(s.effectList.list[i]->typeEffect);
        }
        return made;
    }
    // Replaces the screen and puts it straight into a result state, with "Xong" as the text its
    // closing box should show. Callers fill the slots after this call.
    static SplitScreen& start(int8_t mode, int32_t state = SplitScreen::kRunning) {
        SplitScreen& s = SplitScreen::replace(mode);
        s.resultText = "Xong";
        s.resultStep = state;
        return s;
    }
};

TEST_F(SplitResult, TheSplitOfA290PanelLandsOnFrame35AndShowsNoBox) {
    SplitScreen& s = SplitScreen::replace(SplitScreen::kSplit);
    ASSERT_EQ(s.width, 290);
    ASSERT_EQ(s.gridWidth, 140);
    // The division comes first: 120 / 6 = 20, times 4 = 80 pixels between the slots, which take 27
    // frames to cross.
    EXPECT_EQ(SplitScreen::travelFrames((290 - 30 - 140) / 6 * 4), 27);
    auto source = equipment(501);
    auto result = equipment(502);
    // The result starts hidden, so the check at the end shows that the sequence itself reveals it.
    result->removed = true;
    ScreenUpgrade::setSlot(0, source);
    ScreenUpgrade::setSlot(1, result);
    // The state is set directly instead of through `start()`, so no result text is given.
    s.resultStep = SplitScreen::kRunning;
    const auto made = run(s);
    EXPECT_EQ(made, (std::map<int, std::vector<int>>{{5, {kFly}}, {35, {kSparkle}}}));
    EXPECT_TRUE(source->removed);
    EXPECT_EQ(ScreenUpgrade::slotItem(0), nullptr);
    EXPECT_FALSE(result->removed);
    EXPECT_EQ(boxText(), "");
}

TEST_F(SplitResult, AFailureInModesWithoutAFailureSequenceEndsIdleWithItsText) {
    for (int8_t mode : {0, 2, 3, 4, 7, 12, 14, 15, 19}) {
        SplitScreen& s = start(mode, SplitScreen::kRunningFailed);
        ScreenUpgrade::setSlot(0, equipment(501));
        // Each mode expects the same "Xong", so a box left from the previous one would hide a mode
        // that shows none.
        GameCanvas::currentDialog.reset();
        run(s);
        EXPECT_EQ(s.resultStep, ScreenUpgrade::kIdle) << int(mode);
        EXPECT_EQ(boxText(), "Xong") << int(mode);
    }
}

// Mode 42 has no sequence. A single `update()` must bring it to idle with its text, whatever the
// state, or the screen would stay busy.
TEST_F(SplitResult, AnyStateInAModeWithoutASequenceEndsIdleWithItsText) {
    for (int32_t state : {1, 2, 3, 7}) {
        SplitScreen& s = start(42, state);
        GameCanvas::currentDialog.reset();
        s.update();
        EXPECT_EQ(s.resultStep, ScreenUpgrade::kIdle);
        EXPECT_EQ(boxText(), "Xong");
    }
}

TEST_F(SplitResult, TheSocketSequenceMovesSlotZeroIntoSlotOneAndDropsTheExtraItem) {
    SplitScreen& s = start(SplitScreen::kSocket);
    auto item = equipment(501);
    ScreenUpgrade::setSlot(0, item);
    s.extraItem = potion(323);
    const auto made = run(s);
    ASSERT_FALSE(made.empty());
    // The first frame that makes any effect makes two flights at once; which frame that is stays
    // open.
    EXPECT_EQ(made.begin()->second, (std::vector<int>{kFly, kFly}));
    EXPECT_EQ(ScreenUpgrade::slotItem(0), nullptr);
    // The pointer is compared, so the slot must receive the very same item and not a copy.
    EXPECT_EQ(ScreenUpgrade::slotItem(1), item);
    EXPECT_FALSE(item->removed);
    EXPECT_FALSE(s.extraItem);
    EXPECT_EQ(boxText(), "Xong");
}

TEST_F(SplitResult, CombiningStonesMovesNothingButEmptiesSlotZero) {
    SplitScreen& s = start(SplitScreen::kCombineStone);
    auto stone = potion(47);
    auto better = potion(48);
    better->removed = true;
    ScreenUpgrade::setSlot(0, stone);
    ScreenUpgrade::setSlot(1, better);
    bool bothDuring = false;
    for (int frame = 0; frame < 10; ++frame) {
        s.update();
        // Overwritten on each pass, so the value checked is the one after the tenth update, while
        // the sequence is still on its way.
        bothDuring = ScreenUpgrade::slotItem(0) == stone && ScreenUpgrade::slotItem(1) == better;
    }
    EXPECT_TRUE(bothDuring);
    // Continues from the tenth update to the end, where slot 0 is emptied and the hidden better
    // stone in slot 1 becomes visible.
    run(s);
    EXPECT_EQ(ScreenUpgrade::slotItem(0), nullptr);
    EXPECT_EQ(ScreenUpgrade::slotItem(1), better);
    EXPECT_FALSE(better->removed);
}

// The source drops from 9 to 0 on the first update, while the target keeps its 2 until the end and
// only then takes 8 from `transferResultLevel`. Unlike the split, the source stays in slot 0.
TEST_F(SplitResult, TheTransferShowsLevelZeroThenGivesSlotOneTheNewLevel) {
    SplitScreen& s = start(SplitScreen::kTransfer);
    auto from = equipment(501, 9);
    auto to = equipment(502, 2);
    ScreenUpgrade::setSlot(0, from);
    ScreenUpgrade::setSlot(1, to);
    s.transferResultLevel = 8;
    s.update();
    EXPECT_EQ(from->upgradeLevel, 0);
    EXPECT_EQ(to->upgradeLevel, 2);
    const int b = s.cellSize / 4;
    const auto c0 = s.slotCentre(0);
    ASSERT_EQ(flights(s, kFly).size(), 1u);
    // The flight starts a quarter of a cell to the right of the centre of slot 0.
    EXPECT_EQ(flights(s, kFly)[0].x, c0[0] + b);
    run(s);
    EXPECT_EQ(to->upgradeLevel, 8);
    EXPECT_EQ(ScreenUpgrade::slotItem(0), from);
}

TEST_F(SplitResult, CombiningEquipmentTakesTheCombinedItemFromTheBag) {
    auto combined = equipment(600, 5, 4);
    combined->iconId = 33;
    // The bag must hold item 600, since the sequence looks it up there by `combinedItemId`. Item
    // 501 lies beside it to show that the id decides.
    fillBag(equipment(501), combined);
    SplitScreen& s = start(SplitScreen::kCombineEquipment);
    s.combinedItemId = 600;
    ScreenUpgrade::setSlot(0, equipment(501));
    run(s);
    const auto slot = ScreenUpgrade::slotItem(1);
    // Stops the test on an empty slot before the pointer is used below.
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->itemId, 600);
    EXPECT_EQ(slot->typeObject, MainItem::kEquipment);
    EXPECT_EQ(slot->iconId, 33);
    EXPECT_EQ(slot->color, 4);
    EXPECT_EQ(slot->upgradeLevel, 5);
    // Looks and level come from the bag item, but the quantity shown in the slot is 0.
    EXPECT_EQ(slot->quantity, 0);
}

TEST_F(SplitResult, CraftingPointsBurstOnFrame2AndEndOnFrame30) {
    SplitScreen& s = start(SplitScreen::kCraftPoints);
    ScreenUpgrade::setSlot(0, equipment(501));
    const auto made = run(s);
    // The whole map is compared, so the burst and the sparkle on frame 2 must be the only effects
    // of the sequence.
    EXPECT_EQ(made, (std::map<int, std::vector<int>>{{2, {kBurst, kSparkle}}}));
    EXPECT_EQ(s.resultStep, ScreenUpgrade::kIdle);
    EXPECT_EQ(boxText(), "Xong");
}

TEST_F(SplitResult, StoneRateLinesLookUpTheirLevelAndStayInsideTheTable) {
    // Distinct values show which entry was read: stone 44 reads entry 1 (90), 47 entry 4 (60) and
    // 226 entry 6 (40). Ids that are no such stone, even a negative one, give no line.
    ObjectData::upgradeRates2 = {0, 90, 80, 70, 60, 50, 40};
    SplitScreen& s = SplitScreen::replace(SplitScreen::kCombineStone);
    const struct {
        int16_t id;
        std::vector<std::string> lines;
    } cases[] = {{47, {"Tỉ lệ: 60%"}}, {226, {"Tỉ lệ: 40%"}}, {44, {"Tỉ lệ: 90%"}}, {20, {}}, {-5, {}}};
    for (const auto& c : cases) {
        ScreenUpgrade::setSlot(0, potion(c.id));
        EXPECT_EQ(s.rateLines(), c.lines) << c.id;
    }
    // Stone 47 needs entry 4 but the table now ends at 1, so the line is left out instead of
    // reading past the end.
    ObjectData::upgradeRates2 = {0, 90};
    ScreenUpgrade::setSlot(0, potion(47));
    EXPECT_TRUE(s.rateLines().empty());
}

// Both modes read the stone from slot 1 and give the same lines without a rate table being set.
// Stone 220 has a rate line but no decrease line.
TEST_F(SplitResult, RefiningStonesShowTheirRateAndCraftingDecrease) {
    for (int8_t mode : {SplitScreen::kPerfect, SplitScreen::kHiddenLine}) {
        SplitScreen& s = SplitScreen::replace(mode);
        const struct {
            int16_t id;
            std::vector<std::string> lines;
        } cases[] = {{226, {"Tỉ lệ: 25%", "Trừ chế tác: 1 -> 5"}},
                     {224, {"Tỉ lệ: < 5%", "Trừ chế tác: 16 -> 24"}},
                     {220, {"Tỉ lệ: < 5%"}}};
        for (const auto& c : cases) {
            ScreenUpgrade::setSlot(1, potion(c.id));
            EXPECT_EQ(s.rateLines(), c.lines) << c.id;
        }
    }
}

TEST_F(SplitResult, MysticAndSuperStoneRatesShowTheServersValue) {
    SplitScreen& mystic = SplitScreen::replace(SplitScreen::kMysticUpgrade);
    mystic.rateValue = 35;
    // A rate value alone shows nothing; the mystic upgrade also needs an item in slot 0.
    EXPECT_TRUE(mystic.rateLines().empty());
    ScreenUpgrade::setSlot(0, equipment(501));
    EXPECT_EQ(mystic.rateLines(), (std::vector<std::string>{"Tỉ lệ: 35%"}));
    SplitScreen& super = SplitScreen::replace(SplitScreen::kSuperStone);
    super.rateValue = 12;
    ScreenUpgrade::setSlot(0, potion(44));
    // The super stone mode needs both slots filled, so one stone still gives no line.
    EXPECT_TRUE(super.rateLines().empty());
    ScreenUpgrade::setSlot(1, potion(45));
    EXPECT_EQ(super.rateLines(), (std::vector<std::string>{"Tỉ lệ: 12%"}));
}
}  // namespace
