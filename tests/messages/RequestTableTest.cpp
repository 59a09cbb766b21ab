// Every request builder: arguments in, command ids and payload bytes out, as
// the session's send queue receives them. Expected payloads are written out
// by hand in hex (spaces only for reading).
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "account/ListChar_Screen.h"
#include "effects/skills/Object_Effect_Skill.h"
#include "items/MainItem.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/T.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/ListDungeon.h"
#include "social/MainTextChat.h"
#include "ui/GameCanvas.h"
#include "ui/MotherCanvas.h"
#include "world/GameScreen.h"

namespace {

// One expected message. The command is a plain int here and is narrowed to int8_t when compared,
// so values must fit a signed byte. The hex may hold spaces, which are stripped before the
// comparison, but its digits must be lower case because hexOf writes lower case.
struct Sent {
    int command;
    std::string hex;
};

// One table case, run in the order setup, call, compare, after. The name also becomes the test's
// name suffix, so it must be unique and use only letters, digits and underscores. Both hooks
// default to an empty lambda because the test invokes them unconditionally, and calling an empty
// std::function throws.
struct Row {
    std::string name;
    std::function<void(GlobalService&)> call;
    // Messages in the order they must enter the queue. An empty list means the call must queue
    // nothing, while an entry with an empty hex string still demands one message that has no
    // payload.
    std::vector<Sent> sent;
    // Run before the call (state the request reads).
    std::function<void()> setup = [] {};
    // Run after the call (state the request changes).
    std::function<void()> after = [] {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Row. Without it a failing case would be printed as a dump of the struct's bytes instead of its
// name.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Drops only the space character. Any other separator, such as a tab, would stay in the string and
// make the comparison fail.
std::string withoutSpaces(const std::string& hex) {
    std::string out;
    for (char c : hex) {
        if (c != ' ') out += c;
    }
    return out;
}

// Turns the payload into two lower-case hex digits per byte, without the command id. When the
// writer returns no data the result is an empty string, the same as for a payload of zero bytes,
// so the two cases look alike to the tests.
std::string hexOf(const Message& message) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    if (auto data = message.writer->getData()) {
        for (int8_t b : *data) {
            // The payload bytes are signed. Converting first makes -1 become 255, which gives
            // "ff"; shifting the signed value would yield -1 and index before the digit table.
            const auto u = static_cast<uint8_t>(b);
            out += {digits[u >> 4], digits[u & 15]};
        }
    }
    return out;
}

// The wire form of an ASCII text: byte count, then the bytes.
std::string text(const std::string& ascii) {
    static const char* digits = "0123456789abcdef";
    // The count is in bytes, not characters, which matters for UTF-8: the two bytes c4 91 of one
    // Vietnamese letter count as 2.
    const size_t n = ascii.size();
    // Writes the length as four hex digits, highest first. The shift binds tighter than the mask,
    // so each term is (n >> k) & 15; a length of 300 gives 0, 1, 2, c, thus "012c". Lengths above
    // 65535 would lose their upper bits.
    std::string out = {digits[n >> 12 & 15], digits[n >> 8 & 15], digits[n >> 4 & 15], digits[n & 15]};
    for (unsigned char c : ascii) out += {digits[c >> 4], digits[c & 15]};
    return out;
}

// Lets a row spell out long payloads, such as 127 equal target ids or 3000 letters, without
// writing them by hand. A count of zero or less gives an empty string.
std::string repeat(const std::string& hex, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += hex;
    return out;
}

// Makes a bare object for the checkPlayInMap rows, which filter on category: those of category 0
// have their id sent, the one of category 1 is left out.
std::shared_ptr<MainObject> object(int16_t id, int8_t category) {
    auto o = std::make_shared<MainObject>();
    o->id = id;
    o->category = category;
    return o;
}

// Replaces the global player with a new one, so nothing from an earlier player carries over.
// Requests read it while being built: shop_NPC reports x and y, checkChangeHair looks at hair, and
// chatPopup puts the name before the echoed text. Rows about a missing player leave this uncalled.
void setPlayer(int32_t x, int32_t y, int16_t hair, const std::string& name = "Bo") {
    GameScreen::player = std::make_shared<Player>();
    GameScreen::player->id = 1;
    GameScreen::player->x = x;
    GameScreen::player->y = y;
    GameScreen::player->hair = hair;
    GameScreen::player->name = name;
}

// With missingLast a null entry is appended, and it counts towards the list's size. Player_Fire
// with one id and a null therefore writes the count 02, then 0005, and stops at the null. The
// count is a signed byte: 127 targets give 7f, while 128 leave the payload ending before the
// count.
mVector<std::shared_ptr<Object_Effect_Skill>> targets(std::vector<int16_t> ids, bool missingLast = false) {
    mVector<std::shared_ptr<Object_Effect_Skill>> list;
    for (int16_t id : ids) list.addElement(std::make_shared<Object_Effect_Skill>(id, 1));
    if (missingLast) list.addElement(nullptr);
    return list;
}

// Each pair is the item id followed by its kind, matching the short and the byte expected in the
// payload: {7, 3} becomes 0007 03. As with targets, a trailing null raises the count but ends the
// payload when the writer reaches it.
mVector<std::shared_ptr<MainItem>> items(std::vector<std::pair<int16_t, int8_t>> entries, bool missingLast = false) {
    mVector<std::shared_ptr<MainItem>> list;
    for (auto [id, kind] : entries) {
        auto item = std::make_shared<MainItem>();
        item->itemId = id;
        item->typeObject = kind;
        list.addElement(item);
    }
    if (missingLast) list.addElement(nullptr);
    return list;
}

// Ids are 32-bit here although Clan_Fight_List_Mem sends only the low 16 bits of each. The id
// 70000 is 0x00011170, so the row expects 1170.
mVector<std::shared_ptr<InfoMemList>> members(std::vector<int32_t> ids, bool missingLast = false) {
    mVector<std::shared_ptr<InfoMemList>> list;
    for (int32_t id : ids) list.addElement(std::make_shared<InfoMemList>(id));
    if (missingLast) list.addElement(nullptr);
    return list;
}

// The parentheses select the constructor that makes n copies of the pair {7, 3}. It is used with
// 128, one more than a signed count byte can hold.
std::vector<std::pair<int16_t, int8_t>> manyItems(int n) { return std::vector<std::pair<int16_t, int8_t>>(n, {7, 3}); }

// The run of bytes both complete Login rows share, placed after the 01 that follows the password
// and before the character slot byte. It is the five-byte text with its 0005 count, then the
// single byte 02.
const std::string kLoginTail = text("1.2.4") + "02";
// Longer than 32767, the largest signed 16-bit length, so the request layer must refuse it as a
// text field. The rows using it expect the fields written earlier to go out and nothing from the
// refused text onwards.
const std::string kTooLong(40000, 'a');

// Builds the whole table. Each entry is name, call, expected messages, then the optional setup and
// after hooks; a row that needs only the after hook passes an empty lambda as setup. A field that
// cannot be written ends the payload at that point, yet the shortened message is still expected in
// the queue, so such rows list a cut-off payload rather than an empty list.
std::vector<Row> rows() {
    using G = GlobalService;
    // Numbers are big-endian two's complement: 260 as a short is 0104 and -1 is ffff. Some
    // requests narrow their arguments, so 300 (0x012c) sent as a byte is 2c. load_image sends one
    // short made from both arguments: 12 and 3000 give 3012, or 0bc4, and 9999 with 10000 gives
    // 19999, or 4e1f. For 10005 with 10000 the result is 26005, or 6595, meaning 16000 was added
    // instead of 10000.
    std::vector<Row> r = {
        // Login, character and data road.
        {"Login_NoAutoEntrySlot", [](G& g) { g.Login("ab", "xy", 0); },
         {{-2, "00 0002 6162 0002 7879 01" + kLoginTail + "ff 0000" + text(G::kClientIdentity)}}},
        {"Login_QuickPlayWithSlot2", [](G& g) { g.Login("", "xy", 1); },
         {{-2, "01 0000 0002 7879 01" + kLoginTail + "02 0000" + text(G::kClientIdentity)}},
         [] { ListChar_Screen::selectedCharSlot = 2; }},
        {"Login_TooLongPasswordStopsAfterTheAccount", [](G& g) { g.Login("ab", kTooLong, 0); },
         {{-2, "00 0002 6162"}}},
        {"Register", [](G& g) { g.Register("u", "p"); }, {{-26, "0001 75 0001 70"}}},
        {"RegisterNew_TextsWithoutCount", [](G& g) { g.RegisterNew({"a", "", "bc"}); },
         {{-103, "0001 61 0000 0002 6263"}}},
        {"InputServer_NoTexts", [](G& g) { g.InputServer(7, {}); }, {{-58, "0007 00"}}},
        {"InputServer_Texts", [](G& g) { g.InputServer(-2, {"hi", "x"}); }, {{-58, "fffe 02 0002 6869 0001 78"}}},
        {"InputServer_128TextsRefusesTheCount",
         [](G& g) { g.InputServer(7, std::vector<std::string>(128, "x")); }, {{-58, "0007"}}},
        {"Select_Char", [](G& g) { g.Select_Char(5, 1, 9); }, {{-9, "0005 01 0009"}}, [] {},
         [] { EXPECT_EQ(GameCanvas::selectCharWait, 100); }},
        {"Select_Char_WhileWaitingSendsNothing", [](G& g) { g.Select_Char(5, 1, 9); }, {},
         [] { GameCanvas::selectCharWait = 1; }},
        {"Create_Char", [](G& g) { g.Create_Char("Al", 3, 260, -1); }, {{-8, "0002 416c 03 0104 ffff"}}},
        {"Del_Char", [](G& g) { g.Del_Char(1, 300); }, {{-37, "01 012c"}}},
        {"get_DATA", [](G& g) { g.get_DATA(21); }, {{-7, "15"}}},
        {"Save_RMS_Server_WithoutData", [](G& g) { g.Save_RMS_Server(0, 4, std::nullopt); }, {{-33, "00 04"}}},
        {"Save_RMS_Server_WithData",
         [](G& g) { g.Save_RMS_Server(1, 0, std::vector<int8_t>{1, 2, -1}); }, {{-33, "01 00 0003 01 02 ff"}}},
        {"Save_RMS_Server_DataTooLongForTheCount",
         [](G& g) { g.Save_RMS_Server(1, 0, std::vector<int8_t>(32768, 1)); }, {{-33, "01 00"}}},
        {"GetTemplate", [](G& g) { g.GetTemplate(98, 513); }, {{48, "62 0201"}}},
        {"getDataPart", [](G& g) { g.getDataPart(-2); }, {{-82, "fffe"}}},
        {"getDataInfoPotion", [](G& g) { g.getDataInfoPotion(77); }, {{-105, "004d"}}},
        {"getDataEffAuto", [](G& g) { g.getDataEffAuto(1000); }, {{-44, "03e8"}}},
        {"getDataSkillEFf", [](G& g) { g.getDataSkillEFf(0, 42); }, {{74, "00 002a"}}},
        {"load_image_HighSmallImage", [](G& g) { g.load_image(10005, 10000); }, {{-51, "6595"}}},
        {"load_image_LowSmallImage", [](G& g) { g.load_image(9999, 10000); }, {{-51, "4e1f"}}},
        {"load_image_OtherCategory", [](G& g) { g.load_image(12, 3000); }, {{-51, "0bc4"}}},
        {"Request_Image_Android", [](G& g) { g.Request_Image_Android(); }, {{-38, "01"}}},
        {"changeMapOk", [](G& g) { g.changeMapOk(); }, {{0, "0056 00"}},
         [] {
             // The request reads the map id from this shared pointer, so the map must exist before
             // the call. The id 86 is 0x56 and is expected as the short 0056; with no map set, the
             // next row expects command 0 without fields.
             MotherCanvas::loadMap = std::make_shared<LoadMap>();
             MotherCanvas::loadMap->mapID = 86;
         }},
        {"changeMapOk_WithoutMapSendsNoFields", [](G& g) { g.changeMapOk(); }, {{0, ""}}},
        {"EmptyRequest_CheckDataVersion", [](G& g) { g.sendEmpty(-6); }, {{-6, ""}}},
        {"EmptyRequest_PlayersOnMap", [](G& g) { g.sendEmpty(-70); }, {{-70, ""}}},
        {"EmptyRequest_IslandCrew", [](G& g) { g.sendEmpty(63); }, {{63, ""}}},

        // World, movement and combat.
        {"Obj_Move", [](G& g) { g.Obj_Move(300, -1); }, {{1, "012c ffff"}}},
        {"char_info", [](G& g) { g.char_info(5); }, {{-5, "0005"}}},
        {"monster_info", [](G& g) { g.monster_info(400); }, {{4, "0190"}}},
        {"NextMap", [](G& g) { g.NextMap(86); }, {{34, "0056"}}},
        {"Select_Area_ShowsThePleaseWaitBox", [](G& g) { g.Select_Area(0, 3); }, {{23, "00 03"}}, [] { T::loadT(); },
         [] {
             // Guards the dereferences below. The assertion returns only from this lambda, which
             // is enough because the after hook is the test's last step.
             ASSERT_TRUE(GameCanvas::currentDialog);
             EXPECT_EQ(GameCanvas::currentDialog->kind, GameCanvas::kWaitingDialog);
             EXPECT_EQ(GameCanvas::currentDialog->text, "Vui lòng chờ.");
             EXPECT_TRUE(GameCanvas::currentDialog->closeCommand);
         }},
        {"Vor_Mask", [](G& g) { g.Vor_Mask(3, 2); }, {{-72, "03 02"}}},
        {"Move_To_Player", [](G& g) { g.Move_To_Player(70000); }, {{-36, "0001 1170"}}},
        {"checkPlayInMap_PlayersOnlyNoCount",
         [](G& g) {
             // Covers the filter in one list: two objects of category 0, one of category 1 and a
             // null in the middle. Only 5 and 300 are expected, in list order and with no count
             // before them. The null is skipped and does not cut the payload short, unlike a null
             // among skill targets.
             mVector<std::shared_ptr<MainObject>> list;
             list.addElement(object(5, 0));
             list.addElement(object(6, 1));
             list.addElement(nullptr);
             list.addElement(object(300, 0));
             g.checkPlayInMap(list);
         },
         {{46, "0005 012c"}}},
        {"checkPlayInMap_NoPlayers",
         [](G& g) {
             // With nothing left after the filter the message is still sent, with an empty
             // payload. This differs from Player_Fire, where an empty list sends nothing.
             mVector<std::shared_ptr<MainObject>> list;
             list.addElement(object(6, 1));
             g.checkPlayInMap(list);
         },
         {{46, ""}}},
        {"Get_Xp_Map_Train", [](G& g) { g.Get_Xp_Map_Train(0); }, {{9, "00"}}},
        {"List_Skill_Map_Train", [](G& g) { g.List_Skill_Map_Train(12); }, {{22, "000c"}}},
        {"Ship", [](G& g) { g.Ship(1); }, {{-53, "01"}}},
        {"ghost", [](G& g) { g.ghost(-1); }, {{-55, "ff"}}},
        {"Paint_Client", [](G& g) { g.Paint_Client(1, 4); }, {{43, "01 04"}}},
        {"send_GPS_TwoEmptyTexts", [](G& g) { g.send_GPS(); }, {{61, "0000 0000"}}},
        {"Player_Fire", [](G& g) { g.Player_Fire(12, 1, targets({5, 300})); }, {{2, "000c 01 02 0005 012c"}}},
        {"Player_Fire_EmptyListSendsNothing", [](G& g) { g.Player_Fire(12, 1, targets({})); }, {}},
        {"Player_Fire_MissingTargetCutsShort", [](G& g) { g.Player_Fire(12, 1, targets({5}, true)); },
         {{2, "000c 01 02 0005"}}},
        {"Player_Fire_128TargetsRefusesTheCount",
         [](G& g) { g.Player_Fire(12, 1, targets(std::vector<int16_t>(128, 5))); }, {{2, "000c 01"}}},
        {"Player_Fire_127Targets", [](G& g) { g.Player_Fire(12, 1, targets(std::vector<int16_t>(127, 5))); },
         {{2, "000c 01 7f" + repeat("0005", 127)}}},
        {"Buff_EmptyListStillSent", [](G& g) { g.Buff(7, 0, targets({})); }, {{20, "0007 00 00"}}},
        {"Buff", [](G& g) { g.Buff(7, 0, targets({9})); }, {{20, "0007 00 01 0009"}}},
        {"Player_Revice", [](G& g) { g.Player_Revice(1); }, {{6, "01"}}},
        {"Auto_revice", [](G& g) { g.Auto_revice(1); }, {{-71, "01"}}},
        {"Set_PK", [](G& g) { g.Set_PK(-1, 0); }, {{14, "ff 00"}}},
        {"Fight_SetsTheIdleCountdown", [](G& g) { g.Fight(0, 55, 2); }, {{-35, "00 0037 02"}}, [] {},
         [] { EXPECT_EQ(GameCanvas::idleCountdown, 4500); }},
        {"PvP", [](G& g) { g.PvP(4); }, {{-63, "04"}}},
        {"Learn_Skill", [](G& g) { g.Learn_Skill(0, 1001); }, {{-28, "00 03e9"}}},
        {"Add_Point_Skill", [](G& g) { g.Add_Point_Skill(15, 1); }, {{-17, "000f 0001"}}},
        {"Add_Point_Attribute", [](G& g) { g.Add_Point_Attribute(2, 10); }, {{-16, "02 000a"}}},
        {"One_Point_Max_Level", [](G& g) { g.One_Point_Max_Level(0, 3); }, {{49, "00 0003"}}},

        // Items, trade and upgrades.
        {"Use_Potion", [](G& g) { g.Use_Potion(5); }, {{-13, "0005"}}},
        {"Use_Item", [](G& g) { g.Use_Item(7, 3); }, {{-22, "0007 03"}}},
        {"Sell_Item", [](G& g) { g.Sell_Item(0, 7, 3, 1); }, {{-21, "00 0007 03 0001"}}},
        {"Buy_Item_Potion_Shop116TakesTheKind", [](G& g) { g.Buy_Item_Potion(116, 7, 2, 3); },
         {{-18, "74 0007 0002 03"}}},
        {"Buy_Item_Potion_Shop118TakesTheKind", [](G& g) { g.Buy_Item_Potion(118, 7, 2, 3); },
         {{-18, "76 0007 0002 03"}}},
        {"Buy_Item_Potion_OtherShopNoKind", [](G& g) { g.Buy_Item_Potion(1, 7, 2, 3); }, {{-18, "01 0007 0002"}}},
        {"shop_NPC_WithoutPlayer", [](G& g) { g.shop_NPC(9); }, {{-19, "0009"}}},
        {"shop_NPC_ReportsThePositionFirst", [](G& g) { g.shop_NPC(9); }, {{1, "0078 012c"}, {-19, "0009"}},
         [] { setPlayer(120, 300, 10); }},
        {"Get_Item_Map", [](G& g) { g.Get_Item_Map(40, 4); }, {{12, "0028 04"}}},
        {"Chest_QuantityIsInt", [](G& g) { g.Chest(1, 7, 3, 100000); }, {{-32, "01 0007 03 0001 86a0"}}},
        {"Upgrade_Item", [](G& g) { g.Upgrade_Item(15, -1, 0); }, {{-48, "0f ffff 00"}}},
        {"Split_Item", [](G& g) { g.Split_Item(1, 4, 7, 3, 2); }, {{-50, "01 04 0007 03 0002"}}},
        {"rebuild_Item_EndsWithMinusOne", [](G& g) { g.rebuild_Item(0, 1, 7, 3, 1); },
         {{-67, "00 01 0007 03 0001 ffff"}}},
        {"rebuild_Item_SecondItem", [](G& g) { g.rebuild_Item(0, 7, 7, 3, 1, 8); },
         {{-67, "00 07 0007 03 0001 0008"}}},
        {"rebuild_Item_Rune", [](G& g) { g.rebuild_Item_Rune(2, 7, 7, 3, 1, -1); },
         {{-67, "02 07 0007 03 0001 ffff"}}},
        {"Buy_Gem", [](G& g) { g.Buy_Gem("1", "22"); }, {{-68, "0001 31 0002 3232"}}},
        {"Buy_Gem_TooLongSecondText", [](G& g) { g.Buy_Gem("1", kTooLong); }, {{-68, "0001 31"}}},
        {"ChuyenHoa_OneItem", [](G& g) { g.ChuyenHoa(1, 9, 4); }, {{-77, "01 0009"}}},
        {"ChuyenHoa_TwoItems", [](G& g) { g.ChuyenHoa(2, 9, 4); }, {{-77, "02 0009 0004"}}},
        {"ChuyenHoa_FromDialog", [](G& g) { g.ChuyenHoa(3, 9, 4); }, {{-77, "03 0009 0004"}}},
        {"Market", [](G& g) { g.Market(5, 1, 7, 3, 2); }, {{44, "05 01 0007 03 0002"}}},
        {"Mystic_Upgrade", [](G& g) { g.Mystic_Upgrade(9, 7, 3, 500); }, {{45, "09 0007 03 01f4"}}},
        {"Use_Capture", [](G& g) { g.Use_Capture(7, 2); }, {{-87, "0007 0002"}}},
        {"Upgrade_Super_Item", [](G& g) { g.Upgrade_Super_Item(1, 7, 2, 3); }, {{66, "01 0007 02 03"}}},
        {"Upgrade_Rune", [](G& g) { g.Upgrade_Rune(4, 7, 2, 3); }, {{-94, "04 0007 02 03"}}},
        {"Upgrade_Skin_Slot", [](G& g) { g.Upgrade_Skin(1, 3, 7, 2, 5); }, {{81, "01 03 0007 02 05"}}},
        {"Upgrade_Skin_Item", [](G& g) { g.Upgrade_Skin(4, 7); }, {{81, "04 0007"}}},
        {"Upgrade_Skin_Materials", [](G& g) { g.Upgrade_Skin(2, items({{7, 3}, {8, 4}})); },
         {{81, "02 02 0007 03 0008 04"}}},
        {"Upgrade_Skin_MissingMaterialCutsShort", [](G& g) { g.Upgrade_Skin(2, items({{7, 3}}, true)); },
         {{81, "02 02 0007 03"}}},
        {"Upgrade_Skin_128MaterialsRefusesTheCount", [](G& g) { g.Upgrade_Skin(2, items(manyItems(128))); },
         {{81, "02"}}},
        {"Upgrade_Skin_LuckyItems", [](G& g) { g.Upgrade_Skin(6, 20, items({{7, 3}, {8, 4}})); },
         {{81, "06 0014 02 0007 0008"}}},
        {"Use_Item_BOX_CHOICE", [](G& g) { g.Use_Item_BOX_CHOICE(7, 3, 2); }, {{69, "0007 03 02"}}},
        {"Send_Pet_Item", [](G& g) { g.Send_Pet(4, 1, 7); }, {{-80, "04 01 0007"}}},
        {"Send_Pet_Action", [](G& g) { g.Send_Pet(3); }, {{-80, "03"}}},
        {"Huy_hieu", [](G& g) { g.Huy_hieu(2, 0, 7); }, {{-95, "02 00 0007"}}},
        {"checkChangeHair_772", [](G& g) { g.checkChangeHair(); }, {{68, ""}}, [] { setPlayer(0, 0, 772); }},
        {"checkChangeHair_774", [](G& g) { g.checkChangeHair(); }, {{68, ""}}, [] { setPlayer(0, 0, 774); }},
        {"checkChangeHair_771SendsNothing", [](G& g) { g.checkChangeHair(); }, {}, [] { setPlayer(0, 0, 771); }},
        {"checkChangeHair_775SendsNothing", [](G& g) { g.checkChangeHair(); }, {}, [] { setPlayer(0, 0, 775); }},
        {"checkChangeHair_WithoutPlayerSendsNothing", [](G& g) { g.checkChangeHair(); }, {}},
        {"Trade_Item", [](G& g) { g.Trade(1, 7, 3, 50, "ignored"); }, {{-49, "01 0007 03 0000 0032"}}},
        {"Trade_Invite", [](G& g) { g.Trade(6, 12, 0, 1, ""); }, {{-49, "06 000c 00 0000 0001"}}},
        {"Trade_Chat", [](G& g) { g.Trade(2, 7, 3, 50, "ok"); }, {{-49, "02 0002 6f6b"}}},
        {"Trade_OtherActionAlone", [](G& g) { g.Trade(3, 7, 3, 50, "ok"); }, {{-49, "03"}}},

        // Social.
        {"chatPopup_EchoesIntoTheChatWindow", [](G& g) { g.chatPopup("hi"); }, {{17, "0002 6869"}},
         [] {
             // The echo needs a player, whose default name "Bo" comes from setPlayer, and a chat
             // window. A new ChatTabScreen keeps the counts of one tab and one line in the after
             // hook independent of earlier chat.
             T::loadT();
             setPlayer(0, 0, 10);
             GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
         },
         [] {
             const auto& tabs = GameCanvas::chatTabScreen->vecTabChat.list;
             // The size checks here and on the lines must be assertions that stop the hook, since
             // the following checks index element 0.
             ASSERT_EQ(tabs.size(), 1u);
             EXPECT_EQ(tabs[0]->tabName, "Tin đến");
             EXPECT_EQ(tabs[0]->kind, 1);
             ASSERT_EQ(tabs[0]->lines.size(), 1);
             // The player's name is added only to the local echo. The request itself carries just
             // "hi", as the expected payload 0002 6869 shows.
             EXPECT_EQ(tabs[0]->lines.elementAt(0)->text, "Bo: hi");
             EXPECT_EQ(tabs[0]->lines.elementAt(0)->colour, 0) << "the first message of a group tab";
             EXPECT_FALSE(GameCanvas::chatTabScreen->currentTab) << "not chosen";
         }},
        {"chatPopup_SuperWithChangingHair", [](G& g) { g.chatPopup("super"); },
         {{68, ""}, {17, "0005 7375706572"}}, [] { setPlayer(0, 0, 773); }},
        {"chatPopup_SuperWithOtherHair", [](G& g) { g.chatPopup("super"); }, {{17, "0005 7375706572"}},
         [] { setPlayer(0, 0, 10); }},
        {"chatPopup_OtherCaseIsNotSuper", [](G& g) { g.chatPopup("Super"); }, {{17, "0005 5375706572"}},
         [] { setPlayer(0, 0, 773); }},
        {"chatTab", [](G& g) { g.chatTab("Bo", "hi"); }, {{18, "0002 426f 0002 6869"}}},
        {"chatTab_LongTextGoesOutWhole", [](G& g) { g.chatTab("Bo", std::string(3000, 'a')); },
         {{18, "0002 426f 0bb8" + repeat("61", 3000)}}},
        {"chatTab_Utf8", [](G& g) { g.chatTab("", "đ"); }, {{18, "0000 0002 c491"}}},
        {"World_Chanel", [](G& g) { g.World_Chanel(1, "x"); }, {{-46, "01 0001 78"}}},
        {"Quick_Chat_TeamBattle", [](G& g) { g.Quick_Chat_TeamBattle(2, 3, 4, "a"); }, {{51, "02 03 04 0001 61"}}},
        {"Party_InviteNamesThePlayer", [](G& g) { g.Party(0, 55); }, {{-25, "00 0037"}}},
        {"Party_LeaveAlone", [](G& g) { g.Party(1, 55); }, {{-25, "01"}}},
        {"Party_KickNamesThePlayer", [](G& g) { g.Party(2, 55); }, {{-25, "02 0037"}}},
        {"Party_Action3Alone", [](G& g) { g.Party(3, 55); }, {{-25, "03"}}},
        {"Party_Action4NamesThePlayer", [](G& g) { g.Party(4, 55); }, {{-25, "04 0037"}}},
        {"Party_Action6NamesThePlayer", [](G& g) { g.Party(6, 55); }, {{-25, "06 0037"}}},
        {"Friend_IdIsInt", [](G& g) { g.Friend(0, 70000); }, {{-29, "00 0001 1170"}}},
        {"ListFromServer", [](G& g) { g.ListFromServer(3, 6, 1); }, {{-30, "03 06 01"}}},
        {"Show_Player_Info", [](G& g) { g.Show_Player_Info("Bo"); }, {{-42, "0002 426f"}}},
        {"Clan_CMD_TextThenB", [](G& g) { g.Clan_CMD(0, "ab", 5, 7); }, {{-52, "00 0002 6162 07"}}},
        {"Clan_CMD_Action5", [](G& g) { g.Clan_CMD(5, "", 5, 7); }, {{-52, "05 0000 07"}}},
        {"Clan_CMD_BThenLowByteOfA", [](G& g) { g.Clan_CMD(6, "t", 300, 2); }, {{-52, "06 02 2c"}}},
        {"Clan_CMD_TextThenA", [](G& g) { g.Clan_CMD(16, "ab", 300, 0); }, {{-52, "10 0002 6162 0000 012c"}}},
        {"Clan_CMD_A", [](G& g) { g.Clan_CMD(11, "t", 70000, 0); }, {{-52, "0b 0001 1170"}}},
        {"Clan_CMD_LowShortOfAThenB", [](G& g) { g.Clan_CMD(14, "t", 70000, 5); }, {{-52, "0e 1170 05"}}},
        {"Clan_CMD_Action4Alone", [](G& g) { g.Clan_CMD(4, "", 77, 0); }, {{-52, "04"}}},
        {"Clan_CMD_Action15Alone", [](G& g) { g.Clan_CMD(15, "t", 77, 0); }, {{-52, "0f"}}},
        {"Clan_CMD_NegativeAlone", [](G& g) { g.Clan_CMD(-1, "t", 77, 0); }, {{-52, "ff"}}},
        {"Sudo_CMD_TextThenB", [](G& g) { g.Sudo_CMD(15, "ab", 0, 3); }, {{-108, "0f 0002 6162 03"}}},
        {"Sudo_CMD_BThenLowByteOfA", [](G& g) { g.Sudo_CMD(6, "", 300, 2); }, {{-108, "06 02 2c"}}},
        {"Sudo_CMD_TextThenA", [](G& g) { g.Sudo_CMD(20, "a", 1, 0); }, {{-108, "14 0001 61 0000 0001"}}},
        {"Sudo_CMD_A", [](G& g) { g.Sudo_CMD(19, "a", 1, 0); }, {{-108, "13 0000 0001"}}},
        {"Sudo_CMD_LowShortOfAThenB", [](G& g) { g.Sudo_CMD(14, "t", 70000, 5); }, {{-108, "0e 1170 05"}}},
        {"Sudo_CMD_Action0Alone", [](G& g) { g.Sudo_CMD(0, "ab", 1, 1); }, {{-108, "00"}}},
        {"Sudo_CMD_Action11Alone", [](G& g) { g.Sudo_CMD(11, "ab", 1, 1); }, {{-108, "0b"}}},
        {"Send_Sudo", [](G& g) { g.Send_Sudo(2); }, {{-108, "02"}}},
        {"Clan_Fight", [](G& g) { g.Clan_Fight(5, 9, 0); }, {{101, "05 0009 00"}}},
        {"Clan_Fight_List_Mem_LowShortOfEachId", [](G& g) { g.Clan_Fight_List_Mem(6, members({70000, 5})); },
         {{101, "06 02 1170 0005"}}},
        {"Clan_Fight_List_Mem_MissingMemberCutsShort", [](G& g) { g.Clan_Fight_List_Mem(6, members({5}, true)); },
         {{101, "06 02 0005"}}},
        {"Room_Wanted_None", [](G& g) { g.Room_Wanted(-1); }, {{-85, "ff"}}},
        {"Chest_Wanted", [](G& g) { g.Chest_Wanted(0, 7); }, {{-86, "00 0007"}}},
        {"Send_Wanted_Poster", [](G& g) { g.Send_Wanted_Poster(0, -1); }, {{-89, "00 ffff"}}},
        {"Send_Wanted_Poster_Action", [](G& g) { g.Send_Wanted_Poster_Action(5, 7, 3); }, {{-89, "05 0007 03"}}},
        {"Check_List_Pho_Bang_BeforeAnyList", [](G& g) { g.Check_List_Pho_Bang(1); }, {{-74, "01 ffff"}}},
        {"Check_List_Pho_Bang_LastListId", [](G& g) { g.Check_List_Pho_Bang(2); }, {{-74, "02 012c"}},
         [] { ListDungeon::checkListId = 300; }},

        // Events, minigames and dialogs.
        {"Choice_Dialog_server", [](G& g) { g.Choice_Dialog_server(-3, 0); }, {{-11, "fffd 00"}}},
        {"Dynamic_Menu", [](G& g) { g.Dynamic_Menu(300, 5, 2); }, {{-20, "012c 05 02"}}},
        {"quest", [](G& g) { g.quest(2, 7); }, {{-23, "02 0007"}}},
        {"Giaotiep_FormServer", [](G& g) { g.Giaotiep_FormServer(2, 7, 2); }, {{59, "02 0007 02"}}},
        {"Hanh_Trinh", [](G& g) { g.Hanh_Trinh(3, 7); }, {{79, "03 0007"}}},
        {"Archi_Daily_ValueFirst", [](G& g) { g.Archi_Daily(5, 1); }, {{37, "01 05"}}},
        {"EventMoon_AlwaysEndsWith2", [](G& g) { g.EventMoon(12, 9); }, {{41, "000c 02"}}},
        {"cmd_Event", [](G& g) { g.cmd_Event(1); }, {{47, "01"}}},
        {"cmd_TrangTri", [](G& g) { g.cmd_TrangTri(3, 0); }, {{75, "03 00"}}},
        {"Quayso", [](G& g) { g.Quayso(4); }, {{54, "04"}}},
        {"QuayGoal", [](G& g) { g.QuayGoal(3); }, {{82, "03"}}},
        {"Quay_oc_sen", [](G& g) { g.Quay_oc_sen(1); }, {{77, "01"}}},
        {"TaiXiu_PresetBet", [](G& g) { g.TaiXiu(0, 1, 1000000, 1, 1); }, {{80, "00 01 000f 4240 01 01"}}},
        {"TaiXiu_Step", [](G& g) { g.TaiXiu(0, 2); }, {{80, "00 02"}}},
        {"VotBanhChung", [](G& g) { g.VotBanhChung(1, 1, 3); }, {{80, "01 01 03"}}},
        {"Daily_Login", [](G& g) { g.Daily_Login(2); }, {{60, "02"}}},
        {"Send_Nhan_NapTheScr", [](G& g) { g.Send_Nhan_NapTheScr(1, 4); }, {{-90, "01 04"}}},
        {"Send_Nhan_TichLuyCongDon", [](G& g) { g.Send_Nhan_TichLuyCongDon(1, 500); }, {{-97, "01 01f4"}}},
        {"Send_Nhan_TichTieuScr", [](G& g) { g.Send_Nhan_TichTieuScr(1, 2); }, {{-96, "01 02"}}},
        {"Send_Type_CallerChoosesTheCommand", [](G& g) { g.Send_Type(-91, 4); }, {{-91, "04"}}},
        {"Send_Type_ID", [](G& g) { g.Send_Type_ID(-91, 1, 3); }, {{-91, "01 03"}}},
    };
    return r;
}

// Binds the shared game fixture to Row, so that each table row runs as a separate test and one
// failing row does not hide the others.
class RequestTable : public GameTestWithParam<Row> {};

// The requests a call handed to the session: their number, and the last one
// as the request layer's current message.
TEST_P(RequestTable, QueuesTheCommandAndPayload) {
    const Row& row = GetParam();
    // Runs before the queue is measured, so anything a setup might queue is not counted as output
    // of the call.
    row.setup();
    GlobalService& service = GlobalService::gI();
    // The session is a singleton and its queue may already hold messages. Remembering the starting
    // size lets the test look only at what the call appends.
    const size_t before = Session_ME::gI().sendQueueSize();

    row.call(service);

    const auto queue = Session_ME::gI().pendingRequests();
    // Must stop the test on a mismatch, because the loop below indexes the queue by the expected
    // count and could otherwise run past its end. The subtraction is unsigned, so a queue that had
    // shrunk would wrap to a huge number and fail as well.
    ASSERT_EQ(queue.size() - before, row.sent.size());
    for (size_t i = 0; i < row.sent.size(); ++i) {
        // New messages sit behind the old ones in sending order. For shop_NPC with a player, index
        // before holds the position report (command 1) and before + 1 holds the shop request
        // (command -19).
        const Message& m = *queue[before + i];
        EXPECT_EQ(m.command, static_cast<int8_t>(row.sent[i].command)) << i;
        EXPECT_EQ(hexOf(m), withoutSpaces(row.sent[i].hex)) << i;
    }
    // Reached only if the message count matched. Failed command or payload checks do not prevent
    // it, so one run can report both wrong bytes and wrong state.
    row.after();
}

// ValuesIn copies the rows, so the temporary vector may go away afterwards. The lambda replaces
// the default numeric suffixes with the row names, which keeps a test's name stable when rows are
// inserted.
INSTANTIATE_TEST_SUITE_P(AllRequests, RequestTable, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// For behaviour that shows only across several requests in a row, which the one-call rows of the
// table cannot express.
class RequestLayer : public GameTest {};

// A request built while another waits in the queue does not change the
// waiting one.
TEST_F(RequestLayer, EachRequestHasItsOwnMessage) {
    GlobalService& service = GlobalService::gI();
    service.Use_Potion(5);
    // Plain auto takes a copy of the pointer, so it keeps naming the Use_Potion message after the
    // next request becomes current. If the layer reused one message object, the checks below would
    // see command -22 and 000703 instead of -13 and 0005.
    const auto first = service.currentMessage();
    service.Use_Item(7, 3);
    EXPECT_EQ(first->command, -13);
    EXPECT_EQ(hexOf(*first), "0005");
}

TEST_F(RequestLayer, ASecondCharacterChoiceWaitsForTheCountdown) {
    GlobalService& service = GlobalService::gI();
    const size_t before = Session_ME::gI().sendQueueSize();
    // The first choice goes out and sets selectCharWait to 100, as the Select_Char table row
    // checks. While that value is above zero the next call returns without queueing anything.
    service.Select_Char(5, 0, 0);
    service.Select_Char(6, 0, 0);
    EXPECT_EQ(Session_ME::gI().sendQueueSize() - before, 1u);
    // Ends the countdown by hand instead of running the game until it expires.
    GameCanvas::selectCharWait = 0;
    service.Select_Char(6, 0, 0);
    // Two and not three: the choice refused during the wait was dropped, not held back for later
    // sending.
    EXPECT_EQ(Session_ME::gI().sendQueueSize() - before, 2u);
    // The current message is the repeated choice of character 6: a short 0006, a byte 00 and a
    // short 0000.
    EXPECT_EQ(hexOf(*service.currentMessage()), "0006000000");
}

// A chat text and the code CheckEmotion must return for it, where -1 means the text is not an
// emoticon.
struct EmotionCase {
    std::string text;
    int code;
};

// The quotes make the empty text visible in a failure report.
void PrintTo(const EmotionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class EmotionTable : public GameTestWithParam<EmotionCase> {};

TEST_P(EmotionTable, GivesTheEmoticonCode) {
    // CheckEmotion is static and takes only the text, so no request is built and the send queue
    // plays no part here.
    EXPECT_EQ(GlobalService::CheckEmotion(GetParam().text), GetParam().code);
}

// The text must start with lower-case "et" and a digit, and the code is 20 plus the number. Two
// digits are read together for the cases 10 and 14, giving 30 and 34; "et15" falls back to its
// first digit, so 20 + 1 = 21, just like "et1x". Trailing characters are otherwise ignored, as
// "et9a" gives 29. With no name generator the tests are numbered by position, so inserting a case
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(ChatTexts, EmotionTable,
                         testing::Values(EmotionCase{"et0", 20}, EmotionCase{"et1", 21}, EmotionCase{"et9a", 29},
                                         EmotionCase{"et10", 30}, EmotionCase{"et14", 34},
                                         EmotionCase{"et15", 21}, EmotionCase{"et1x", 21},
                                         EmotionCase{"et", -1}, EmotionCase{"ET3", -1}, EmotionCase{"eT3", -1},
                                         EmotionCase{"hello", -1}, EmotionCase{"etx", -1},
                                         EmotionCase{"xet1", -1}, EmotionCase{"", -1}));

}  // namespace
