#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/AvMain.h"

class Message;
class Skill_Info;
class myReader;

// The one handler object of the server messages: one method per message
// kind, each reading its own payload in order. The dispatcher calls exactly
// one per message on the main thread. A handler stops at the first field it
// cannot read or the first count or index that does not fit, keeps what it
// had already changed and drops the rest of its message; no error leaves a
// handler. Handlers not built yet drop their message unread.
//
// It is also the target of the commands that its menus and dialogs carry
// (commandPointer); it is never shown. The handlers are virtual so that the
// dispatch can be observed.
class ReadMessenge : public AvMain {
public:
    // A map change held back during a sea voyage, and its map id.
    std::shared_ptr<Message> pendingMapMessage;
    int16_t pendingMapId = -1;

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

protected:
    // Runs a handler body over the message's reader; an error ends the body
    // and the rest of the message is dropped.
    static void guarded(Message& m, void (*body)(myReader&));

public:

    virtual void addHP_EffSkill(Message&) {}
    virtual void Archi_Daily(Message&) {}
    virtual void AreaStatus(Message&) {}
    virtual void Auto_Revice(Message&) {}
    virtual void Boat_In_Map(Message&) {}
    virtual void Buff(Message&) {}
    virtual void Buy_Item_Shop(Message&) {}
    virtual void Buy_Potion_Ok(Message&) {}
    virtual void ChangeArea(Message&) {}
    virtual void ChangeMap(Message&) {}
    virtual void ChangeMapNonData(Message&) {}
    virtual void char_info(Message&) {}
    virtual void charWearing(Message&) {}
    virtual void ChatPopup(Message&) {}
    virtual void ChatTab(Message&) {}
    virtual void ChestWanted(Message&) {}
    virtual void ChuyenHoa(Message&) {}
    virtual void Clan(Message&) {}
    virtual void Clan_Fight(Message&) {}
    virtual void Cliff_Climb(Message&) {}
    virtual void cmdEvent(Message&) {}
    virtual void comboSkill(Message&) {}
    virtual void Count_Kick_Ava(Message&) {}
    virtual void CountDown_Ticket(Message&) {}
    virtual void daily_Bonus(Message&) {}
    virtual void diePlayer(Message&) {}
    virtual void Eff_Kich_An(Message&) {}
    virtual void Effect_Obj(Message&) {}
    virtual void Event(Message&) {}
    virtual void feld_Mark(Message&) {}
    virtual void Fight(Message&) {}
    virtual void Fire_Object(Message&) {}
    virtual void Fire_Object_NEW(Message&) {}
    virtual void Friend(Message&) {}
    virtual void get_Info_NPC(Message&) {}
    virtual void Get_Xp_Map_Train(Message&) {}
    virtual void getDamList(Message&) {}
    virtual void getDataEff(Message&) {}
    virtual void getInfoClanDao(Message&) {}
    virtual void GetItemMap(Message&) {}
    virtual void GetItemMapLittle(Message&) {}
    virtual void getThanhTich(Message&) {}
    virtual void ghost(Message&) {}
    virtual void Hanh_Trinh(Message&) {}
    virtual void infoFashion(Message&) {}
    virtual void Item_Drop(Message&) {}
    virtual void Learn_Skill(Message&) {}
    virtual void List_NPC(Message&) {}
    virtual void List_Player_Check(Message&) {}
    virtual void List_Quest(Message&) {}
    virtual void ListDauGia(Message&) {}
    virtual void listGiftArea(Message&) {}
    virtual void ListPlayerServer(Message&) {}
    virtual void ListTichCongDon(Message&) {}
    virtual void ListTichNapThe(Message&) {}
    virtual void ListTichTieu(Message&) {}
    virtual void ListWantedServer(Message&) {}
    virtual void loadDataEff(Message&) {}
    virtual void loadImage(Message&) {}
    virtual void LoadImageAndroidOk(Message&) {}
    virtual void LoadImageNew(Message&) {}
    virtual void Main_char_Info(Message&) {}
    virtual void Market(Message&) {}
    virtual void Max_Level(Message&) {}
    virtual void MonsterDie(Message&) {}
    virtual void monsterInfo(Message&) {}
    virtual void MonsterNoneFocus(Message&) {}
    virtual void NumItemQuest(Message&) {}
    virtual void ObjectMove(Message&) {}
    virtual void Ok_Change_Map_Link(Message&) {}
    virtual void Open_Box(Message&) {}
    virtual void OpenMessenger(Message&) {}
    virtual void Party(Message&) {}
    virtual void Party_Buff(Message&) {}
    virtual void Pet(Message&) {}
    virtual void Potion_Choice(Message&) {}
    virtual void PvP(Message&) {}
    virtual void PvP_Thong_Bao(Message&) {}
    virtual void Quay_Goal(Message&) {}
    virtual void Quay_oc_sen(Message&) {}
    virtual void Quay_So(Message&) {}
    virtual void QuickChat(Message&) {}
    virtual void Read_Sudo(Message&) {}
    virtual void readAttribute(Message&) {}
    virtual void ReadEventTrangTri(Message&) {}
    virtual void ReadTrongCay(Message&) {}
    virtual void RebuildItem(Message&) {}
    virtual void remove_Char(Message&) {}
    virtual void remove_Obj(Message&) {}
    virtual void resetValueUpdateImage(Message&) {}
    virtual void Revice_Player(Message&) {}
    virtual void SaveImageAndroid(Message&) {}
    virtual void Set_XP(Message&) {}
    virtual void Set_XP_Skill(Message&) {}
    virtual void setWeather(Message&) {}
    virtual void Ship(Message&) {}
    virtual void Shop_IconClanVip(Message&) {}
    virtual void Shop_NPC(Message&) {}
    virtual void ShowInfoPlayer(Message&) {}
    virtual void Skill_Map_Train(Message&) {}
    virtual void SkillSpec(Message&) {}
    virtual void Split_Join_Item(Message&) {}
    virtual void Table_Match(Message&) {}
    virtual void Teleport_Boss(Message&) {}
    virtual void Thanh_Toan(Message&) {}
    virtual void TimeItemDrop(Message&) {}
    virtual void TimeShow(Message&) {}
    virtual void title_Map_Fight(Message&) {}
    virtual void Trade(Message&) {}
    virtual void TypeNpcEvent(Message&) {}
    virtual void update_Chest(Message&) {}
    virtual void update_InVen_Or_Chest(Message&) {}
    virtual void update_List_Pk(Message&) {}
    virtual void update_MP_HP(Message&) {}
    virtual void update_MP_HP_Eff(Message&) {}
    virtual void update_Part_Boat(Message&) {}
    virtual void update_PK(Message&) {}
    virtual void update_Pk_Point(Message&) {}
    virtual void UpdateInfoMaincharInfo(Message&) {}
    virtual void UpdateNameNPC(Message&) {}
    virtual void updateNumPlayerMap(Message&) {}
    virtual void updatePoint_WorldWar(Message&) {}
    virtual void UpdatePvpPoint(Message&) {}
    virtual void UpdateTeamBattle(Message&) {}
    virtual void updateXP_Arena(Message&) {}
    virtual void Upgrade_Item(Message&) {}
    virtual void Upgrade_Rune(Message&) {}
    virtual void Upgrade_Skin(Message&) {}
    virtual void upgradeMystic(Message&) {}
    virtual void UpgradeSuper_Item(Message&) {}
    virtual void use_Potion(Message&) {}
    virtual void vongsinhtu(Message&) {}
    virtual void Wanted(Message&) {}
    virtual void Weapon_fashion(Message&) {}
};
