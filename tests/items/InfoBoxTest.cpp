// The info box of items: the equipment box's lines, tags and colours for
// a few fixtures, descriptions with their quantity line, the box height,
// and the comparison with the piece the own player wears.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ItemsTestSupport.h"
#include "items/Item.h"
#include "items/PendingItems.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "ui/MainTab.h"
#include "world/GameScreen.h"

using itemtest::attributeTable;

namespace {
// One line as "text|colour|tag".
std::vector<std::string> lines(const MainItem& item) {
    std::vector<std::string> out;
    for (const infoShow& line : item.infoLines.list) {
        out.push_back(line.getInfoFormID() + "|" + std::to_string(line.color) + "|" + std::to_string(line.tag));
    }
    return out;
}

// The first baseCount attributes are base attributes and the rest come from stones. The expected
// lines use the text|colour|tag form of lines().
struct EquipmentFixture {
    std::string name;
    int16_t icon;
    int8_t colour;
    int8_t upgrade;
    std::vector<MainInfoItem> attributes;
    int32_t baseCount;
    std::vector<std::string> expected;
};
void PrintTo(const EquipmentFixture& c, std::ostream* os) { *os << c.name; }

// The text table, the attribute table and the player are shared static state, so they are set
// before each case. Level 30 is below the pieces' level 40, which is what turns their level line
// red.
class EquipmentBox : public GameTestWithParam<EquipmentFixture> {
protected:
    void SetUp() override {
        T::loadT();
        attributeTable();
        GameScreen::player = std::make_shared<Player>();
        GameScreen::player->level = 30;
    }
};

TEST_P(EquipmentBox, LinesTagsAndColours) {
    const EquipmentFixture& c = GetParam();
    Item item;
    item.name = "Kiếm";
    item.iconId = c.icon;
    // The 40 ends up in the "Lv:" line and the 12 in the "Chế tác:" line. The last argument is the
    // hidden skill's id; with -1 these boxes carry no skill text.
    item.setDataItem(40, 1, c.colour, 0, 1, c.upgrade, 0, {}, 12, 0, -1);
    item.setInfoItem(c.attributes, c.baseCount);
    EXPECT_EQ(lines(item), c.expected);
}

// With a base count of 2 the first two entries become base lines with tag 100 and the third opens
// the stone section. Option 1 counts tenths of a percent, so its 15 reads "1,5%".
const std::vector<MainInfoItem> kBaseAndStone = {{0, 50, 100}, {1, 15, 100}, {5, 7, 3}};

// The full-set section starts at +11, and its tags are 100 plus the levels above 10: the heading
// line has 101 at +11 and 105 at +15, and each effect line has the tag of the level that brings
// it. With a base count of 0 there is no base line for the stone header to follow, so the stones
// stand directly under the stats header.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, EquipmentBox,
    ::testing::Values(
        // The level line is red (3) while the player is below it; the stone
        // section follows the last base attribute.
        EquipmentFixture{"Upgrade10NoFullSet", 7, 2, 10, kBaseAndStone, 2,
                         {"--- Thông tin ---|5|-99", "Lv: 40|3|-100", "Chế tác: 12|0|-1", "--- Chỉ số |5|-98",
                          "Tấn công 50|1|100", "Chí mạng 1,5%|2|100", "--- Đá Khảm ---|5|-99", "Xuyên giáp 7|3|3"}},
        EquipmentFixture{"Upgrade11FirstFullSetLine", 7, 2, 11, {{0, 50, 100}}, 1,
                         {"--- Thông tin ---|5|-99", "Lv: 40|3|-100", "Chế tác: 12|0|-1", "--- Đủ bộ ---|5|-99",
                          "Cường hóa +11|7|101", "  - Giảm né đối thủ 5%|7|101", "--- Chỉ số |5|-98",
                          "Tấn công 50|1|100"}},
        EquipmentFixture{"Upgrade15AllSixLines", 7, 2, 15, {}, 0,
                         {"--- Thông tin ---|5|-99", "Lv: 40|3|-100", "Chế tác: 12|0|-1", "--- Đủ bộ ---|5|-99",
                          "Cường hóa +15|7|105", "  - Giảm né đối thủ 5%|7|101", "  - Giảm p/đ đối thủ 5%|7|102",
                          "  - Giảm c/m,x/g đối thủ 5%|7|103", "  - Nhận từ chối tử thần|7|104",
                          "  - Tăng chỉ số trên lên 60%|7|105", "    Sát thương chuẩn 10%|7|105",
                          "--- Chỉ số |5|-98"}},
        // Colour from the upgrade level: no level line, no full-set lines.
        EquipmentFixture{"Icon242At23", 242, 0, 23, {{0, 50, 100}}, 1,
                         {"--- Thông tin ---|5|-99", "Chế tác: 12|0|-1", "--- Chỉ số |5|-98", "Tấn công 50|1|100"}},
        EquipmentFixture{"OnlyStonesNoStoneHeader", 7, 2, 0, {{5, 7, 3}, {4, 9, 4}}, 0,
                         {"--- Thông tin ---|5|-99", "Lv: 40|3|-100", "Chế tác: 12|0|-1", "--- Chỉ số |5|-98",
                          "Xuyên giáp 7|3|3", "Phòng thủ 9|4|4"}}),
    [](const auto& info) { return info.param.name; });

class EquipmentData : public GameTest {};

TEST_F(EquipmentData, Icon242WithColour0TakesItsColourFromTheUpgradeLevel) {
    Item item;
    item.name = "Nhẫn";
    item.iconId = Item::kUpgradeColourIcon;
    // Colour 0 together with this icon makes the upgrade number carry both values: 23 gives colour
    // 2 and effect level 3, its tens and its units. The display name still shows the whole +23.
    // That name is put together in here, so item.name has to be set before.
    item.setDataItem(1, 0, 0, 0, 2, 23, 0, {}, 0, 0, -1);
    EXPECT_EQ(item.color, 2);
    EXPECT_TRUE(item.colorFromUpgrade);
    EXPECT_EQ(item.effectLevel(), 3);
    EXPECT_EQ(item.displayName, "Nhẫn +23");

    // The same icon with a colour of its own keeps it: colour 4 stays, and 23 is then a plain
    // upgrade level.
    Item coloured;
    coloured.iconId = Item::kUpgradeColourIcon;
    coloured.setDataItem(1, 0, 4, 0, 2, 23, 0, {}, 0, 0, -1);
    EXPECT_EQ(coloured.color, 4);
    EXPECT_EQ(coloured.effectLevel(), 23);
}

TEST_F(EquipmentData, ALockedItemAndTheNoLevelSlot) {
    T::loadT();
    attributeTable();
    Item item;
    // The lock state must be set before the box is built, because its line is added along with the
    // others, in red (3).
    item.lockState = 2;
    // This slot drops the level line even though the colour is not 0 and the icon is not the
    // special one.
    item.setDataItem(1, 0, 1, 0, Item::kNoLevelLineSlot, 0, 0, {}, 0, 0, -1);
    item.setInfoItem({}, 0);
    EXPECT_EQ(lines(item), (std::vector<std::string>{"--- Thông tin ---|5|-99", "Chế tác: 0|0|-1", "Đã khóa|3|-1",
                                                     "--- Chỉ số |5|-98"}));
}

TEST_F(EquipmentData, AnAttributeOutsideTheTableRaises) {
    attributeTable();
    Item item;
    // Building a box fails hard on an option the table lacks, here 17 with entries 0 to 5, while
    // getInfoEveryWhere answers "null" for such an option.
    EXPECT_THROW(item.setInfoItem({{17, 1, 100}}, 1), std::exception);
}

TEST(HiddenSkill, AskedOnceWaitsAndLeavesTheListWhenItsTextArrives) {
    T::loadT();
    attributeTable();
    // The texts are static and outlive a test. A text left under "4" would be shown at once, and
    // no item would have to wait.
    ObjectData::hiddenSkillTexts = {};
    auto item = std::make_shared<Item>();
    // The last argument, 4, is the hidden skill's id, and its text is looked up under the key "4".
    // Both items name the same skill, so the one text that arrives later has to serve both.
    item->setDataItem(1, 0, 1, 0, 1, 0, 0, {}, 0, 0, 4);
    item->setInfoItem({}, 0);
    auto other = std::make_shared<Item>();
    other->setDataItem(1, 0, 1, 0, 1, 0, 0, {}, 0, 0, 4);
    other->setInfoItem({}, 0);
    EXPECT_EQ(ObjectData::hiddenSkillTexts.get("4"), "");
    // Each item waits by itself, even when another already waits for the same skill.
    EXPECT_EQ(Item::waitingForHiddenSkill().size(), 2u);
    // The text has to be stored before CheckAddDataKichAn runs, since that call lets go only of
    // items whose text is there. Here one call empties the list of both.
    ObjectData::hiddenSkillTexts.put("4", "Hút máu");
    Item::CheckAddDataKichAn();
    EXPECT_EQ(Item::waitingForHiddenSkill().size(), 0u);
    // A box built after the text came shows it first, in colour 2.
    auto later = std::make_shared<Item>();
    later->setDataItem(1, 0, 1, 0, 1, 0, 0, {}, 0, 0, 4);
    later->setInfoItem({}, 0);
    EXPECT_EQ(lines(*later).front(), "Hút máu|2|-1");
}

class Description : public GameTest {};

TEST_F(Description, EmptyTextAddsNothingAndAShopShowsNoQuantityForOne) {
    T::loadT();
    MainItem item;
    item.setInfoPotion("");
    EXPECT_EQ(item.infoLines.size(), 0);

    MainItem shopOne;
    // The shop flag and the quantity are read while setInfoPotion builds the lines, so they must
    // be set before it. With a quantity of 1 only the item outside the shop gets the "Số lượng"
    // line.
    shopOne.shopItem = true;
    shopOne.quantity = 1;
    shopOne.setInfoPotion("Hồi 100 máu");
    EXPECT_EQ(lines(shopOne), (std::vector<std::string>{"Hồi 100 máu|0|-1"}));

    MainItem bagOne;
    bagOne.quantity = 1;
    bagOne.setInfoPotion("Hồi 100 máu");
    EXPECT_EQ(lines(bagOne), (std::vector<std::string>{"Hồi 100 máu|0|-1", "Số lượng: 1|0|-1"}));
}

TEST_F(Description, BoxHeightCountsLinesSocketsAndStar) {
    MainTab::tabAreaHeight = 194;
    MainItem item;
    // The sockets and the star are set before the first line, because addInfo works out the height
    // anew from the fields as they are then.
    item.socketCount = 2;
    item.starMark = 1;
    // Each line adds 15 to the height: three lines make 45, and the sockets, the star and the
    // frame the other 51 of the 96. Five more lines add 75, giving 171, which is 14 above the 157
    // that fit.
    for (int i = 0; i < 3; ++i) item.addInfo("x", 0);
    EXPECT_EQ(item.infoHeight, 96);
    EXPECT_EQ(item.infoOverflow, 0);
    // Above the tab area less 37 the box overflows by the rest.
    for (int i = 0; i < 5; ++i) item.addInfo("x", 0);
    EXPECT_EQ(item.infoHeight, 171);
    EXPECT_EQ(item.infoOverflow, 171 - (194 - 37));
}

// The player has class 2 and wears a piece with 40 of option 0 and 30 of option 1. It is stored
// under "1", the slot number as text, which is where a new piece for slot 1 finds its counterpart.
class Compare : public GameTest {
protected:
    void SetUp() override {
        attributeTable();
        GameScreen::player = std::make_shared<Player>();
        GameScreen::player->classId = 2;
        auto worn = std::make_shared<Item>();
        // The cast keeps the call on the overload that takes an attribute id; a bare 0 is also a
        // null pointer constant and could match the overload that takes a text.
        worn->addInfo(int8_t(0), 40, MainItem::kBaseAttributeTag);
        worn->addInfo(int8_t(1), 30, MainItem::kBaseAttributeTag);
        GameScreen::player->wornItems.put("1", worn);
    }
    // The stats header comes first on purpose, so entry 0 of a comparison belongs to it and the
    // attributes start at entry 1. Option 4 is missing from the worn piece.
    static Item piece(int8_t classRequire, int8_t slot) {
        Item item;
        item.classRequire = classRequire;
        item.equipSlot = slot;
        item.addInfo("--- Chỉ số ", 5, MainItem::kStatsHeaderTag);
        item.addInfo(int8_t(0), 55, MainItem::kBaseAttributeTag);
        item.addInfo(int8_t(1), 12, MainItem::kBaseAttributeTag);
        item.addInfo(int8_t(4), 9, MainItem::kBaseAttributeTag);
        return item;
    }
};

TEST_F(Compare, OneLinePerInfoLineAlignedWithTheBox) {
    // The differences are 55 - 40 = 15 and 12 - 30 = -18, the latter in tenths of a percent. Lines
    // with nothing to compare still get an empty entry, otherwise later entries would slip against
    // the box's lines.
    const auto result = MainItem::getInfoSS(piece(2, 1));
    ASSERT_TRUE(result.has_value());
    std::vector<std::string> texts;
    for (const infoShow& line : result->list) texts.push_back(line.getInfoFormID() + "|" + std::to_string(line.color));
    // Header: empty; +15 better; -1,8% worse; an attribute the worn piece
    // lacks: empty.
    EXPECT_EQ(texts, (std::vector<std::string>{"|0", "+15|1", "-1,8%|6", "|0"}));
}

TEST_F(Compare, NoneForAnotherClassAFreeSlotOrANonEquipmentItem) {
    EXPECT_FALSE(MainItem::getInfoSS(piece(3, 1)).has_value());
    // Class 0 fits every class, as the next test relies on, so only the empty slot 5 rules this
    // piece out.
    EXPECT_FALSE(MainItem::getInfoSS(piece(0, 5)).has_value());
    MainItem potion(4, 1, 1);
    // The potion gets a worn slot and a comparable attribute, so that its kind alone is the reason
    // for having no result.
    potion.equipSlot = 1;
    potion.addInfo(int8_t(0), 55, MainItem::kBaseAttributeTag);
    EXPECT_FALSE(MainItem::getInfoSS(potion).has_value());
}

TEST_F(Compare, AtALevelTheValueIsCarriedThereFirst) {
    Item item = piece(0, 1);
    // The second argument of getInfoSS names the level at which the values are compared. At +3 a
    // value is 130 percent of its base, so 55 * 100 / 130 is cut to 42.
    item.upgradeLevel = 3;
    // 55 at +3 is 42 at +0: 42 - 40.
    const auto result = MainItem::getInfoSS(item, 0);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->list[1].getInfoFormID(), "+2");
}
}  // namespace
