// Hot-key slots: their cooldown id, a replaced potion record, and hot-key
// settings records that are cut short, padded or name unknown things.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <optional>
#include <vector>

#include "hud/Hotkey.h"
#include "ui/SaveRms.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
using Bytes = std::vector<int8_t>;

// Builds two pages of five keys. Each slot gets a Hotkey of its own, so setting one key can't show
// up in another, and code that follows a slot finds no null.
void freshGrid() {
    Player::hotKeys.assign(2, {});
    for (auto& row : Player::hotKeys) {
        for (int i = 0; i < 5; ++i) row.push_back(std::make_shared<Hotkey>());
    }
}

class HotkeySlot : public GameTest {};

TEST_F(HotkeySlot, CooldownIdOfTheSkillElseTheItemElseNone) {
    Hotkey key;
    EXPECT_EQ(key.getIndexDelay(), -1);
    key.item = std::make_shared<MainItem>(4, 1, 7);
    key.item->cooldownId = 12;
    // An item counts only while the key has no skill. Below, with both set, the skill's 3 wins
    // over the item's 12, and an empty key gives -1.
    EXPECT_EQ(key.getIndexDelay(), 12);
    auto skill = std::make_shared<MainSkill>(30, -1);
    skill->delayKey = 3;
    key.skill = skill;
    EXPECT_EQ(key.getIndexDelay(), 3);
}

TEST_F(HotkeySlot, AReplacedPotionRecordReachesTheSecondPage) {
    freshGrid();
    auto old = std::make_shared<MainItem>(4, 1, 7);
    // The same id under another kind is a different thing, so this slot must keep its item when
    // the potion of kind 4 is replaced.
    auto sameIdOtherKind = std::make_shared<MainItem>(3, 1, 7);
    Player::hotKeys[1][3]->item = old;
    Player::hotKeys[0][0]->item = old;
    Player::hotKeys[1][1]->item = sameIdOtherKind;
    auto replacement = std::make_shared<MainItem>(4, 1, 7);
    // Keys hold pointers to item records, so a new record has to be put into each slot that shows
    // the old one, on both pages.
    Hotkey::checkUpdatePotion(replacement);
    EXPECT_EQ(Player::hotKeys[1][3]->item, replacement);
    EXPECT_EQ(Player::hotKeys[0][0]->item, replacement);
    EXPECT_EQ(Player::hotKeys[1][1]->item, sameIdOtherKind);
    EXPECT_EQ(Player::hotKeys[0][1]->item, nullptr);
}

class HotkeyRecords : public GameTest {
protected:
    // The inventory holds one potion, kind 4 with id 7. In the records below id 7 can therefore be
    // found and id 8 can't.
    void SetUp() override {
        freshGrid();
        auto potion = std::make_shared<MainItem>(4, 1, 7);
        Player::vecInventory.addElement(potion);
    }
    // Gives -1 for a missing slot as well as for one without an item, which is the value the case
    // table uses for an empty key.
    static int16_t itemAt(size_t row, size_t key) {
        const auto& slot = Player::hotKeys[row][key];
        return slot && slot->item ? slot->item->itemId : -1;
    }
    // Needs a slot that exists, as it follows the pointer unchecked; freshGrid() sees to that.
    static bool empty(size_t row, size_t key) {
        const auto& slot = Player::hotKeys[row][key];
        return !slot->item && !slot->skill;
    }
};

TEST_F(HotkeyRecords, BadRecordsKeepWhatWasReadAndNeverReadPastTheEnd) {
    const struct {
        const char* name;
        // A key is stored as a kind byte and a two-byte id, high byte first: 0, 0, 7 is item 7.
        // Kind 1 is a skill, and an unknown kind such as 9 still uses up its two id bytes, so the
        // next key is read from the right place.
        Bytes record;
        int16_t firstKey;
        int16_t secondKey;
    } cases[] = {
        {"cut after a kind", {0, 0, 7, 0}, 7, -1},
        {"cut inside an id", {0, 0, 7, 0, 0}, 7, -1},
        {"unknown kind: its id is skipped", {9, 0, 7, 0, 0, 7}, -1, 7},
        {"unknown item stays empty", {0, 0, 8, 0, 0, 7}, -1, 7},
        {"unknown skill stays empty", {1, 0, 8, 0, 0, 7}, -1, 7},
        {"nothing but a kind", {0}, -1, -1},
        {"empty record", {}, -1, -1},
    };
    for (const auto& c : cases) {
        // Each case starts from empty keys, so an item loaded by the one before can't make it
        // pass.
        freshGrid();
        SaveRms::loadHotKey(std::optional<Bytes>(c.record), Player::settingsSlots());
        EXPECT_EQ(itemAt(0, 0), c.firstKey) << c.name;
        EXPECT_EQ(itemAt(0, 1), c.secondKey) << c.name;
        EXPECT_TRUE(empty(0, 2)) << c.name;
        EXPECT_TRUE(empty(1, 4)) << c.name;
    }
}

TEST_F(HotkeyRecords, BytesAfterTheTenKeysAreIgnored) {
    // Nine empty keys, the tenth the potion, then bytes no key reads.
    const Bytes record{-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 7, 0, 0, 7, 1, 2, 3};
    // Each -1 is an empty key and takes a single byte with no id. The ten keys thus end after 12
    // bytes, and the six that follow must change nothing.
    SaveRms::loadHotKey(record, Player::settingsSlots());
    // Keys are filled page by page, so the tenth is the last key of the second page.
    EXPECT_EQ(itemAt(1, 4), 7);
    for (size_t key = 0; key < 4; ++key) EXPECT_TRUE(empty(1, key)) << key;
}
}  // namespace
