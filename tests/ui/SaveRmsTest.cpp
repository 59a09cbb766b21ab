/*
 * Checks how the client keeps its state in two places: records in the local data folder, and
 * settings slots held by the server. The record tests save through SaveRms, compare the bytes of
 * the file and load them back, or plant a record by hand to try short and odd ones. The slot tests
 * encode settings into bytes and apply payloads to a PlayerState and to the static settings of the
 * game classes. Both sides must agree on the layout: numbers of two bytes are stored high byte
 * first, and a list starts with its count.
 */
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "account/ListChar_Screen.h"
#include "automation/MsgAutoFire.h"
#include "automation/MsgAutoGetItem.h"
#include "automation/MsgAutoMPHP.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/Uniform.h"
#include "messages/GlobalService.h"
#include "net/Message.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "support/TempDir.h"
#include "ui/SaveRms.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Skill_Info.h"

namespace fs = std::filesystem;
using Bytes = std::vector<int8_t>;

namespace {
// Lets the tests write signed byte values as plain ints. A two-byte number is given as its two
// bytes, for example 1, 44 for 300, which is 1 * 256 + 44.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<int8_t>(v));
    return out;
}

// Binary mode keeps each byte as it is stored. A missing file gives an empty string, not an error.
std::string fileContent(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A UTF text as the records hold it.
Bytes utf(const std::string& text) {
    // Two bytes of length, high byte first, then the text: "acc" becomes 0, 3, 'a', 'c', 'c'. The
    // length counts bytes, so an accented letter counts more than once.
    Bytes out = {static_cast<int8_t>(text.size() >> 8), static_cast<int8_t>(text.size())};
    for (char c : text) out.push_back(static_cast<int8_t>(c));
    return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The player's state for the slots that it owns.
struct PlayerState {
    SaveRms::HotKeyRows hotKeys;
    mVector<std::shared_ptr<Skill_Info>> vecSkill;
    mVector<std::shared_ptr<MainItem>> vecInventory;
    mVector<std::shared_ptr<Uniform>> vecUniform;
    int8_t autoMaterial = 0;

    // Builds two rows of five empty keys. Each key gets its own Hotkey object, so binding one
    // leaves the others alone.
    PlayerState() {
        hotKeys.assign(2, {});
        for (auto& row : hotKeys) {
            for (int i = 0; i < 5; ++i) row.push_back(std::make_shared<Hotkey>());
        }
    }
    // The slots refer to this object's members, so whatever SaveRms applies can be read here
    // afterwards. The PlayerState must outlive the call that uses them.
    SaveRms::PlayerSlots slots() { return {hotKeys, vecSkill, vecInventory, vecUniform, autoMaterial}; }

    void addSkill(int16_t id, int16_t icon, int16_t serial, int8_t type) {
        auto skill = std::make_shared<Skill_Info>();
        skill->itemId = id;
        skill->iconId = icon;
        skill->delayKey = serial;
        skill->skillType = type;
        vecSkill.addElement(skill);
    }
    // The last argument is the item id that the hot keys store; in this helper the second one gets
    // the same number.
    void addItem(int8_t kind, int16_t id) { vecInventory.addElement(std::make_shared<MainItem>(kind, id, id)); }
};

class Records : public GameTest {
protected:
    TempDir dir;
    void SetUp() override {
        fs::create_directory("data");
        // Password protection keeps its data in the user's data folder, so that is moved into the
        // temporary one. Without this the tests would touch the real folder of whoever runs them.
        // setenv copies the text, so the temporary string may go away.
        setenv("XDG_DATA_HOME", (dir.path() / "share").c_str(), 1);
    }
};
}  // namespace

TEST_F(Records, RememberedAccountIsStoredWithItsPasswordProtected) {
    ListChar_Screen::selectedCharSlot = 2;
    SaveRms::saveUserPass("acc", "pw123", 1);
    const std::string file = fileContent("data/x1MAIN_user_pass");
    EXPECT_EQ(file.find("pw123"), std::string::npos);
    // The "pw1:" mark is what tells a protected password from a clear one in the record.
    EXPECT_NE(file.find("pw1:"), std::string::npos);
    // The record ends with the character slot, 2, and then the server index, 1.
    EXPECT_EQ(file.substr(file.size() - 2), std::string("\x02\x01", 2));

    // Both values are changed before loading, so finding 2 and 1 again proves that they came from
    // the record.
    ListChar_Screen::selectedCharSlot = -1;
    int32_t serverIndex = 3;
    std::optional<SaveRms::UserPass> user = SaveRms::loadUserPass(serverIndex, 4);
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->account, "acc");
    EXPECT_EQ(user->password, "pw123");
    EXPECT_EQ(ListChar_Screen::selectedCharSlot, 2);
    EXPECT_EQ(serverIndex, 1);
}

TEST_F(Records, AnEmptyAccountOrPasswordKeepsThePreviousRecord) {
    SaveRms::saveUserPass("acc", "pw", 0);
    // The whole file is compared, because an empty account or password must neither clear the
    // record nor change part of it.
    const std::string before = fileContent("data/x1MAIN_user_pass");
    SaveRms::saveUserPass("abc", "", 0);
    SaveRms::saveUserPass("", "pw", 0);
    EXPECT_EQ(fileContent("data/x1MAIN_user_pass"), before);
}

TEST_F(Records, StoredServerIndexIsCheckedAgainstTheWorld) {
    // The limit passed below is 4, so indexes 0 to 3 are valid. A stored 4 or -1 becomes 0, and a
    // record that ends before the index gives 3. One that ends after the account is still found
    // and leaves the caller's index alone. With no record the caller's own index is checked: 9
    // becomes 0 and 3 stays.
    struct Case {
        Bytes record;
        int32_t before;
        int32_t after;
        bool found;
    } cases[] = {
        {concat({utf("a"), utf("p"), bytes({1})}), 0, 3, true},
        {concat({utf("a"), utf("p"), bytes({1, 4})}), 2, 0, true},
        {concat({utf("a"), utf("p"), bytes({1, 2})}), 0, 2, true},
        {concat({utf("a"), utf("p"), bytes({1, -1})}), 2, 0, true},
        {concat({utf("a")}), 2, 2, true},
        {{}, 9, 0, false},
        {{}, 3, 3, false},
    };
    for (const Case& c : cases) {
        if (c.found) {
            // Written directly through Rms, since saveUserPass could not produce the cut or
            // out-of-range records.
            Rms::saveRMS("MAIN_user_pass", c.record);
        } else {
            // Removes the record left by the previous case, which would otherwise be found.
            Rms::deleteRecord("MAIN_user_pass");
        }
        int32_t serverIndex = c.before;
        EXPECT_EQ(SaveRms::loadUserPass(serverIndex, 4).has_value(), c.found);
        EXPECT_EQ(serverIndex, c.after) << c.record.size() << " bytes, from " << c.before;
    }
}

TEST_F(Records, AClearPasswordOfAnOlderStoreIsReadAndRewrittenProtected) {
    // Without the "pw1:" mark the password is taken as it stands. The next save then writes it in
    // protected form.
    Rms::saveRMS("MAIN_user_pass", concat({utf("acc"), utf("old"), bytes({0, 0})}));
    int32_t serverIndex = 0;
    std::optional<SaveRms::UserPass> user = SaveRms::loadUserPass(serverIndex, 4);
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->password, "old");
    SaveRms::saveUserPass(user->account, user->password, serverIndex);
    EXPECT_EQ(fileContent("data/x1MAIN_user_pass").find("old"), std::string::npos);
    EXPECT_EQ(SaveRms::loadUserPass(serverIndex, 4)->password, "old");
}

TEST_F(Records, WithoutProtectionThePasswordIsStoredEmpty) {
    // A plain file stands where protection needs its folder, so protecting fails. The password is
    // then dropped, not written in clear, and the rest of the record is still saved.
    TempDir::write("share/game-client", "not a folder");
    SaveRms::saveUserPass("acc", "pw123", 0);
    // The bytes are the length 3 and "acc", the length 0 of the empty password, slot -1 as FF, and
    // server index 0. The explicit size 9 is needed because the text holds zero bytes. The literal
    // is split because "\x03acc" would be read as one long hex escape.
    EXPECT_EQ(fileContent("data/x1MAIN_user_pass"),
              std::string("\x00\x03" "acc" "\x00\x00" "\xFF\x00", 9));
    int32_t serverIndex = 0;
    EXPECT_EQ(SaveRms::loadUserPass(serverIndex, 4)->password, "");
}

TEST_F(Records, LastUserNameIsShortenedForShowing) {
    EXPECT_FALSE(SaveRms::loadUserLast().has_value());
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"ABCDEFGHIJK", "ABCDEFGHI"}, {"ABCDEFGHI", "ABCDEFGHI"}, {"Bo", "Bo"},
                 {"Nguyễn Văn Anh", "Nguyễn Vă"}};
    // The shown name is cut to nine characters, counted as letters and not as bytes: "Nguyễn Vă"
    // is nine letters but twelve bytes. The stored name stays whole in lastUserName.
    for (const Case& c : cases) {
        SaveRms::saveUserLast(c.stored);
        EXPECT_EQ(SaveRms::loadUserLast(), c.shown);
        EXPECT_EQ(SaveRms::lastUserName, c.stored);
    }
    // An empty name is ignored, so the name from the last case remains.
    SaveRms::saveUserLast("");
    EXPECT_EQ(SaveRms::lastUserName, "Nguyễn Văn Anh");
}

TEST_F(Records, VersionsTablesAndAddress) {
    EXPECT_EQ(SaveRms::loadVer("VerdataMon"), -1);
    SaveRms::saveVer(300, "VerdataMon");
    // 300 is 0x012C, stored as 01 and 2C.
    EXPECT_EQ(fileContent("data/x1MAIN_VerdataMon"), std::string("\x01\x2C", 2));
    SaveRms::saveVer(-2, "VerdataImageSave");
    // One byte is too short for a version of two, so it must read as -1, the same as a version
    // that was never saved.
    Rms::saveRMS("MAIN_VerdataAttri", bytes({7}));

    int32_t serverIndex = 0;
    // No account is stored, so nothing is returned, yet the versions are loaded into the static
    // fields all the same.
    EXPECT_FALSE(SaveRms::loadBeginGame(serverIndex, 1).has_value());
    EXPECT_EQ(SaveRms::verMon, 300);
    EXPECT_EQ(SaveRms::verImageSave, -2);
    EXPECT_EQ(SaveRms::verAttri, -1);
    EXPECT_EQ(SaveRms::verCharPart, -1);

    EXPECT_FALSE(SaveRms::loadData("dataMon").has_value());
    SaveRms::saveData(bytes({0, 5, -1}), "dataMon");
    std::optional<DataInputStream> table = SaveRms::loadData("dataMon");
    ASSERT_TRUE(table.has_value());
    // The stream starts at the first stored byte, with no header before it: 0, 5 reads as the
    // short 5, and the byte after it as -1.
    EXPECT_EQ(table->r.readShort(), 5);
    EXPECT_EQ(table->r.readSByte(), -1);

    EXPECT_EQ(SaveRms::loadIpLast(), "");
    SaveRms::saveIpLast("game.example.net-2228");
    EXPECT_EQ(SaveRms::loadIpLast(), "game.example.net-2228");
}

class SettingsSlots : public GameTest {};

TEST_F(SettingsSlots, EncodeEachSlotFromItsState) {
    PlayerState player;
    player.hotKeys[0][0]->item = std::make_shared<MainItem>(4, 1, 7);
    // Keys are written row by row. An item is 0 and its two-byte id, a skill is 1 and its id, and
    // an empty key is a single -1. One item and nine empty keys thus make 3 + 9 = 12 bytes.
    EXPECT_EQ(SaveRms::encodeHotKey(player.hotKeys), bytes({0, 0, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    player.hotKeys[1][4]->setSkill(std::make_shared<MainSkill>(300, -1));
    EXPECT_EQ(SaveRms::encodeHotKey(player.hotKeys),
              bytes({0, 0, 7, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 44}));

    MsgAutoMPHP::autoMpPercent = 40;
    MsgAutoMPHP::autoHpPercent = 30;
    MsgAutoMPHP::autoPotionPriority = 1;
    // The order is on flag, MP, HP, priority. When the feature is off only the 0 is written and
    // the values are left out.
    EXPECT_EQ(SaveRms::encodeAutoMp_Hp(), bytes({1, 40, 30, 1}));
    MsgAutoMPHP::autoPotionOn = false;
    EXPECT_EQ(SaveRms::encodeAutoMp_Hp(), bytes({0}));

    MsgAutoGetItem::pickUpChoice = {1, 2, 1};
    EXPECT_EQ(SaveRms::encodeAutoGetItem(), bytes({1, 1, 2, 1}));
    MsgAutoGetItem::autoPickUpOn = false;
    EXPECT_EQ(SaveRms::encodeAutoGetItem(), bytes({0}));

    EXPECT_EQ(SaveRms::encodeAutoMaterial(3), bytes({3}));

    GameScreen::indexHelp = 300;
    EXPECT_EQ(SaveRms::encodeIndexHelp(), bytes({1, 44}));

    MsgAutoFire::autoFireChoice = 2;
    // The bytes are the mode, the number of buff rows and the revive flag. A missing table is
    // written as zero rows.
    EXPECT_EQ(SaveRms::encodeAutoFire(), bytes({2, 0, 0}));
    MsgAutoFire::autoFireChoice = -1;
    MsgAutoFire::autoBuffTable = std::vector<MsgAutoFire::BuffEntry>{{100, 1}, {-2, 0}};
    MsgAutoFire::autoReviveItem = true;
    // Two rows follow the mode, each a two-byte id and a mark: 0, 100, 1 for id 100 and -1, -2, 0
    // for id -2. The last byte is the revive flag.
    EXPECT_EQ(SaveRms::encodeAutoFire(), bytes({-1, 2, 0, 100, 1, -1, -2, 0, 1}));

    EXPECT_EQ(SaveRms::encodeUniform(player.vecUniform), bytes({0}));
    auto preset = std::make_shared<Uniform>();
    preset->index = 1;
    preset->applied = true;
    preset->itemIds = {5, 6};
    player.vecUniform.addElement(preset);
    // After the count come the index, the applied flag and eight ids of two bytes each. This
    // preset has two ids, so the other six are filled with -1, which makes 1 + 2 + 16 = 19 bytes.
    EXPECT_EQ(SaveRms::encodeUniform(player.vecUniform),
              bytes({1, 1, 1, 0, 5, 0, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));

    GameScreen::isShowSkillBuff = false;
    EXPECT_EQ(SaveRms::encodeShowSkillBuff(), bytes({0}));
}

TEST_F(SettingsSlots, SavingSendsTheSlotToTheServer) {
    MsgAutoMPHP::autoMpPercent = 10;
    MsgAutoMPHP::autoHpPercent = 20;
    SaveRms::SaveAutoMp_Hp();
    const std::shared_ptr<Message>& request = GlobalService::gI().currentMessage();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->command, -33);
    // The last four bytes are the encoded slot: on, MP 10, HP 20, priority 0. The 0, 4 before them
    // is its length.
    EXPECT_EQ(request->writer->getData(), bytes({1, 1, 0, 4, 1, 10, 20, 0}));
}

// One settings slot as the server sends it, and what it changes.
struct SlotCase {
    const char* name;
    int8_t slot;
    // No value means that the slot came without a payload, which is not the same as a payload of
    // zero bytes; the tutorial slot is tried with both.
    std::optional<Bytes> payload;
    std::function<void(PlayerState&)> before;
    std::function<void(PlayerState&)> check;
};

void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }

class ApplySlot : public GameTestWithParam<SlotCase> {};

TEST_P(ApplySlot, ChangesWhatTheSlotHolds) {
    const SlotCase& c = GetParam();
    // The notices are compared in English, so world 1 has to be loaded before the slot is applied.
    T::loadByWorld(1);
    PlayerState player;
    if (c.before) c.before(player);
    SaveRms::setLoadRMSServer(c.slot, c.payload, player.slots());
    c.check(player);
}

const auto nothing = [](PlayerState&) {};

INSTANTIATE_TEST_SUITE_P(
    SettingsSlots, ApplySlot,
    ::testing::Values(
        SlotCase{"potionsOn", 1, bytes({1, 40, 20, 1}), nothing,
                 [](PlayerState&) {
                     EXPECT_TRUE(MsgAutoMPHP::autoPotionOn);
                     EXPECT_EQ(MsgAutoMPHP::autoMpPercent, 40);
                     EXPECT_EQ(MsgAutoMPHP::autoHpPercent, 20);
                     EXPECT_EQ(MsgAutoMPHP::autoPotionPriority, 1);
                 }},
        SlotCase{"potionsOffKeepValues", 1, bytes({0, 50, 50, 1}), nothing,
                 [](PlayerState&) {
                     EXPECT_FALSE(MsgAutoMPHP::autoPotionOn);
                     // The payload holds 50, 50, 1 after the off flag, but none of it is taken: MP
                     // stays at the 30 it had before.
                     EXPECT_EQ(MsgAutoMPHP::autoMpPercent, 30);
                     EXPECT_EQ(MsgAutoMPHP::autoPotionPriority, 0);
                 }},
        SlotCase{"potionsShortPayloadKeepsWhatWasRead", 1, bytes({1, 60}),
                 [](PlayerState&) { MsgAutoMPHP::autoPotionOn = false; },
                 [](PlayerState&) {
                     // Fields are applied as they are read. The payload ends after MP, so the flag
                     // and the 60 are kept and HP stays at its earlier 30.
                     EXPECT_TRUE(MsgAutoMPHP::autoPotionOn);
                     EXPECT_EQ(MsgAutoMPHP::autoMpPercent, 60);
                     EXPECT_EQ(MsgAutoMPHP::autoHpPercent, 30);
                 }},
        SlotCase{"pickUpOn", 2, bytes({1, 3, 2, 1}), nothing,
                 [](PlayerState&) {
                     EXPECT_TRUE(MsgAutoGetItem::autoPickUpOn);
                     EXPECT_EQ(MsgAutoGetItem::pickUpChoice, (std::array<int32_t, 3>{3, 2, 1}));
                 }},
        SlotCase{"pickUpOffWithOtherByte", 2, bytes({2, 3, 3, 1}), nothing,
                 [](PlayerState&) {
                     // Only 1 switches this on. A 2 counts as off, and the choices behind it are
                     // not taken.
                     EXPECT_FALSE(MsgAutoGetItem::autoPickUpOn);
                     EXPECT_EQ(MsgAutoGetItem::pickUpChoice, (std::array<int32_t, 3>{0, 0, 0}));
                 }},
        SlotCase{"material", 3, bytes({3}), nothing,
                 [](PlayerState& p) { EXPECT_EQ(p.autoMaterial, 3); }},
        SlotCase{"materialWithoutPayload", 3, std::nullopt, [](PlayerState& p) { p.autoMaterial = 2; },
                 [](PlayerState& p) { EXPECT_EQ(p.autoMaterial, 2); }},
        SlotCase{"tutorial", 4, bytes({1, 44}), nothing,
                 [](PlayerState&) { EXPECT_EQ(GameScreen::indexHelp, 300); }},
        SlotCase{"tutorialWithoutPayloadStartsOver", 4, std::nullopt,
                 [](PlayerState&) { GameScreen::indexHelp = 12; },
                 [](PlayerState&) { EXPECT_EQ(GameScreen::indexHelp, 0); }},
        SlotCase{"tutorialEmptyPayloadIsNone", 4, Bytes{}, [](PlayerState&) { GameScreen::indexHelp = 12; },
                 [](PlayerState&) { EXPECT_EQ(GameScreen::indexHelp, 0); }},
        SlotCase{"autoFireRowsAndMarks", 5, bytes({-1, 2, 0, 100, 0, 0, 101, 1, 0}),
                 [](PlayerState&) { MsgAutoFire::autoFireChoice = 1; },
                 [](PlayerState&) {
                     // Here -1 is a mode that is taken over and replaces the 1 set before. The two
                     // rows are 0, 100, 0 and 0, 101, 1; the closing 0 leaves revive off, so no
                     // notice appears.
                     EXPECT_EQ(MsgAutoFire::autoFireChoice, -1);
                     EXPECT_EQ(MsgAutoFire::autoBuffTable,
                               (std::vector<MsgAutoFire::BuffEntry>{{100, 0}, {101, 1}}));
                     EXPECT_TRUE(MsgAutoFire::autoBuffOn);
                     EXPECT_FALSE(MsgAutoFire::autoReviveItem);
                     EXPECT_EQ(Interface_Game::noticeBox.text, "");
                 }},
        SlotCase{"autoFireNoRowsKeepsTableAndShowsRevive", 5, bytes({0, 0, 1}),
                 [](PlayerState&) {
                     MsgAutoFire::autoFireChoice = 2;
                     MsgAutoFire::autoBuffTable = std::vector<MsgAutoFire::BuffEntry>{{9, 1}};
                     MsgAutoFire::autoBuffOn = true;
                 },
                 [](PlayerState&) {
                     // A stored mode 0 leaves the current mode 2 in place. Zero rows keep the old
                     // table as well, but switch the buffs off.
                     EXPECT_EQ(MsgAutoFire::autoFireChoice, 2);
                     EXPECT_EQ(MsgAutoFire::autoBuffTable, (std::vector<MsgAutoFire::BuffEntry>{{9, 1}}));
                     EXPECT_FALSE(MsgAutoFire::autoBuffOn);
                     EXPECT_TRUE(MsgAutoFire::autoReviveItem);
                     EXPECT_EQ(Interface_Game::noticeBox.text, "Auto revive is ON");
                 }},
        SlotCase{"autoFireStoredModeComesBack", 5, bytes({2, 0, 0}),
                 [](PlayerState&) { MsgAutoFire::autoFireChoice = 1; },
                 [](PlayerState&) { EXPECT_EQ(MsgAutoFire::autoFireChoice, 2); }},
        SlotCase{"autoFireUnknownModeIsIgnored", 5, bytes({7, 0, 0}),
                 [](PlayerState&) { MsgAutoFire::autoFireChoice = 1; },
                 [](PlayerState&) { EXPECT_EQ(MsgAutoFire::autoFireChoice, 1); }},
        SlotCase{"autoFireCutShortStillShowsRevive", 5, bytes({1, 3, 0, 100}),
                 [](PlayerState&) { MsgAutoFire::autoReviveItem = true; },
                 [](PlayerState&) {
                     // Three rows are announced, but the bytes end before the first row's mark, so
                     // no table is set. The revive flag is never reached; it keeps the true set
                     // before, and the notice is shown for that.
                     EXPECT_FALSE(MsgAutoFire::autoBuffTable.has_value());
                     EXPECT_EQ(Interface_Game::noticeBox.text, "Auto revive is ON");
                 }},
        SlotCase{"presetsReplaceTheirIndex", 6,
                 bytes({2, 0, 1, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8,
                        1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 9}),
                 [](PlayerState& p) {
                     // Holds the same index as the first preset of the payload, so it has to be
                     // replaced. If it were kept the list would have three entries.
                     auto old = std::make_shared<Uniform>();
                     old->index = 0;
                     p.vecUniform.addElement(old);
                 },
                 [](PlayerState& p) {
                     ASSERT_EQ(p.vecUniform.size(), 2);
                     const auto first = p.vecUniform.elementAt(0);
                     EXPECT_EQ(first->index, 0);
                     EXPECT_TRUE(first->applied);
                     EXPECT_EQ(first->itemIds, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
                     const auto second = p.vecUniform.elementAt(1);
                     EXPECT_EQ(second->index, 1);
                     EXPECT_FALSE(second->applied);
                     // Ids of -1 are kept in place, so 9 stays in the eighth position and does not
                     // move up.
                     EXPECT_EQ(second->itemIds, (std::vector<int16_t>{-1, -1, -1, -1, -1, -1, -1, 9}));
                 }},
        SlotCase{"presetsNone", 6, bytes({0}), nothing,
                 [](PlayerState& p) { EXPECT_EQ(p.vecUniform.size(), 0); }},
        SlotCase{"showSkillBuff", 7, bytes({0}), nothing,
                 [](PlayerState&) { EXPECT_FALSE(GameScreen::isShowSkillBuff); }},
        SlotCase{"showSkillBuffWithoutPayload", 7, std::nullopt, nothing,
                 [](PlayerState&) { EXPECT_TRUE(GameScreen::isShowSkillBuff); }},
        SlotCase{"villageGuide", 8, bytes({3}), nothing,
                 [](PlayerState&) { EXPECT_EQ(GameScreen::villageGuideStep, 3); }},
        SlotCase{"displayFlag9", 9, bytes({1}), nothing,
                 [](PlayerState&) { EXPECT_TRUE(GameScreen::displayFlagSlot9); }},
        SlotCase{"displayFlag10", 10, bytes({1}), nothing,
                 [](PlayerState&) { EXPECT_TRUE(GameScreen::displayFlagSlot10); }},
        SlotCase{"unknownSlot", 42, bytes({1, 2, 3}), nothing,
                 [](PlayerState& p) { EXPECT_EQ(p.autoMaterial, 0); }}));

// The player owns skills 11 and 12, item 7 of kind 4 and item 8 of kind 3. The order of the skills
// matters, because loading puts the first one, 11, on the third key of both rows.
class HotKeys : public GameTest {
protected:
    PlayerState player;
    void SetUp() override {
        player.addSkill(11, 5, 3, 2);
        player.addSkill(12, 6, 4, 1);
        player.addItem(4, 7);
        player.addItem(3, 8);
    }
    // Returns -1 for a key without a skill, which includes a key that holds an item.
    int16_t skillAt(int row, int key) {
        const auto& slot = player.hotKeys[static_cast<size_t>(row)][static_cast<size_t>(key)];
        return slot->skill ? slot->skill->skillId : -1;
    }
};

TEST_F(HotKeys, FoundItemsAndSkillsAreBoundAndTheFirstSkillTakesTheThirdKey) {
    // Set beforehand so that the test can tell a key that was left alone from one that was
    // cleared.
    player.hotKeys[0][3]->setSkill(std::make_shared<MainSkill>(99, -1));
    const Bytes payload = bytes({0, 0, 7,  1, 0, 12,  -1,  0, 0, 8,  5, 0, 1,
                                 -1, -1, -1, 1, 0, 55, -1});
    SaveRms::setLoadRMSServer(0, payload, player.slots());
    // The raw payload is remembered unchanged, including the entries that could not be bound.
    EXPECT_EQ(SaveRms::lastHotKeyData, payload);

    EXPECT_EQ(player.hotKeys[0][0]->item->itemId, 7);
    EXPECT_EQ(skillAt(0, 1), 12);
    // The payload names item 8 for this key, but the item is of kind 3 and is not bound, so skill
    // 99 stays.
    EXPECT_EQ(skillAt(0, 3), 99);
    // An entry with the unknown tag 5 binds nothing, but its two id bytes are still skipped;
    // otherwise the second row would be read out of step.
    EXPECT_EQ(player.hotKeys[0][4]->item, nullptr);
    EXPECT_EQ(skillAt(0, 4), -1);
    // Skill 55 is not among the player's skills, so the key stays empty.
    EXPECT_EQ(skillAt(1, 3), -1);
    // The payload marks both third keys as empty, and the first skill is placed there all the
    // same. Its icon 5 and delayKey 3 are those given to skill 11 in SetUp.
    for (int row : {0, 1}) {
        const auto& skill = player.hotKeys[static_cast<size_t>(row)][2]->skill;
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->skillId, 11);
        EXPECT_EQ(skill->rangeIndex, -1);
        EXPECT_EQ(skill->iconId, 5);
        EXPECT_EQ(skill->delayKey, 3);
        EXPECT_EQ(skill->isBuff, 1);
    }
}

TEST_F(HotKeys, WithoutPayloadOnlyTheFirstSkillIsPlaced) {
    // An item already on the third key must give way to the first skill.
    player.hotKeys[1][2]->item = player.vecInventory.elementAt(0);
    SaveRms::setLoadRMSServer(0, std::nullopt, player.slots());
    EXPECT_FALSE(SaveRms::lastHotKeyData.has_value());
    EXPECT_EQ(skillAt(0, 2), 11);
    EXPECT_EQ(skillAt(1, 2), 11);
    EXPECT_EQ(player.hotKeys[1][2]->item, nullptr);
    EXPECT_EQ(skillAt(0, 0), -1);
}

TEST_F(HotKeys, WithoutSkillsTheKeysStayAsTheyAre) {
    PlayerState empty;
    SaveRms::setLoadRMSServer(0, std::nullopt, empty.slots());
    // Ten empty keys encode to ten bytes of -1. The parentheses matter: with braces this would be
    // the two bytes 10 and -1.
    EXPECT_EQ(SaveRms::encodeHotKey(empty.hotKeys), Bytes(10, -1));
}

TEST_F(HotKeys, AStoredGridLoadsBackAsItWasSaved) {
    player.hotKeys[0][0]->item = player.vecInventory.elementAt(0);
    player.hotKeys[1][4]->setSkill(std::make_shared<MainSkill>(12, -1));
    // Skill 11 is the one that loading places on the third keys, so with it already there the
    // result does not depend on that placement.
    player.hotKeys[0][2]->setSkill(std::make_shared<MainSkill>(11, -1));
    player.hotKeys[1][2]->setSkill(std::make_shared<MainSkill>(11, -1));
    const Bytes saved = SaveRms::encodeHotKey(player.hotKeys);

    PlayerState loaded;
    // Only ids are stored, so the loading player needs the same skills and items to find them; an
    // id it does not own would leave its key empty.
    loaded.vecSkill = player.vecSkill;
    loaded.vecInventory = player.vecInventory;
    SaveRms::loadHotKey(saved, loaded.slots());
    // Comparing the encoded bytes checks all ten keys by what they hold and not by which objects
    // they point to.
    EXPECT_EQ(SaveRms::encodeHotKey(loaded.hotKeys), saved);
}
