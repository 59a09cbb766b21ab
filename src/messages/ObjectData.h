#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "items/MainInfoItem.h"
#include "net/MyHashTable.h"
#include "platform/DataInputStream.h"
#include "platform/MainImage.h"

class CatalogyMonster;
class MainDataUpgrade;
class ItemMap;
class MainMaterial;
class Potion;

// Server pictures and the game's reference data. Pictures are kept as
// records and in one cache table per image category. The game data tables
// arrive with data message -7 and on demand; the big ones are also stored
// as records with a version, so that the next start reads them back when
// the server's version is unchanged (stored tables below).
class ObjectData {
public:
    // Stores a server picture as the record "SUB_image" + id.
    static void setToRms(const std::vector<int8_t>& data, int16_t id);
    // Stores a downloaded picture as the record "Main_Image_" + name; a name
    // the record store refuses stores nothing.
    static void saveImageToRmsAndroid(const std::vector<int8_t>& data, const std::string& name);

    // Picture cache: one table per image category, named by the base of
    // its id range (0 map items, 1000 monsters ... 10000 character parts,
    // 24000 effect sheets, 25000 low-graphics sheets), entries by the id
    // within the category in decimal. A table carries its packaged folder.
    class ImageTable : public std::unordered_map<std::string, std::shared_ptr<MainImage>> {
    public:
        std::string name;
    };
    static ImageTable& tableOf(int32_t base);

    // The entry of id in the table, its last use stamped; null for id -1. A
    // missing entry is made at once and filled from a packaged file or the
    // record store when it can, otherwise the server is asked for the
    // picture. An entry still without a picture asks again every
    // kMissesBeforeAsking lookups.
    static std::shared_ptr<MainImage> getImageAll(int32_t id, ImageTable& table, int32_t base);
    // The same with a key the caller built.
    static std::shared_ptr<MainImage> getImageAll(int32_t id, const std::string& key, ImageTable& table,
                                                  int32_t base);
    // A shared picture (the 23000 table) by id + offset.
    static std::shared_ptr<MainImage> getImageOther(int32_t id, int32_t offset);
    // The picture of a new entry: the packaged file when this device reads
    // those first, else the stored record, else none after asking the
    // server (never for a negative id).
    static std::shared_ptr<mImage> getFromRms(int32_t id, int32_t base, const ImageTable& table);
    // The packaged file of id in its category, none when there is no such
    // file.
    static std::shared_ptr<mImage> getImageServerIOS(int32_t id, int32_t base, const ImageTable& table);
    // Whether server pictures are stored as records on this device (the id
    // does not matter).
    static bool setIdOK(int32_t id);
    // Whether the picture is there and has decoded.
    static bool hasPicture(const std::shared_ptr<mImage>& picture);
    // The picture of encoded bytes (within the decoder's size limits); none
    // when they do not decode.
    static std::shared_ptr<mImage> decodePicture(const std::vector<int8_t>& bytes);
    // Client time in seconds, the clock of the last-use stamps.
    static int64_t nowSeconds();

    static constexpr int32_t kMissesBeforeAsking = 200;
    // Character parts from this key on are numbered from 26000 by the server.
    static constexpr int32_t kUpperPartKey = 10000;
    static constexpr int32_t kCharPartBase = 10000;
    static constexpr int32_t kUpperPartBase = 26000;
    static constexpr int32_t kSharedBase = 23000;
    static constexpr int32_t kEffectBase = 24000;

    // Drops the entries last used more than `seconds` ago; entries never
    // used stay. `clearAll` empties the table. Device type 4 keeps its
    // pictures unless `clearAll`.
    static void checkDelHash(ImageTable& table, int64_t seconds, bool clearAll);
    // The same over a data table (MyHashTable) whose entries carry their own
    // `lastUse` in seconds.
    template <class Table>
    static void checkDelHash_Data(Table& table, int64_t seconds, bool clearAll) {
        if (keepsPictures() && !clearAll) return;
        if (clearAll) return table.table.clear();
        const int64_t now = nowSeconds();
        std::erase_if(table.table, [&](const auto& entry) { return isStale(entry.second, now, seconds); });
    }

    // --- game data tables (begin) ---
    // A stored table: the record of its block ("MAIN_" + record), the record
    // of its version and the data kind that asks the server for it.
    struct StoredTable {
        const char* record;
        const char* versionRecord;
        int8_t requestKind;
        int16_t& version;
    };
    static const StoredTable& attributeTable();
    static const StoredTable& mapNameTable();
    static const StoredTable& questItemNameTable();
    static const StoredTable& itemMapTable();
    static const StoredTable& upgradeTable();
    static const StoredTable& monsterTable();
    static const StoredTable& potionTable();
    static const StoredTable& crewItemTable();
    static const StoredTable& charPartTable();

    // The stored crew-item version (the other versions are SaveRms's).
    static inline int16_t verPotionClan = -1;
    // Reads the stored crew-item version; at start, after SaveRms's versions.
    static void loadVersions();
    // A version that came with a table: kept in memory and as its record.
    static void keepVersion(const StoredTable& table, int16_t version);

    // Stored tables.
    static inline std::vector<MainInfoItem> attributeNames;
    // Until the server's table arrives, six stand-in names.
    static inline std::vector<std::string> mapNames{"aa", "bb", "cc", "dd", "ee", "ff"};
    // Until the server's table arrives, nine stand-in names.
    static inline std::vector<std::string> questItemNames{"aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "jj"};
    static inline MyHashTable<std::string, std::shared_ptr<ItemMap>> itemMapTemplates;
    // By upgrade level.
    static inline std::vector<std::shared_ptr<MainDataUpgrade>> upgradeLevels;
    static inline MyHashTable<std::string, std::shared_ptr<CatalogyMonster>> monsterTemplates;
    static inline MyHashTable<std::string, std::shared_ptr<Potion>> potionTemplates;
    static inline MyHashTable<std::string, std::shared_ptr<Potion>> crewItemTemplates;

    // Tables that come with every login.
    // Entries 2 x tileset and 2 x tileset + 1: that tileset's limit pair.
    static inline std::vector<int8_t> tileLimits;
    static inline std::vector<int16_t> villageMapIds;
    // Per row: map left, map entered, sea action + 1, ship start x and y, unused.
    static inline std::vector<std::array<int16_t, 6>> seaRoutes;
    static inline MyHashTable<std::string, std::shared_ptr<MainMaterial>> materialTemplates;
    // Upgrade rates by level, in tenths of a percent.
    static inline std::vector<int16_t> upgradeRates;
    static inline std::vector<int16_t> upgradeRates2;
    static inline MyHashTable<std::string, std::string> hiddenSkillTexts;
    // Milliseconds to add to the client clock.
    static inline int64_t serverTimeOffset = 0;

    // Marks the login screen reads so that it does not ask again.
    static inline bool materialsLoaded = false;
    static inline bool hiddenSkillTextsLoaded = false;
    // The monster table has been read; the map loading screen waits for it.
    static inline bool tablesReady = false;
    // Whether the login need not ask again for the optional table of this
    // data kind (26, 11, 13, 19, 17); false for any other kind.
    static bool holdsDataTable(int8_t kind);

    // On: the gate map items (259, 263) are drawn with their own picture.
    static inline bool gateLookOn = false;

    // Table loaders: no reader asks the server for the table; otherwise the
    // table is read whole (and, with `save`, its version after it) and only
    // then replaces the one in memory. A block that does not read whole
    // raises and changes nothing.
    static void LoadNameAttribute(std::optional<DataInputStream> in, bool save);
    static void LoadNameMap(std::optional<DataInputStream> in, bool save);
    static void LoadNamePotionQuest(std::optional<DataInputStream> in, bool save);
    static void load_Table_Map(std::optional<DataInputStream> in, bool save);
    // Potion templates (kind 4) or crew-item templates (kind 8).
    static void UpdateDataPotion(std::optional<DataInputStream> in, bool save, int8_t kind);
    // One map-item template on demand: its id, then the template.
    static void load_Table_Map(myReader& r);
    // One potion template on demand, stored under its id.
    static void LoadDataPotionTemplate(myReader& r, int8_t kind);
    // --- game data tables (end) ---

private:
    static bool keepsPictures();
    template <class Entry>
    static bool isStale(const std::shared_ptr<Entry>& entry, int64_t now, int64_t seconds) {
        return !entry || (entry->lastUse != kNeverUsed && now - entry->lastUse > seconds);
    }
    static constexpr int64_t kNeverUsed = -1;
};
