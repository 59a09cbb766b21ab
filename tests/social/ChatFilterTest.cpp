// The chat filter: what isCheckSpam refuses (with the one silent friend
// list request), the dialog's switches kept across openings, the stored
// "show again" switch, taps and keys on its rows, and its use by the chat
// window and the game screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "platform/Rms.h"
#include "ui/iCommand.h"

using msgtest::Sent;
using msgtest::sent;
using socialtest::Social;

namespace {

using ChatFilter = Social;

// Switch 0 works the other way round from the rest: 1 there refuses everything, while 1 in a later
// slot lets that kind through. Slot 1 is for strangers, 4 for trades, 5 for duels and 6 for "show
// again".
constexpr std::array<int32_t, 7> kDefaults{0, 1, 1, 1, 1, 1, 1};

// Replaces the whole friend list, so names from an earlier call do not add up.
void friends(std::vector<std::string> names) {
    Player::vecFriend.removeAllElements();
    for (const auto& name : names) {
        auto row = std::make_shared<InfoMemList>(1);
        row->name = name;
        Player::vecFriend.addElement(row);
    }
    // With this flag set, isCheckSpam compares names. Without it the list counts as unknown, and
    // the check sends a request instead.
    Player::friendListReceived = true;
}

struct CheckCase {
    const char* name;
    // Empty stands for a filter dialog that was never opened, when there are no switches to obey.
    std::optional<std::array<int32_t, 7>> switches;
    bool friendListKnown;
    // The number of the switch that is asked about. The sender matters only for 1, the stranger
    // switch.
    int index;
    std::string sender;
    bool refused;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Checks : public Social, public ::testing::WithParamInterface<CheckCase> {};

// The friend list, when known, holds "Lan".
TEST_P(Checks, RefuseExactlyThese) {
    const CheckCase& c = GetParam();
    MsgSpamSetup::switches = c.switches;
    if (c.friendListKnown) friends({"Lan"});
    EXPECT_EQ(MsgSpamSetup::isCheckSpam(c.index, c.sender), c.refused);
}

// Slots 1 to 6 stay at 1 here, so a refusal can come only from switch 0.
constexpr std::array<int32_t, 7> kBlockAll{1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int32_t, 7> kNoStrangers{0, 0, 1, 1, 1, 1, 1};
constexpr std::array<int32_t, 7> kNoTrades{0, 1, 1, 1, 0, 1, 1};

// With strangers off, "Lan" passes through the friend list while "lan" does not, as names are
// compared letter by letter. Index 7 lies past the seven switches and is let through even under
// block all, so the range test must come before switch 0 is obeyed.
INSTANTIATE_TEST_SUITE_P(
    ChatFilter, Checks,
    ::testing::Values(CheckCase{"NeverOpenedRefusesNothing", std::nullopt, false, 1, "Khách", false},
                      CheckCase{"DefaultsLetStrangersThrough", kDefaults, false, 1, "Khách", false},
                      CheckCase{"BlockAllRefusesAFriend", kBlockAll, true, 1, "Lan", true},
                      CheckCase{"BlockAllRefusesShowAgainToo", kBlockAll, true, 6, "", true},
                      CheckCase{"StrangersOffLetsAFriendThrough", kNoStrangers, true, 1, "Lan", false},
                      CheckCase{"FriendsMatchExactly", kNoStrangers, true, 1, "lan", true},
                      CheckCase{"StrangersOffRefusesAStranger", kNoStrangers, true, 1, "Khách", true},
                      CheckCase{"TradesOffRefusesTrades", kNoTrades, true, 4, "", true},
                      CheckCase{"TradesOffLetsDuelsThrough", kNoTrades, true, 5, "", false},
                      CheckCase{"AnIndexOutsideTheSwitches", kBlockAll, true, 7, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatFilter, StrangersOffAsksForTheFriendListOnceAndRefusesMeanwhile) {
    MsgSpamSetup::switches = kNoStrangers;
    // Even "Lan" is refused, because the friend list has not arrived and nobody can be recognised
    // yet. The second call must not send a second request.
    EXPECT_TRUE(MsgSpamSetup::isCheckSpam(1, "Lan"));
    EXPECT_TRUE(MsgSpamSetup::isCheckSpam(1, "Lan"));
    EXPECT_EQ(sent(), (std::vector<Sent>{{-29, "0200000000"}}));
}

TEST_F(ChatFilter, AStrangersMessageNeedsAnOpenTabOfTheSender) {
    MsgSpamSetup::switches = kNoStrangers;
    friends({"Lan"});
    chat().addNewChatCheckSpam("Khách", "Khách: ", "mua không", 0, false);
    chat().addNewChatCheckSpam("Lan", "Lan: ", "chào", 0, false);
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Lan"}));
    // The empty text opens a tab for the stranger without adding a line. The same message that was
    // dropped above now gets through, since its sender has an open tab.
    chat().addNewChat("Khách", "", "", 0, true, -1);
    chat().addNewChatCheckSpam("Khách", "Khách: ", "mua không", 0, false);
    EXPECT_EQ(linesOf("Khách"), (std::vector<std::string>{"Khách: mua không"}));
}

TEST_F(ChatFilter, TheSwitchesAreKeptAcrossOpenings) {
    MsgSpamSetup first;
    first.setinfo();
    ASSERT_EQ(MsgSpamSetup::switches, kDefaults);
    (*MsgSpamSetup::switches)[1] = 0;
    // The switches are static, so setinfo on a new dialog must fill in the defaults only when none
    // exist yet.
    MsgSpamSetup second;
    second.setinfo();
    EXPECT_EQ((*MsgSpamSetup::switches)[1], 0);
}

TEST_F(ChatFilter, DoneStoresOnlyShowAgainWhichTheNextRunReadsBack) {
    auto dialog = std::make_shared<MsgSpamSetup>();
    dialog->setinfo();
    GameCanvas::overlayDialog = dialog;
    (*MsgSpamSetup::switches)[6] = 0;
    (*MsgSpamSetup::switches)[2] = 0;
    // Performing the first command stores switch 6 alone, as a single byte, and closes the
    // overlay.
    dialog->commands.elementAt(0)->perform();
    EXPECT_FALSE(GameCanvas::overlayDialog) << "closed";
    EXPECT_EQ(Rms::loadRMS("SUB_SPAM"), (Rms::Bytes{0}));
    // Dropping the switches stands in for a new run. The next setinfo starts from the defaults and
    // reads slot 6 from storage, so slot 2 is back at 1 while slot 6 stays 0.
    MsgSpamSetup::switches.reset();
    MsgSpamSetup().setinfo();
    EXPECT_EQ(MsgSpamSetup::switches, (std::array<int32_t, 7>{0, 1, 1, 1, 1, 1, 0}));
}

TEST_F(ChatFilter, ATapOnARowFlipsItsSwitchAndExplainsIt) {
    auto dialog = std::make_shared<MsgSpamSetup>();
    dialog->setinfo();
    GameCanvas::overlayDialog = dialog;
    // Row 1 of the box at (30, 30): y 59..83.
    const int rowY = dialog->y + 5 + MsgSpamSetup::kRowHeight + 10;
    // This goes through the canvas, so the dialog must be the overlay and an update must follow
    // the release. The tap is at y 30 + 5 + 24 + 10 = 69, inside row 1.
    GameCanvas::onPointerPressed(dialog->x + 40, rowY);
    GameCanvas::onPointerReleased(dialog->x + 40, rowY);
    GameCanvas::update();
    EXPECT_EQ((*MsgSpamSetup::switches)[1], 0);
    EXPECT_EQ(dialog->helpText, "Chỉ có bạn bè mới có thể nhắn tin");
    EXPECT_EQ(dialog->selectedCommand, 1);
}

TEST_F(ChatFilter, KeysMoveWithinTheRowsAndFireFlips) {
    MsgSpamSetup dialog;
    dialog.setinfo();
    // Nine presses are more than the seven rows, so a selection that wrapped or ran past the end
    // would not finish on 6.
    for (int i = 0; i < 9; ++i) {
        GameCanvas::setKey(8);
        dialog.updatekey();
    }
    EXPECT_EQ(dialog.selectedCommand, 6) << "the last row";
    GameCanvas::setKey(5);
    dialog.updatekey();
    EXPECT_EQ((*MsgSpamSetup::switches)[6], 0);
}

TEST_F(ChatFilter, AStartRecordOfOneShowsTheFilterOnceTheWorldRan) {
    Rms::saveRMS("SUB_SPAM", {1});
    GameCanvas::loadRMSGAME();
    ASSERT_TRUE(GameCanvas::blockRequestsPending);
    // The dialog is not opened while loading. The game screen opens it during its own updates,
    // within sixty frames, and clears the pending flag.
    for (int i = 0; i < 60; ++i) GameCanvas::gameScreen->update();
    EXPECT_FALSE(GameCanvas::blockRequestsPending);
    EXPECT_TRUE(std::dynamic_pointer_cast<MsgSpamSetup>(GameCanvas::overlayDialog));
}

TEST_F(ChatFilter, APrivateChatWithStrangersBlockedSaysSo) {
    MsgSpamSetup::switches = kNoStrangers;
    friends({"Lan"});
    GameScreen::ShowChatTab("Khách");
    EXPECT_EQ(textOf("Khách"), "Bạn đang bật chặn tin nhắn từ người lạ.");
    GameScreen::ShowChatTab("Lan");
    // A friend's tab opens without the notice, which is only for names missing from the friend
    // list.
    EXPECT_TRUE(linesOf("Lan").empty());
    EXPECT_EQ(GameCanvas::currentScreen, &chat());
    EXPECT_EQ(chat().currentTab, tab("Lan"));
}

}  // namespace
