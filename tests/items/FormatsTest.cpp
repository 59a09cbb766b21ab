// Attribute value formats and the conversion of values between upgrade
// levels, with the clamp of levels the bonus table does not cover.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <climits>
#include <ostream>
#include <string>

#include "ItemsTestSupport.h"
#include "items/MainItem.h"

namespace {
struct PercentCase {
    int32_t value;
    int8_t format;
    std::string text;
};
// GoogleTest prints a failing case through this overload. The cast to int matters, since a stream
// writes an int8_t as a character.
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.value << " in format " << int(c.format); }

class Percent : public GameTestWithParam<PercentCase> {};

TEST_P(Percent, Text) { EXPECT_EQ(MainItem::strGetPercent(GetParam().value, GetParam().format), GetParam().text); }

// The minus sign must survive a whole part of 0: -5 tenths is "-0,5%", though -5 / 10 is 0.
// Hundredths keep two digits (1205 gives "12,05%"), format 3 gives an empty text, and INT32_MIN
// cannot be negated within int32_t.
INSTANTIATE_TEST_SUITE_P(Table, Percent,
                         ::testing::Values(PercentCase{-15, 1, "-1,5%"}, PercentCase{-5, 1, "-0,5%"},
                                           PercentCase{1234, 2, "12,34%"}, PercentCase{1205, 2, "12,05%"},
                                           PercentCase{5, 2, "0,05%"}, PercentCase{-5, 2, "-0,05%"},
                                           PercentCase{35, 10, "3,5s"}, PercentCase{-35, 10, "-3,5s"},
                                           PercentCase{-42, 0, "-42"}, PercentCase{7, 3, ""},
                                           PercentCase{INT32_MIN, 1, "-214748364,8%"}));

struct UpgradeCase {
    std::string name;
    int32_t value, from, to, result;
};
void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

class SameUpgrade : public GameTestWithParam<UpgradeCase> {};

TEST_P(SameUpgrade, Converts) {
    const UpgradeCase& c = GetParam();
    EXPECT_EQ(MainItem::valueSameUpgrade(c.value, c.from, c.to), c.result);
}

// A value of 100 at +0 is worth 130 at +3, 175 at +6 and 250 from +10 on, so 130 at +3 becomes 175
// at +6. The result is cut, not rounded: 101 at +1 is 101 * 100 / 110 = 91.8, thus 91.
INSTANTIATE_TEST_SUITE_P(
    Table, SameUpgrade,
    ::testing::Values(UpgradeCase{"Level3To6", 130, 3, 6, 175}, UpgradeCase{"SameLevel", 77, 5, 5, 77},
                      UpgradeCase{"ToLevel0", 250, 10, 0, 100}, UpgradeCase{"Levels10To16AllBonus150", 250, 10, 16, 250},
                      UpgradeCase{"Truncates", 101, 1, 0, 91},
                      // Levels the table does not reach count as 16, or as 0 below it.
                      UpgradeCase{"Level23CountsAs16", 250, 23, 0, 100}, UpgradeCase{"To23CountsAs16", 100, 0, 23, 250},
                      UpgradeCase{"NegativeCountsAs0", 100, -4, 6, 175}, UpgradeCase{"BothBeyondAreEqual", 99, 17, 40, 99},
                      UpgradeCase{"LargeValuesDoNotOverflow", INT32_MAX, 0, 16, INT32_MAX}),
    [](const auto& info) { return info.param.name; });

class Formats : public GameTest {};

TEST_F(Formats, TimeDelayInSecondsAndTenths) {
    // The input is in milliseconds and the rest below a tenth is dropped, so 999 stays below
    // "1,0s".
    EXPECT_EQ(MainItem::getTimeDelay(3450), "3,4s");
    EXPECT_EQ(MainItem::getTimeDelay(999), "0,9s");
}

TEST_F(Formats, AttributeTextsFromTheTable) {
    itemtest::attributeTable();
    // The target level comes before the source level here, the reverse of valueSameUpgrade: 130 at
    // +3 becomes 175 at +6, shown in tenths of a percent.
    EXPECT_EQ(MainItem::getInfoAttriSS(1, 130, 6, 3), "Chí mạng 17,5%");
    MainInfoItem hit(0, 42, -1);
    EXPECT_EQ(MainItem::getInfoEveryWhere(&hit), "Tấn công 42");
    // The table holds options 0 to 5, so option 9 has no entry.
    MainInfoItem outside(9, 42, -1);
    EXPECT_EQ(MainItem::getInfoEveryWhere(&outside), "null");
    EXPECT_EQ(MainItem::getInfoEveryWhere(nullptr), "null");
}
}  // namespace
