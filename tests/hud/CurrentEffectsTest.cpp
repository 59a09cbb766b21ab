// The HUD's current-effect icons: potions at the front, an icon of the same
// kind and cooldown id replaced, a replaced buff's icons gone, the bound.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"

namespace {

// Builds an effect with just the values these tests vary: kind 4 is a potion, kind 9 a buff, and
// the middle constructor argument stays 0.
std::shared_ptr<MainItem> icon(int8_t kind, int16_t id, int16_t cooldown) {
    auto item = std::make_shared<MainItem>(kind, int16_t(0), id);
    item->cooldownId = cooldown;
    return item;
}

class CurrentEffects : public GameTest {
protected:
    // The list is static and would otherwise carry icons over from an earlier test.
    void SetUp() override { Interface_Game::vecBuffCurrent.clear(); }
    // Returns a read-only reference, so each call shows the current list, while changes must go
    // through the methods of Interface_Game.
    static const std::vector<std::shared_ptr<MainItem>>& list() { return Interface_Game::vecBuffCurrent; }
};

TEST_F(CurrentEffects, PotionsGoFirstAndTheSameCooldownIsReplaced) {
    const auto buff = icon(9, 300, 1300);
    Interface_Game::addEffCurrent(buff);
    const auto potion = icon(4, 7, 20);
    Interface_Game::addEffCurrent(potion);
    // A null icon is ignored: the size stays 2 and no empty entry is left behind.
    Interface_Game::addEffCurrent(nullptr);
    ASSERT_EQ(list().size(), 2u);
    EXPECT_EQ(list()[0], potion);
    // The new icon has the same values but is another object. Comparing the pointers shows that
    // the entry was really exchanged and not just kept.
    const auto again = icon(9, 300, 1300);
    Interface_Game::addEffCurrent(again);
    ASSERT_EQ(list().size(), 2u);
    EXPECT_EQ(list()[1], again);
    Interface_Game::addEffCurrent(icon(4, 8, 1300));
    EXPECT_EQ(list().size(), 3u) << "another kind with the same cooldown stays";
}

TEST_F(CurrentEffects, AReplacedBuffsIconsGoAndDeathEmptiesThem) {
    Interface_Game::addEffCurrent(icon(9, 300, 1300));
    // Both icons have item id 300. Only the buff may go, so the kind has to count as well as the
    // id.
    Interface_Game::addEffCurrent(icon(4, 300, 20));
    Interface_Game::expireEffCurrent(300);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0]->typeObject, 4);
    Interface_Game::clearEffCurrent();
    EXPECT_TRUE(list().empty());
}

TEST_F(CurrentEffects, TheListIsBoundedAndKeepsTheNewEntry) {
    // Ids and cooldowns all differ, so nothing is replaced and each entry past the limit must push
    // out the oldest.
    for (int i = 0; i < 40; ++i) Interface_Game::addEffCurrent(icon(9, int16_t(i), int16_t(1000 + i)));
    ASSERT_EQ(list().size(), Interface_Game::kEffCurrentLimit);
    EXPECT_EQ(list().back()->itemId, 39);
    EXPECT_EQ(list().front()->itemId, 40 - int(Interface_Game::kEffCurrentLimit));
    const auto potion = icon(4, 1, 20);
    Interface_Game::addEffCurrent(potion);
    EXPECT_EQ(list().size(), Interface_Game::kEffCurrentLimit);
    EXPECT_EQ(list().front(), potion);
    // A full list keeps its potion: the oldest buff makes room.
    const int16_t oldestBuff = list()[1]->itemId;
    // The potion holds index 0, so room is made at index 1, where the oldest buff stands.
    Interface_Game::addEffCurrent(icon(9, 99, 1099));
    EXPECT_EQ(list().front(), potion);
    EXPECT_NE(list()[1]->itemId, oldestBuff);
    EXPECT_EQ(list().back()->itemId, 99);
}

TEST_F(CurrentEffects, AListOfPotionsOnlyDropsItsOldestPotion) {
    // Each potion goes to the front, so the oldest is at the back. One more than the limit drops
    // id 0 from there, leaving id 1 last and the newest first.
    for (int i = 0; i < int(Interface_Game::kEffCurrentLimit) + 1; ++i) {
        Interface_Game::addEffCurrent(icon(4, int16_t(i), int16_t(2000 + i)));
    }
    ASSERT_EQ(list().size(), Interface_Game::kEffCurrentLimit);
    EXPECT_EQ(list().front()->itemId, int16_t(Interface_Game::kEffCurrentLimit));
    EXPECT_EQ(list().back()->itemId, 1);
}

}  // namespace
