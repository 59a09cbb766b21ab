// The party set-up between the processes of one group: the leader's party
// file and the requests of the leader and the members.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <filesystem>

#include "HuntSupport.h"
#include "automation/Vantrel.h"
#include "social/InfoMemList.h"
#include "support/TempDir.h"

using namespace autotest;

namespace {
// Runs SetUpParty once per case and compares the command -25 requests and the group's file
// afterwards. Both roles take the same path: the leader writes its own id to the file and, if it
// has no party, sends 04 and that id; a member without a party sends 04 and the id it reads.
// Payloads are hex, so the player id 0x0123 appears as 291 in the file and 0123 in the request.
struct PartyCase {
    const char* name;
    int32_t account;
    const char* partyFile;  // nullptr: none
    bool inParty;
    std::vector<std::string> requests;
    // An empty text also stands for a file that does not exist. Members never write, so even the
    // blanks around " -2 " must remain.
    const char* fileAfter;
};
void PrintTo(const PartyCase& c, std::ostream* os) { *os << c.name; }

class PartySetUp : public GameTestWithParam<PartyCase> {};

TEST_P(PartySetUp, LeaderWritesAndMakesMembersAskToJoin) {
    const PartyCase& c = GetParam();
    TempDir dir;
    std::filesystem::create_directories("Party");
    if (c.partyFile) TempDir::write("Party/pt3", c.partyFile);
    Vantrel::partyGroup = 3;
    Vantrel::accountNumber = c.account;
    ownPlayer(0x0123);
    // One entry in the list is enough to count as being in a party.
    if (c.inParty) Player::vecPartyMember.addElement(std::make_shared<InfoMemList>(0));
    Requests requests;
    Vantrel::SetUpParty();
    EXPECT_EQ(requests.of(-25), c.requests);
    EXPECT_EQ(contentOf("Party/pt3"), c.fileAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PartySetUp,
    testing::Values(PartyCase{"leaderMakesTheParty", 5, nullptr, false, {"040123"}, "291"},
                    PartyCase{"leaderZero", 0, "17", false, {"040123"}, "291"},
                    PartyCase{"leaderInAPartyOnlyWrites", 10, nullptr, true, {}, "291"},
                    PartyCase{"memberJoinsTheLeader", 6, "291", false, {"040123"}, "291"},
                    PartyCase{"memberAnyLeaderId", 9, " -2 ", false, {"04fffe"}, " -2 "},
                    PartyCase{"memberBeforeTheLeaderWrote", 7, nullptr, false, {}, ""},
                    PartyCase{"memberOutOfRange", 8, "70000", false, {}, "70000"},
                    PartyCase{"memberNotANumber", 1, "12ab", false, {}, "12ab"},
                    PartyCase{"memberInAParty", 4, "291", true, {}, "291"}),
    [](const auto& info) { return std::string(info.param.name); });

// This runs without a parameter, so GetParam must not be called here although the fixture supports
// it.
TEST_F(PartySetUp, WithoutThePartyFolderNothingIsMadeAndMembersSendNothing) {
    TempDir dir;
    Vantrel::partyGroup = 3;
    ownPlayer(0x0123);
    Requests requests;
    Vantrel::accountNumber = 6;
    Vantrel::SetUpParty();
    EXPECT_TRUE(requests.of(-25).empty());
    Vantrel::accountNumber = 5;
    Vantrel::SetUpParty();
    // The member sent nothing, so the list holds the leader's request alone. Failing to write the
    // file does not stop it.
    EXPECT_EQ(requests.of(-25), std::vector<std::string>{"040123"}) << "the leader still makes its party";
    EXPECT_FALSE(std::filesystem::exists("Party"));
}

}  // namespace
