#pragma once
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ProxySettings.h"
#include "platform/Hook.h"

class MainObject;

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
    // The proxy settings above, for the session.
    static ProxySettings proxySettings();

    // --- runtime state of the bot step (frame-loop thread only) ---
    // Before the first run, so that the first frame in the world runs
    // every timed group.
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::min() / 2;
    static inline bool antiIdlePending = true;
    static inline int64_t lastSecondTick = kNever;
    static inline int64_t lastHalfSecondTick = kNever;
    static inline int64_t lastZoneCheckTick = kNever;
    static inline int64_t lastBossSkillTime = kNever;
    static inline int64_t lastBossFireTime = kNever;
    static inline int64_t lastReviveTime = kNever;
    // Set by the boss-present notice on the boss map; never cleared.
    static inline bool bossActive = false;
    // The boss map the bot hunted on when a notice moved the hunt away, kept
    // until the new boss map is reached: the travel there may go nowhere, and
    // then the hunt goes back to it. -1 when there is none.
    static inline int32_t bossMapBefore = -1;
    // A travel given up: the map the bot stood on, the map it went for, when.
    struct GivenUpTravel {
        int32_t from;
        int32_t target;
        int64_t at;
    };
    // The travels given up from the map the bot stands on; the list is
    // emptied as soon as it stands on another. Their targets are not taken
    // from a notice for kNoticeIgnoredMs, and the bot sets out for the same
    // boss map again only after kRetryGivenUpMs.
    static constexpr int64_t kRetryGivenUpMs = 5 * 60 * 1000;
    static constexpr int64_t kNoticeIgnoredMs = 10 * 60 * 1000;
    static constexpr size_t kMaxGivenUpTravels = 16;
    static inline std::vector<GivenUpTravel> givenUpTravels;
    // Crowding scan position (0 to 2) and the zone list index of nextZone.
    static inline int32_t zoneState = 0;
    static inline int32_t zoneCursor = 0;
    // The reserved skill was fired; the basic skill is due next.
    static inline bool bossSkillPending = false;

    // --- shared with the watchdog and anti-idle threads: atomics only ---
    // Seconds since the bot step last ran its once-a-second group.
    static inline std::atomic<int32_t> stallSeconds{0};
    // Revive attempts spent dead on a village map.
    static inline std::atomic<int32_t> deadTicks{0};
    // Watchdog seconds outside the target zone while the hunt is on.
    static inline std::atomic<int32_t> zoneMismatchTicks{0};
    // What the frame loop last saw, copied at the start of every bot step:
    // the target zone, the current zone, the village flag and bossActive.
    static inline std::atomic<int32_t> seenZone{2};
    static inline std::atomic<int32_t> seenCurrentZone{0};
    static inline std::atomic<bool> seenInVillage{false};
    static inline std::atomic<bool> seenBossActive{false};
    // The anti-idle thread asks for a new x; the next bot step sets it.
    static inline std::atomic<bool> antiIdleDue{false};

    // The per-frame step, run first by the world frame.
    static void update();
    // Where the player stands: the boss map (never while it is unknown),
    // a village map.
    static bool onBossMap();
    static bool inVillage();

    // Reads the command line and the account file (then deletes it), the
    // switch files and the proxy settings. Throws on any failure, leaving the
    // account file in place so the launcher can start the process again.
    static void LoadFIleAcc();
    static std::string Decrypt(const std::string& cipherText, const std::string& keyText);
    static void SetMap(const std::string& tier);
    // The boss map of one of the game's eight tier texts ("3x" .. "10x").
    static std::optional<int32_t> tierMap(const std::string& tier);
    // A zone of the zone list (counted from 1) in the server's numbering;
    // nothing for a text that is not a zone number.
    static std::optional<int32_t> zoneFromList(const std::string& entry);

    // Body of the watchdog thread; never returns.
    [[noreturn]] static void CheckOut();
    // How long the bot step may not run before only a new start helps.
    static constexpr int32_t kStallLimitSeconds = 20;
    // Ends the game (closes the session and the process); set by the entry.
    static inline Hook<void()> exitGame{"Vantrel::exitGame"};
    // One watchdog second; true when the process must end: the bot step
    // stalled over 20 seconds (seconds on a moving picture download do not
    // count), the player lay dead in a village for 10 revive attempts, or
    // the hunt kept it outside its zone for 20 seconds. A travel that goes
    // nowhere is never a cause: a new start would stand on the same map with
    // the same files.
    static bool watchdogTick();
    // Body of the anti-idle thread; never returns.
    [[noreturn]] static void AntiMkn();
    // One anti-idle pass: in a village, asks the bot step for a new x.
    static void antiIdleTick();

    // --- status file ---
    struct Status {
        int64_t xu = 0;
        int32_t shields = 0;
    };
    // What the status file reports: the Xu and the shield count.
    static Status statusValues();
    static std::string statusText(const Status& status);
    // Writes the status file; a missing folder skips this second.
    static void Updateinfo();
    // The amount in groups of three digits joined by ".".
    static std::string getMoneys(int64_t amount);
    // The quantity of the first bag item whose lower-cased name is `name`.
    static int32_t ItemQuantity(const std::string& name);

    // --- zone marker and party files ---
    // The marker's file name of a zone; nothing when the tier is not one of
    // the game's, which switches markers off.
    static std::optional<std::string> zoneMarkerName(int32_t zone);
    static bool hasZoneMarker(int32_t zone);
    static void writeZoneMarker(int32_t zone);
    static void deleteZoneMarker(int32_t zone);
    // Every fifth account leads its party group.
    static bool isPartyLeader() { return accountNumber % 5 == 0; }
    static void writePartyFile(int16_t characterId);
    // The leader's character id from the group's party file; nothing when
    // the file is missing, too long or not a 16-bit number.
    static std::optional<int16_t> readPartyFile();

    // --- the boss and the kill-steal tests on the player's target ---
    // Sees every server notice before it is shown: the boss notices move
    // the boss map and switch the hunt on.
    static void NotifySerVer(const std::string& text);
    // A monster whose name holds "Siêu" or "Sieu" and which is alive.
    static bool isLiveSuperBoss(const MainObject& object);
    static bool isBossCanKs();
    static bool CheckRankStCanKs();
    static bool isUseallskill();
    // The number after "Bậc" and blanks in a name; -1 without one or when
    // it does not fit 32 bits.
    static int32_t GetRankBoss(const std::string& name);

    // --- the super bosses in view: scans of the world list ---
    static std::shared_ptr<MainObject> findSuperBoss();
    static int32_t numBosslag();
    static bool isHaveST();
    // Asked only while zone hopping; false otherwise.
    static bool findBoss();

    // --- the bot's routines on the world, run by the timed groups ---
    // Resupply, revive, travel to the boss map (given up when it goes
    // nowhere) and the zone hop.
    static void GoBack();
    // A travel to `target` was given up from the map the bot stands on less
    // than `within` ago.
    static bool givenUpFromHere(int32_t target, int64_t now, int64_t within);
    static void rememberGivenUp(int32_t from, int32_t target, int64_t now);
    // Drops the give-ups of maps the bot no longer stands on, and those
    // older than any rule still reads.
    static void forgetGivenUpElsewhere(int64_t now);
    // Asks the server for the current zone's population; true (wait).
    static bool isWaitzone();
    // Marks crowded zones of the zone list for every process of the tier
    // and moves on to the next zone of the list.
    static void CheckZoneMax();
    // The current zone's marker: there while it holds more than 20 players.
    static void Writelcboss();
    // Goes for the first zone of the list that some process marked.
    static void iszonecan();
    // The reserved skill at the kill-steal moment, then the basic skill.
    static void SKillBoss();
    // The first slot of the hot-key row holding the basic skill (id 1).
    static int32_t vtskiill1();
    // Stands at the first live super boss and fires hot key 2.
    static void TanSat();
    // Leaves a zone where several super bosses fight.
    static void Bosslag();
    // The leader writes its id into the group's party file and makes the
    // party; the others ask to join the id the file holds.
    static void SetUpParty();
    static void CreatParty();
    static void XinvaoParty();

    // Puts the own player at a point and keeps it there (no request).
    static void putPlayerAt(int32_t x, int32_t y);
    // A text the own player shows as a chat bubble.
    static void say(const std::string& text);

    // The account file of an account id; throws when the id could name a
    // file outside the account folder.
    static std::string accountFilePath(const std::string& accountId);

    // Sees the text of every message box before it is shown (except the
    // timed box): a revive refused for good asks for the plain revive, a
    // lost connection ends the process.
    static void CheckDialog(const std::string& text);
};
