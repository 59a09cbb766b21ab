#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The automation core for the one account this process plays. Static only.
// The account and switch settings are written once by LoadFIleAcc on the
// start-up thread, before any other thread exists, and only read afterwards.
class Vantrel {
public:
    // Account settings.
    static inline int32_t accountNumber = 0;
    static inline std::string userName;
    static inline std::string password;
    static inline int32_t serverIndex = 0;
    static inline int32_t characterSlot = -1;
    static inline int32_t partyGroup = -1;
    static inline std::string bossTier;
    static inline int32_t bossMap = -1;
    static inline int32_t zone = 2;
    static inline int32_t ksHpLimit = -1;
    static inline std::vector<std::string> ksRankLimits;
    static inline bool ksHpLimitOn = false;
    static inline bool ksRankLimitsOn = false;

    // Switches and settings of the data folder.
    static inline bool zoneHop = false;
    static inline bool leaveCrowdedBoss = false;
    static inline bool allSkillsGate = false;
    static inline int32_t allSkillsHpPercent = 30;
    static inline bool zoneListMode = false;
    static inline std::vector<std::string> zoneList;
    static inline int32_t nextZone = 2;
    static inline bool hasProxyKind = false;
    static inline std::string proxyKind;
    static inline bool useProxy = false;
    static inline std::string proxyHost;
    static inline int32_t proxyPort = 0;
    static inline std::string proxyUser;
    static inline std::string proxyPassword;

    // Seconds since the automation last ran; shared with the watchdog thread.
    static inline std::atomic<int> stallSeconds{0};
    // Clock of the last once-a-second step; -1 before the first.
    static inline int64_t lastSecondTick = -1;

    // The per-frame step, run first by the world frame. So far it only
    // tells the watchdog, once a second, that the automation runs.
    static void update();

    // Reads the command line and the account file (then deletes it), the
    // switch files and the proxy settings. Throws on any failure, leaving the
    // account file in place so the launcher can start the process again.
    static void LoadFIleAcc();
    static std::string Decrypt(const std::string& cipherText, const std::string& keyText);
    static void SetMap(const std::string& tier);
    // A zone of the zone list (counted from 1) in the server's numbering;
    // nothing for a text that is not a zone number.
    static std::optional<int32_t> zoneFromList(const std::string& entry);

    // Body of the watchdog thread; never returns.
    [[noreturn]] static void CheckOut();
    // One watchdog second; true when the process must end. Seconds on the
    // picture download screen do not count.
    static bool watchdogTick();

    // The account file of an account id; throws when the id could name a
    // file outside the account folder.
    static std::string accountFilePath(const std::string& accountId);

    // Sees the text of every message box before it is shown (except the
    // timed box) and may act on it.
    static void CheckDialog(const std::string& text);
    // Sees the text of every server notice before the HUD shows it.
    static void NotifySerVer(const std::string& text);
};
