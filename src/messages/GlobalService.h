#pragma once
#include <cstdint>
#include <memory>
// --- request builders: includes (begin) ---
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/mVector.h"

class InfoMemList;
class MainItem;
class MainObject;
class Object_Effect_Skill;
class myWriter;
// --- request builders: includes (end) ---

class Message;
class Session_ME;

// The single place where requests to the server are built.
class GlobalService {
public:
    static GlobalService& gI();

    // Answers the server's position query with two empty texts.
    void send_GPS();

    // --- login, character and data requests (begin) ---
    // Ends every login: tells the server which client build logs in.
    static constexpr const char* kClientIdentity = "pirate-desktop-linux";
    void Login(const std::string& account, const std::string& password, int8_t type);
    void Register(const std::string& user, const std::string& password);
    // One text per form field, with no count before them.
    void RegisterNew(const std::vector<std::string>& texts);
    void InputServer(int16_t dialogId, const std::vector<std::string>& texts);
    // Ignored while the canvas's character-selection wait is running.
    void Select_Char(int16_t charId, int8_t withSupport, int16_t supportCharId);
    void Create_Char(const std::string& name, int8_t charClass, int16_t head, int16_t hair);
    void Del_Char(int8_t action, int16_t charId);
    void get_DATA(int8_t kind);
    // Without data only the action and the record go out.
    void Save_RMS_Server(int8_t action, int8_t record, const std::optional<std::vector<int8_t>>& data);
    void GetTemplate(int8_t kind, int16_t id);
    void getDataPart(int16_t partId);
    void getDataInfoPotion(int16_t potionId);
    void getDataEffAuto(int16_t id);
    void getDataSkillEFf(int8_t value, int16_t id);
    // `base` is the image category of the picture cache.
    void load_image(int16_t id, int16_t base);
    void Request_Image_Android();
    // Confirms that the map the canvas holds is set up.
    void changeMapOk();
    // A request that is its command alone (-6, 30, -84, -45, -43, -70, -65,
    // 63, -62).
    void sendEmpty(int8_t command);
    // The request built last; kept until the next one replaces it.
    const std::shared_ptr<Message>& currentMessage() const { return current_; }
    // --- login, character and data requests (end) ---

    // --- world, movement and combat requests (begin) ---
    void Obj_Move(int16_t x, int16_t y);
    void char_info(int16_t playerId);
    void monster_info(int16_t monsterId);
    void NextMap(int16_t mapId);
    // Then shows the please-wait box.
    void Select_Area(int8_t value, int8_t zone);
    void Vor_Mask(int8_t action, int8_t value);
    void Move_To_Player(int32_t playerId);
    // The ids of the players in the list, with no count.
    void checkPlayInMap(const mVector<std::shared_ptr<MainObject>>& objects);
    void Get_Xp_Map_Train(int8_t value);
    void List_Skill_Map_Train(int16_t playerId);
    void Ship(int8_t value);
    void ghost(int8_t value);
    void Paint_Client(int8_t kind, int8_t index);
    // Nothing is sent for an empty target list.
    void Player_Fire(int16_t skillId, int8_t category, const mVector<std::shared_ptr<Object_Effect_Skill>>& targets);
    void Buff(int16_t skillId, int8_t category, const mVector<std::shared_ptr<Object_Effect_Skill>>& targets);
    void Player_Revice(int8_t choice);
    void Auto_revice(int8_t value);
    void Set_PK(int8_t mode, int8_t flag);
    // Also counts as player activity for the canvas's idle countdown.
    void Fight(int8_t action, int16_t playerId, int8_t option);
    void PvP(int8_t action);
    void Learn_Skill(int8_t action, int16_t skillId);
    void Add_Point_Skill(int16_t skillId, int16_t points);
    void Add_Point_Attribute(int8_t attribute, int16_t points);
    void One_Point_Max_Level(int8_t value, int16_t id);
    // --- world, movement and combat requests (end) ---

    // --- item, trade and upgrade requests (begin) ---
    void Use_Potion(int16_t itemId);
    void Use_Item(int16_t itemId, int8_t kind);
    void Sell_Item(int8_t action, int16_t itemId, int8_t kind, int16_t quantity);
    // The kind goes out only for shop types 116 and 118.
    void Buy_Item_Potion(int8_t shopType, int16_t itemId, int16_t quantity, int8_t kind);
    // Reports the own player's position first.
    void shop_NPC(int16_t npcId);
    void Get_Item_Map(int16_t objectId, int8_t category);
    void Chest(int8_t action, int16_t itemId, int8_t kind, int32_t quantity);
    void Upgrade_Item(int8_t action, int16_t itemId, int8_t option);
    void Split_Item(int8_t screen, int8_t action, int16_t itemId, int8_t kind, int16_t quantity);
    // Without a second item the request ends with -1.
    void rebuild_Item(int8_t mode, int8_t action, int16_t itemId, int8_t kind, int16_t quantity);
    void rebuild_Item(int8_t mode, int8_t action, int16_t itemId, int8_t kind, int16_t quantity, int16_t secondId);
    void rebuild_Item_Rune(int8_t mode, int8_t action, int16_t itemId, int8_t kind, int16_t quantity,
                           int16_t secondId);
    void Buy_Gem(const std::string& first, const std::string& second);
    // The second id goes out only for actions 2 and 3.
    void ChuyenHoa(int8_t action, int16_t itemId, int16_t secondId);
    void Market(int8_t action, int8_t tab, int16_t itemId, int8_t kind, int16_t count);
    void Mystic_Upgrade(int8_t action, int16_t itemId, int8_t kind, int16_t value);
    void Use_Capture(int16_t itemId, int16_t value);
    void Upgrade_Super_Item(int8_t action, int16_t itemId, int8_t option, int8_t value);
    void Upgrade_Rune(int8_t action, int16_t itemId, int8_t option, int8_t count);
    void Upgrade_Skin(int8_t action, int8_t kind, int16_t itemId, int8_t position, int8_t value);
    void Upgrade_Skin(int8_t action, int16_t itemId);
    // Each item's id and kind.
    void Upgrade_Skin(int8_t action, const mVector<std::shared_ptr<MainItem>>& items);
    // Each item's id only.
    void Upgrade_Skin(int8_t action, int16_t fashionId, const mVector<std::shared_ptr<MainItem>>& items);
    void Use_Item_BOX_CHOICE(int16_t itemId, int8_t kind, int8_t choice);
    void Send_Pet(int8_t action, int8_t type, int16_t itemId);
    void Send_Pet(int8_t action);
    void Huy_hieu(int8_t action, int8_t type, int16_t id);
    // Sent only while the own player wears hair 772, 773 or 774.
    void checkChangeHair();
    // Id, kind and amount go out for actions 1 and 6, the text for 2.
    void Trade(int8_t action, int16_t id, int8_t kind, int32_t amount, const std::string& text);
    // --- item, trade and upgrade requests (end) ---

    // --- social requests (begin) ---
    // Also echoes the line into the chat window.
    void chatPopup(const std::string& text);
    void chatTab(const std::string& name, const std::string& text);
    void World_Chanel(int8_t channel, const std::string& text);
    void Quick_Chat_TeamBattle(int8_t value, int8_t phrase, int8_t extra, const std::string& text);
    // The player id goes out only for actions 0, 2, 4 and 6.
    void Party(int8_t action, int16_t playerId);
    void Friend(int8_t action, int32_t playerId);
    void ListFromServer(int8_t kind, int8_t listType, int8_t page);
    void Show_Player_Info(const std::string& name);
    // The fields after the action depend on the action.
    void Clan_CMD(int8_t action, const std::string& text, int32_t a, int8_t b);
    void Sudo_CMD(int8_t action, const std::string& text, int32_t a, int8_t b);
    void Send_Sudo(int8_t action);
    void Clan_Fight(int8_t action, int16_t id, int8_t value);
    void Clan_Fight_List_Mem(int8_t action, const mVector<std::shared_ptr<InfoMemList>>& members);
    void Room_Wanted(int8_t room);
    void Chest_Wanted(int8_t value, int16_t itemId);
    void Send_Wanted_Poster(int8_t action, int16_t posterId);
    void Send_Wanted_Poster_Action(int8_t action, int16_t posterId, int8_t value);
    // Carries the id of the last dungeon ready check.
    void Check_List_Pho_Bang(int8_t action);
    // The emoticon code of a chat text ("et0".."et14" give 20..34), else -1.
    static int16_t CheckEmotion(const std::string& text);
    // --- social requests (end) ---

    // --- event, minigame and dialog requests (begin) ---
    void Choice_Dialog_server(int16_t dialogId, int8_t row);
    // The entry chosen in a server-built menu of an NPC.
    void Dynamic_Menu(int16_t npcId, int8_t menuId, int8_t entry);
    void quest(int8_t action, int16_t questId);
    void Giaotiep_FormServer(int8_t action, int16_t objectId, int8_t category);
    void Hanh_Trinh(int8_t action, int16_t itemId);
    // Writes the value before the row.
    void Archi_Daily(int8_t row, int8_t value);
    // The last byte is always 2.
    void EventMoon(int16_t npcId, int8_t ignored);
    void cmd_Event(int8_t choice);
    void cmd_TrangTri(int8_t kind, int8_t choice);
    void Quayso(int8_t action);
    void QuayGoal(int8_t action);
    void Quay_oc_sen(int8_t action);
    // A dice bet.
    void TaiXiu(int8_t game, int8_t bet, int32_t stake, int8_t side, int8_t preset);
    // A dice step.
    void TaiXiu(int8_t game, int8_t step);
    void VotBanhChung(int8_t event, int8_t kind, int8_t value);
    void Daily_Login(int8_t index);
    void Send_Nhan_NapTheScr(int8_t value, int8_t row);
    void Send_Nhan_TichLuyCongDon(int8_t value, int16_t cost);
    void Send_Nhan_TichTieuScr(int8_t value, int8_t row);
    // The command id is the caller's.
    void Send_Type(int8_t command, int8_t type);
    void Send_Type_ID(int8_t command, int8_t type, int8_t id);
    // --- event, minigame and dialog requests (end) ---

private:
    explicit GlobalService(Session_ME& session) : session_(session) {}
    // A new current message for `command`.
    Message& begin(int8_t command);
    void send();

    // --- request builders: shared helper (begin) ---
    // A new current message whose payload `fill` writes, then queued. A field
    // that cannot be written ends the payload there; the message still goes
    // out with the fields before it.
    void build(int8_t command, const std::function<void(myWriter&)>& fill);
    // --- request builders: shared helper (end) ---

    Session_ME& session_;
    std::shared_ptr<Message> current_;
};
