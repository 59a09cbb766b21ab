// The PvP lobby: the texts and buttons of each server state, the ready
// countdown on the canvas clock, the opponent placeholder's slide, the
// outfits by class and the requests of the buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "messages/MessageTestSupport.h"
#include "social/PvPScreen.h"
#include "social/SocialFixture.h"
#include "ui/iCommand.h"
#include "world/Other_Player.h"

using msgtest::Sent;
using msgtest::sent;
using socialtest::Social;

namespace {

// The tests drive a PvPScreen directly, through setAction, update, updatekey and its commands, and
// then read its public fields, the current screen or the send queue. The fixture builds on the
// social game and makes a new lobby for each test. Time is the static GameCanvas::clockMs, so a
// test moves the countdown by writing the clock and calling update. Where a test compares a
// state's whole text, it first joins the wrapped lines again, so the place of the line breaks does
// not matter.
const std::string kWelcome = "Chào mừng bạn tham gia vào đấu trường PvP. 12 người ở phòng chờ.";

class PvPLobby : public Social {
protected:
    // The base goes first because it loads the texts and fonts and makes the game screen that the
    // lobby opens over. The clock gets its start value before the lobby exists, so a test can add
    // exact steps to it.
    void SetUp() override {
        Social::SetUp();
        GameCanvas::clockMs = 1'000'000;
        lobby = std::make_unique<PvPScreen>();
    }
    // A test can leave the lobby as the current screen. Social::TearDown sets currentScreen to
    // null straight after the lobby is gone, so nothing should use the canvas between the two
    // calls.
    void TearDown() override {
        lobby.reset();
        Social::TearDown();
        // The world's objects go before the program's statics do.
        worldtest::resetWorld();
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const auto& c : lobby->commands.list) out.push_back(c->caption);
        return out;
    }
    std::string text() const {
        std::string out;
        for (const auto& line : lobby->messageLines) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    void updates(int n) {
        for (int i = 0; i < n; ++i) lobby->update();
    }
    std::unique_ptr<PvPScreen> lobby;
};

// --- states ---

struct StateCase {
    const char* name;
    // Passed to setAction in this order, and checked only after the last one. {1, 4} thus shows
    // what state 4 leaves of the text of state 1.
    std::vector<int8_t> states;
    bool selfReady;
    bool opponentReady;
    std::vector<std::string> captions;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class LobbyStates : public PvPLobby, public ::testing::WithParamInterface<StateCase> {};

TEST_P(LobbyStates, SetTheirTextAndButtons) {
    const StateCase& c = GetParam();
    // Must be set before setAction(0), which writes the number into the welcome text; kWelcome
    // expects 12.
    lobby->waitingCount = 12;
    for (size_t i = 0; i < c.states.size(); ++i) {
        // The flags go in after the earlier states, so nothing those do to them counts, and before
        // the last one, which picks its text and buttons from them. With {3, 4} and only selfReady
        // set, state 4 shows the text about waiting for the opponent and no buttons.
        if (i + 1 == c.states.size()) {
            lobby->selfReady = c.selfReady;
            lobby->opponentReady = c.opponentReady;
        }
        lobby->setAction(c.states[i]);
    }
    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(text(), c.text);
}

// The lambda turns each name into part of a test name, so names must be unique and hold only
// letters, digits or underscores. State 4 appears with all four pairs of flags; with neither set
// it clears the buttons but keeps the earlier text.
INSTANTIATE_TEST_SUITE_P(
    PvPLobby, LobbyStates,
    ::testing::Values(
        StateCase{"Welcome", {0}, false, false, {"Tìm kiếm", "Hủy"}, kWelcome},
        StateCase{"Searching", {1}, false, false, {"Hủy tìm"}, "Đang tìm kiếm đối thủ"},
        StateCase{"Cancelled", {1, 2}, false, false, {"Tìm kiếm", "Hủy"}, "Bạn vừa hủy quá trình tìm kiếm đối thủ."},
        StateCase{"SelfReady", {3, 4}, true, false, {}, "Hãy chờ đối thủ sẵn sàng."},
        StateCase{"BothReady", {3, 4}, true, true, {}, "Đang vào trận đấu."},
        StateCase{"OpponentReady", {3, 4}, false, true, {"Sẵn sàng", "Hủy"}, "Đối thủ đã sẵn sàng. Thời gian còn lại là:"},
        StateCase{"NeitherReadyKeepsTheText", {1, 4}, false, false, {}, "Đang tìm kiếm đối thủ"},
        StateCase{"ServerTextKeepsItsLines", {1, 6}, false, false, {"Tìm kiếm", "Hủy"}, "Đang tìm kiếm đối thủ"},
        StateCase{"UnknownState", {0, 5}, false, false, {}, kWelcome}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PvPLobby, TheWelcomeCountsTheWaitingRoomAndShowsOverTheGame) {
    lobby->waitingCount = 12;
    lobby->setAction(0);
    EXPECT_EQ(text(), kWelcome);
    EXPECT_EQ(GameCanvas::currentScreen, lobby.get());
    EXPECT_EQ(lobby->backScreen, GameCanvas::gameScreen.get());
}

TEST_F(PvPLobby, TwoButtonsSitEitherSideOfTheCentreOneInTheMiddle) {
    lobby->setAction(0);
    // The buttons sit 30 above the lobby's lower edge. With the fixture's half width of 120 their
    // x values are 85 and 155.
    const int32_t y = lobby->y + PvPScreen::kHeight - 30;
    EXPECT_EQ(lobby->commands.elementAt(0)->x, GameCanvas::canvasHalfWidth - 35);
    EXPECT_EQ(lobby->commands.elementAt(1)->x, GameCanvas::canvasHalfWidth + 35);
    EXPECT_EQ(lobby->commands.elementAt(1)->y, y);
    EXPECT_EQ(lobby->keyboardRightCommand, lobby->commands.elementAt(1));
    lobby->setAction(1);
    EXPECT_EQ(lobby->commands.elementAt(0)->x, GameCanvas::canvasHalfWidth);
    EXPECT_EQ(lobby->keyboardEnterCommand, lobby->commands.elementAt(0));
}

// --- the ready countdown ---

TEST_F(PvPLobby, TheCountdownRunsFromThirtyOnTheCanvasClock) {
    lobby->setAction(3);
    // An ASSERT, because the lines below index into messageLines and would read past its end if it
    // were empty.
    ASSERT_EQ(lobby->messageLines.size(), 2u) << "the line break splits the matched text";
    EXPECT_EQ(lobby->messageLines[0], "Bạn có 30s để sẵn sàng.");
    // shownLines adds the seconds to the last line of what it returns; messageLines itself stays
    // without them.
    EXPECT_EQ(lobby->shownLines(0).back(), lobby->messageLines.back() + " 30s.");
    lobby->update();
    EXPECT_EQ(lobby->countdown, 30) << "no second has passed";
    for (int s = 29; s >= 0; --s) {
        // One millisecond over a second, so the step counts whether the lobby compares with "more
        // than" or "at least" 1000. Thirty such steps take the countdown from 30 to 0.
        GameCanvas::clockMs += 1001;
        lobby->update();
        ASSERT_EQ(lobby->countdown, s);
    }
    EXPECT_EQ(lobby->shownLines(0).back(), lobby->messageLines.back()) << "no seconds at 0";
    GameCanvas::clockMs += 5000;
    lobby->update();
    EXPECT_EQ(lobby->countdown, 0);
}

TEST_F(PvPLobby, SearchingDotsFollowTheFrameCounter) {
    lobby->setAction(1);
    const std::string base = lobby->messageLines[0];
    // The four frames fit a cycle of 20 in steps of 5: 3 gives one dot, 7 two, 34 (14 in the
    // second cycle) three, and 19 none.
    EXPECT_EQ(lobby->shownLines(3)[0], base + ".");
    EXPECT_EQ(lobby->shownLines(7)[0], base + "..");
    EXPECT_EQ(lobby->shownLines(34)[0], base + "...");
    EXPECT_EQ(lobby->shownLines(19)[0], base);
}

// --- the slide ---

TEST_F(PvPLobby, ThePlaceholderSlidesInAndBackByFive) {
    lobby->setAction(1);
    std::vector<int32_t> in;
    // Nine steps of 5 reach 45; the two extra updates prove that the slide stops there. The way
    // back likewise takes nine updates and one extra.
    for (int i = 0; i < 11; ++i) {
        lobby->update();
        in.push_back(lobby->slide);
    }
    EXPECT_EQ(in, (std::vector<int32_t>{5, 10, 15, 20, 25, 30, 35, 40, 45, 45, 45}));
    EXPECT_EQ(lobby->slideSpeed, 0);
    lobby->setAction(2);
    std::vector<int32_t> out;
    for (int i = 0; i < 10; ++i) {
        lobby->update();
        out.push_back(lobby->slide);
    }
    EXPECT_EQ(out, (std::vector<int32_t>{40, 35, 30, 25, 20, 15, 10, 5, 0, 0}));
    EXPECT_EQ(lobby->slideSpeed, 0);
}

// --- outfits ---

TEST_F(PvPLobby, OnlyClassesOneToFiveAreDressed) {
    const std::vector<std::vector<int16_t>> outfits{{0, 3, 4, -1, 1, -1},
                                                     {0, 26, 27, 5, 24, -1},
                                                     {0, 30, 31, 180, 28, -1},
                                                     {0, 34, 35, 6, 32, -1},
                                                     {0, 38, 39, 7, 36, -1}};
    for (int8_t c = 1; c <= 5; ++c) {
        lobby->setOpponent("Lan", c);
        EXPECT_EQ(lobby->opponent->wearing, outfits[size_t(c - 1)]) << int(c);
    }
    // The loop above ended with class 5, so the opponent still wears outfits[4]. These values lie
    // just outside 1 to 5, and must leave that outfit alone.
    for (int8_t c : {int8_t(0), int8_t(6), int8_t(-1)}) {
        lobby->setCharClass(c);
        EXPECT_EQ(lobby->opponent->wearing, outfits[4]) << "class " << int(c) << " changes nothing";
    }
}

// --- requests ---

TEST_F(PvPLobby, ButtonsSendTheirRequests) {
    lobby->setAction(0);
    lobby->searchCommand->perform();
    lobby->stopSearchCommand->perform();
    // perform runs a command even when the current state does not show its button: state 0 offers
    // no ready button.
    lobby->readyCommand->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-63, "01"}, {-63, "02"}, {-63, "04"}}));
}

TEST_F(PvPLobby, LeavingSendsFiveAndShowsTheScreenBelow) {
    lobby->setAction(0);
    lobby->leaveCommand->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-63, "05"}}));
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

TEST_F(PvPLobby, TheFireKeyPerformsTheFocusedButtonOnce) {
    lobby->setAction(3);
    GameCanvas::holdKeys[5] = true;
    lobby->updatekey();
    // The key is set once and the test never releases it, so a second request here would mean that
    // the first call had not used up the press.
    lobby->updatekey();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-63, "04"}}));
}

}  // namespace
