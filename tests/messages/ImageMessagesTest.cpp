// The picture and animation messages on built payloads: where each picture
// lands in the cache, what is queued for the record store, the first-run
// pack's progress and records, and the animation data the server sends.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <filesystem>

#include "MessageTestSupport.h"
#include "account/UpdateImageScreen.h"
#include "effects/DataSkillEff.h"
#include "effects/EffectAuto.h"
#include "effects/MainEffectAuto.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "messages/SaveImageRMS.h"
#include "platform/PngWriter.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/T_E.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace fs = std::filesystem;
using msgtest::Bytes;
using msgtest::Payload;

namespace {
constexpr int32_t kCategories[] = {0,     1000,  2000,  3000,  4000,  4500,  5000,  6000,  6500, 7000,
                                   8000,  9000,  10000, 20000, 22000, 23000, 24000, 25000};

Bytes png(int width = 2, int height = 2) {
    const std::vector<uint8_t> raw =
        encodePng(width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), 0xFFCC2211));
    return Bytes(raw.begin(), raw.end());
}

const Bytes kDamaged = {-119, 'P', 'N', 'G', 1, 2, 3};

// Every cache entry that holds a picture, as "base:key".
std::vector<std::string> cachedPictures() {
    std::vector<std::string> found;
    for (int32_t base : kCategories) {
        for (const auto& [key, entry] : ObjectData::tableOf(base)) {
            if (entry && ObjectData::hasPicture(entry->image)) found.push_back(std::to_string(base) + ":" + key);
        }
    }
    return found;
}

std::vector<int16_t> queuedIds() {
    std::vector<int16_t> ids;
    for (const auto& entry : SaveImageRMS::imageQueue) ids.push_back(entry.id);
    return ids;
}

std::vector<std::string> queuedNames() {
    std::vector<std::string> names;
    for (const auto& entry : SaveImageRMS::namedImageQueue) names.push_back(entry.name);
    return names;
}

class ImageMessages : public GameTest {
protected:
    void SetUp() override {
        GameCanvas::readMessenge = &handler;
        GameMidlet::deviceType = 2;
        GameCanvas::clockMs = 5'000'000;
        T::loadT();
    }
    void dispatch(int8_t command, const Bytes& payload) {
        Message message = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(message);
    }
    TempDir dir;
    ReadMessenge handler;
};

struct RangeRow {
    int16_t id;
    int32_t base;
    const char* key;
};
void PrintTo(const RangeRow& row, std::ostream* os) { *os << row.id; }

class PictureRange : public ImageMessages, public ::testing::WithParamInterface<RangeRow> {};

// A picture goes to the one table of its id range, under its key there, and
// waits in the id queue under its own number.
TEST_P(PictureRange, LandsInItsTableUnderItsKey) {
    const RangeRow& row = GetParam();
    const Bytes picture = png();
    dispatch(-101, Payload().s(row.id).raw(picture));
    EXPECT_EQ(cachedPictures(), std::vector<std::string>{std::to_string(row.base) + ":" + row.key});
    ASSERT_EQ(queuedIds(), std::vector<int16_t>{row.id});
    EXPECT_EQ(SaveImageRMS::imageQueue.front().data, picture);
    const auto& entry = ObjectData::tableOf(row.base).at(row.key);
    EXPECT_EQ(entry->width, 2);
    EXPECT_EQ(entry->lastUse, 5000);  // purged in time even if nobody draws it
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PictureRange,
    ::testing::Values(RangeRow{0, 0, "0"}, RangeRow{999, 0, "999"}, RangeRow{1000, 1000, "0"},
                      RangeRow{4499, 4000, "499"}, RangeRow{4500, 4500, "0"}, RangeRow{6499, 6000, "499"},
                      RangeRow{6500, 6500, "0"}, RangeRow{19999, 10000, "9999"}, RangeRow{21005, 4000, "21005"},
                      RangeRow{25999, 25000, "999"}, RangeRow{26003, 10000, "10003"},
                      RangeRow{32767, 10000, "16767"}, RangeRow{-5, 0, "-5"}, RangeRow{-32768, 0, "-32768"}));

// -51 answers a request of the cache: the waiting entry gets the picture
// and the asking stops.
TEST_F(ImageMessages, TheAnswerToARequestFillsTheWaitingEntry) {
    auto& monsters = ObjectData::tableOf(1000);
    EXPECT_FALSE(ObjectData::getImageAll(77, monsters, 1000)->image);
    dispatch(-51, Payload().s(1077).raw(png(4, 2)));
    auto entry = ObjectData::getImageAll(77, monsters, 1000);
    ASSERT_TRUE(ObjectData::hasPicture(entry->image));
    EXPECT_EQ(entry->width, 4);
    for (int i = 0; i < 300; ++i) ObjectData::getImageAll(77, monsters, 1000);
    EXPECT_EQ(msgtest::sent().size(), 1u);
}

// A damaged picture is neither cached nor stored: the entry stays empty and
// the cache asks again after its 200 misses.
TEST_F(ImageMessages, ADamagedPictureIsNotStoredAndIsAskedForAgain) {
    auto& monsters = ObjectData::tableOf(1000);
    ObjectData::getImageAll(77, monsters, 1000);
    dispatch(-101, Payload().s(1077).raw(kDamaged));
    dispatch(-93, Payload().b(7).s(1077).raw(kDamaged));
    EXPECT_TRUE(SaveImageRMS::imageQueue.empty());
    EXPECT_TRUE(cachedPictures().empty());
    for (int i = 0; i < 200; ++i) ObjectData::getImageAll(77, monsters, 1000);
    EXPECT_EQ(msgtest::sent().size(), 2u);
}

TEST_F(ImageMessages, DevicesThatStoreNothingStillCacheThePicture) {
    GameMidlet::deviceType = 4;
    dispatch(-101, Payload().s(3001).raw(png()));
    EXPECT_EQ(cachedPictures(), std::vector<std::string>{"3000:1"});
    EXPECT_TRUE(SaveImageRMS::imageQueue.empty());
}

struct KindRow {
    const char* name;
    int8_t command;
    int8_t kind;
    std::vector<std::string> cached;
};
void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }

class KindPicture : public ImageMessages, public ::testing::WithParamInterface<KindRow> {};

// Every kind is stored under the bare id; only kind 7 is cached, among the
// character parts under the id as it came.
TEST_P(KindPicture, IsStoredAndCachedByKind) {
    dispatch(GetParam().command, Payload().b(GetParam().kind).s(26003).raw(png()));
    EXPECT_EQ(queuedIds(), std::vector<int16_t>{26003});
    EXPECT_EQ(cachedPictures(), GetParam().cached);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindPicture,
                         ::testing::Values(KindRow{"part_93", -93, 7, {"10000:26003"}},
                                           KindRow{"part_92", -92, 7, {"10000:26003"}},
                                           KindRow{"kind3_stored_not_cached", -93, 3, {}},
                                           KindRow{"kind0_stored_not_cached", -92, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageMessages, SetImageReplacesTheEntry) {
    auto& shared = ObjectData::tableOf(23000);
    auto old = ObjectData::getImageAll(4, shared, 23000);
    old->missCount = 150;
    ReadMessenge::SetImage(mImage::createImage(png(6, 2)), static_cast<int16_t>(23004));
    const auto entry = shared.at("4");
    EXPECT_NE(entry, old);
    EXPECT_EQ(entry->width, 6);
    EXPECT_EQ(entry->missCount, 0);
}

struct GroupRow {
    const char* name;
    int world;
    std::string group;
    int16_t count;
    std::string status;
    int32_t total;
};
void PrintTo(const GroupRow& row, std::ostream* os) { *os << row.name; }

class PackGroup : public ImageMessages, public ::testing::WithParamInterface<GroupRow> {};

// The group's key is shown by its label; a name that is not a key (even a
// label) is shown as it came. A negative count keeps the total.
TEST_P(PackGroup, ShowsItsLabelAndRestartsTheCount) {
    const GroupRow& row = GetParam();
    if (row.world == 1) T_E::loadT_E();
    UpdateImageScreen::downloadSaved = 4;
    UpdateImageScreen::downloadTotal = 9;
    UpdateImageScreen::downloadState = UpdateImageScreen::kWaiting;
    dispatch(-41, Payload().utf(row.group).s(row.count));
    EXPECT_EQ(UpdateImageScreen::statusText, row.status);
    EXPECT_EQ(UpdateImageScreen::downloadSaved, 0);
    EXPECT_EQ(UpdateImageScreen::downloadTotal, row.total);
    EXPECT_EQ(UpdateImageScreen::downloadState, UpdateImageScreen::kReceiving);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, PackGroup,
    ::testing::Values(GroupRow{"map", 0, "map", 12, "Đang nạp Địa hình", 12},
                      GroupRow{"last_pair", 0, "hinhkhonglo", 0, "Đang nạp Khổng lồ", 0},
                      GroupRow{"label_is_not_a_key", 0, "Hình nền", 3, "Đang nạp Hình nền", 3},
                      GroupRow{"keys_are_case_sensitive", 0, "Map", 3, "Đang nạp Map", 3},
                      GroupRow{"unknown_keeps_total", 0, "xyz", -1, "Đang nạp xyz", 9},
                      GroupRow{"english", 1, "map", 2, "Downloading Map", 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct PackPictureRow {
    const char* name;
    std::string file;
    bool good;
    bool queued;
};
void PrintTo(const PackPictureRow& row, std::ostream* os) { *os << row.name; }

class PackPicture : public ImageMessages, public ::testing::WithParamInterface<PackPictureRow> {};

// Every pack picture counts as received; only a decodable one under a name
// the record store accepts waits to be written.
TEST_P(PackPicture, CountsAndIsQueuedOnlyWhenSafe) {
    const PackPictureRow& row = GetParam();
    UpdateImageScreen::downloadSaved = 2;
    dispatch(-39, Payload().utf(row.file).raw(row.good ? png() : kDamaged));
    EXPECT_EQ(UpdateImageScreen::downloadSaved, 3);
    EXPECT_EQ(queuedNames(), row.queued ? std::vector<std::string>{row.file} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Names, PackPicture,
    ::testing::Values(PackPictureRow{"plain", "bg_sky0.png", true, true},
                      PackPictureRow{"climbs_out", "../../escape.png", true, false},
                      PackPictureRow{"dots_inside", "a..b.png", true, false},
                      PackPictureRow{"separator", "bg/sky0.png", true, false},
                      PackPictureRow{"backslash", "bg\\sky0.png", true, false},
                      PackPictureRow{"control_byte", std::string("bg\x01sky.png"), true, false},
                      PackPictureRow{"too_long", std::string(300, 'a'), true, false},
                      PackPictureRow{"damaged_picture", "bg_sky1.png", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageMessages, APackPictureCutShortStillCounts) {
    UpdateImageScreen::downloadSaved = 0;
    dispatch(-39, Payload().s(40).b('a'));
    EXPECT_EQ(UpdateImageScreen::downloadSaved, 1);
    EXPECT_TRUE(SaveImageRMS::namedImageQueue.empty());
}

// The whole pack: a group of three, one refused name, a picture by id on the
// way; the end writes both queues and leaves the screen storing.
TEST_F(ImageMessages, ThePackEndsWithBothQueuesWritten) {
    fs::create_directory("data");
    const Bytes first = png(3, 1);
    const Bytes second = png(1, 3);
    const Bytes byId = png(2, 2);
    dispatch(-41, Payload().utf("bg").s(3));
    dispatch(-39, Payload().utf("bg_e2e_a.png").raw(first));
    dispatch(-39, Payload().utf("../bg_escape.png").raw(first));
    dispatch(-101, Payload().s(1077).raw(byId));
    dispatch(-39, Payload().utf("interface_e2e_b.png").raw(second));
    EXPECT_EQ(UpdateImageScreen::downloadSaved, 3);
    EXPECT_EQ(UpdateImageScreen::statusText, "Đang nạp Hình nền");

    dispatch(-40, {});
    EXPECT_EQ(UpdateImageScreen::statusText, "Đang nạp dữ liệu.");
    EXPECT_EQ(UpdateImageScreen::downloadState, UpdateImageScreen::kStoring);
    EXPECT_EQ(UpdateImageScreen::downloadTotal, 2);
    EXPECT_TRUE(SaveImageRMS::namedImageQueue.empty());
    EXPECT_TRUE(SaveImageRMS::imageQueue.empty());
    EXPECT_EQ(Rms::loadRMS("Main_Image_bg_e2e_a.png"), first);
    EXPECT_EQ(Rms::loadRMS("Main_Image_interface_e2e_b.png"), second);
    EXPECT_EQ(Rms::loadRMS("SUB_image1077"), byId);
    EXPECT_FALSE(fs::exists("bg_escape.png"));
    size_t records = 0;
    for (const auto& file : fs::directory_iterator("data")) records += file.is_regular_file();
    EXPECT_EQ(records, 3u);
    // The next start finds the stored pictures: by packaged path and by id.
    EXPECT_TRUE(ObjectData::hasPicture(mImage::createImageIfPresent("/bg/e2e_a.png")));
    EXPECT_TRUE(ObjectData::hasPicture(
        ObjectData::getImageAll(77, ObjectData::tableOf(1000), 1000)->image));
}

class AnimationMessages : public ImageMessages {
protected:
    void SetUp() override {
        ImageMessages::SetUp();
        GameScreen::vecObject.removeAllElements();
        holder = std::make_shared<MainObject>();
        holder->id = 31;
        GameScreen::vecObject.addElement(holder);
    }
    void TearDown() override { GameScreen::vecObject.removeAllElements(); }
    std::shared_ptr<MainObject> holder;
};

TEST_F(AnimationMessages, AttachAndTakeOffByObjectAndAnimationId) {
    dispatch(74, Payload().b(1).s(31).s(9).i(1500).b(2).b(4));
    ASSERT_EQ(holder->dataEffs.size(), 1);
    const auto& attached = *holder->dataEffs.elementAt(0);
    EXPECT_EQ(attached.id, 9);
    EXPECT_EQ(attached.time, 1500);
    EXPECT_EQ(attached.kind, 2);
    EXPECT_EQ(attached.pauseSec, 4);
    dispatch(76, Payload().b(1).s(31).s(10).i(0).b(0).b(0));
    dispatch(74, Payload().b(2).s(31).s(9));
    ASSERT_EQ(holder->dataEffs.size(), 1);
    EXPECT_EQ(holder->dataEffs.elementAt(0)->id, 10);
    // Another object's id, an unknown action, a cut message: nothing.
    dispatch(74, Payload().b(1).s(32).s(11).i(0).b(0).b(0));
    dispatch(74, Payload().b(3).s(31).s(10));
    dispatch(74, Payload().b(2).s(31));
    EXPECT_EQ(holder->dataEffs.size(), 1);
}

// Animation data is kept as its record and fills the entry that waits for
// it; data shorter than its length is refused whole.
TEST_F(AnimationMessages, AnimationDataIsKeptAsItsRecordAndFillsTheWaitingEntry) {
    auto waiting = std::make_shared<DataSkillEff::EffectData>();
    DataSkillEff::dataCache.put("7", waiting);
    const Bytes message = Payload().s(7).s(3).b(1).b(2).b(3).raw(png());
    dispatch(74, Payload().b(0).raw(message));
    EXPECT_EQ(Rms::loadRMS("DataSkillEff7"), message);
    EXPECT_EQ(waiting->data, (Bytes{1, 2, 3}));
    EXPECT_TRUE(ObjectData::hasPicture(waiting->image));
    EXPECT_EQ(waiting->lastUse, 5000);

    dispatch(76, Payload().b(0).s(8).s(50).b(1));
    dispatch(76, Payload().b(0).s(8).s(-1));
    EXPECT_FALSE(Rms::loadRMS("DataSkillEff8"));
}

// The answer to a request is kept as its record, with the picture before
// or after the data; a template nobody asked for is not taken.
TEST_F(ImageMessages, DecorationTemplatesAreKeptAsTheirRecord) {
    EffectAuto::loadTemEff(12);
    const Bytes message = Payload().s(12).s(2).b(0).b(0).raw(png());
    dispatch(-44, message);
    EXPECT_EQ(Rms::loadRMS("SUB_dataeffauto12"), message);
    EffectAuto::loadTemEff(14);
    const Bytes pictureFirst = Payload().s(14).s(int(png().size())).raw(png()).b(0).b(0);
    dispatch(-44, pictureFirst);
    EXPECT_EQ(Rms::loadRMS("SUB_dataeffauto14"), pictureFirst);
    EXPECT_TRUE(MainEffectAuto::templateCache.get("14")->imgEffAuto);
    EffectAuto::loadTemEff(13);
    dispatch(-44, Payload().s(13).s(9).b(1));
    EXPECT_FALSE(Rms::loadRMS("SUB_dataeffauto13"));
    dispatch(-44, Payload().s(15).s(2).b(0).b(0).raw(png()));
    EXPECT_FALSE(Rms::loadRMS("SUB_dataeffauto15"));
    EXPECT_FALSE(MainEffectAuto::templateCache.get("15"));
}

// Empty and garbage payloads of every handler here stop quietly.
TEST_F(ImageMessages, BadPayloadsAreDroppedQuietly) {
    const int8_t commands[] = {-101, -51, -93, -92, -41, -39, -40, -44, 74, 76};
    const std::vector<Bytes> payloads = {{}, {-1}, {0, 1, -1}, {1, -1, -1, -1, -1}, Bytes(9, -128)};
    for (int8_t command : commands) {
        for (const Bytes& payload : payloads) EXPECT_NO_THROW(dispatch(command, payload)) << int(command);
    }
    EXPECT_TRUE(cachedPictures().empty());
    EXPECT_TRUE(SaveImageRMS::namedImageQueue.empty());
}

}  // namespace
