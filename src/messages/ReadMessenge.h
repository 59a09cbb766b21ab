#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/mVector.h"
#include "ui/AvMain.h"

class InfoMemList;
class ItemRecord;
class MainItem;
class MainObject;
class MainQuest;
class Message;
class Player;
class mImage;
class Skill_Info;
class myReader;

// The one handler object of the server messages: one method per message
// kind, each reading its own payload in order. The dispatcher calls exactly
// one per message on the main thread. A handler stops at the first field it
// cannot read or the first count or index that does not fit, keeps what it
// had already changed and drops the rest of its message; no error leaves a
// handler. A message kind without a handler is dropped unread.
//
// It is also the target of the commands that its menus and dialogs carry
// (commandPointer); it is never shown. The handlers are virtual so that the
// dispatch can be observed.
class ReadMessenge : public AvMain {
public:
    // A map change held back during a sea voyage: the message (read up to
    // its map id), the map id, whether it came without map data (35) and
    // when it arrived (canvas clock).
    std::shared_ptr<Message> pendingMapMessage;
    int16_t pendingMapId = -1;
    bool pendingMapWithoutData = false;
    int64_t pendingMapSince = 0;
    // A held change is applied at the latest this long after it arrived.
    static constexpr int64_t kHeldChangeMs = 15000;
    // The key-prompt pictures of the offline maps (message -72); none while
    // no prompt set is open.
    static inline std::optional<std::vector<std::shared_ptr<mImage>>> keyImages;
    // The climb's scene starts; mirrored, its finish scene.
    static void LoadVormask(bool mirrored);

    // Values that the handlers set and commandPointer sends back.
    // The server dialog being shown (message -11).
    static inline int16_t serverDialogId = 0;
    // The item of an enhance waiting for confirmation.
    static inline int16_t pendingUpgradeItemId = 0;
    // The two items of a level transfer waiting for confirmation.
    static inline int16_t transferFirstItemId = 0;
    static inline int16_t transferSecondItemId = 0;
    // The server's entry of the player interaction menu (message 59): its
    // option id (-1 none) and caption.
    static inline int8_t interactionOptionId = -1;
    static inline std::string interactionOptionCaption;

    void commandPointer(int32_t id, int32_t subId) override;

    // Login and account messages.
    virtual void ListChar(Message& m);
    virtual void Del_Char(Message& m);
    virtual void Register(Message& m);
    virtual void login_Ok(Message& m);
    virtual void Frist_Login(Message& m);
    virtual void Update_User_Ok(Message& m);
    virtual void Input_server(Message& m);
    virtual void Input_password(Message& m);
    virtual void registerNew(Message& m);
    virtual void disconnect_Why(Message& m);
    virtual void CMD_test(Message& m);

    // Game data tables and templates.
    virtual void getData(Message& m);
    virtual void getTemplate(Message& m);
    virtual void getDataInfoPotion(Message& m);
    virtual void ReadPartNew(Message& m);
    virtual void Save_RMS_Server(Message& m);
    // The data-version answer: stored tables read back or asked for, then
    // the login goes on.
    virtual void Check_Data_Ver(Message& m);

    // Block readers of the stored tables: the rest of the message goes to
    // the table's loader and, once it has read whole, into the table's record.
    static void Get_Name_Attributes(myReader& r);
    static void Get_Data_Char_Part(myReader& r);
    static void Get_Data_Name_Map(myReader& r);
    static void Get_Data_Name_Potion_Quest(myReader& r);
    static void Get_Data_Item_Map(myReader& r);
    static void Get_Data_Upgrade(myReader& r);
    static void Get_Monster_Tem(myReader& r);
    // Kind 18 with 8 (crew items), 25 with 4 (potions).
    static void Get_Potion_Tem(myReader& r, int8_t kind);
    // Kind 28 with 4, 29 with 8.
    static void Update_Potion_Tem(myReader& r, int8_t kind);
    // The player's skill list (data kind 3).
    static void Get_Skill_Player(myReader& r);
    // One skill record (data kind 3 and message -28).
    static std::shared_ptr<Skill_Info> readSkillInfo(myReader& r);
    // Cooldown key of the next skill that joins the skill list.
    static inline int16_t skillIndexCounter = 0;

    // --- items, chest and character sheets (begin) ---
    // Where an inventory update goes: the bag, the chest, the group chest.
    static constexpr int32_t kBagContext = 100;
    static constexpr int32_t kChestContext = 99;
    static constexpr int32_t kGroupChestContext = 110;
    // An inventory update applied to a list (message -12's payload); the crew
    // messages pass the group chest. Read whole, then applied.
    static void update_InVen_Or_Chest(myReader& r, mVector<std::shared_ptr<MainItem>>& list, int32_t context);
    // The item wire records: equipment, potion or crew item (kind 4 or 8),
    // material, quest item, boat part, hair (kind 103 or 108), fashion.
    static ItemRecord readUpdateItem(myReader& r);
    static ItemRecord readUpdatePotion(myReader& r, int8_t kind, bool shopItem);
    static ItemRecord readUpdateMaterial(myReader& r, bool shopItem);
    static ItemRecord readUpdateQuestPotion(myReader& r);
    static ItemRecord readUpdateItemBoat(myReader& r);
    static ItemRecord readUpdateItemHair(myReader& r, int8_t kind);
    static ItemRecord readUpdateItemFashion(myReader& r);
    // Floats the changes of Xu, Ruby and counter A against the stored values.
    static void updateMoney(int64_t xu, int32_t ruby, int32_t counterA);
    // The per-login state reset by the first character sheet.
    static void resetPlayer();
    // The six stat texts of the equipment tab from the tracked stats.
    static void getInfoEquip();
    // The own player of a new login.
    static std::shared_ptr<Player> createOwnPlayer();
    // Another player's character (message -42), shown in its character
    // sheet.
    static inline std::shared_ptr<MainObject> otherCharInfo;
    // --- items, chest and character sheets (end) ---

    // Server pictures and animation data.
    // One picture by image id (-101, and -51 answering a request).
    virtual void loadImage(Message& m);
    // A picture with a kind (-93, -92): kind 7 is a character part.
    virtual void LoadImageNew(Message& m);
    // The first-run picture pack: a group starts (-41), one picture (-39),
    // the end (-40).
    virtual void resetValueUpdateImage(Message& m);
    virtual void SaveImageAndroid(Message& m);
    virtual void LoadImageAndroidOk(Message& m);
    // A map decoration template (-44).
    virtual void loadDataEff(Message& m);
    // Server-sent object animations (74, 76): data, attach, take off.
    virtual void getDataEff(Message& m);
    // Puts a decoded picture into the cache table of its id range, replacing
    // the entry.
    static void SetImage(std::shared_ptr<mImage> image, int16_t id);
    // By kind: 7 puts it among the character parts under the bare id; other
    // kinds are not cached.
    static void SetImage(std::shared_ptr<mImage> image, int8_t kind, int16_t id);

    // Player and character objects: moves (1), details (-5), worn parts
    // (19), fashion looks (-104), removal (3, 13), death (7), revival (6),
    // auto revival (-71), teleports (26), ships (-62, -56, -53).
    virtual void ObjectMove(Message& m);
    virtual void char_info(Message& m);
    virtual void charWearing(Message& m);
    virtual void Weapon_fashion(Message& m);
    virtual void remove_Char(Message& m);
    virtual void remove_Obj(Message& m);
    virtual void diePlayer(Message& m);
    virtual void Revice_Player(Message& m);
    virtual void Auto_Revice(Message& m);
    virtual void Teleport_Boss(Message& m);
    virtual void update_Part_Boat(Message& m);
    virtual void Boat_In_Map(Message& m);
    virtual void Ship(Message& m);
    // The local player's ghost state (-55).
    virtual void ghost(Message& m);

    // Monsters (4, 5, 24), NPCs (16, -24, 31, 41) and ground items (11, 12,
    // 33, 42).
    virtual void monsterInfo(Message& m);
    virtual void MonsterNoneFocus(Message& m);
    virtual void MonsterDie(Message& m);
    virtual void List_NPC(Message& m);
    virtual void get_Info_NPC(Message& m);
    virtual void UpdateNameNPC(Message& m);
    virtual void TypeNpcEvent(Message& m);
    virtual void Item_Drop(Message& m);
    virtual void GetItemMap(Message& m);
    virtual void GetItemMapLittle(Message& m);
    virtual void TimeItemDrop(Message& m);

    // Combat: attack results queued for the world (2, 100), experience (10,
    // 70, 9), hit points and mana with their rising numbers (-83, 55, 28),
    // effects and special skills on objects (-15, 27), buffs (20, 32),
    // training skills (22), combos (29), learned skills (-28) and hidden
    // skills (57, 58).
    virtual void Fire_Object(Message& m);
    virtual void Fire_Object_NEW(Message& m);
    virtual void Set_XP(Message& m);
    virtual void Set_XP_Skill(Message& m);
    virtual void Get_Xp_Map_Train(Message& m);
    virtual void update_MP_HP(Message& m);
    virtual void update_MP_HP_Eff(Message& m);
    virtual void addHP_EffSkill(Message& m);
    virtual void Effect_Obj(Message& m);
    virtual void SkillSpec(Message& m);
    virtual void Buff(Message& m);
    virtual void Party_Buff(Message& m);
    virtual void Skill_Map_Train(Message& m);
    virtual void comboSkill(Message& m);
    virtual void Learn_Skill(Message& m);
    virtual void Eff_Kich_An(Message& m);
    virtual void Count_Kick_Ava(Message& m);
    // Where the next hit-point or mana number stands above its object: it
    // grows by kNumberStackStep after each -83 and 55 and wraps once above
    // kNumberStackTop, so that numbers in a row do not cover each other.
    static constexpr int32_t kNumberStackStep = 10;
    static constexpr int32_t kNumberStackTop = 20;
    int32_t numberStack = 0;

    // Event, timer and daily messages: countdowns (-61), timers and the
    // event bar (-73), giant bosses (-79), daily achievements (37), the
    // exchange (47) and decoration (75) events, trees (71), the team battle
    // (51), the login gift (60), achievement marks (65), item bubbles (64),
    // the payment notice (99) and the life-and-death area (73).
    virtual void CountDown_Ticket(Message& m);
    virtual void TimeShow(Message& m);
    virtual void feld_Mark(Message& m);
    virtual void Archi_Daily(Message& m);
    virtual void cmdEvent(Message& m);
    virtual void ReadEventTrangTri(Message& m);
    virtual void ReadTrongCay(Message& m);
    virtual void UpdateTeamBattle(Message& m);
    virtual void daily_Bonus(Message& m);
    virtual void getThanhTich(Message& m);
    virtual void listGiftArea(Message& m);
    virtual void Thanh_Toan(Message& m);
    virtual void vongsinhtu(Message& m);

    // Server dialogs, menus and notices.
    virtual void Dialog_More_server(Message& m);
    virtual void Dynamic_Menu(Message& m);
    virtual void Notify_Server(Message& m);
    virtual void Help_From_Server(Message& m);
    virtual void Diaolog_time(Message& m);
    virtual void NewDialog(Message& m);
    virtual void GiaoTiep_FormServer(Message& m);
    // Every server notice's text, before the HUD sees it: the automation's
    // notice hook.
    virtual void noticeToAutomation(const std::string& text);

    // Social messages: the party (-25), speech bubbles (17), chat lines
    // (18), quick chat (52), the chat window (50), friends (-29), the
    // server's paged lists (-30), duels (-35) and the dungeon ready list
    // (-74). Names and lines from the server are made plain as they are
    // read.
    virtual void Party(Message& m);
    virtual void ChatPopup(Message& m);
    virtual void ChatTab(Message& m);
    virtual void QuickChat(Message& m);
    virtual void OpenMessenger(Message& m);
    virtual void Friend(Message& m);
    virtual void ListPlayerServer(Message& m);
    virtual void Fight(Message& m);
    virtual void List_Player_Check(Message& m);
    // The crew (-52), master-disciple (-108) and crew-war (101) messages,
    // the crew damage ranking (62) and the island-owning crew (63); a crew
    // member entry and a crew chat or log line as the server writes them.
    static std::shared_ptr<InfoMemList> readMemInCLan(myReader& r);
    static void read_Data_Chat(myReader& r, bool chat);
    // A new login: the previous character's crew and master-disciple group
    // go, and their windows with them.
    static void forgetOwnGroups();
    // The three list row layouts: a player, a bounty and a crew.
    static std::shared_ptr<InfoMemList> ReadInfoMemList(myReader& r);
    static std::shared_ptr<InfoMemList> ReadInfoMemListWanted(myReader& r);
    static std::shared_ptr<InfoMemList> ReadInfoClanList(myReader& r);
    // Bounty messages: the bounty and the duel room (-85), the bounty chests
    // (-86), the order lists and posters (-89); an order row and a poster
    // as the server writes them (a poster without six part ids is refused).
    virtual void Wanted(Message& m);
    virtual void ChestWanted(Message& m);
    virtual void ListWantedServer(Message& m);
    static std::shared_ptr<InfoMemList> ReadInfoMemWantedWarrant(myReader& r);
    static std::shared_ptr<InfoMemList> ListWantedServerTypeViewInfo(myReader& r, int8_t action);

protected:
    // Runs a handler body over the message's reader; an error ends the body
    // and the rest of the message is dropped.
    static void guarded(Message& m, void (*body)(myReader&));
    // Reads a whole record with `read`; nothing when the message does not
    // hold one, so that a bad message changes nothing.
    template <class Read>
    static auto readWhole(Message& m, Read read) -> std::optional<decltype(read(*m.reader))> {
        if (!m.reader) return std::nullopt;
        try {
            return read(*m.reader);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

public:

    virtual void Buy_Item_Shop(Message& m);
    virtual void Buy_Potion_Ok(Message& m);
    // The upgrade-level transfer (-77).
    virtual void ChuyenHoa(Message& m);
    virtual void Clan(Message& m);
    virtual void Clan_Fight(Message& m);
    // The event games (80): event 0 the dice game, by action; event 1
    // action 0 starts the cake catch.
    virtual void Event(Message& m);
    virtual void getDamList(Message& m);
    virtual void getInfoClanDao(Message& m);
    // The journey (79): actions 0 to 3 the journey stones on the split
    // screen, action 4 opens the journey board.
    virtual void Hanh_Trinh(Message& m);
    virtual void infoFashion(Message& m);
    // The quest list and its changes (-23), and the progress of one
    // requirement (25).
    virtual void List_Quest(Message& m);
    // The three quest records: available, running and finished. Each reads
    // a whole record or fails.
    static std::shared_ptr<MainQuest> QuestAdd(myReader& r);
    static std::shared_ptr<MainQuest> QuestCurrent(myReader& r);
    static std::shared_ptr<MainQuest> QuestFinish(myReader& r);
    // The auction list (-91): action 0 opens it, action 1 updates a lot.
    virtual void ListDauGia(Message& m);
    // The milestone reward lists (-97 stacking, -90 top-up, -96 spending):
    // action 0 opens one, action 2 marks a claim or sets a row's amount.
    virtual void ListTichCongDon(Message& m);
    virtual void ListTichNapThe(Message& m);
    virtual void ListTichTieu(Message& m);
    virtual void Main_char_Info(Message& m);
    // The player market (44): action 2 opens it, 3 and 9 fill a tab with
    // listings, 8 offers the page chooser.
    virtual void Market(Message& m);
    virtual void Max_Level(Message& m);
    // --- map changes (begin) ---
    // 0: a map change with its map data; 35: from the per-map cache; 21: a
    // zone change on the same map. Each shows the loading screen first.
    virtual void ChangeMap(Message& m);
    virtual void ChangeMapNonData(Message& m);
    virtual void ChangeArea(Message& m);
    // The rest of a map change after its map id, also for a held one.
    void readChangeMapNew(Message& m, int16_t mapId);
    void readChangeMapNonData(Message& m, int16_t mapId);
    // Applies the held map change, if any.
    void resumeHeldChange();
    // Once a frame: a held change that waited kHeldChangeMs is applied.
    void checkHeldChange();
    // 23: the zone list; -47: weather; 30: the server's gate check; -70:
    // the zone's population; -72: the offline maps' events; 67: the fight
    // map's title.
    virtual void AreaStatus(Message& m);
    virtual void setWeather(Message& m);
    virtual void Ok_Change_Map_Link(Message& m);
    virtual void updateNumPlayerMap(Message& m);
    virtual void Cliff_Climb(Message& m);
    virtual void title_Map_Fight(Message& m);
    // --- map changes (end) ---
    virtual void NumItemQuest(Message& m);
    // An opened box (-34), the pets and the pet collection (-80), a choice
    // box (69).
    virtual void Open_Box(Message& m);
    virtual void Pet(Message& m);
    virtual void Potion_Choice(Message& m);
    virtual void PvP(Message& m);
    virtual void PvP_Thong_Bao(Message& m);
    // The second wheel (82): as the lucky wheel, and action 4 its ticket
    // icon, count and spin cost. The shell wheel (77): 0 opens it, 1 sets
    // out its prizes with their received flags, 2 the slot a spin wins.
    virtual void Quay_Goal(Message& m);
    virtual void Quay_oc_sen(Message& m);
    // The lucky wheel (54): action 0 opens it, 1 and 2 spin it with the
    // prizes won, 3 sets out its prizes.
    virtual void Quay_So(Message& m);
    virtual void Read_Sudo(Message& m);
    virtual void readAttribute(Message& m);
    // The split screen's rebuild modes (-67).
    virtual void RebuildItem(Message& m);
    virtual void Shop_IconClanVip(Message& m);
    virtual void Shop_NPC(Message& m);
    virtual void ShowInfoPlayer(Message& m);
    // Split and material combining (-50).
    virtual void Split_Join_Item(Message& m);
    virtual void Table_Match(Message& m);
    // The trade window (-49).
    virtual void Trade(Message& m);
    virtual void update_Chest(Message& m);
    virtual void update_InVen_Or_Chest(Message& m);
    virtual void update_List_Pk(Message& m);
    virtual void update_PK(Message& m);
    virtual void update_Pk_Point(Message& m);
    virtual void UpdateInfoMaincharInfo(Message& m);
    virtual void updatePoint_WorldWar(Message& m);
    virtual void UpdatePvpPoint(Message& m);
    virtual void updateXP_Arena(Message& m);
    // The upgrade screens: enhance and the heart (-48), insured enhance
    // (-94), fashion upgrade (81), super enhance (66).
    virtual void Upgrade_Item(Message& m);
    virtual void Upgrade_Rune(Message& m);
    virtual void Upgrade_Skin(Message& m);
    // The skill-upgrade, mystic-upgrade and combine screens (45).
    virtual void upgradeMystic(Message& m);
    // The combine screen of action 20, read whole before it opens.
    static void openGhepnhieu(myReader& r);
    virtual void UpgradeSuper_Item(Message& m);
    virtual void use_Potion(Message& m);
};
