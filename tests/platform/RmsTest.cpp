/*
 * Tests the record store, which keeps each record as a file in the data folder, named "x1" plus
 * the key. The main thread works on the files directly, as does every thread while no main thread
 * is named. Any other thread puts its request into a single shared slot and polls until the main
 * thread serves it in Rms::update. The hand-off tests therefore call becomeMainThread first, start
 * a worker, wait for the pending state and only then call update.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/resource.h>
#include <thread>

#include "platform/MainThread.h"
#include "platform/Rms.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Bytes = std::vector<int8_t>;

namespace {
// A file that cannot be opened also reads as "", so an empty result alone does not prove that the
// file exists.
std::string fileContent(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Directory order is unspecified, so the names are sorted to make them comparable. Subfolders are
// listed too.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A new Linux thread starts with its creator's name, so a worker must rename itself to be told
// apart from the main thread. Names may have at most 15 characters.
void nameThisThread(const char* name) { pthread_setname_np(pthread_self(), name); }

// The test's own thread plays the frame loop. Workers also take names of
// their own, so a check by name alone would fail here too.
void becomeMainThread() { MainThread::name(); }

// Has no time limit: call it only when a started worker is going to bring about this state.
void waitForState(int32_t state) {
    while (Rms::requestState.load() != state) std::this_thread::yield();
}
}  // namespace

TEST(Rms, RecordsRoundTripAsExactFileBytes) {
    TempDir dir;
    fs::create_directory("data");
    struct Case {
        const char* name;
        Bytes bytes;
        std::string file;
    } cases[] = {
        {"MAIN_SOUND", {1, -1, -128, 127}, std::string("\x01\xFF\x80\x7F", 4)},
        {"empty", {}, ""},
        {"Main_Image_tree.png", {0, 0, 5}, std::string("\0\0\x05", 3)},
    };
    for (const Case& c : cases) {
        Rms::saveRMS(c.name, c.bytes);
        EXPECT_EQ(fileContent(fs::path("data") / ("x1" + std::string(c.name))), c.file) << c.name;
        // An empty record loads as an empty vector, while one that was never saved gives no value;
        // callers can tell the two apart.
        std::optional<Bytes> loaded = Rms::loadRMS(c.name);
        ASSERT_TRUE(loaded.has_value()) << c.name;
        EXPECT_EQ(*loaded, c.bytes) << c.name;
    }
    EXPECT_FALSE(Rms::loadRMS("neverSaved").has_value());
}

TEST(Rms, SavingReplacesTheWholeRecordAndLeavesNoTemporaryFile) {
    TempDir dir;
    fs::create_directory("data");
    // The first record is longer than the second, so overwriting in place without truncation would
    // leave 98 old bytes behind.
    Rms::saveRMS("MAIN_ip_last", Bytes(100, 7));
    Rms::saveRMS("MAIN_ip_last", {1, 2});
    EXPECT_EQ(Rms::loadRMS("MAIN_ip_last"), Bytes({1, 2}));
    EXPECT_EQ(filesIn("data"), std::vector<std::string>{"x1MAIN_ip_last"});
}

TEST(Rms, AFailedWriteKeepsTheOldRecordWhole) {
    TempDir dir;
    fs::create_directory("data");
    Rms::saveRMS("MAIN_user_pass", Bytes(10, 3));
    // A file size limit makes the next write fail part way through; the
    // process gets its own limit and signal back before anything else runs.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Crossing the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
    // the write returns an error that the store can handle.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    // 100 bytes lie between the old record's 10 and the new one's 1000. Only the soft limit is
    // lowered, because an unprivileged process could not raise the hard one again.
    rlimit limit{100, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Rms::saveRMS("MAIN_user_pass", Bytes(1000, 9));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_EQ(Rms::loadRMS("MAIN_user_pass"), Bytes(10, 3));
    EXPECT_EQ(filesIn("data"), std::vector<std::string>{"x1MAIN_user_pass"});
}

TEST(Rms, NamesThatCouldLeaveTheDataFolderAreRefused) {
    TempDir dir;
    fs::create_directories("data/sub");
    TempDir::write("secret", "keep");
    TempDir::write("data/sub/inner", "keep");
    // The list goes beyond real climbs: "x.." has no separator and is refused all the same. The
    // explicit length keeps the zero byte inside "a\0b", and 300 characters exceed the usual
    // 255-byte limit for file names.
    const std::string refused[] = {
        "../secret", "/../secret", "a/b",          "..",           "x..",
        "sub\\inner", std::string("a\0b", 3), "line\nbreak", std::string(300, 'a'),
    };
    for (const std::string& name : refused) {
        Rms::saveRMS(name, {1});
        EXPECT_FALSE(Rms::loadRMS(name).has_value()) << name;
        // Deleting goes through the same refusal; the checks below would show a file that it
        // removed or that the save created.
        Rms::deleteRecord(name);
    }
    EXPECT_EQ(filesIn("data"), std::vector<std::string>{"sub"});
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"data", "secret"}));
    EXPECT_EQ(fileContent("secret"), "keep");
    EXPECT_EQ(fileContent("data/sub/inner"), "keep");
}

TEST(Rms, ALinkInsideTheDataFolderIsNeverFollowed) {
    TempDir dir;
    fs::create_directory("data");
    TempDir::write("outside", "keep");
    // A relative link target counts from the folder that holds the link, so this points to the
    // file beside data.
    fs::create_symlink("../outside", "data/x1link");
    EXPECT_FALSE(Rms::loadRMS("link").has_value());
    // The save puts a regular file in the link's place instead of writing through it, so the
    // outside file keeps its text and the record can be loaded afterwards.
    Rms::saveRMS("link", {1, 2});
    EXPECT_EQ(fileContent("outside"), "keep");
    EXPECT_EQ(Rms::loadRMS("link"), Bytes({1, 2}));
}

TEST(Rms, DeleteClearAndClearAll) {
    TempDir dir;
    fs::create_directories("data/folder");
    // clearRMS removes the records with these keys and leaves others, such as MAIN_SOUND, alone.
    const char* oldTables[] = {"data", "dataVersion", "map",  "mapVersion",
                               "skill", "killVersion", "item", "itemVersion"};
    for (const char* name : oldTables) Rms::saveRMS(name, {1});
    Rms::saveRMS("Main_IPNEW", {1});
    Rms::saveRMS("MAIN_SOUND", {1, 0});
    TempDir::write("data/folder/kept", "x");
    TempDir::write("data/notARecord", "x");

    Rms::deleteRecord("Main_IPNEW");
    EXPECT_FALSE(Rms::loadRMS("Main_IPNEW").has_value());

    Rms::clearRMS();
    EXPECT_EQ(filesIn("data"), (std::vector<std::string>{"folder", "notARecord", "x1MAIN_SOUND"}));

    // clearAll goes further: it also removes notARecord, which lacks the "x1" prefix, but it
    // leaves the subfolder and its content.
    Rms::clearAll();
    EXPECT_EQ(filesIn("data"), std::vector<std::string>{"folder"});
    EXPECT_EQ(fileContent("data/folder/kept"), "x");
}

TEST(Rms, WithoutTheDataFolderLoadsYieldNothingAndASaveMakesIt) {
    TempDir dir;
    EXPECT_FALSE(Rms::loadRMS("MAIN_SOUND").has_value());
    // With no data folder, clearing and deleting must do nothing quietly; an exception here would
    // fail the test.
    Rms::clearAll();
    Rms::deleteRecord("MAIN_SOUND");
    Rms::saveRMS("MAIN_SOUND", {1, 1});
    EXPECT_EQ(Rms::loadRMS("MAIN_SOUND"), Bytes({1, 1}));
}

TEST(Rms, BeforeTheMainThreadIsNamedEveryThreadActsDirectly) {
    // An earlier test in the same process may have named a main thread, which would send the
    // worker to the slot.
    MainThread::forget();
    TempDir dir;
    fs::create_directory("data");
    std::thread worker([] {
        nameThisThread("worker");
        Rms::saveRMS("early", {4});
    });
    worker.join();
    // update was never called, so the record can only be there because the worker wrote it itself.
    EXPECT_EQ(Rms::loadRMS("early"), Bytes({4}));
}

TEST(Rms, AWorkerSaveIsWrittenByTheFrameLoop) {
    TempDir dir;
    fs::create_directory("data");
    becomeMainThread();
    // Atomic because the worker sets it while this thread reads it.
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        nameThisThread("worker");
        Rms::saveRMS("SUB_image7", {1, -1});
        returned = true;
    });
    waitForState(Rms::kSavePending);
    // The key in the slot already carries the "x1" prefix of the file name.
    EXPECT_EQ(Rms::requestKey, "x1SUB_image7");
    EXPECT_FALSE(fs::exists("data/x1SUB_image7"));
    EXPECT_FALSE(returned);

    Rms::update();
    EXPECT_EQ(Rms::requestState.load(), Rms::kIdle);
    EXPECT_EQ(fileContent("data/x1SUB_image7"), std::string("\x01\xFF", 2));
    // Join before looking at the flag: the slot can be idle again before the worker has returned
    // from saveRMS.
    worker.join();
    EXPECT_TRUE(returned);
}

TEST(Rms, AWorkerLoadGetsTheBytesFromTheFrameLoop) {
    TempDir dir;
    fs::create_directory("data");
    becomeMainThread();
    // These saves run on the main thread and reach the disk without update.
    Rms::saveRMS("Main_IPWORLD", {1});
    Rms::saveRMS("zero", {});
    struct Case {
        const char* name;
        std::optional<Bytes> expected;
    } cases[] = {{"Main_IPWORLD", Bytes{1}}, {"zero", Bytes{}}, {"absent", std::nullopt}};
    for (const Case& c : cases) {
        // A marker that matches none of the expected values, so a result that was never assigned
        // would be noticed.
        std::optional<Bytes> result = Bytes{99};
        std::thread worker([&] {
            nameThisThread("worker");
            result = Rms::loadRMS(c.name);
        });
        waitForState(Rms::kLoadPending);
        Rms::update();
        worker.join();
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

TEST(Rms, ABusySlotRefusesOtherWorkersAtOnce) {
    TempDir dir;
    fs::create_directory("data");
    becomeMainThread();
    Rms::saveRMS("other", {5});
    std::thread first([] {
        nameThisThread("first");
        Rms::saveRMS("first", {1});
    });
    waitForState(Rms::kSavePending);

    std::optional<Bytes> loaded = Bytes{99};
    std::thread second([&] {
        nameThisThread("second");
        loaded = Rms::loadRMS("other");
        Rms::saveRMS("second", {2});
    });
    // The second worker finishes before update is called, so neither of its requests depends on
    // the frame loop.
    second.join();
    // The record exists, yet the refused load looks just like a missing one to the caller.
    EXPECT_FALSE(loaded.has_value());
    EXPECT_EQ(Rms::requestState.load(), Rms::kSavePending);
    EXPECT_EQ(Rms::requestKey, "x1first");

    Rms::update();
    first.join();
    EXPECT_TRUE(fs::exists("data/x1first"));
    // A refused save is dropped, not queued: after update only the first worker's record is on
    // disk.
    EXPECT_FALSE(fs::exists("data/x1second"));
}

TEST(Rms, AWorkerGivesUpAfterItsPollsAndTheSaveIsStillWrittenLater) {
    TempDir dir;
    fs::create_directory("data");
    becomeMainThread();
    std::thread worker([] {
        nameThisThread("worker");
        Rms::saveRMS("late", {3});
    });
    // The frame loop stalls: nobody serves the slot until the worker is back.
    worker.join();
    // saveRMS has returned although nothing is written yet. The request stays in the slot, and the
    // next update still carries it out.
    EXPECT_EQ(Rms::requestState.load(), Rms::kSavePending);
    EXPECT_FALSE(fs::exists("data/x1late"));

    Rms::update();
    EXPECT_EQ(Rms::loadRMS("late"), Bytes({3}));
    EXPECT_EQ(Rms::requestState.load(), Rms::kIdle);
}

TEST(Rms, AMainThreadRequestBypassesAPendingHandOff) {
    TempDir dir;
    fs::create_directory("data");
    becomeMainThread();
    std::thread worker([] {
        nameThisThread("worker");
        Rms::saveRMS("same", {1});
    });
    waitForState(Rms::kSavePending);
    // This save writes 2 straight to disk and leaves the slot alone. The later update then writes
    // the worker's older 1 over it: what counts is the order of writing, not of asking.
    Rms::saveRMS("same", {2});
    EXPECT_EQ(Rms::loadRMS("same"), Bytes({2}));
    Rms::update();
    worker.join();
    EXPECT_EQ(Rms::loadRMS("same"), Bytes({1}));
}

// A FIFO in a record's place is no record: reading it answers at once with
// nothing (the caller asks again elsewhere), and the FIFO stays.
TEST(Rms, AFifoRecordIsMissingAndNeverBlocks) {
    TempDir dir;
    fs::create_directory("data");
    // A plain blocking open of a FIFO for reading waits for a writer. None ever comes here, so
    // such a load would hang the test.
    ASSERT_EQ(mkfifo("data/x1MAIN_dataAttri", 0600), 0);
    EXPECT_FALSE(Rms::loadRMS("MAIN_dataAttri").has_value());
    EXPECT_TRUE(fs::is_fifo("data/x1MAIN_dataAttri"));
}

// Temporary files of writers that were killed pile up in the shared folder:
// opening the store removes those of dead processes and keeps those of live
// ones and everything else.
TEST(Rms, OpeningTheStoreRemovesTemporaryFilesOfDeadProcessesOnly) {
    TempDir dir;
    fs::create_directory("data");
    const pid_t dead = fork();
    // _exit skips exit handlers and the flushing of buffers copied from the parent, so the child
    // leaves no trace in the test's output.
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    // Until it is waited for, an ended child remains as a zombie that still holds its pid; only
    // now is the pid really free.
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    // The parent process is a running process other than this one, so its file must survive.
    const pid_t live = getppid();
    const std::string staleFile = ".rms-" + std::to_string(dead) + "-3.tmp";
    const std::string liveFile = ".rms-" + std::to_string(live) + "-0.tmp";
    // The other near misses have no numeric pid or do not end in ".tmp", so they must not be taken
    // for stale files, even with the dead pid in the name.
    const std::vector<std::string> kept = {liveFile, ".rms-x-1.tmp", ".rms-" + std::to_string(dead) + "-3.tmp.keep",
                                           "x1MAIN_SOUND"};
    std::ofstream("data/" + staleFile) << "half a record";
    for (const std::string& name : kept) std::ofstream("data/" + name) << "x";

    // Any access opens the store; loading a missing record is enough to set off the cleanup.
    EXPECT_FALSE(Rms::loadRMS("anything").has_value());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn("data"), expected);
}
