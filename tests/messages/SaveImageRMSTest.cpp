/*
 * Queues numbered and named pictures, has SaveImage write them as records under "data", and checks
 * the files, their order and the progress counter. The queues and counters are static, so each
 * test drains what it queued before the next one starts. Paths are relative to the scratch folder,
 * so TempDir comes first and "data" is created before anything is written or watched. The write
 * order is observed through inotify, which ties these tests to Linux.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/inotify.h>
#include <unistd.h>

#include "account/UpdateImageScreen.h"
#include "messages/SaveImageRMS.h"
#include "platform/Rms.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Bytes = std::vector<int8_t>;

namespace {
// Records the order in which records take their names inside "data".
class RecordWatch {
public:
    // A record gets its name by a move into the folder, hence IN_MOVED_TO. Non-blocking mode lets
    // names() stop once the events run out instead of waiting for more.
    RecordWatch() : fd_(inotify_init1(IN_NONBLOCK)) { inotify_add_watch(fd_, "data", IN_MOVED_TO); }
    ~RecordWatch() { close(fd_); }
    std::vector<std::string> names() {
        std::vector<std::string> result;
        // Aligned because the bytes are read in place as inotify_event.
        alignas(inotify_event) char buffer[8192];
        ssize_t size;
        while ((size = read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + size;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                result.emplace_back(event->name);
                // One read can return several events, each a header plus len bytes of padded name,
                // so the step must cover both parts.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return result;
    }

private:
    int fd_;
};
}  // namespace

TEST(SaveImageRMS, EmptyQueuesWriteNothing) {
    TempDir dir;
    fs::create_directory("data");
    SaveImageRMS::SaveImage();
    EXPECT_TRUE(fs::is_empty("data"));
}

TEST(SaveImageRMS, DrainsBothQueuesAlternately) {
    TempDir dir;
    fs::create_directory("data");
    RecordWatch watch;
    SaveImageRMS::queueImage(1, {1});
    SaveImageRMS::queueImage(2, {2});
    SaveImageRMS::queueImage(3, {3});
    SaveImageRMS::queueNamedImage("sea", {4, -4});
    UpdateImageScreen::downloadTotal = 1;
    SaveImageRMS::SaveImage();
    // The queues take turns until one runs dry: 1, sea, then 2 and 3. File names carry an "x1"
    // prefix that loadRMS adds itself.
    EXPECT_EQ(watch.names(),
              (std::vector<std::string>{"x1SUB_image1", "x1Main_Image_sea", "x1SUB_image2", "x1SUB_image3"}));
    EXPECT_EQ(Rms::loadRMS("Main_Image_sea"), Bytes({4, -4}));
    EXPECT_TRUE(SaveImageRMS::imageQueue.empty());
    EXPECT_TRUE(SaveImageRMS::namedImageQueue.empty());
    // Total 1 minus the 1 named picture left before its write gives 0.
    EXPECT_EQ(UpdateImageScreen::downloadSaved, 0);
}

TEST(SaveImageRMS, NamedProgressCountsWhatIsLeftBeforeEachWrite) {
    TempDir dir;
    fs::create_directory("data");
    for (const char* name : {"a", "b", "c"}) SaveImageRMS::queueNamedImage(name, {1});
    UpdateImageScreen::downloadTotal = static_cast<int32_t>(SaveImageRMS::namedImageQueue.size());
    SaveImageRMS::SaveImage();
    // With a total of 3, the writes see 3, 2 and 1 left, so the counter goes 0, 1, 2 and ends one
    // short of the total.
    EXPECT_EQ(UpdateImageScreen::downloadSaved, 2);
}

TEST(SaveImageRMS, AServerNameOutsideTheFolderIsDroppedAndTheQueueGoesOn) {
    TempDir dir;
    fs::create_directory("data");
    SaveImageRMS::queueNamedImage("../../escape", {1});
    SaveImageRMS::queueNamedImage("ok", {2});
    SaveImageRMS::SaveImage();
    EXPECT_TRUE(SaveImageRMS::namedImageQueue.empty());
    EXPECT_FALSE(fs::exists("escape"));
    EXPECT_FALSE(fs::exists("../escape"));
    EXPECT_EQ(Rms::loadRMS("Main_Image_ok"), Bytes({2}));
}

TEST(SaveImageRMS, QueuesStayWithinTheirCapsByWritingEarly) {
    TempDir dir;
    fs::create_directory("data");
    // An arbitrary mark: writes forced by a full queue must not move the progress counter.
    UpdateImageScreen::downloadSaved = 17;
    for (int i = 0; i < 250; ++i) {
        SaveImageRMS::queueImage(static_cast<int16_t>(i), {static_cast<int8_t>(i)});
        // 250 pictures of 100 KiB make about 24 MiB, enough to press on the byte cap.
        SaveImageRMS::queueNamedImage("n" + std::to_string(i), Bytes(100 * 1024, 1));
        ASSERT_LE(SaveImageRMS::imageQueue.size(), SaveImageRMS::kMaxQueuedPictures);
        ASSERT_LE(SaveImageRMS::queuedBytes(SaveImageRMS::namedImageQueue),
                  SaveImageRMS::kMaxQueuedBytes);
    }
    // Checked before the final SaveImage, so this record can only come from an early write.
    EXPECT_TRUE(fs::exists("data/x1SUB_image0"));
    EXPECT_EQ(UpdateImageScreen::downloadSaved, 17);
    SaveImageRMS::SaveImage();
    for (int i = 0; i < 250; ++i) {
        ASSERT_TRUE(fs::exists("data/x1SUB_image" + std::to_string(i))) << i;
        ASSERT_TRUE(fs::exists("data/x1Main_Image_n" + std::to_string(i))) << i;
    }
}
