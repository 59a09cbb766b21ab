// The item list order: by sort group (potions and crew items, materials,
// quest items, equipment), then the potions among themselves by id.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "items/MainItem.h"
#include "net/mVector.h"

namespace {
struct Entry {
    int8_t kind;
    int16_t id;
    int8_t group;
};

struct SortCase {
    std::string name;
    std::vector<Entry> items;
    std::vector<int16_t> order;  // ids after sorting
};
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SortItems : public GameTestWithParam<SortCase> {};

TEST_P(SortItems, ByGroupThenPotionsById) {
    mVector<std::shared_ptr<MainItem>> list;
    for (const Entry& e : GetParam().items) {
        auto item = std::make_shared<MainItem>(e.kind, 0, e.id);
        item->sortGroup = e.group;
        list.addElement(item);
    }
    MainItem::SortVecItem(list);
    std::vector<int16_t> ids;
    for (const auto& item : list.list) ids.push_back(item->itemId);
    EXPECT_EQ(ids, GetParam().order);
}

constexpr int8_t kPotion = 4, kCrewItem = 8, kMaterial = 7, kQuest = 5, kEquipment = 3;

INSTANTIATE_TEST_SUITE_P(
    Table, SortItems,
    ::testing::Values(
        SortCase{"Empty", {}, {}},
        SortCase{"GroupsInOrder",
                 {{kEquipment, 1, 3}, {kQuest, 2, 2}, {kMaterial, 3, 1}, {kPotion, 4, 0}},
                 {4, 3, 2, 1}},
        SortCase{"PotionsById", {{kPotion, 30, 0}, {kPotion, 10, 0}, {kPotion, 20, 0}}, {10, 20, 30}},
        // A crew item keeps its place among the potions' group; only the
        // potions move by id, past it.
        SortCase{"CrewItemsAreNotOrderedById", {{kCrewItem, 5, 0}, {kPotion, 9, 0}, {kPotion, 2, 0}}, {2, 9, 5}},
        // Skills share one group and none is a potion: their order stays.
        SortCase{"OneGroupNoPotionsKeepsTheOrder", {{0, 12, 0}, {0, 10, 0}, {0, 11, 0}}, {12, 10, 11}}),
    [](const auto& info) { return info.param.name; });
}  // namespace
