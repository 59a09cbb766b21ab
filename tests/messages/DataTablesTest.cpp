// Data message -7 and the template messages: every table read from a
// payload built here, the records and versions it leaves, and payloads that
// must be dropped without touching the table in memory or on disk.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "MessageTestSupport.h"
#include "effects/skills/Plash.h"
#include "hud/Interface_Game.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "items/TabSkill.h"
#include "maps/ItemMap.h"
#include "maps/MainItemMap.h"
#include "messages/CatalogyMonster.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainDataUpgrade.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "messages/SmallImage.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

using msgtest::Bytes;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {

// Wire order is a short count, then a name, a colour byte and a format byte for each entry, and
// the version last. The block builders here leave out the kind byte, because data() puts it in
// front and the stored record is compared without it.
Payload attributes(int16_t version) {
    return Payload().s(2).utf("Tấn công").b(3).b(0).utf("Chí mạng").b(5).b(1).s(version);
}
// Kinds 6 and 7 share this layout, a counted list of names followed by the version, so one builder
// serves both rows.
Payload names(int16_t version) { return Payload().s(3).utf("Làng").utf("Biển").utf("Đảo").s(version); }
// Two templates with no id of their own: the reader keys them by position, as "0" and "1". The
// first has image 300, offset (-4, 6) and two blocked cells, (0,1) and (1,1), sent as byte pairs
// after their count. The second ends with a cell count of 0, which covers the empty list.
Payload itemMaps(int16_t version) {
    return Payload().s(2).s(300).b(1).s(-4).s(6).b(2).b(0).b(1).b(1).b(1).s(301).b(0).s(0).s(0).b(0).s(version);
}
// The row goes out as filter, material, quantity (3, 5, 10) but is kept as material, quantity,
// filter, so the test expects {5, 10, 3}. The int 4 after the first three fields of level 0 is
// what arrives as value4.
Payload upgrades(int16_t version) {
    // Level 0 with one row (filter 3, material 5, quantity 10), level 1 with none.
    return Payload().b(2).b(1).s(2).b(3).i(4).i(5).s(6).s(7).b(1).b(3).b(5).s(10).b(0).s(0).b(0).i(0).i(0).s(0).s(0).b(0)
        .s(version);
}
// Appends one monster entry and returns the same payload, so calls can be nested and the inner
// call's entry comes first. The byte after the look kind is the boss mark. Look kind 1 is followed
// by head, hair and a worn-slot count (0 here); the other kinds send a single image id, 1234. A
// change to the field order must also be made in the entries that tests below write by hand.
Payload& monster(Payload& p, int16_t id, int8_t lookKind) {
    p.s(id).utf("Cua").s(12).s(80).i(5000).b(2).b(lookKind).b(1);
    if (lookKind == 1) return p.s(10).s(11).b(0);
    return p.s(1234);
}
// One monster of each look, 40 with an image and 41 composed of parts, so a reader that takes the
// wrong branch for 40 loses its place before it reaches 41.
Payload monsters(int16_t version) {
    Payload p;
    p.s(2);
    monster(monster(p, 40, 0), 41, 1);
    return p.s(version);
}
// The two kinds differ in one field after the name: a potion sends a short info id, a crew item
// sends the text itself. The rest is shared, including the 3000 that is read as the cooldown and
// the command caption at the end. The icon id is id + 100, so a swap of the two shorts would show.
Payload& potion(Payload& p, int16_t id, int8_t kind) {
    p.s(id).s(id + 100).utf("Bình máu");
    if (kind == Potion::kPotion) {
        p.s(77);
    } else {
        p.utf("Crew flag");
    }
    return p.i(500).s(2).b(0).b(1).s(3000).s(250).s(0).utf("Dùng");
}
// The inner call writes entry 1 right after the count and the outer call adds entry 2, then the
// version closes the block.
Payload potions(int8_t kind, int16_t version) {
    Payload p;
    potion(potion(p.s(2), 1, kind), 2, kind);
    return p.s(version);
}
// The int 11 is the length in bytes of the table that follows: 2 for its count plus 9 for the
// single entry. It has to change together with the entry.
Payload charParts(int16_t version) {
    // Version first; then a small-image table of one entry (9 bytes).
    return Payload().s(version).i(11).s(1).b(7).s(0).s(0).s(12).s(12);
}

// One table that is stored on disk. The payload function takes the version so that a test can
// choose it, and record is the bare name, to which the tests add "MAIN_" or "Ver". The version is
// read through a function because it has to be looked up after the message was handled.
struct StoredRow {
    const char* name;
    int8_t kind;
    std::function<Payload(int16_t)> payload;
    const char* record;
    std::function<int16_t()> version;
    // Must be false while the table is still untouched, since the cut test relies on that as much
    // as the read test relies on true. A check that also holds for an empty table would make the
    // cut test fail.
    std::function<bool()> loaded;
    // Where the block's first count or length starts.
    size_t countAt = 0;
};
// GoogleTest finds this overload through the argument's namespace and prints the row by name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const StoredRow& row, std::ostream* os) { *os << row.name; }

// Kinds 25 and 28 fill the same potion table and record, as 18 and 29 do for crew items, so each
// pair has two rows with one record name. Only the character parts set countAt: their version
// takes bytes 0 and 1, so the length starts at 2.
const StoredRow kStoredRows[] = {
    {"attributes", 2, attributes, "dataAttri", [] { return SaveRms::verAttri; },
     [] { return ObjectData::attributeNames.size() == 2 && ObjectData::attributeNames[1].name == "Chí mạng" &&
                 ObjectData::attributeNames[1].color == 5 && ObjectData::attributeNames[1].format == 1; }},
    {"map names", 6, names, "dataNameMap", [] { return SaveRms::verNameMap; },
     [] { return ObjectData::mapNames == std::vector<std::string>{"Làng", "Biển", "Đảo"}; }},
    {"quest item names", 7, names, "dataNamePotionquest", [] { return SaveRms::verNamePotionquest; },
     [] { return ObjectData::questItemNames.size() == 3; }},
    {"map item templates", 9, itemMaps, "dataItemMap", [] { return SaveRms::verItemMap; },
     [] {
         auto first = ObjectData::itemMapTemplates.get("0");
         auto second = ObjectData::itemMapTemplates.get("1");
         return first && second && first->imageId == 300 && first->dx == -4 && first->dy == 6 &&
                first->blockedCells == std::vector<std::pair<int8_t, int8_t>>{{0, 1}, {1, 1}} &&
                second->blockedCells.empty();
     }},
    {"upgrade table", 12, upgrades, "dataUpgradeSave", [] { return SaveRms::verUpgradeSave; },
     [] {
         return ObjectData::upgradeLevels.size() == 2 &&
                ObjectData::upgradeLevels[0]->materials == std::vector<std::array<int16_t, 3>>{{5, 10, 3}} &&
                ObjectData::upgradeLevels[0]->value4 == 4 && ObjectData::upgradeLevels[1]->materials.empty();
     }},
    {"monster templates", 15, monsters, "dataMon", [] { return SaveRms::verMon; },
     [] {
         auto drawn = ObjectData::monsterTemplates.get("40");
         auto composed = ObjectData::monsterTemplates.get("41");
         return drawn && composed && drawn->imageId == 1234 && drawn->partIds.empty() && composed->head == 10 &&
                composed->hair == 11 && composed->partIds.empty() && composed->maxHp == 5000 && drawn->loaded &&
                ObjectData::tablesReady;
     }},
    {"potion templates (25)", 25, [](int16_t v) { return potions(Potion::kPotion, v); }, "dataPotion",
     [] { return SaveRms::verPotion; },
     [] {
         // Entry 2 is checked rather than 1 because it is read correctly only if entry 1 took
         // exactly its own bytes. Its icon is 2 + 100 = 102. The crew item table must stay empty,
         // which shows that the kind picks the right table.
         auto p = ObjectData::potionTemplates.get("2");
         return p && p->iconId == 102 && p->infoId == 77 && p->cooldownMs == 3000 && p->commandCaption == "Dùng" &&
                p->templateLoaded && ObjectData::crewItemTemplates.size() == 0;
     }},
    {"potion templates (28)", 28, [](int16_t v) { return potions(Potion::kPotion, v); }, "dataPotion",
     [] { return SaveRms::verPotion; }, [] { return ObjectData::potionTemplates.size() == 2; }},
    {"crew item templates (18)", 18, [](int16_t v) { return potions(Potion::kCrewItem, v); }, "dataPotionClan",
     [] { return ObjectData::verPotionClan; },
     [] {
         // A crew item carries its text in the message, so infoText is filled and infoId stays at
         // -1, the value for no id.
         auto p = ObjectData::crewItemTemplates.get("1");
         return p && p->infoText == "Crew flag" && p->infoId == -1 && ObjectData::potionTemplates.size() == 0;
     }},
    {"crew item templates (29)", 29, [](int16_t v) { return potions(Potion::kCrewItem, v); }, "dataPotionClan",
     [] { return ObjectData::verPotionClan; }, [] { return ObjectData::crewItemTemplates.size() == 2; }},
    {"character parts", 23, charParts, "dataCharPart", [] { return SaveRms::verCharPart; },
     [] { return SmallImage::smallImg.size() == 1 && SmallImage::smallImg[0][0] == 7; }, 2},
};

class DataTables : public GameTest {
protected:
    // The handler has to be in place before the first dispatch, because messages are sent through
    // GlobalMessageHandler and not to this object directly. GameCanvas only holds a pointer to it;
    // the fixture owns it.
    void SetUp() override {
        GameCanvas::readMessenge = &handler;
        T::loadT();
    }
    void dispatch(int8_t command, const Bytes& payload) {
        Message message = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(message);
    }
    // Builds a -7 message: the kind byte first, then the block as it is.
    void data(int8_t kind, const Bytes& rest) { dispatch(-7, Payload().b(kind).raw(rest)); }

    TempDir dir;
    ReadMessenge handler;
};

// WithParamInterface adds only the parameter, so the DataTables fixture can be reused;
// TestWithParam would bring in a second Test base class.
class StoredTable : public DataTables, public ::testing::WithParamInterface<StoredRow> {};

// Version 321 does not fit in one byte, so a reader that took only a byte would be noticed. The
// record must equal the block byte for byte, with its version and without the kind byte. The
// version is also kept in a record of its own, which loadVer finds by the name without "MAIN_".
TEST_P(StoredTable, IsReadKeptAsReceivedAndVersioned) {
    const StoredRow& row = GetParam();
    const Bytes block = row.payload(321);
    data(row.kind, block);
    EXPECT_TRUE(row.loaded());
    EXPECT_EQ(row.version(), 321);
    EXPECT_EQ(Rms::loadRMS(std::string("MAIN_") + row.record), block);
    EXPECT_EQ(SaveRms::loadVer(std::string("Ver") + row.record), 321);
}

// A block cut anywhere (its version included), or with a count it cannot
// hold, leaves the table, its record and its version as they were.
TEST_P(StoredTable, CutOrOvercountedBlockChangesNothing) {
    const StoredRow& row = GetParam();
    const Bytes block = row.payload(321);
    // Starts at 1, because a cut of 0 would be the valid block, and goes up to the full size,
    // which leaves nothing after the kind byte. For character parts the version comes first and
    // survives most cuts, yet it must not be taken over while the table behind it is incomplete.
    // The version stays at -1, its value before any table has loaded.
    for (size_t cut = 1; cut <= block.size(); ++cut) {
        data(row.kind, Payload().raw(block).cut(cut));
        EXPECT_FALSE(row.loaded()) << "cut " << cut;
        EXPECT_EQ(row.version(), -1) << "cut " << cut;
    }
    Bytes overcounted = block;
    // 0x7f is the highest byte that keeps a signed count positive. With 0x80 or more in its sign
    // byte the count would be negative, which reads as an empty list and not as an error. The
    // one-byte level count of the upgrade table becomes 127 this way, with data for only two
    // levels behind it.
    overcounted[row.countAt] = 0x7f;
    data(row.kind, overcounted);
    EXPECT_FALSE(row.loaded());
    EXPECT_FALSE(Rms::loadRMS(std::string("MAIN_") + row.record).has_value());
    EXPECT_FALSE(Rms::loadRMS(std::string("MAIN_Ver") + row.record).has_value());
}

// GoogleTest accepts only letters, digits and underscores in these names, so "potion templates
// (25)" becomes "potion_templates__25_". The kind number in the name keeps the rows for 25 and 28
// apart, as duplicate names are refused. The cast is needed because isalnum is undefined for
// negative char values.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredTable, ::testing::ValuesIn(kStoredRows), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// A count of 0 or less reads no entries: the table arrives empty and the
// message goes on with its version, like any other table.
struct EmptyTableCase {
    std::string name;
    int8_t kind;
    Bytes payload;
    // What the table holds afterwards.
    std::function<bool()> emptied;
    // Points at the static version instead of copying it, so the test sees the value as it is
    // after the message.
    const int16_t* version;
    std::string record;
};
void PrintTo(const EmptyTableCase& c, std::ostream* os) { *os << c.name; }

class EmptyTables : public DataTables, public ::testing::WithParamInterface<EmptyTableCase> {};

// The tables are filled with version 1 first; otherwise an empty table could just mean that
// nothing had happened. The version 9 stands right behind the count, so it reads as 9 only if a
// negative count took no bytes for entries.
TEST_P(EmptyTables, CountsOfZeroOrLessReadNoEntriesAndGoOn) {
    const EmptyTableCase& c = GetParam();
    data(2, attributes(1));
    data(6, names(1));
    data(12, upgrades(1));
    data(15, monsters(1));
    data(c.kind, c.payload);
    EXPECT_TRUE(c.emptied());
    EXPECT_EQ(*c.version, 9) << "the version after the empty list is read";
    EXPECT_TRUE(Rms::loadRMS(c.record).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EmptyTables,
    ::testing::Values(
        EmptyTableCase{"AttributesMinusOne", 2, Payload().s(-1).s(9), [] { return ObjectData::attributeNames.empty(); },
                       &SaveRms::verAttri, "MAIN_dataAttri"},
        EmptyTableCase{"MapNamesZero", 6, Payload().s(0).s(9), [] { return ObjectData::mapNames.empty(); },
                       &SaveRms::verNameMap, "MAIN_dataNameMap"},
        EmptyTableCase{"MapNamesLowest", 6, Payload().s(-32768).s(9), [] { return ObjectData::mapNames.empty(); },
                       &SaveRms::verNameMap, "MAIN_dataNameMap"},
        EmptyTableCase{"UpgradesMinusOne", 12, Payload().b(-1).s(9), [] { return ObjectData::upgradeLevels.empty(); },
                       &SaveRms::verUpgradeSave, "MAIN_dataUpgradeSave"},
        // Monster templates are stored by id: the known ones stay.
        EmptyTableCase{"MonstersMinusTwo", 15, Payload().s(-2).s(9),
                       [] { return ObjectData::monsterTemplates.size() == 2; }, &SaveRms::verMon, "MAIN_dataMon"}),
    [](const auto& info) { return info.param.name; });

// The same inside an entry: a monster with a negative worn-slot count has no
// parts, and the entries after it are read.
TEST_F(DataTables, ANegativeCountInsideAnEntryReadsNoneAndTheNextEntriesFollow) {
    // Monster 60 is composed (look kind 1, head 20, hair 21) and has a slot count of -4. Monster
    // 61 follows at once: if -4 were read as an unsigned 252, the slots would swallow its bytes
    // and the table would be dropped.
    Payload p;
    p.s(2).s(60).utf("Xac").s(1).s(0).i(1).b(0).b(1).b(0).s(20).s(21).b(-4);
    monster(p, 61, 0);
    data(15, p.s(3));
    ASSERT_EQ(ObjectData::monsterTemplates.size(), 2);
    EXPECT_TRUE(ObjectData::monsterTemplates.get("60")->partIds.empty());
    EXPECT_EQ(ObjectData::monsterTemplates.get("61")->imageId, 1234);
}

TEST_F(DataTables, ANewTableReplacesTheOldOneWholeOnlyWhenItReads) {
    data(6, names(1));
    data(6, Payload().s(1).utf("Mới").s(2));
    EXPECT_EQ(ObjectData::mapNames, std::vector<std::string>{"Mới"});
    // Two names are announced but only one arrives, and no version. Neither "Cắt" nor a shorter
    // list may show up, so the names have to be collected apart and swapped in once the whole
    // block has been read.
    data(6, Payload().s(2).utf("Cắt"));
    EXPECT_EQ(ObjectData::mapNames, std::vector<std::string>{"Mới"});
    EXPECT_EQ(SaveRms::verNameMap, 2);
}

TEST_F(DataTables, MonsterLookKindDecidesTheFieldsAfterTheBossMark) {
    Payload p;
    monster(p.s(3), 50, 1);
    p.s(51).utf("Ma").s(1).s(0).i(1).b(0).b(7).b(2).s(99);  // look kind 7: one short
    // Three worn slots, each led by a byte that tells whether a part id follows: 1 and 600, 0
    // alone, 1 and 602. The empty slot is kept as -1 so that later parts keep their slot position,
    // which gives {600, -1, 602}.
    p.s(52).utf("Xac").s(1).s(0).i(1).b(0).b(1).b(0).s(20).s(21).b(3).b(1).s(600).b(0).b(1).s(602);
    data(15, p.s(1));
    EXPECT_TRUE(ObjectData::monsterTemplates.get("50")->partIds.empty());
    EXPECT_EQ(ObjectData::monsterTemplates.get("51")->imageId, 99);
    EXPECT_EQ(ObjectData::monsterTemplates.get("51")->bossLevel, 2);
    EXPECT_EQ(ObjectData::monsterTemplates.get("52")->partIds, (std::vector<int16_t>{600, -1, 602}));
}

// An old skill is added before each message, so a size of 0 proves that the list was cleared and
// not merely left empty. The expected requests pile up in asked because sent() returns everything
// sent so far in the test: one request after the first round, two after the second.
TEST_F(DataTables, SkillListOfNoSkillsStillAsksForTheHotKeys) {
    std::vector<Sent> asked;
    for (int8_t count : {0, -1}) {
        Player::vecSkill.addElement(std::make_shared<Skill_Info>());
        data(3, Payload().b(count));
        asked.push_back({-33, "0000"});
        EXPECT_EQ(Player::vecSkill.size(), 0) << int(count);
        EXPECT_EQ(sent(), asked) << int(count);
    }
}

// Writes one skill record. The three leading shorts are the learn id, the item id and the icon id,
// kept 1000 apart so that mixing them up is visible. A level of -1 means not learned. The block
// after extra is two shorts whatever its value, so pass 0 or 2 as the tests do. The closing bytes
// 3 and 20 are the mystic level and bonus.
Payload& skill(Payload& p, int16_t id, int8_t type, int8_t level, int8_t extra) {
    p.s(id + 1000).s(id).s(id + 2000).b(type).b(3).utf("Chém").s(17).s(4).b(2).s(60).i(150).s(12).i(4000).b(0);
    p.utf("Một đòn").b(level).s(0).b(1).b(2).b(28).s(30).b(5).s(7).b(extra);
    if (extra > 0) p.s(1).s(2);
    return p.b(3).b(20);
}

// The middle record is the one with extra data, so its mystic fields, and the record after it,
// come out right only if those two shorts were consumed. Ids follow from the number 11: learn id
// 1011, icon 2011. The cooldown key is the position in the list, 0 to 2, not the skill id.
TEST_F(DataTables, SkillListKeepsEveryRecordInOrderWithItsCooldownKey) {
    Payload p;
    skill(skill(skill(p.b(3), 10, 1, 1, 0), 11, 3, -1, 2), 12, 2, 4, 0);
    data(3, p);
    ASSERT_EQ(Player::vecSkill.size(), 3);
    const auto second = Player::vecSkill.elementAt(1);
    EXPECT_EQ(second->itemId, 11);
    EXPECT_EQ(second->learnId, 1011);
    EXPECT_EQ(second->iconId, 2011);
    EXPECT_EQ(second->skillType, 3);
    EXPECT_EQ(second->displayName, "Chém");
    EXPECT_EQ(second->cooldown, 4000);
    EXPECT_EQ(second->level, -1);
    EXPECT_EQ(second->attributes, (std::vector<std::pair<int8_t, int16_t>>{{28, 30}, {5, 7}}));
    EXPECT_EQ(second->mysticLevel, 3);
    EXPECT_EQ(second->mysticBonus, 20);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Player::vecSkill.elementAt(i)->delayKey, i);
    // Only a passive skill is unlearned, and passive skills do not count.
    EXPECT_FALSE(Player::newSkillHint);
}

// The new-skill hint: an unlearned skill raises it; passive (3) and class
// (6) skills only while the player has a passive slot left.
struct HintCase {
    std::string name;
    std::vector<std::pair<int8_t, int8_t>> skills;  // type, level
    // Compared with passiveSlots: 1 learned of 2 slots leaves one free and raises the hint, 2 of 2
    // does not. The count comes from TabSkill and not from the list in the message, which is why a
    // list with no learned passive skill can still find the slots full.
    int32_t passiveLearned;
    int8_t passiveSlots;
    bool hint;
};
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class SkillHint : public DataTables, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SkillHint, FollowsTheUnlearnedSkillsAndThePassiveSlots) {
    const HintCase& c = GetParam();
    TabSkill::passiveLearned = c.passiveLearned;
    Player::passiveSkillSlots = c.passiveSlots;
    // Preset to the opposite of the expected result, so the test passes only if the handler really
    // writes the flag in both directions. The two passive values above must also be set before
    // data(), since the hint is worked out while the list is handled.
    Player::newSkillHint = !c.hint;
    Payload p;
    p.b(int8_t(c.skills.size()));
    int16_t id = 10;
    for (const auto& [type, level] : c.skills) skill(p, id++, type, level, 0);
    data(3, p);
    EXPECT_EQ(Player::newSkillHint, c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkillHint,
    ::testing::Values(HintCase{"AllLearned", {{1, 1}, {3, 0}}, 0, 2, false},
                      HintCase{"UnlearnedAttack", {{1, -1}}, 2, 2, true},
                      HintCase{"UnlearnedBuffWithNoSlots", {{2, -1}}, 0, 0, true},
                      HintCase{"UnlearnedPassiveWithASlotFree", {{3, -1}}, 1, 2, true},
                      HintCase{"UnlearnedPassiveWithNoSlotFree", {{3, -1}}, 2, 2, false},
                      HintCase{"UnlearnedClassSkillWithASlotFree", {{6, -1}}, 0, 1, true},
                      HintCase{"UnlearnedClassSkillWithNoSlotFree", {{1, 3}, {6, -1}}, 1, 1, false}),
    [](const auto& info) { return info.param.name; });

// Only the last byte of the second record is missing, yet the complete first record is dropped
// with it. The hot keys are not asked for either, unlike after an empty list that was read
// properly.
TEST_F(DataTables, SkillListWithACutRecordIsDropped) {
    Payload p;
    skill(skill(p.b(2), 10, 1, 1, 0), 11, 1, 1, 0);
    data(3, p.cut(1));
    EXPECT_EQ(Player::vecSkill.size(), 0);
    EXPECT_TRUE(sent().empty());
}

// A kind that changes state in memory but must leave no record behind; applied is checked after
// the message.
struct UnstoredRow {
    const char* name;
    int8_t kind;
    Bytes payload;
    std::function<bool()> applied;
};
void PrintTo(const UnstoredRow& row, std::ostream* os) { *os << row.name; }

class UnstoredTable : public DataTables, public ::testing::WithParamInterface<UnstoredRow> {};

TEST_P(UnstoredTable, IsAppliedAndNothingIsStored) {
    data(GetParam().kind, GetParam().payload);
    EXPECT_TRUE(GetParam().applied());
    // The folder may be missing altogether, and is_empty throws for a path that does not exist, so
    // existence is tested first.
    EXPECT_FALSE(std::filesystem::exists(Rms::kFolder) && !std::filesystem::is_empty(Rms::kFolder));
}

// Server time is checked against a lower bound, not an exact value, because the offset depends on
// the local clock. Kinds 1 and 31 carry the same bytes as a valid tile limit list, so tileLimits
// would fill up if they were handled as kind 4.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnstoredTable,
    ::testing::Values(
        UnstoredRow{"tile_limits", 4, Payload().b(4).b(1).b(2).b(-3).b(4),
                    [] { return ObjectData::tileLimits == std::vector<int8_t>{1, 2, -3, 4}; }},
        UnstoredRow{"village_maps", 10, Payload().b(2).s(1).s(300),
                    [] { return ObjectData::villageMapIds == std::vector<int16_t>{1, 300}; }},
        UnstoredRow{"materials", 11, Payload().b(1).b(5).utf("Đá").b(2).b(9).i(100).s(3).b(1),
                    [] {
                        // Materials are found by the id byte they are sent with, 5 here, and not
                        // by their position in the list.
                        auto m = ObjectData::materialTemplates.get("5");
                        return ObjectData::materialsLoaded && m && m->name == "Đá" && m->iconId == 9 &&
                               m->priceXu == 100;
                    }},
        UnstoredRow{"sea_routes", 13, Payload().b(1).s(1).s(2).s(3).s(4).s(5).s(6),
                    [] { return ObjectData::seaRoutes == std::vector<std::array<int16_t, 6>>{{1, 2, 3, 4, 5, 6}}; }},
        UnstoredRow{"server_time", 17, Payload().l(4102444800000LL),
                    [] { return ObjectData::serverTimeOffset > 4102444800000LL - 2000000000000LL; }},
        UnstoredRow{"upgrade_rates", 19, Payload().b(2).s(1000).s(900).b(1).s(50),
                    [] {
                        // Two lists in a row, each with its own count byte: 2 for the first and 1
                        // for the second.
                        return ObjectData::upgradeRates == std::vector<int16_t>{1000, 900} &&
                               ObjectData::upgradeRates2 == std::vector<int16_t>{50};
                    }},
        // The HUD's top-left controls move down with the offset.
        UnstoredRow{"screen_top", 21, Payload().b(1),
                    [] {
                        return GameScreen::hudTopOffset == 12 && Interface_Game::topButtonPos[0].y == 15 &&
                               Interface_Game::messageIconY == 62;
                    }},
        UnstoredRow{"score_panel", 22, Payload().b(1),
                    [] { return GameScreen::arenaNames && GameScreen::showAllNames; }},
        UnstoredRow{"names_off", 22, Payload().b(0),
                    [] { return !GameScreen::arenaNames && !GameScreen::showAllNames; }},
        UnstoredRow{"hidden_skill_texts", 26, Payload().b(2).utf("Ẩn").utf("Hai"),
                    [] {
                        // The texts in this list have no ids, so the second one is found under its
                        // position, "1". Command 48 sends the key along instead.
                        return ObjectData::hiddenSkillTextsLoaded && ObjectData::hiddenSkillTexts.get("1") == "Hai";
                    }},
        UnstoredRow{"gate_look_on", 27, Payload().b(1), [] { return ObjectData::gateLookOn; }},
        UnstoredRow{"gate_look_off", 27, Payload().b(2), [] { return !ObjectData::gateLookOn; }},
        UnstoredRow{"effect_names", 30, Payload().b(2).utf("Choáng").utf("Độc"),
                    [] { return T::effectNames == std::vector<std::string>{"Choáng", "Độc"}; }},
        UnstoredRow{"ignored_kind_1", 1, Payload().b(4).b(1).b(2).b(3).b(4),
                    [] { return ObjectData::tileLimits.empty(); }},
        UnstoredRow{"ignored_kind_31", 31, Payload().b(4).b(1).b(2).b(3).b(4),
                    [] { return ObjectData::tileLimits.empty(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataTables, UnstoredListsWithBadCountsAreDropped) {
    ObjectData::tileLimits = {9};
    data(4, Payload().b(5).b(1));
    EXPECT_EQ(ObjectData::tileLimits, std::vector<int8_t>{9});
    data(4, Payload().b(-2).b(1));
    EXPECT_TRUE(ObjectData::tileLimits.empty()) << "a negative count is an empty list";
    data(30, Payload().b(3).utf("Một"));
    EXPECT_TRUE(T::effectNames.empty() || T::effectNames.size() != 1);
    // The first list is complete; the second announces two values and brings one. The first must
    // stay empty as well, so neither list may be stored until both have been read.
    data(19, Payload().b(1).s(10).b(2).s(1));
    EXPECT_TRUE(ObjectData::upgradeRates.empty());
}

// Command 48 brings a single template: a kind byte, the id and the fields, with no count and no
// version. That is why the entry builders can be used directly. Map item 98 has the field order of
// the full table but names its id, 259, instead of taking its position. The frames of 97 arrive as
// bytes and are kept as shorts.
TEST_F(DataTables, TemplatesOnDemandReplaceTheirEntry) {
    Payload one;
    monster(one.b(1), 70, 0);
    dispatch(48, one);
    Payload potionTemplate;
    potion(potionTemplate.b(4), 9, Potion::kPotion);
    dispatch(48, potionTemplate);
    dispatch(48, Payload().b(96).b(4).utf("Bí kíp"));
    dispatch(48, Payload().b(97).s(133).b(3).b(1).b(2).b(9));
    dispatch(48, Payload().b(98).s(259).s(40).b(2).s(1).s(2).b(1).b(-1).b(0));
    dispatch(48, Payload().b(99).s(1));
    EXPECT_EQ(ObjectData::monsterTemplates.get("70")->imageId, 1234);
    EXPECT_TRUE(ObjectData::potionTemplates.get("9")->templateLoaded);
    EXPECT_EQ(ObjectData::hiddenSkillTexts.get("4"), "Bí kíp");
    EXPECT_EQ(Plash::hashPlash.get("133")->frames, (std::vector<int16_t>{1, 2, 9}));
    auto gate = ObjectData::itemMapTemplates.get("259");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->blockedCells, (std::vector<std::pair<int8_t, int8_t>>{{-1, 0}}));
}

TEST_F(DataTables, PotionDescriptionIsKeptByInfoId) {
    dispatch(-105, Payload().s(77).utf("Hồi 100 máu"));
    dispatch(-105, Payload().s(77).utf("Hồi 200 máu"));
    EXPECT_EQ(Potion::infoTexts.get("77"), "Hồi 200 máu");
}

TEST_F(DataTables, PartDefinitionHasExactlyThePiecesOfItsKind) {
    Payload two;
    // Kind 4 has two pieces of four bytes, an image id and two offsets: (1, 2, 3) and (4, 5, 6).
    // The count is not sent but follows from the kind, so the 999 and 9 added behind them must be
    // left unread.
    two.s(15).b(4).s(1).b(2).b(3).s(4).b(5).b(6);
    dispatch(-82, two.s(999).b(9));
    auto part = CharPartInfo::partCache.get("15");
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->pieces.size(), 2u);
    EXPECT_EQ(part->pieces[1].imageId, 4);
    EXPECT_EQ(part->pieces[1].dy, 6);
    // Kinds 6 and -1 are unknown and must be refused because of the kind itself: 200 bytes would
    // be enough for 50 pieces. The kind 3 message below fails for the other reason, as its 92
    // bytes hold 23 pieces and that kind needs more. The cache therefore still holds just part 15.
    for (int kind : {6, -1}) dispatch(-82, Payload().s(16).b(kind).raw(Bytes(200, 1)));
    dispatch(-82, Payload().s(17).b(3).raw(Bytes(23 * 4, 1)));
    EXPECT_EQ(CharPartInfo::partCache.size(), 1);
}

// The message is a slot byte, a short length and that many bytes of data. Slot 4 ends up in
// indexHelp, which is set to 9 beforehand so that a reset to 0 can be told from no change at all.
TEST_F(DataTables, ServerSettingWithoutDataStillAppliesItsSlot) {
    GameScreen::indexHelp = 9;
    dispatch(-33, Payload().b(4).s(0));
    EXPECT_EQ(GameScreen::indexHelp, 0);
    GameScreen::indexHelp = 9;
    dispatch(-33, Payload().b(4).s(2).s(5));
    EXPECT_EQ(GameScreen::indexHelp, 5);
    // A too long length drops the message.
    dispatch(-33, Payload().b(4).s(3).s(6));
    EXPECT_EQ(GameScreen::indexHelp, 5);
    // A negative length is no data, like 0.
    dispatch(-33, Payload().b(4).s(-2).s(6));
    EXPECT_EQ(GameScreen::indexHelp, 0);
}

}  // namespace

namespace {

// Kinds 26 and 11 arrive with a count of 0 and still count as held: what matters is that the table
// came, not that it has entries. Deciding by size would treat an empty table as one that never
// arrived.
TEST_F(DataTables, OptionalTablesAreHeldOnceTheyArrived) {
    const int8_t optional[] = {26, 11, 13, 19, 17};
    for (int8_t kind : optional) EXPECT_FALSE(ObjectData::holdsDataTable(kind)) << int(kind);
    data(26, Payload().b(0));
    data(11, Payload().b(0));
    data(13, Payload().b(1).s(1).s(2).s(3).s(4).s(5).s(6));
    data(19, Payload().b(1).s(5).b(0));
    data(17, Payload().l(4102444800000LL));
    for (int8_t kind : optional) EXPECT_TRUE(ObjectData::holdsDataTable(kind)) << int(kind);
    EXPECT_FALSE(ObjectData::holdsDataTable(4));
}

}  // namespace

TEST_F(DataTables, SellPriceTableIsThreeShortsKeptOnlyWhenAllArrive) {
    TabInventory::equipSellFactor = TabInventory::equipSellCap = TabInventory::unitSellPrice = 0;
    // Two of the three shorts arrive. The factor comes first and would already be 7 if values were
    // stored as they are read, so all three must be read before any is assigned.
    data(8, Payload().s(7).s(5));
    EXPECT_EQ(TabInventory::equipSellFactor, 0) << "a cut table leaves the old one";
    data(8, Payload().s(7).s(500).s(3));
    EXPECT_EQ(std::vector<int>({TabInventory::equipSellFactor, TabInventory::equipSellCap, TabInventory::unitSellPrice}),
              std::vector<int>({7, 500, 3}));
}
