/*
 * Pins integer trigonometry, square roots, random ranges, box overlap, list sorting and duration
 * text, including results that differ from exact mathematics. Most tests walk a table of inputs
 * and expected values. The sine, tangent and angle tests depend on shared tables that the fixture
 * loads before each of them. The sort tests build a list from rows, sort it in place and read the
 * new order back as a string of names.
 */
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <algorithm>
#include <set>

#include "platform/CRes.h"
#include "platform/Res.h"
#include "platform/T.h"

namespace {
// The sort reads only a member's order; the name shows where it ended up.
struct Member {
    int32_t order = 0;
    std::string name;
};
using MemList = mVector<std::shared_ptr<Member>>;

MemList memList(const std::vector<std::pair<int32_t, const char*>>& rows) {
    MemList list;
    for (const auto& [order, name] : rows) {
        auto entry = std::make_shared<Member>();
        entry->order = order;
        entry->name = name;
        list.addElement(entry);
    }
    return list;
}

std::string names(const MemList& list) {
    std::string text;
    // A null entry shows as "-", so with one-letter names the text has one character per slot.
    for (const auto& entry : list.list) text += entry ? entry->name : "-";
    return text;
}
}  // namespace

class CResTables : public BaseTest {
protected:
    void SetUp() override { CRes::loadSinCos(); }
};

TEST_F(CResTables, SineAndCosineOfWholeDegrees) {
    struct Case {
        int32_t degrees;
        int32_t sine;
        int32_t cosine;
    } cases[] = {
        {0, 0, 1024},     {30, 512, 887},    {45, 724, 724},  {60, 887, 512},    {90, 1024, 0},
        {180, 0, -1024},  {210, -512, -887}, {270, -1024, 0}, {-90, -1024, 0},   {450, 1024, 0},
        {-360, 0, 1024},  {359, -18, 1024},  {87, 1023, 54},
    };
    // Values are scaled by 1024, so the sine of 30 degrees is 512. Angles outside one turn fold
    // back: 450 acts as 90 and -90 as 270.
    for (const Case& c : cases) {
        EXPECT_EQ(CRes::getsin(c.degrees), c.sine) << c.degrees;
        EXPECT_EQ(CRes::getcos(c.degrees), c.cosine) << c.degrees;
    }
}

TEST_F(CResTables, TangentTableAndItsInverse) {
    EXPECT_EQ(CRes::tanz[0], 0);
    EXPECT_EQ(CRes::tanz[45], 1024);
    // The sine of 89 degrees rounds to 1024 and its cosine to 18, so the entry is 1024 * 1024 / 18
    // = 58254 in integer division.
    EXPECT_EQ(CRes::tanz[89], 1024 * 1024 / 18);
    // The cosine of 90 degrees is zero, so no quotient exists and a large fixed value stands in
    // the table.
    EXPECT_EQ(CRes::tanz[90], 1000000000);
    EXPECT_EQ(CRes::atan(1024), 45);
    EXPECT_EQ(CRes::atan(0), 0);
    // 1024 is the entry for 45, and one more already gives 46: the inverse rounds up to the next
    // degree. A value above the largest entry gives 0, not 90.
    EXPECT_EQ(CRes::atan(1025), 46);
    EXPECT_EQ(CRes::atan(2000000000), 0);
}

TEST_F(CResTables, AnglesFollowScreenAxes) {
    struct Case {
        int32_t dx, dy, degrees;
    } cases[] = {
        {10, 10, 45},  {-10, 10, 135}, {-10, -10, 225}, {10, -10, 315}, {0, 0, 270},
        {0, 5, 90},    {0, -5, 270},   {10, 0, 0},      {-10, 0, 180},  {10000, -1, 360},
        {-1, 2097152, 180},  // the 32-bit product wraps to the smallest integer
    };
    // The y axis points down, so (0, 5) is 90 degrees. No movement counts as 270, and a slope that
    // rounds to zero just above the positive x axis gives 360 instead of 0.
    for (const Case& c : cases) {
        EXPECT_EQ(CRes::angle(c.dx, c.dy), c.degrees) << c.dx << ", " << c.dy;
    }
}

TEST(CRes, FixAngle) {
    EXPECT_EQ(CRes::fixangle(360), 0);
    EXPECT_EQ(CRes::fixangle(725), 5);
    // Negative angles come back in 1..360, so a full negative turn stays 360, while positive ones
    // come back in 0..359.
    EXPECT_EQ(CRes::fixangle(-360), 360);
    EXPECT_EQ(CRes::fixangle(-1), 359);
    EXPECT_EQ(CRes::fixangle(359), 359);
}

TEST(CRes, SquareRootIsTheNewtonApproximation) {
    struct Case {
        int32_t a, root;
    } cases[] = {{-4, 0}, {0, 0}, {1, 0}, {2, 1}, {4, 2}, {8, 3}, {9, 3}, {24, 5},
                 {100, 10}, {2147483647, 46340}};
    // The result is not a plain floor: 8 gives 3 and 24 gives 5, yet the largest integer gives
    // 46340, which is rounded down. An input of 1 gives 0.
    for (const Case& c : cases) EXPECT_EQ(CRes::sqrt(c.a), c.root) << c.a;
}

TEST(CRes, RandomRanges) {
    EXPECT_EQ(CRes::random(0), 0);
    EXPECT_EQ(CRes::random(-3), 0);
    EXPECT_EQ(CRes::random(5, 5), 5);
    // An empty or reversed range returns its lower bound. Otherwise the upper bound is excluded.
    EXPECT_EQ(CRes::random(5, 3), 5);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t below = CRes::random(4);
        EXPECT_TRUE(below >= 0 && below < 4);
        const int32_t between = CRes::random(-2, 2);
        EXPECT_TRUE(between >= -2 && between < 2);
        const int32_t amplitude = CRes::random_Am_0(3);
        EXPECT_TRUE(amplitude == -2 || amplitude == -1 || amplitude == 1 || amplitude == 2);
        seen.insert(amplitude);
        const int32_t signedValue = CRes::random_Am(5, 6);
        EXPECT_TRUE(signedValue == 5 || signedValue == -5);
        const int32_t automation = Res::random(3, 5);
        EXPECT_TRUE(automation == 3 || automation == 4);
    }
    // The four values are -2, -1, 1 and 2. With 2000 draws, missing one of them by chance is
    // practically impossible.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(CRes, RandomNonZeroWithNoNonZeroValueReturnsAtOnce) {
    // With a bound of 1 or less there is no non-zero value to find, so drawing again until one
    // turns up would never end.
    for (int32_t a : {1, 0, -7}) EXPECT_EQ(CRes::random_Am_0(a), 0) << a;
}

TEST(CRes, OverlapTestIsAsymmetricOnTouchingEdges) {
    // Each row holds two boxes as x, y, width, height. A first box ending at 10 overlaps a second
    // one starting at 10, but not with the two swapped. In the last row the first box's right edge
    // exceeds 32 bits, and the answer must still be no overlap.
    struct Case {
        int32_t r[8];
        bool overlap;
    } cases[] = {
        {{0, 0, 10, 10, 10, 10, 5, 5}, true},
        {{10, 10, 5, 5, 0, 0, 10, 10}, false},
        {{0, 0, 10, 10, 5, 5, 2, 2}, true},
        {{0, 0, 10, 10, 11, 0, 5, 5}, false},
        {{0, 10, 10, 10, 0, 0, 10, 11}, true},
        {{0, 0, 10, 10, 0, 11, 10, 10}, false},
        {{2147483640, 0, 100, 10, -2147483647, 0, 5, 5}, false},
    };
    for (const Case& c : cases) {
        const int32_t* r = c.r;
        EXPECT_EQ(CRes::setVaCham(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]), c.overlap)
            << r[0] << "," << r[1] << " " << r[4] << "," << r[5];
    }
}

// Equal orders may change places: in the first row "d" ends up before "b", both with order 3. Both
// bounds are inclusive, so the range 1..3 in the third row leaves the outer two entries alone.
TEST(CRes, MemberListSortFollowsItsSwapRules) {
    struct Case {
        std::vector<std::pair<int32_t, const char*>> rows;
        int32_t left, right;
        const char* sorted;
    } cases[] = {
        {{{5, "a"}, {3, "b"}, {9, "c"}, {3, "d"}, {1, "e"}, {5, "f"}, {2, "g"}}, 0, 6, "egdbafc"},
        {{{4, "a"}, {4, "b"}, {4, "c"}}, 0, 2, "abc"},
        {{{7, "a"}, {1, "b"}, {7, "c"}, {0, "d"}, {7, "e"}}, 1, 3, "adbce"},
        {{{2, "a"}, {1, "b"}}, 1, 1, "ab"},
    };
    for (const Case& c : cases) {
        MemList list = memList(c.rows);
        CRes::recQuickSortMemList(list, c.left, c.right);
        EXPECT_EQ(names(list), c.sorted);
    }
}

TEST(CRes, AnAbsentMemberEndsTheSortStepWithoutLosingEntries) {
    MemList list = memList({{3, "a"}, {1, "b"}, {2, "c"}});
    list.list.insert(list.list.begin() + 1, nullptr);
    CRes::recQuickSortMemList(list, 0, 3);
    std::string kept = names(list);
    // Only survival is checked, not order: sorting the letters makes the comparison independent of
    // where the sort stopped.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, "-abc");
    MemList shortList = memList({{3, "a"}, {1, "b"}});
    // The right bound lies past the two entries, and the list must come back unchanged.
    CRes::recQuickSortMemList(shortList, 0, 5);
    EXPECT_EQ(names(shortList), "ab");
}

TEST(CRes, DurationTextInTheChosenLanguage) {
    struct Case {
        int world;
        int32_t minutes;
        const char* text;
    } cases[] = {
        {0, 1500, "1 ngày"}, {0, 1440, "1 ngày"}, {0, 61, "1 giờ"}, {0, 90, "1 giờ"},
        {0, 60, "60 phút"},  {0, 0, "0 phút"},    {1, 2880, "2 day"}, {1, 125, "2 hour"},
        {1, 5, "5 minute"},
    };
    for (const Case& c : cases) {
        // The unit words are shared state, so the language is chosen before each call. 1440
        // minutes already count as a day, but 60 are still minutes and only 61 become an hour.
        // Remainders are dropped, so 125 minutes read as 2 hours.
        T::loadByWorld(c.world);
        EXPECT_EQ(CRes::getDay(c.minutes), c.text) << c.minutes;
    }
}
