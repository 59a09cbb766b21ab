// The result sequences of the upgrade screen, frame by frame: which slots
// fly when, when the final effects come, what the screen asks for again at
// the end, the ring effects, and the inlay sequence of the split and skill
// screens. The effects a frame makes are those it added to the screen's
// list (the effects live their own lives after that).
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"

using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
// Plays an upgrade's outcome by hand: a test fills the static slots, sets resultStep and counts
// calls of update(), or of updateKHAM() for the inlay sequence. step() finds what one update
// added, run() collects that by frame and stops at kClosing, and framesWith() picks out one
// effect. Another kClosingFrames updates lead from there to kIdle, where requests and slots are
// checked.
constexpr int kFly = 75, kPicture = 79, kSuccessBurst = 76, kFailureBurst = 77, kSparkle = 53;

class Result : public GameTest {
protected:
    // The frame counter stays at 1 through the updates, so ring effects cannot mix with those
    // being counted. worldIndex selects the result picture and is set back to 0 because one test
    // changes it.
    void SetUp() override {
        canvas();
        // A frame number that makes no ring effects.
        GameCanvas::canvasFrameCounter = 1;
        GameCanvas::worldIndex = 0;
    }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        Player::vecInventory.removeAllElements();
    }
    // Slot 0 gets equipment 501 and slot i a material of id 20 + i, so slot 1 holds id 21.
    static void fill(const std::vector<int>& slots) {
        for (int i : slots) {
            std::shared_ptr<MainItem> item = equipment(0x1F5);
            if (i > 0) item = material(int16_t(20 + i), 3);
            ScreenUpgrade::setSlot(i, item);
        }
    }
    // One update; the effects it added to the screen's list.
    static std::vector<std::shared_ptr<Effect_End>> step(ScreenUpgrade& screen) {
        // A copy of the pointers, which also keeps the old effects alive: were one freed during
        // the update, a new effect could take its address and pass for an old one.
        const auto before = screen.effectList.list;
        screen.update();
        std::vector<std::shared_ptr<Effect_End>> added;
        for (const auto& e : screen.effectList.list) {
            if (std::find(before.begin(), before.end(), e) == before.end()) added.push_back(e);
        }
        return added;
    }
    static std::vector<std::string> named(const std::vector<std::shared_ptr<Effect_End>>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(std::to_string(e->typeEffect) + ":" + std::to_string(e->subType));
        return out;
    }
    // Frame (1-based update count) -> effects made on it, until the result
    // step leaves `pending` or `limit` frames passed.
    static std::map<int, std::vector<std::string>> run(ScreenUpgrade& screen, int limit = 200) {
        std::map<int, std::vector<std::string>> made;
        for (int frame = 1; frame <= limit && screen.resultStep != ScreenUpgrade::kClosing; ++frame) {
            const auto added = step(screen);
            if (!added.empty()) made[frame] = named(added);
        }
        return made;
    }
    static std::vector<int> framesWith(const std::map<int, std::vector<std::string>>& made, const std::string& e) {
        std::vector<int> out;
        for (const auto& [frame, list] : made)
            for (const auto& x : list)
                if (x == e) out.push_back(frame);
        return out;
    }
};

// With nothing to fly, the end still waits past frame 50 and comes on the next multiple of five.
// The picture does not travel, so its from and to points are the same.
TEST_F(Result, OnlySlotZeroGivesTheFinalEffectsAtFrame55) {
    ScreenUpgrade screen(ScreenUpgrade::kEnhance, -1);
    fill({0});
    screen.resultStep = ScreenUpgrade::kSucceeded;
    const auto made = run(screen);
    EXPECT_EQ(made, (std::map<int, std::vector<std::string>>{{55, {"79:0", "76:0", "53:0"}}}));
    EXPECT_EQ(flights(screen, kPicture), (std::vector<Flight>{{185, 105, 185, 105}})) << "at slot 0's centre";
    EXPECT_EQ(screen.resultStep, ScreenUpgrade::kClosing);
}

TEST_F(Result, FourFilledSlotsFlyEveryFifthFrameThenTheResultComes) {
    ScreenUpgrade screen(ScreenUpgrade::kEnhance, -1);
    fill({0, 1, 2, 3, 4});
    screen.resultStep = ScreenUpgrade::kFailed;
    std::vector<Flight> flown;
    std::vector<int> flyFrames;
    int finalFrame = 0;
    std::vector<std::string> final;
    // Written out instead of run(), which keeps the names but not the points. `final` collects
    // from the picture on, so it relies on the picture being the first closing effect of its
    // frame.
    for (int frame = 1; frame <= 100 && screen.resultStep != ScreenUpgrade::kClosing; ++frame) {
        for (const auto& e : step(screen)) {
            if (e->typeEffect == kFly) {
                flown.push_back({e->x, e->y, e->toX, e->toY});
                flyFrames.push_back(frame);
            }
            if (e->typeEffect == kPicture) finalFrame = frame;
            if (finalFrame == frame) final.push_back(std::to_string(e->typeEffect) + ":" + std::to_string(e->subType));
        }
    }
    EXPECT_EQ(flyFrames, (std::vector<int>{5, 10, 15, 20}));
    // Slots 1 to 4 lie 29 above, right of, below and left of slot 0's centre, and all fly into it.
    EXPECT_EQ(flown, (std::vector<Flight>{{185, 76, 185, 105}, {214, 105, 185, 105}, {185, 134, 185, 105},
                                          {156, 105, 185, 105}}));
    // The last flight at 20 ends at 20 + (98 / 2 - 15) / 5 + 11 = 37: the
    // next fifth frame.
    EXPECT_EQ(finalFrame, 40);
    EXPECT_EQ(final, (std::vector<std::string>{"79:1", "77:0"})) << "the failure picture and burst";
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(ScreenUpgrade::slotItem(i)->removed) << "slot " << i << " is no longer drawn";
}

TEST_F(Result, GapsAfterTheFilledSlotsWaitForTheJump) {
    ScreenUpgrade screen(ScreenUpgrade::kEnhance, -1);
    fill({0, 1, 2});
    GameCanvas::worldIndex = 1;
    screen.resultStep = ScreenUpgrade::kSucceeded;
    const auto made = run(screen);
    // Slots 3 and 4 are empty. Counted as in the test above, the flight at 10 would end at 10 + 6
    // + 11 = 27 and give a result at 30; with gaps left, it comes only after frame 50.
    EXPECT_EQ(framesWith(made, "75:0"), (std::vector<int>{5, 10}));
    EXPECT_EQ(framesWith(made, "79:2"), (std::vector<int>{55})) << "the English success picture after frame 50";
}

TEST_F(Result, TheEndShowsTheTextAndAsksAgainByMode) {
    const struct {
        int8_t mode;
        std::vector<Sent> requests;
        bool slotsEmptied;
    } cases[] = {
        // The enhance screen also puts back the stones the bag still holds.
        {ScreenUpgrade::kEnhance, {{-48, "0401f500"}, {-48, "05001501"}}, false},
        {ScreenUpgrade::kSuper, {{66, "0401f50000"}}, true},
        {ScreenUpgrade::kInsured, {{-94, "0401f50000"}}, true},
        {ScreenUpgrade::kCraft, {}, false},
    };
    for (const auto& c : cases) {
        ScreenUpgrade screen(c.mode, -1);
        fillBag(material(21, 3, 2));
        fill({0, 1});
        screen.resultText = "Thành công";
        screen.resultStep = ScreenUpgrade::kSucceeded;
        run(screen);
        // The log grows from case to case, so the mark is taken anew and only requests made after
        // run() has ended are compared.
        const size_t before = sent().size();
        for (int i = 0; i < ScreenUpgrade::kClosingFrames; ++i) screen.update();
        EXPECT_EQ(screen.resultStep, ScreenUpgrade::kIdle) << "mode " << int(c.mode);
        EXPECT_EQ(boxText(), "Thành công");
        const auto all = sent();
        EXPECT_EQ(std::vector<Sent>(all.begin() + long(before), all.end()), c.requests) << "mode " << int(c.mode);
        EXPECT_EQ(ScreenUpgrade::slotItem(0) == nullptr, c.slotsEmptied) << "mode " << int(c.mode);
        EXPECT_EQ(screen.nextFlySlot, 1);
    }
}

TEST_F(Result, CombineFliesIntoTheProductAndRefreshesTheIngredients) {
    ScreenUpgrade screen(ScreenUpgrade::kCombine, 2);
    fillBag(material(40, 3, 7));
    ScreenUpgrade::setSlot(0, material(40, 3, 2));
    ScreenUpgrade::setSlot(1, material(41, 3, 2));
    ScreenUpgrade::setSlot(2, material(42, 7, 1));
    screen.resultStep = ScreenUpgrade::kSucceeded;
    // Both ingredients fly here, slot 0 included, so the flights start at 0; in the modes above
    // slot 0 is the target and they start at 1.
    screen.nextFlySlot = 0;
    const auto made = run(screen);
    EXPECT_EQ(framesWith(made, "75:0"), (std::vector<int>{5, 10})) << "the two ingredients, not the product";
    EXPECT_FALSE(ScreenUpgrade::slotItem(0)->shownInSlot);
    for (int i = 0; i < ScreenUpgrade::kClosingFrames; ++i) screen.update();
    // Closing reads the quantities anew from the bag: 40 shows the 7 held there instead of 2, and
    // 41, which the bag lacks, drops to 0 but stays in its slot.
    EXPECT_EQ(ScreenUpgrade::slotItem(0)->quantity, 7) << "what the bag holds";
    EXPECT_EQ(ScreenUpgrade::slotItem(1)->quantity, 0) << "gone from the bag";
    EXPECT_TRUE(ScreenUpgrade::slotItem(0)->shownInSlot);
    EXPECT_EQ(screen.nextFlySlot, 0);
    EXPECT_TRUE(msgtest::sentExceptPictures().empty());
}

TEST_F(Result, RingEffectsComeOnFramesZeroAndFiveOfFifteen) {
    const struct {
        int8_t mode;
        int32_t frame;
        std::vector<std::string> made;
    } cases[] = {
        {ScreenUpgrade::kEnhance, 30, {"73:0", "73:1", "73:2", "73:3"}},
        {ScreenUpgrade::kEnhance, 35, {"74:0", "74:1", "74:2", "74:3"}},
        {ScreenUpgrade::kEnhance, 31, {}},
        {ScreenUpgrade::kSuper, 15, {"154:0"}},
        {ScreenUpgrade::kInsured, 20, {"154:0"}},
        {ScreenUpgrade::kCombine, 15, {}},
    };
    for (const auto& c : cases) {
        ScreenUpgrade screen(c.mode, c.mode == ScreenUpgrade::kCombine ? 2 : -1);
        // 30 and 15 leave 0 when divided by 15; 35 and 20 leave 5. Enhance makes a different set
        // of four on each, while the super case at 15 and the insured one at 20 both make a single
        // 154. Each case has a new screen, so its list starts empty.
        GameCanvas::canvasFrameCounter = c.frame;
        screen.updateEff();
        EXPECT_EQ(effects(screen), c.made) << "mode " << int(c.mode) << " frame " << c.frame;
    }
    ScreenUpgrade screen(ScreenUpgrade::kEnhance, -1);
    GameCanvas::canvasFrameCounter = 0;
    screen.updateEff();
    EXPECT_EQ(flights(screen, 73).back(), (Flight{156, 105, 185, 76})) << "the last slot to slot 1";
}

TEST_F(Result, TheScreenKeepsItsNewestEffects) {
    ScreenUpgrade screen(ScreenUpgrade::kEnhance, -1);
    // toX carries the running number. Five more than kMaxEffects push 0 to 4 out at the front, so
    // 5 comes first.
    for (int32_t i = 0; i < ScreenUpgrade::kMaxEffects + 5; ++i) screen.createEff(73, 0, i, 0, i, 100);
    ASSERT_EQ(screen.effectList.size(), ScreenUpgrade::kMaxEffects);
    EXPECT_EQ(screen.effectList.elementAt(0)->toX, 5) << "the five oldest made room";
}

TEST_F(Result, NoInputWhileAResultPlays) {
    ScreenUpgrade screen(ScreenUpgrade::kEnhance, -1);
    // The second item gives both inputs somewhere to go: key 6 is Right, and the tap lies 40 right
    // of the grid's edge.
    fillBag(equipment(1), equipment(2));
    screen.selectedCell = 0;
    screen.resultStep = ScreenUpgrade::kSucceeded;
    GameCanvas::pointerX = screen.gridX + 40;
    GameCanvas::pointerY = screen.gridY + 10;
    GameCanvas::pointerTap = true;
    screen.updatePointer();
    GameCanvas::pointerTap = false;
    GameCanvas::holdKeys[6] = true;
    screen.updatekey();
    GameCanvas::holdKeys[6] = false;
    EXPECT_EQ(screen.selectedCell, 0);
}

TEST_F(Result, TheInlaySequenceEndsByMode) {
    const struct {
        int8_t mode;
        int32_t step;
        int8_t sockets;
        std::vector<Sent> requests;
        bool slotZeroKept;
    } cases[] = {
        {8, 1, 0, {}, false},
        {9, 1, 0, {{45, "0901f5030001"}}, false},
        {10, 1, 0, {}, false},
        {10, 4, 0, {{-67, "0a0101f5030001ffff"}}, true},
        {1, 1, 2, {{-67, "010101f5030001ffff"}}, true},
        {1, 1, 0, {}, false},
    };
    for (const auto& c : cases) {
        ScreenUpgrade screen(c.mode, -1);
        // The bag gets its own object, while fill() makes another 501 for slot 0. The two mode 1
        // cases differ only in this socket count, so the ending goes by the bag's item: with 2 it
        // sends a request and keeps slot 0, with 0 it does neither.
        auto own = equipment(0x1F5);
        own->socketCount = c.sockets;
        fillBag(own);
        fill({0, 1});
        // Step 4 is tested as an ending after the same flight, so its case also starts at 1 and is
        // switched over once the flight is done.
        screen.resultStep = c.step == 4 ? 1 : c.step;
        screen.updateKHAM();
        EXPECT_EQ(effects(screen), (std::vector<std::string>{"30:0", "75:0"})) << "mode " << int(c.mode);
        EXPECT_FALSE(ScreenUpgrade::slotItem(1)) << "slot 1 flies into slot 0";
        // The call above was the first frame. The flight ends when the step leaves 1; the limit of
        // 100 stops the loop should it never do so.
        int frames = 1;
        while (screen.resultStep == 1 && frames < 100) {
            screen.updateKHAM();
            ++frames;
        }
        // 1 + ((98 / 6) x 4) / 5 + 11.
        EXPECT_EQ(frames, 24) << "mode " << int(c.mode);
        if (c.step == 4) screen.resultStep = 4;
        const size_t before = sent().size();
        for (int i = 0; i < ScreenUpgrade::kClosingFrames; ++i) screen.updateKHAM();
        EXPECT_EQ(screen.resultStep, ScreenUpgrade::kIdle);
        const auto all = sent();
        // A request's first byte is the mode, 09, 0a or 01, and the 01f5 in it is item 501.
        EXPECT_EQ(std::vector<Sent>(all.begin() + long(before), all.end()), c.requests) << "mode " << int(c.mode);
        EXPECT_EQ(ScreenUpgrade::slotItem(0) != nullptr, c.slotZeroKept) << "mode " << int(c.mode);
    }
}

TEST_F(Result, AnUnknownInlayStepReturnsToIdle) {
    ScreenUpgrade screen(8, -1);
    // The sequence has no ending for 7; a single call drops it, so the screen cannot stay stuck
    // there.
    screen.resultStep = 7;
    screen.updateKHAM();
    EXPECT_EQ(screen.resultStep, ScreenUpgrade::kIdle);
}
}  // namespace
