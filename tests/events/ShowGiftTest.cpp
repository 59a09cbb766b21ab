// The reward reveal: what each kind shows, the box size, the reveal pace,
// "Mở tiếp", the VIP chest's stages and the gifts over the head.
#include <memory>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "events/MsgShowGift.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/MainTextChat.h"
#include "world/Player.h"

namespace {
using msgtest::Sent;

class ShowGift : public eventtest::EventDialogTest {
protected:
    // The remembered box and the bag are static and would carry over between tests, changing which
    // buttons a dialog gets. Low graphics is the starting point; the banner test turns it off
    // itself.
    void SetUp() override {
        EventDialogTest::SetUp();
        Potion::lastOpenedBox.reset();
        Player::vecInventory.removeAllElements();
        GameCanvas::lowGraphics = true;
    }
    void TearDown() override {
        Potion::lastOpenedBox.reset();
        Player::vecInventory.removeAllElements();
        GameCanvas::overHeadGift.reset();
        EventDialogTest::TearDown();
    }
    // The dialog is also made the current one, because tests check that closing it clears
    // GameCanvas::currentDialog. The returned pointer keeps it alive after that.
    static std::shared_ptr<MsgShowGift> reveal(int kind, std::shared_ptr<MsgShowGift::Gifts> list,
                                               const std::string& text = "") {
        auto d = std::make_shared<MsgShowGift>();
        d->setinfoShow_Gift(kind, "Quà", text, std::move(list), -1);
        GameCanvas::currentDialog = d;
        return d;
    }
    static void frames(MsgShowGift& d, int n) {
        for (int i = 0; i < n; ++i) d.update();
    }
    // The box potion remembered, and `held` of it in the bag.
    static void holdBox(int16_t held) {
        auto box = std::make_shared<MainItem>(int8_t(4), int16_t(1), int16_t(55));
        box->typeObject = 4;
        Potion::lastOpenedBox = box;
        auto inBag = std::make_shared<MainItem>(int8_t(4), int16_t(1), int16_t(55));
        inBag->typeObject = 4;
        inBag->quantity = held;
        Player::vecInventory.addElement(inBag);
    }
};

TEST_F(ShowGift, EachKindPicksItsLabelRowsAndReveal) {
    // A null label stands for an empty text. Three gifts are passed each time, so a revealed count
    // of 3 means all are shown at once, as for kinds 0 and 21; the others start at 0.
    const struct {
        int kind;
        std::string* label;
        bool allAtStart;
        int rowHeight;
        int tier;
    } cases[] = {
        {0, &T::giftBoxText, true, 22, 255},      {1, &T::receivedLabel, false, 26, 255},
        {2, &T::receivedLabel, false, 26, 255},   {5, nullptr, false, 22, 255},
        {-3, nullptr, false, 22, 255},            {12, &T::receivedLabel, false, 26, 2},
        {20, &T::receivedLabel, false, 44, 255},  {21, &T::receivedLabel, true, 26, 255},
        {40, &T::receivedLabel, false, 26, 255},
    };
    for (const auto& c : cases) {
        const auto d = reveal(c.kind, eventtest::gifts(3));
        EXPECT_EQ(d->listLabel, c.label ? *c.label : "") << "kind " << c.kind;
        EXPECT_EQ(d->revealedCount, c.allAtStart ? 3 : 0) << "kind " << c.kind;
        EXPECT_EQ(d->rowHeight, c.rowHeight) << "kind " << c.kind;
        EXPECT_EQ(d->tierIndex, c.tier) << "kind " << c.kind;
    }
}

TEST_F(ShowGift, WidthGrowsWithTheWidestRowUpToTheScreen) {
    eventtest::screenOf(400, 240);
    EXPECT_EQ(MsgShowGift::boxWidth(1, {}), 160);
    // The widest row decides: 300 gives 360 and the 40 is ignored. On the 320-px screen below, the
    // same 360 is cut to the screen's width.
    EXPECT_EQ(MsgShowGift::boxWidth(1, {300, 40}), 360);
    EXPECT_EQ(MsgShowGift::boxWidth(20, {300}), 190) << "the wheel grid is always 190 wide";
    eventtest::screenOf(320, 240);
    EXPECT_EQ(MsgShowGift::boxWidth(1, {300}), 320);
}

TEST_F(ShowGift, HeightByKind) {
    const struct {
        int kind, count, height;
    } cases[] = {
        {1, 0, 96},                   // no rows: the base height
        {1, 2, 96 + 2 * 26},          // list rows
        {3, 2, 92 + 2 * 50},          // icons 50 px apart
        {20, 4, 44 * (4 / 3 + 1) + 30},  // the wheel grid
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reveal(c.kind, eventtest::gifts(c.count))->height, c.height) << "kind " << c.kind;
    }
}

TEST_F(ShowGift, IconsKindTakesTheLastRewardsTier) {
    auto list = std::make_shared<MsgShowGift::Gifts>();
    // The tier-1 potion 501 comes last on purpose; taking the first reward's tier instead would
    // fail here.
    list->addElement(eventtest::gift(Item_Drop::kPotion, "a", 503));
    list->addElement(eventtest::gift(Item_Drop::kPotion, "b", 501));
    EXPECT_EQ(reveal(3, list)->tierIndex, 1);
}

TEST_F(ShowGift, TierBannerNeedsFullGraphicsAndAKnownTier) {
    const auto d = reveal(12, eventtest::gifts(1));
    EXPECT_FALSE(d->tierBanner()) << "low graphics: the plain bar";
    GameCanvas::lowGraphics = false;
    EXPECT_TRUE(d->tierBanner());
    d->tierIndex = 6;
    EXPECT_FALSE(d->tierBanner()) << "no colours for tier 6";
    EXPECT_EQ(*MsgShowGift::tierColours(2), (std::array<int32_t, 3>{0x150358, 0x260E85, 0x4021BC}));
}

TEST_F(ShowGift, RowTextByCategory) {
    // A potion puts its quantity before the name, an item shows its name alone, and experience
    // starts with a blank before the amount.
    EXPECT_EQ(MsgShowGift::rowText(*eventtest::gift(Item_Drop::kPotion, "Bình máu", 1, 5)), "5 Bình máu");
    EXPECT_EQ(MsgShowGift::rowText(*eventtest::gift(Item_Drop::kItem, "Kiếm", 1, 1)), "Kiếm");
    EXPECT_EQ(MsgShowGift::rowText(*eventtest::gift(Item_Drop::kExperience, "xp", 1, 900)), " 900 xp");
}

TEST_F(ShowGift, RowsAppearOneEverySixFrames) {
    const auto d = reveal(1, eventtest::gifts(3));
    frames(*d, 5);
    EXPECT_EQ(d->revealedCount, 0);
    frames(*d, 1);
    EXPECT_EQ(d->revealedCount, 1);
    // Thirty more frames would be time for five more rows, but the count has to stop at the three
    // in the list.
    frames(*d, 30);
    EXPECT_EQ(d->revealedCount, 3);
}

TEST_F(ShowGift, OpenNextOnlyWhileTheBoxIsHeldTwice) {
    holdBox(1);
    EXPECT_EQ(reveal(1, eventtest::gifts(1))->commands.size(), 1) << "one more box is not enough";
    // holdBox appends to the bag, so the single box is removed first; otherwise two stacks would
    // be held.
    Player::vecInventory.removeAllElements();
    holdBox(2);
    const auto d = reveal(1, eventtest::gifts(1));
    ASSERT_EQ(d->commands.size(), 2);
    EXPECT_EQ(d->commands.elementAt(0)->id, MsgShowGift::kOpenNext);
    EXPECT_EQ(reveal(2, eventtest::gifts(1))->commands.size(), 1) << "only the box kind offers it";
    d->commands.elementAt(0)->perform();
    // The request ends in 37 hex, which is 55, the id of the remembered box.
    EXPECT_EQ(requests(), (std::vector<Sent>{{-13, "0037"}}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(ShowGift, VipChestShakesThenHoldsThenOpens) {
    const auto d = reveal(21, eventtest::gifts(2));
    frames(*d, MsgShowGift::kStepRows - 1);
    EXPECT_EQ(d->revealStage, 0);
    frames(*d, 1);
    EXPECT_EQ(d->revealStage, 1);
    // Fire is pressed once, while the chest is still held shut. The key press stays pending
    // through those frames, and the first update at stage 2 takes it.
    press(kFire);
    frames(*d, MsgShowGift::kStillFrames - 1);
    EXPECT_EQ(d->revealStage, 1);
    EXPECT_TRUE(GameCanvas::currentDialog) << "keys wait for the chest to open";
    frames(*d, 1);
    EXPECT_EQ(d->revealStage, 2);
    d->update();
    EXPECT_FALSE(GameCanvas::currentDialog) << "then the fire key closes it";
}

TEST_F(ShowGift, StepTableShakesTheOuterThirdsOppositeWays) {
    // In each row the middle third stays still and the last mirrors the first, so row 0 moves the
    // outer thirds by -1 and 1, and row 4 by 1 and -1.
    for (const auto& row : MsgShowGift::stepTable) {
        EXPECT_EQ(row[1], 0);
        EXPECT_EQ(row[2], -row[0]);
    }
    EXPECT_EQ(MsgShowGift::stepTable[0][0], -1);
    EXPECT_EQ(MsgShowGift::stepTable[4][0], 1);
    EXPECT_EQ(MsgShowGift::stepTable[30][0], 0);
    EXPECT_EQ(MsgShowGift::stepTable[31][0], 1);
}

TEST_F(ShowGift, OverHeadGiftsGoToChatAndRiseUntilTheLastIsGone) {
    // The chat screen must exist before the gifts are set, because that call writes the title and
    // one line per reward into the boss tab.
    GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
    auto d = std::make_shared<MsgShowGift>();
    d->setinfoShow_Gift_OnHead(22, "Trùm", "", eventtest::gifts(2), -1);
    GameCanvas::overHeadGift = d;
    const auto tab = GameCanvas::chatTabScreen->findTab(T::superBossTab);
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->lines.size(), 3);
    EXPECT_EQ(tab->lines.elementAt(0)->text, "-- Trùm --");
    EXPECT_EQ(tab->lines.elementAt(2)->text, "1 G1");
    EXPECT_EQ(d->riseOffsets, (std::vector<int32_t>{0, -24}));
    // The second reward starts 24 behind the first and rises one step a frame, so it needs
    // kRiseTop + 24 frames to reach the top; one frame more removes the whole reveal.
    frames(*d, MsgShowGift::kRiseTop + 24);
    EXPECT_TRUE(GameCanvas::overHeadGift) << "the second reward is at the top";
    frames(*d, 1);
    EXPECT_FALSE(GameCanvas::overHeadGift);
    // TearDown in this fixture leaves the chat screen alone, so it is released here.
    GameCanvas::chatTabScreen.reset();
}

}  // namespace
