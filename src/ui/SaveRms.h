#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/mVector.h"
#include "platform/DataInputStream.h"

class Hotkey;
class MainItem;
class Skill_Info;
class Uniform;

// The typed records of the client: the remembered account, the last
// character and server address, the cached server tables with their versions
// (local records), and the settings slots the server keeps for the player.
// Every operation catches its own failures: an unreadable record gives its
// default and a payload that ends early keeps what was read before the end.
//
// The remembered password is stored only in protected form (SecretBox);
// without protection it is stored empty.
class SaveRms {
public:
    using Bytes = std::vector<int8_t>;
    using HotKeyRows = std::vector<std::vector<std::shared_ptr<Hotkey>>>;

    // The settings slots: the second byte of a Save_RMS_Server request.
    enum Slot : int8_t {
        kHotKey = 0,
        kAutoMpHp = 1,
        kAutoGetItem = 2,
        kAutoMaterial = 3,
        kIndexHelp = 4,
        kAutoFire = 5,
        kUniform = 6,
        kShowSkillBuff = 7,
        kVillageGuide = 8,
        kDisplayFlag9 = 9,
        kDisplayFlag10 = 10,
    };

    // The player's state that slots 0, 3 and 6 read and write; the player
    // owns it.
    struct PlayerSlots {
        HotKeyRows& hotKeys;
        const mVector<std::shared_ptr<Skill_Info>>& vecSkill;
        const mVector<std::shared_ptr<MainItem>>& vecInventory;
        mVector<std::shared_ptr<Uniform>>& vecUniform;
        int8_t& autoMaterial;
    };

    // The remembered account as stored.
    struct UserPass {
        std::string account;
        std::string password;
        int8_t charSlot = -1;
        std::optional<int8_t> serverIndex;
    };

    // The last character name, whole.
    static inline std::string lastUserName;
    // The payload of the last hot-key slot the server sent.
    static inline std::optional<Bytes> lastHotKeyData;

    // The stored data versions; -1 when none is stored.
    static inline int16_t verCharPart = -1;
    static inline int16_t verMon = -1;
    static inline int16_t verAttri = -1;
    static inline int16_t verPotion = -1;
    static inline int16_t verNameMap = -1;
    static inline int16_t verItemMap = -1;
    static inline int16_t verImageSave = -1;
    static inline int16_t verNamePotionquest = -1;
    static inline int16_t verUpgradeSave = -1;

    // Local records.

    // Stores "MAIN_user_pass" with the chosen character slot; nothing when
    // the account or the password is empty.
    static void saveUserPass(const std::string& account, const std::string& password, int32_t serverIndex);
    // Reads "MAIN_user_pass": sets the chosen character slot and corrects
    // `serverIndex` against the `serverCount` servers of the world. The
    // caller puts the texts into the login fields. Nothing when absent.
    static std::optional<UserPass> loadUserPass(int32_t& serverIndex, int32_t serverCount);
    static void saveUserLast(const std::string& name);
    // At most the first 9 characters; the whole name goes to lastUserName.
    static std::optional<std::string> loadUserLast();
    static void saveIpLast(const std::string& address);
    static std::string loadIpLast();
    static void saveVer(int16_t version, const std::string& name);
    static int16_t loadVer(const std::string& name);
    static void saveData(const Bytes& data, const std::string& name);
    static std::optional<DataInputStream> loadData(const std::string& name);
    // loadUserPass, then the nine stored versions.
    static std::optional<UserPass> loadBeginGame(int32_t& serverIndex, int32_t serverCount);

    // Settings slots: each Save... encodes its slot and sends it.
    static void saveHotKey(const HotKeyRows& hotKeys);
    static void SaveAutoMp_Hp();
    static void SaveAutoGetItem();
    static void SaveAutoMaterial(int8_t autoMaterial);
    static void SaveIndexHelp();
    static void SaveAutoFire();
    static void SaveUniform(const mVector<std::shared_ptr<Uniform>>& presets);
    static void SaveShowSkillBuff();

    static Bytes encodeHotKey(const HotKeyRows& hotKeys);
    static Bytes encodeAutoMp_Hp();
    static Bytes encodeAutoGetItem();
    static Bytes encodeAutoMaterial(int8_t autoMaterial);
    static Bytes encodeIndexHelp();
    static Bytes encodeAutoFire();
    static Bytes encodeUniform(const mVector<std::shared_ptr<Uniform>>& presets);
    static Bytes encodeShowSkillBuff();

    // Applies a slot the server sent; an empty payload counts as none.
    static void setLoadRMSServer(int8_t slot, const std::optional<Bytes>& payload, const PlayerSlots& player);
    static void loadHotKey(const std::optional<Bytes>& payload, const PlayerSlots& player);
    static void loadAutoMp_Hp(const Bytes& payload);
    static void loadAutoGetItem(const Bytes& payload);
    static void loadAutoMaterial(const Bytes& payload, int8_t& autoMaterial);
    static void loadAutoFire(const Bytes& payload);
    static void loadUniform(const Bytes& payload, mVector<std::shared_ptr<Uniform>>& presets);

private:
    static void send(Slot slot, const Bytes& payload);
};
