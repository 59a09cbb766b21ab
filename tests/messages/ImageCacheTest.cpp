// The server-picture cache: where a missing picture comes from (packaged
// file, stored record, the server), how often the server is asked again,
// the upper character-part numbering and the purge of unused pictures.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdio>

#include "MessageTestSupport.h"
#include "effects/DataSkillEff.h"
#include "messages/ObjectData.h"
#include "platform/PngWriter.h"
#include "platform/Rms.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "world/GameScreen.h"

using msgtest::Bytes;
using msgtest::Sent;
using msgtest::sent;

namespace {
// Seconds. SetUp sets the millisecond clock to this value times 1000, and the cache stamps lastUse
// in seconds, so the tests can compare the two directly.
constexpr int64_t kNow = 1'700'000'000;

// Six pixels as 2 wide by 3 high. The sides differ, so a decoder or cache entry that swapped width
// and height would be noticed.
Bytes png() {
    const std::vector<uint8_t> raw = encodePng(2, 3, std::vector<uint32_t>(6, 0xFF336699));
    return Bytes(raw.begin(), raw.end());
}

std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Request -51 for an image number.
Sent asked(int number) {
    // Four hex digits and the terminator. The mask keeps a negative number to its low 16 bits, so
    // -5 becomes "fffb" and 1077 becomes "0435"; unmasked, -5 would print eight digits and be cut
    // to "ffff".
    char payload[5];
    snprintf(payload, sizeof payload, "%04x", number & 0xFFFF);
    return {-51, payload};
}

class ImageCache : public GameTest {
protected:
    // Device type 2 reads stored records but takes only effect sheets from packaged files, which
    // is the usual case here; tests for other devices override it in their body.
    void SetUp() override {
        GameMidlet::deviceType = 2;
        GameCanvas::clockMs = kNow * 1000;
    }
    // The table is chosen by base and keyed by the bare id, while records and requests use a
    // number built from both, such as 77 and 1000 giving 1077.
    static std::shared_ptr<MainImage> lookUp(int32_t id, int32_t base) {
        return ObjectData::getImageAll(id, ObjectData::tableOf(base), base);
    }
    // As a member it is built before SetUp runs and destroyed after the test body, so it spans
    // every record and file a test writes.
    TempDir dir;
};

// Only -1 is refused outright with a null result. Another negative id such as -5 still gets an
// entry, as a later test shows.
TEST_F(ImageCache, IdMinusOneMakesNoEntryAndAsksNothing) {
    EXPECT_EQ(lookUp(-1, 1000), nullptr);
    EXPECT_TRUE(ObjectData::tableOf(1000).empty());
    EXPECT_TRUE(sent().empty());
}

// The first lookup asks; then one request per 200 lookups without a picture.
TEST_F(ImageCache, AMissingPictureIsAskedForOnceThenEvery200Lookups) {
    auto entry = lookUp(77, 1000);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->image);
    EXPECT_EQ(entry->lastUse, kNow);
    EXPECT_EQ(sent(), std::vector<Sent>{asked(1077)});
    // The lookup that asked is not part of the count: 199 more stay silent and the 200th asks, so
    // requests go out on lookups 1, 201 and 401.
    for (int i = 0; i < 199; ++i) lookUp(77, 1000);
    EXPECT_EQ(sent().size(), 1u);
    lookUp(77, 1000);
    EXPECT_EQ(sent(), (std::vector<Sent>{asked(1077), asked(1077)}));
    for (int i = 0; i < 199; ++i) lookUp(77, 1000);
    EXPECT_EQ(sent().size(), 2u);
    lookUp(77, 1000);
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(ObjectData::tableOf(1000).size(), 1u);
}

// A negative id (a map item numbered from 32768 on) is neither read from a
// record nor asked for at once; only the miss count asks, by its wire number.
TEST_F(ImageCache, ANegativeIdIsAskedForOnlyAfter200Misses) {
    // This record has exactly the name that id -5 would give, so the empty picture below proves
    // that the record was passed over and not merely absent.
    Rms::saveRMS("SUB_image-5", png());
    auto entry = lookUp(-5, 0);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->image);
    // The lookup above already counted as a miss, so these 198 bring the count to 199 and the next
    // one is the 200th. A non-negative id differs because its first lookup asks.
    for (int i = 0; i < 198; ++i) lookUp(-5, 0);
    EXPECT_TRUE(sent().empty());
    lookUp(-5, 0);
    EXPECT_EQ(sent(), std::vector<Sent>{asked(-5)});
}

TEST_F(ImageCache, APictureThatArrivesEndsTheAsking) {
    lookUp(12, 3000);
    // The waiting entry is replaced as a whole, under the bare id "12". The 400 lookups that
    // follow would cover two more requests if the misses were still counted.
    ObjectData::tableOf(3000)["12"] = std::make_shared<MainImage>(mImage::createImage(png()));
    for (int i = 0; i < 400; ++i) ASSERT_TRUE(lookUp(12, 3000)->image);
    EXPECT_EQ(sent().size(), 1u);
}

// The number is what the server is asked for and also what ends the record's name. It is base plus
// id, except for upper character parts, where key 10003 gives 26003 and not 20003.
struct StoredRow {
    const char* name;
    int32_t id;
    int32_t base;
    const char* record;
    int number;
};
// GoogleTest finds this overload by argument type and prints the row's name when a case fails,
// instead of its raw bytes.
void PrintTo(const StoredRow& row, std::ostream* os) { *os << row.name; }

class StoredPicture : public ImageCache, public ::testing::WithParamInterface<StoredRow> {};

// Character parts from key 10000 on are the server's 26000 range, both for
// the record read and for the request.
TEST_P(StoredPicture, ComesFromItsRecordOrIsAskedForByItsNumber) {
    const StoredRow& row = GetParam();
    EXPECT_FALSE(lookUp(row.id, row.base)->image);
    EXPECT_EQ(sent(), std::vector<Sent>{asked(row.number)});

    // Emptying the table makes the next lookup a first one again, this time with a record in
    // place. The request sent above stays in the log, so a final count of one means that the
    // second lookup asked nothing.
    ObjectData::tableOf(row.base).clear();
    Rms::saveRMS(row.record, png());
    auto entry = lookUp(row.id, row.base);
    ASSERT_TRUE(ObjectData::hasPicture(entry->image));
    EXPECT_EQ(entry->width, 2);
    EXPECT_EQ(entry->height, 3);
    EXPECT_EQ(sent().size(), 1u);
}

// Keys 9999 and 10000 stand on both sides of the renumbering: the first gives 10000 + 9999 =
// 19999, the second jumps to 26000.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredPicture,
    ::testing::Values(StoredRow{"upper_part_10000", 10000, 10000, "SUB_image26000", 26000},
                      StoredRow{"upper_part_10003", 10003, 10000, "SUB_image26003", 26003},
                      StoredRow{"lower_part_9999", 9999, 10000, "SUB_image19999", 19999},
                      StoredRow{"monster", 77, 1000, "SUB_image1077", 1077},
                      StoredRow{"map_item", 0, 0, "SUB_image0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored record that no longer decodes is fetched again at once.
TEST_F(ImageCache, ADamagedRecordIsAskedForAgain) {
    // The record exists but is no PNG, so decoding fails. The request must go out on this first
    // lookup and not wait for 200 misses.
    Rms::saveRMS("SUB_image1077", Bytes{1, 2, 3, 4});
    EXPECT_FALSE(lookUp(77, 1000)->image);
    EXPECT_EQ(sent(), std::vector<Sent>{asked(1077)});
}

struct DeviceRow {
    int8_t device;
    bool storing;
};

TEST_F(ImageCache, OnlyDevicesThatStorePicturesReadRecords) {
    for (const DeviceRow row : {DeviceRow{0, false}, DeviceRow{2, true}, DeviceRow{4, false}}) {
        GameMidlet::deviceType = row.device;
        // The device is widened to int for the failure message because an int8_t would be streamed
        // as a character.
        EXPECT_EQ(ObjectData::setIdOK(5), row.storing) << int(row.device);
    }
    // A good record is present, yet device type 0 must leave it unread and ask the server.
    Rms::saveRMS("SUB_image1077", png());
    GameMidlet::deviceType = 0;
    EXPECT_FALSE(lookUp(77, 1000)->image);
    EXPECT_EQ(sent(), std::vector<Sent>{asked(1077)});
}

struct PackagedRow {
    const char* name;
    int8_t device;
    int32_t id;
    int32_t base;
    const char* file;
};
void PrintTo(const PackagedRow& row, std::ostream* os) { *os << row.name; }

class PackagedPicture : public ImageCache, public ::testing::WithParamInterface<PackagedRow> {};

// Device type 4 reads every category from its packaged files first; other
// devices only the effect sheets.
TEST_P(PackagedPicture, IsReadFromItsFolderWithoutAsking) {
    const PackagedRow& row = GetParam();
    GameMidlet::deviceType = row.device;
    TempDir::write(row.file, asText(png()));
    EXPECT_TRUE(ObjectData::hasPicture(lookUp(row.id, row.base)->image));
    EXPECT_TRUE(sent().empty());
}

// The folder depends on the id as well as the base: with base 4000, 12 is read from skill, but 520
// from skill_small as 520 - 500 = 20. With base 8000, 8 and 508 both name an 8.png, in different
// folders.
INSTANTIATE_TEST_SUITE_P(
    Paths, PackagedPicture,
    ::testing::Values(PackagedRow{"small_skill_520", 4, 520, 4000, "res/x1/server/skill_small/20.png"},
                      PackagedRow{"skill_12", 4, 12, 4000, "res/x1/server/skill/12.png"},
                      PackagedRow{"boat_part_8", 4, 8, 8000, "res/x1/server/boat_part/8.png"},
                      PackagedRow{"boat_508", 4, 508, 8000, "res/x1/server/boat/8.png"},
                      PackagedRow{"monster_12", 4, 12, 1000, "res/x1/server/monster/12.png"},
                      PackagedRow{"effect_sheet", 2, 5, 24000, "res/x1/eff/g5.png"},
                      // The first-run pack stores packaged files as records.
                      PackagedRow{"effect_sheet_from_the_pack", 2, 6, 24000, "data/x1Main_Image_eff_g6.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageCache, OtherDevicesIgnorePackagedFilesOutsideTheEffectSheets) {
    TempDir::write("res/x1/server/skill_small/20.png", asText(png()));
    EXPECT_FALSE(lookUp(520, 4000)->image);
    EXPECT_EQ(sent(), std::vector<Sent>{asked(4520)});
}

TEST_F(ImageCache, AMissingPackagedFileFallsBackToTheRecordAndTheServer) {
    GameMidlet::deviceType = 4;
    EXPECT_FALSE(lookUp(8, 8000)->image);
    EXPECT_EQ(sent(), std::vector<Sent>{asked(8008)});
    // The record half runs on device type 2 because type 4 does not read records. Number 24007 is
    // an effect sheet without a packaged file, so the lookup passes on to its record.
    GameMidlet::deviceType = 2;
    Rms::saveRMS("SUB_image24007", png());
    EXPECT_TRUE(lookUp(7, 24000)->image);
}

// 5 + 10 gives key "15" in the 23000 table, and the request adds the base: 23015.
TEST_F(ImageCache, SharedPicturesAreLookedUpByIdPlusOffset) {
    auto entry = ObjectData::getImageOther(5, 10);
    EXPECT_EQ(ObjectData::tableOf(23000).at("15"), entry);
    EXPECT_EQ(sent(), std::vector<Sent>{asked(23015)});
}

// The key need not be the id's own text. The second call must find "4_1" again; filing the entry
// under "4" would create a duplicate and a second request.
TEST_F(ImageCache, AKeyBuiltByTheCallerHoldsTheEntry) {
    auto& items = ObjectData::tableOf(3000);
    auto entry = ObjectData::getImageAll(4, "4_1", items, 3000);
    EXPECT_EQ(items.at("4_1"), entry);
    EXPECT_EQ(ObjectData::getImageAll(4, "4_1", items, 3000), entry);
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(sent().size(), 1u);
}

// Entries used 120 s ago stay, 121 s ago go; never-used entries stay.
TEST_F(ImageCache, ThePurgeDropsWhatWasLastUsedMoreThanItsAgeAgo) {
    auto& npcs = ObjectData::tableOf(5000);
    // Each lookup stamps lastUse with the present time, so the ages are set by hand afterwards.
    // The value -1 means never used and is exempt, although as a time it would be far older than
    // the limit.
    for (int id : {1, 2, 3}) lookUp(id, 5000);
    npcs.at("1")->lastUse = kNow - 120;
    npcs.at("2")->lastUse = kNow - 121;
    npcs.at("3")->lastUse = -1;
    ObjectData::checkDelHash(npcs, 120, false);
    EXPECT_TRUE(npcs.contains("1"));
    EXPECT_FALSE(npcs.contains("2"));
    EXPECT_TRUE(npcs.contains("3"));

    GameMidlet::deviceType = 4;  // keeps its pictures
    // At 500 s this entry is well past the limit, but device type 4 keeps it while the last
    // argument is false. Passing true empties the table on that device too, including the
    // never-used entry.
    npcs.at("1")->lastUse = kNow - 500;
    ObjectData::checkDelHash(npcs, 120, false);
    EXPECT_EQ(npcs.size(), 2u);
    ObjectData::checkDelHash(npcs, 120, true);
    EXPECT_TRUE(npcs.empty());
}

// The world's sweep of its first group purges the animation data.
TEST_F(ImageCache, TheWorldSweepPurgesAnimationDataByTheSameRules) {
    auto& cache = DataSkillEff::dataCache;
    for (int64_t age : {120, 121}) {
        auto entry = std::make_shared<DataSkillEff::EffectData>();
        entry->lastUse = kNow - age;
        cache.put(std::to_string(age), entry);
    }
    // An entry with an untouched lastUse stands for data still awaited, and the age rule must
    // spare it.
    cache.put("waiting", std::make_shared<DataSkillEff::EffectData>());
    // Entry "121" is already due, so a size of 3 shows that group 2 leaves this cache alone. Only
    // group 0 sweeps it.
    GameScreen::checkRemoveImage(2);
    EXPECT_EQ(cache.size(), 3);
    GameScreen::checkRemoveImage(0);
    EXPECT_TRUE(cache.containsKey("120"));
    EXPECT_FALSE(cache.containsKey("121"));
    EXPECT_TRUE(cache.containsKey("waiting"));
    // The forced purge takes the waiting entry as well, which leaves the shared cache empty at the
    // end of the test.
    ObjectData::checkDelHash_Data(cache, 120, true);
    EXPECT_EQ(cache.size(), 0);
}

}  // namespace
