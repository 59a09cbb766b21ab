// Zone marker and party files: names from numbers and the game's tier
// texts only, whole replacement, exact removal, strict reading.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "AutomationSupport.h"
#include "automation/Vantrel.h"
#include "support/TempDir.h"

using autotest::contentOf;

namespace {
// Pins the names, contents and clean-up of the small files that bot processes share, using a real
// file system. A test sets the static Vantrel fields that choose a file name (tier, account or
// group), calls a writer, reader or deleter, and then looks at the folder itself. Paths are
// relative, so a test that touches files constructs TempDir first and then makes the folders,
// because the marker and party writers do not make them. Static fields outlive a test, so the
// tests set the ones they depend on.
const std::filesystem::path kZoneFolder = "Data/Zone";

// Sorted because directory_iterator gives no fixed order. Dot files are listed too, so a
// comparison with the full list also catches a leftover temporary file.
std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class ZoneMarker : public GameTest {};

// The name is "z", the zone, "-" and the tier, but only for a tier text that matches exactly. "9X"
// and "../9x" give no name at all, so a tier can never put a path separator into a file name.
TEST_F(ZoneMarker, NamedByZoneAndTheGamesTierTextsOnly) {
    struct Row {
        const char* tier;
        int32_t zone;
        std::optional<std::string> name;
    } rows[] = {{"9x", 4, "z4-9x"},     {"3x", 0, "z0-3x"},   {"10x", 127, "z127-10x"},
                {"2x", 4, std::nullopt}, {"9X", 4, std::nullopt}, {"../9x", 4, std::nullopt},
                {"9x/..", 4, std::nullopt}, {"", 4, std::nullopt}};
    for (const Row& row : rows) {
        Vantrel::bossTier = row.tier;
        EXPECT_EQ(Vantrel::zoneMarkerName(row.zone), row.name) << row.tier;
    }
}

TEST_F(ZoneMarker, WrittenFoundAndDeleted) {
    TempDir dir;
    std::filesystem::create_directories(kZoneFolder);
    Vantrel::bossTier = "9x";
    EXPECT_FALSE(Vantrel::hasZoneMarker(4));
    Vantrel::writeZoneMarker(4);
    EXPECT_TRUE(Vantrel::hasZoneMarker(4));
    EXPECT_FALSE(Vantrel::hasZoneMarker(5));
    Vantrel::writeZoneMarker(4);  // overwriting is fine
    EXPECT_EQ(entriesOf(kZoneFolder), std::vector<std::string>{"z4-9x"});
    // The marker carries no data; that the file exists is the whole message.
    EXPECT_EQ(contentOf(kZoneFolder / "z4-9x"), "");
    Vantrel::deleteZoneMarker(4);
    EXPECT_FALSE(Vantrel::hasZoneMarker(4));
}

TEST_F(ZoneMarker, AnUnknownTierWritesAndDeletesNothing) {
    TempDir dir;
    std::filesystem::create_directories(kZoneFolder);
    // These two are the names a careless build would produce for the tier "2x": one with the tier
    // dropped, one with it pasted in unchecked. Both must survive the delete.
    TempDir::write(kZoneFolder / "z4-", "");
    TempDir::write(kZoneFolder / "z4-2x", "");
    Vantrel::bossTier = "2x";
    Vantrel::writeZoneMarker(4);
    EXPECT_FALSE(Vantrel::hasZoneMarker(4)) << "markers are off";
    Vantrel::deleteZoneMarker(4);
    EXPECT_EQ(entriesOf(kZoneFolder), (std::vector<std::string>{"z4-", "z4-2x"}));
}

TEST_F(ZoneMarker, DeletesOnlyItsExactName) {
    TempDir dir;
    std::filesystem::create_directories(kZoneFolder);
    // Each neighbour differs from z4-9x in one way: a suffix, a longer tier, a longer zone number
    // or another tier. Deleting by prefix or pattern would take at least one of them.
    for (const char* name : {"z4-9x", "z4-9x.bak", "z4-9xx", "z40-9x", "z4-10x"}) TempDir::write(kZoneFolder / name, "");
    Vantrel::bossTier = "9x";
    Vantrel::deleteZoneMarker(4);
    EXPECT_EQ(entriesOf(kZoneFolder), (std::vector<std::string>{"z4-10x", "z4-9x.bak", "z4-9xx", "z40-9x"}));
}

TEST_F(ZoneMarker, ALinkAtItsNameIsNeverFollowed) {
    TempDir dir;
    std::filesystem::create_directories(kZoneFolder);
    TempDir::write("victim", "keep");
    // The link's target is resolved from Data/Zone, so two steps up lead to the victim file beside
    // Data.
    std::filesystem::create_symlink("../../victim", kZoneFolder / "z4-9x");
    Vantrel::bossTier = "9x";
    EXPECT_FALSE(Vantrel::hasZoneMarker(4)) << "a link is no marker";
    Vantrel::deleteZoneMarker(4);
    // symlink_status looks at the link itself. A plain exists would follow it, and would report a
    // dangling link as gone if the victim had been deleted instead.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(kZoneFolder / "z4-9x")));
    EXPECT_EQ(contentOf("victim"), "keep");

    std::filesystem::create_symlink("../../victim", kZoneFolder / "z4-9x");
    // Writing has to replace the link with a regular file. Opening the name for writing would go
    // through the link and empty the victim.
    Vantrel::writeZoneMarker(4);
    EXPECT_EQ(contentOf("victim"), "keep");
    EXPECT_TRUE(Vantrel::hasZoneMarker(4));
}

TEST_F(ZoneMarker, AMissingFolderIsNotMade) {
    TempDir dir;
    std::filesystem::create_directories("Data");
    Vantrel::bossTier = "9x";
    Vantrel::writeZoneMarker(4);
    EXPECT_FALSE(std::filesystem::exists(kZoneFolder));
    EXPECT_FALSE(Vantrel::hasZoneMarker(4));
}

class Party : public GameTest {};

// Multiples of five lead, zero and negative ones included. In C++ -1 % 5 is -1, which is not zero,
// so account -1 is a member.
TEST_F(Party, EveryFifthAccountLeads) {
    for (int32_t account : {0, 5, 10, -5}) {
        Vantrel::accountNumber = account;
        EXPECT_TRUE(Vantrel::isPartyLeader()) << account;
    }
    for (int32_t account : {1, 2, 3, 4, 6, -1}) {
        Vantrel::accountNumber = account;
        EXPECT_FALSE(Vantrel::isPartyLeader()) << account;
    }
}

TEST_F(Party, TheLeadersIdGoesToItsGroupsFile) {
    TempDir dir;
    std::filesystem::create_directories("Party");
    Vantrel::partyGroup = 4;
    Vantrel::writePartyFile(1234);
    EXPECT_EQ(contentOf("Party/pt4"), "1234");
    // The second id is shorter on purpose: writing over "1234" without cutting the file would
    // leave "-734".
    Vantrel::writePartyFile(-7);
    EXPECT_EQ(contentOf("Party/pt4"), "-7");
    EXPECT_EQ(Vantrel::readPartyFile(), -7);
}

TEST_F(Party, AMissingFolderIsNotMade) {
    TempDir dir;
    Vantrel::partyGroup = 4;
    Vantrel::writePartyFile(1234);
    EXPECT_FALSE(std::filesystem::exists("Party"));
    EXPECT_EQ(Vantrel::readPartyFile(), std::nullopt);
}

TEST_F(Party, TheFileIsReadStrictlyAsA16BitNumber) {
    struct Row {
        const char* name;
        // The byte order mark in the table is a literal of its own because a hex escape takes in
        // every hex digit after it, so "77" would become part of the last escape.
        std::string content;
        // A number outside 16 bits gives nothing and is not wrapped: 70000 would turn into 4464
        // and 32768 into -32768, both believable ids. The length limit counts blanks, so 31 blanks
        // and a digit pass while 32 blanks and a digit do not.
        std::optional<int16_t> id;
    } rows[] = {
        {"Plain", "1234", 1234},
        {"BlanksAndSign", " -12 \n", -12},
        {"Plus", "+5", 5},
        {"ByteOrderMark", "\xEF\xBB\xBF" "77", 77},
        {"Highest", "32767", 32767},
        {"Lowest", "-32768", -32768},
        {"PastSixteenBits", "70000", std::nullopt},
        {"JustPast", "32768", std::nullopt},
        {"NotANumber", "12ab", std::nullopt},
        {"Empty", "", std::nullopt},
        {"TwoNumbers", "1 2", std::nullopt},
        {"ThirtyTwoBytes", std::string(31, ' ') + "1", 1},
        {"LongerThanThirtyTwoBytes", std::string(32, ' ') + "1", std::nullopt},
    };
    TempDir dir;
    Vantrel::partyGroup = 4;
    for (const Row& row : rows) {
        TempDir::write("Party/pt4", row.content);
        EXPECT_EQ(Vantrel::readPartyFile(), row.id) << row.name;
    }
}

TEST_F(Party, NoFileALinkOrAFifoGiveNothing) {
    TempDir dir;
    std::filesystem::create_directories("Party");
    Vantrel::partyGroup = 4;
    EXPECT_EQ(Vantrel::readPartyFile(), std::nullopt) << "the leader has not written yet";
    // The target holds a valid number, so getting nothing shows that the link was refused and not
    // that its content was bad.
    TempDir::write("elsewhere", "99");
    std::filesystem::create_symlink("../elsewhere", "Party/pt4");
    EXPECT_EQ(Vantrel::readPartyFile(), std::nullopt);
    std::filesystem::remove("Party/pt4");
    // Opening a FIFO for reading normally blocks until a writer opens it, so a plain open would
    // hang here. The assertion matters because a missing file also reads as nothing and would let
    // the check pass untested.
    ASSERT_EQ(mkfifo("Party/pt4", 0600), 0);
    EXPECT_EQ(Vantrel::readPartyFile(), std::nullopt) << "and without waiting for a writer";
}

}  // namespace

namespace {
// The id of a process that has ended.
pid_t deadProcess() {
    const pid_t child = fork();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program.
    if (child == 0) _exit(0);
    // Reaping the child is needed: until then it is a zombie whose id still counts as an existing
    // process.
    waitpid(child, nullptr, 0);
    return child;
}
}  // namespace

class SharedFiles : public GameTest {};

// A process killed mid-write leaves its temporary file; the first write of
// a later process into that folder removes those of dead processes, and
// only those: a live writer's temporary, other dot files and the files of
// other folders stay.
TEST_F(SharedFiles, TheFirstWriteIntoAFolderRemovesTemporariesOfDeadProcesses) {
    struct Row {
        const char* folder;
        // The file that the write leaves behind; it also forms the name of that file's stale
        // temporary.
        const char* written;
        std::function<void()> write;
    } rows[] = {
        {"Quorin_Data/Data", "data7", [] { Vantrel::Updateinfo(); }},
        {"Data/Zone", "z4-9x", [] { Vantrel::writeZoneMarker(4); }},
        {"Party", "pt3", [] { Vantrel::writePartyFile(15); }},
    };
    TempDir dir;
    Vantrel::accountNumber = 7;
    Vantrel::bossTier = "9x";
    Vantrel::partyGroup = 3;
    const std::string dead = std::to_string(deadProcess());
    // The parent process is alive while the test runs and is not the writer itself, so its
    // temporary must be spared.
    const std::string live = std::to_string(getppid());
    for (const Row& row : rows) {
        std::filesystem::create_directories(row.folder);
        const std::filesystem::path folder = row.folder;
        for (const std::string& name : {"." + std::string(row.written) + "." + dead + "-0.tmp",
                                        ".z5-9x." + dead + "-12.tmp", ".data9." + live + "-3.tmp",
                                        ".data9.x" + dead + "-3.tmp", std::string(".keep")}) {
            TempDir::write(folder / name, "half");
        }
    }
    for (size_t i = 0; i < std::size(rows); ++i) {
        rows[i].write();
        // All folders are checked after each write. After the first one, Data/Zone and Party must
        // still hold both dead temporaries, since a write cleans only its own folder.
        for (size_t j = 0; j < std::size(rows); ++j) {
            const std::filesystem::path folder = rows[j].folder;
            std::vector<std::string> expected = {".data9." + live + "-3.tmp", ".data9.x" + dead + "-3.tmp", ".keep"};
            if (j <= i) {
                expected.emplace_back(rows[j].written);
            } else {
                expected.push_back("." + std::string(rows[j].written) + "." + dead + "-0.tmp");
                expected.push_back(".z5-9x." + dead + "-12.tmp");
            }
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(entriesOf(folder), expected) << "after writing into " << rows[i].folder;
        }
    }
}
