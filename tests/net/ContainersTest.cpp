/*
 * Pins the edge behaviour of the two containers: an index outside the vector or an absent table
 * key yields an empty value instead of throwing, and asking the vector to remove something it does
 * not hold leaves it alone.
 */
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <memory>
#include <string>

#include "net/MyHashTable.h"
#include "net/mVector.h"

namespace {
class mVectorTest : public BaseTest {};

TEST_F(mVectorTest, IndexOutsideTheListGivesNothingAndRemovesNothing) {
    mVector<std::shared_ptr<int>> v;
    v.addElement(std::make_shared<int>(1));
    v.addElement(std::make_shared<int>(2));
    EXPECT_EQ(v.elementAt(-1), nullptr);
    EXPECT_EQ(v.elementAt(2), nullptr);
    v.removeElementAt(2);
    v.removeElementAt(-1);
    EXPECT_EQ(v.size(), 2);
    v.removeElementAt(0);
    EXPECT_EQ(*v.elementAt(0), 2);
}

TEST_F(mVectorTest, RemoveElementTakesOnlyTheFirstEqualOne) {
    mVector<std::string> v;
    // The list becomes a, b, a. Removing "a" must leave b, a; taking the last match instead would
    // leave a, b.
    for (const char* s : {"a", "b", "a"}) v.addElement(s);
    v.removeElement("a");
    EXPECT_EQ(v.list, (std::vector<std::string>{"b", "a"}));
    v.removeElement("zz");
    EXPECT_EQ(v.size(), 2);
    v.removeAllElements();
    EXPECT_EQ(v.size(), 0);
}

class MyHashTableTest : public BaseTest {};

TEST_F(MyHashTableTest, KeysCompareByValueAndAbsentKeysGiveNothing) {
    MyHashTable<std::string, std::shared_ptr<int>> table("/server/items/");
    EXPECT_EQ(table.name, "/server/items/");
    table.put(std::string("12"), std::make_shared<int>(5));
    // The key is assembled at run time, so a lookup comparing addresses instead of text would miss
    // it.
    EXPECT_TRUE(table.containsKey(std::string("1") + "2"));
    EXPECT_EQ(*table.get("12"), 5);
    EXPECT_EQ(table.get("13"), nullptr);
    table.remove("12");
    EXPECT_EQ(table.size(), 0);
    EXPECT_EQ((MyHashTable<int, int>().name), "");
}
}  // namespace
