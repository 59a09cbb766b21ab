// The tab base: the item-info box's place on the screen, its show delay, the
// scroll of a detail box taller than the screen, the colours of set-bonus
// lines, the gems in the sockets and the rows of the currency box.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "UiFakes.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "messages/MessageTestSupport.h"
#include "messages/ObjectData.h"
#include "platform/DrawingFixture.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "world/MainObject.h"
#include "world/Player.h"

using namespace uitest;

namespace {
struct PlaceCase {
    std::string name;
    std::optional<std::pair<int, int>> itemSize;  // width, height; none: no item
    int overflow;
    int x, y;
    int infoX, infoY;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class InfoPlace : public GameTestWithParam<PlaceCase> {};

// 300 x 250 canvas, tab area top 53: the box stays right of x = 8, 4 px
// inside the right edge, below y = 53 + 25 and above y = 250 - 25 - 8.
TEST_P(InfoPlace, TheBoxStaysOnTheScreen) {
    const PlaceCase& c = GetParam();
    layOutCanvas();
    MainTab::tabAreaY = 53;
    MainTab tab;
    MainItem item;
    if (c.itemSize) {
        item.infoWidth = c.itemSize->first;
        item.infoHeight = c.itemSize->second;
        item.infoOverflow = c.overflow;
    }
    tab.setPosInfo(c.itemSize ? &item : nullptr, c.x, c.y);
    EXPECT_EQ(tab.infoX, c.infoX);
    EXPECT_EQ(tab.infoY, c.infoY);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, InfoPlace,
    ::testing::Values(PlaceCase{"CentredUnderThePoint", std::pair{120, 80}, 0, 150, 100, 90, 100},
                      PlaceCase{"ShiftedLeftToEnd4PxBeforeTheEdge", std::pair{120, 80}, 0, 280, 100, 176, 100},
                      PlaceCase{"NeverLeftOf8", std::pair{300, 80}, 0, 150, 100, 8, 100},
                      PlaceCase{"NotAboveTheTabArea", std::pair{120, 80}, 0, 150, 10, 90, 78},
                      PlaceCase{"MovedUpAboveTheSoftKeys", std::pair{120, 80}, 0, 150, 200, 90, 137},
                      PlaceCase{"OnlyTheVisiblePartOfATallBoxCounts", std::pair{120, 300}, 100, 150, 100, 90, 17},
                      PlaceCase{"WithoutAnItemTheDefault100By40", std::nullopt, 0, 150, 200, 100, 177}),
    [](const auto& info) { return info.param.name; });

class InfoDelay : public GameTest {};

TEST_F(InfoDelay, TheBoxShowsAfterTheCursorRestsFifteenFrames) {
    layOutCanvas();
    struct Counting : MainTab {
        int placed = 0;
        void setPosInfo() override { placed += 1; }
    } tab;
    tab.beginFocus();
    EXPECT_EQ(tab.cursor, 0);
    for (int i = 0; i < 14; ++i) tab.updateShowInfo();
    EXPECT_FALSE(tab.infoShown);
    tab.updateShowInfo();
    EXPECT_TRUE(tab.infoShown);
    EXPECT_EQ(tab.placed, 1);
    tab.updateShowInfo();
    EXPECT_EQ(tab.placed, 1);
}

std::vector<int> scrollOffsets(int overflow, int hiddenSkillId, int frames) {
    MainTab::infoScrollStep = -1;
    MainTab::infoScrollTimer = 0;
    std::vector<int> offsets;
    for (int i = 0; i < frames; ++i) {
        MainTab::stepInfoScroll(overflow, hiddenSkillId);
        offsets.push_back(MainTab::infoScrollOffset());
    }
    return offsets;
}

class InfoScroll : public GameTest {};

TEST_F(InfoScroll, ABoxThatFitsNeverScrolls) {
    layOutCanvas();
    scrollOffsets(0, 0, 300);
    EXPECT_EQ(MainTab::infoScrollStep, -1);
}

// 30 px too tall: at rest for 101 frames, then 2 px every 3 frames until the
// offset passes 30 + 7 (38 at frame 156), 60 frames at the end, back to the
// top at frame 216, and the same again.
TEST_F(InfoScroll, ATallBoxRestsScrollsRestsAndStartsOver) {
    layOutCanvas();
    const std::vector<int> offsets = scrollOffsets(30, 0, 500);
    EXPECT_TRUE(std::all_of(offsets.begin(), offsets.begin() + 101, [](int o) { return o == 0; }));
    EXPECT_EQ(offsets[101], 1);
    EXPECT_EQ(offsets[155], 37);
    EXPECT_TRUE(std::all_of(offsets.begin() + 156, offsets.begin() + 216, [](int o) { return o == 38; }));
    EXPECT_EQ(offsets[216], 0);
    EXPECT_EQ(*std::max_element(offsets.begin(), offsets.end()), 38);
    EXPECT_EQ(std::vector<int>(offsets.begin() + 216, offsets.begin() + 432),
              std::vector<int>(offsets.begin(), offsets.begin() + 216));
}

TEST_F(InfoScroll, AMarkedItemStartsAfter40Frames) {
    layOutCanvas();
    const std::vector<int> offsets = scrollOffsets(30, -1, 60);
    EXPECT_EQ(offsets[40], 0);
    EXPECT_EQ(offsets[41], 1);
}

struct BonusCase {
    int tag;
    int lineColor;
    std::optional<int> fullSetLevel;  // none: no character
    int color;
};
void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << "tag " << c.tag << " level " << (c.fullSetLevel ? *c.fullSetLevel : -1);
}

class SetBonus : public GameTestWithParam<BonusCase> {};

TEST_P(SetBonus, ReachedTiersShowInColourOne) {
    const BonusCase& c = GetParam();
    MainObject character;
    if (c.fullSetLevel) character.fullSetEffect = int8_t(*c.fullSetLevel);
    EXPECT_EQ(MainTab::setBonusColor(c.tag, c.lineColor, c.fullSetLevel ? &character : nullptr), c.color);
}

INSTANTIATE_TEST_SUITE_P(Tags, SetBonus,
                         ::testing::Values(BonusCase{103, 4, 3, 1}, BonusCase{103, 4, 5, 1}, BonusCase{103, 4, 2, 4},
                                           BonusCase{103, 4, std::nullopt, 4}, BonusCase{100, 4, 9, 4},
                                           BonusCase{101, 6, 1, 1}));

class InfoPaint : public GameTest {};

// Painting outside a frame draws nothing, but the box still runs its
// scroll and leaves the context as it found it.
TEST_F(InfoPaint, ATallBoxWithOddSocketsLeavesTheContextReset) {
    layOutCanvas();
    MainTab::infoScrollStep = -1;
    MainTab::infoScrollTimer = 0;
    MainItem item;
    item.infoWidth = 120;
    item.infoHeight = 300;
    item.infoOverflow = 50;
    item.socketCount = 3;
    item.specialSockets = 5;
    item.inlaidGems = std::vector<int16_t>{7};
    for (int i = 0; i < 4; ++i) item.infoLines.addElement(infoShow("line " + std::to_string(i)));
    item.infoLines.list[1].tag = 100;
    item.infoLines.list[2].tag = 103;
    mVector<infoShow> compare;
    compare.addElement(infoShow("vs"));
    mGraphics g;
    GameCanvas::resetTrans(g);
    for (int i = 0; i < 150; ++i) {
        MainTab::paintInfoEveryWhere(g, &item, &compare, 20, 30, 100, 40, false, nullptr, 0);
    }
    EXPECT_GT(MainTab::infoScrollStep, 0);
    EXPECT_EQ(g.translateX, 0);
    EXPECT_EQ(g.translateY, 0);
    MainTab::paintInfoEveryWhere(g, nullptr, nullptr, 20, 30, 100, 40, false, nullptr, 0);
}

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

class BoxPaint : public DrawingTest {
protected:
    BoxPaint() : DrawingTest(200, 120) {
        layOutCanvas();
        g.setClip(0, 0, 200, 120);
    }
    // A potion template as its answer would load it, with an icon of one
    // colour in the potion picture table.
    static void loadGem(int16_t id, int16_t iconId, uint32_t colour) {
        ObjectData::potionTemplates.put(
            std::to_string(id), Potion::Update_Potion_Tem(4, id, iconId, "Gem", "", 0, 0, 0, 0, 0, 0, 0, ""));
        ObjectData::tableOf(Potion::kImages)[std::to_string(iconId)] =
            std::make_shared<MainImage>(picture(12, 12, std::vector<uint32_t>(144, colour)));
    }
    mGraphics g;
};

// Two sockets of a 120-wide box at (20, 30): centred at x 69 and 91 on the
// row below the name (y 55). A gem the client lacks is asked for once and
// shows when its template has come.
TEST_F(BoxPaint, EachSocketShowsItsGemAndAMissingTemplateIsAskedForOnce) {
    MainTab::infoScrollStep = -1;
    MainItem item;
    item.infoWidth = 120;
    item.infoHeight = 60;
    item.socketCount = 2;
    item.inlaidGems = std::vector<int16_t>{33, 34};
    loadGem(34, 5, kGreen);
    for (int i = 0; i < 2; ++i) MainTab::paintInfoEveryWhere(g, &item, nullptr, 20, 30, 100, 40, false, nullptr, 0);
    EXPECT_EQ(msgtest::sent(), (std::vector<msgtest::Sent>{{48, "040021"}}));
    EXPECT_NE(at(69, 55), kGreen) << "no gem yet in the first socket";
    EXPECT_EQ(at(91, 55), kGreen);
    loadGem(33, 6, kRed);
    MainTab::paintInfoEveryWhere(g, &item, nullptr, 20, 30, 100, 40, false, nullptr, 0);
    EXPECT_EQ(at(69, 55), kRed);
    EXPECT_EQ(msgtest::sent().size(), 1u);
}

struct MoneyCase {
    std::string name;
    bool other;
    bool viewed;
    std::vector<int> separatorRows;  // below the box's top
};
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }

class MoneyBox : public BoxPaint, public ::testing::WithParamInterface<MoneyCase> {};

// The box at (40, 20): a separator below each of its rows but the fourth,
// so another character's two rows still show two.
TEST_P(MoneyBox, DrawsASeparatorBelowEachRowButTheFourth) {
    const MoneyCase& c = GetParam();
    if (c.viewed) Player::viewedCharacter = Player::ViewedAmounts{1200, 30};
    MainTab::paintMoney(g, 40, 20, c.other);
    const uint32_t separator = at(77, 20 + 13);
    std::vector<int> rows;
    for (int dy = 1; dy < 54; ++dy) {
        if (at(77, 20 + dy) == separator) rows.push_back(dy);
    }
    EXPECT_EQ(rows, c.separatorRows);
}

INSTANTIATE_TEST_SUITE_P(Boxes, MoneyBox,
                         ::testing::Values(MoneyCase{"OwnFourRows", false, false, {13, 26, 39}},
                                           MoneyCase{"AnotherCharactersTwoRows", true, true, {13, 26}},
                                           MoneyCase{"NoCharacterViewedYet", true, false, {13, 26}}),
                         [](const ::testing::TestParamInfo<MoneyCase>& info) { return info.param.name; });
}  // namespace
