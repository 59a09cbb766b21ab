// The account screens' own logic: the character list's cursor, choice, walk
// to the ship and automatic entry; character creation's class column and
// request; the login screen's panel, checks, menu and server row; the
// first-login screen's server clamps. Requests are read from the session's
// send queue (nothing is connected).
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <functional>
#include <string>
#include <vector>

#include "account/CreateChar_Screen.h"
#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "messages/MessageTestSupport.h"
#include "platform/MainThread.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/SaveRms.h"
#include "ui/iCommand.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {
constexpr int kLeftKey = 4, kRightKey = 6, kUpKey = 2, kDownKey = 8, kFireKey = 5;

// The halves are stored apart from the full sizes, so all four are set together; 300 by 250 gives
// 150 and 125.
void screenSize(int w, int h) {
    GameCanvas::canvasWidth = w;
    GameCanvas::canvasHeight = h;
    GameCanvas::canvasHalfWidth = w / 2;
    GameCanvas::canvasHalfHeight = h / 2;
}

// Only raises the flag, and nothing in these tests lowers it again: a test that presses several
// keys relies on updatekey() to use up each one.
void press(int key) { GameCanvas::holdKeys[size_t(key)] = true; }

std::shared_ptr<Other_Player> character(int16_t id, int8_t deleteState = 0) {
    auto c = std::make_shared<Other_Player>(id, 0, "c" + std::to_string(id), 0, 0);
    c->deleteMark = deleteState;
    c->deleteMinutes = deleteState != 0 ? 90 : 0;
    return c;
}

// The list is static and shared by the tests, so it is emptied before the given characters go in.
// Their order decides their slots, the first being slot 0.
void listOf(std::vector<std::shared_ptr<Other_Player>> characters) {
    ListChar_Screen::vecChar.removeAllElements();
    for (auto& c : characters) ListChar_Screen::vecChar.addElement(c);
}

// Expected texts go through the Payload writer, so a test need not spell out the encoded string by
// hand.
std::string hexUtf(const std::string& text) { return msgtest::hex(Payload().utf(text)); }

class AccountScreens : public GameTest {
protected:
    // Texts are loaded here because screens and expectations both read them from T, and the size
    // is fixed because tap positions depend on the layout. The temporary directory is a member, so
    // it exists before this runs and lasts until after the teardown.
    void SetUp() override {
        MainThread::name();
        T::loadT();
        screenSize(300, 250);
    }
    TempDir dir;
};

// --- character list ---

struct CursorCase {
    int characters;
    // One key press for each letter; slots holds selectIndex after each press, so the two have the
    // same length.
    std::string keys;  // L left, R right
    std::vector<int> slots;
};
// GoogleTest finds this overload by argument type and uses it to name the failing row in its
// messages.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.characters << " " << c.keys; }

// The parameter interface sits on top of the shared fixture, so SetUp() runs afresh for every row
// of the table.
class ListCursor : public AccountScreens, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(ListCursor, MovesOverTheSlotsTheCharactersAllow) {
    const CursorCase& c = GetParam();
    std::vector<std::shared_ptr<Other_Player>> characters;
    for (int i = 0; i < c.characters; ++i) characters.push_back(character(int16_t(i + 1)));
    listOf(characters);
    ListChar_Screen& screen = ListChar_Screen::gI();
    // The expected slots count from 0, so Show() has to leave the cursor on the first slot.
    screen.Show();
    std::vector<int> slots;
    for (char key : c.keys) {
        press(key == 'L' ? kLeftKey : kRightKey);
        screen.updatekey();
        slots.push_back(screen.selectIndex);
    }
    EXPECT_EQ(slots, c.slots);
}

// With one character the cursor stops at the ends of slots 0 and 1: left gives 1 and then stays at
// 1. With two or three it wraps over slots 0 to 2, so a third left returns to 0 and a right from 0
// goes to 2.
INSTANTIATE_TEST_SUITE_P(Table, ListCursor,
                         ::testing::Values(CursorCase{1, "LLRR", {1, 1, 0, 0}},
                                           CursorCase{2, "LLLRRR", {1, 2, 0, 2, 1, 0}},
                                           CursorCase{3, "LLLRRR", {1, 2, 0, 2, 1, 0}}));

TEST_F(AccountScreens, ChoosingCheersFirstThenSendsTheChoiceWithItsOwnSupport) {
    listOf({character(7), character(8)});
    ListChar_Screen& screen = ListChar_Screen::gI();
    screen.Show();
    screen.selectIndex = 1;
    press(kFireKey);
    screen.updatekey();
    EXPECT_EQ(screen.chooseMode, ListChar_Screen::kChosen);
    EXPECT_EQ(ListChar_Screen::selectedCharSlot, 1);
    EXPECT_EQ(ListChar_Screen::mainCharId, 8);
    EXPECT_EQ(screen.centerCommand, nullptr);

    // Fifteen updates must send nothing and the sixteenth sends both messages, so this pins the
    // exact length of the cheer.
    for (int frame = 0; frame < 15; ++frame) screen.update();
    EXPECT_TRUE(sent().empty()) << "the cheer lasts 15 frames";
    screen.update();
    // The two literals join into 0008 01 0008: the chosen id, a byte of 1, and the same id again
    // as the support. The order of the two messages is checked as well.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-9, "00080100" "08"}, {-7, "03"}}));
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, T::pleaseWaitText);
}

TEST_F(AccountScreens, AnEmptySlotOpensCreationAndAPendingDeletionIsCancelled) {
    listOf({character(7, 1)});
    ListChar_Screen& screen = ListChar_Screen::gI();
    screen.Show();
    // Slot 0 holds a character marked for deletion, so choosing it sends the cancel request with
    // id 7 and the screen goes on browsing instead of starting the cheer.
    screen.commandPointer(ListChar_Screen::kChoose, -1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-37, "01" "0007"}}));
    EXPECT_EQ(screen.chooseMode, ListChar_Screen::kBrowsing);

    // The list has one character, so slot 1 is empty. Creation must also remember this list as the
    // screen to go back to.
    screen.selectIndex = 1;
    screen.commandPointer(ListChar_Screen::kChoose, -1);
    EXPECT_EQ(GameCanvas::currentScreen, CreateChar_Screen::instance.get());
    EXPECT_EQ(CreateChar_Screen::gI().backScreen, &screen);
}

// One character: the choice goes out when the cheer ends; the second one, as
// it lands on the ship, comes within 100 frames and is dropped.
TEST_F(AccountScreens, OneCharacterWalksJumpsAboardAndIsChosenOnce) {
    listOf({character(7)});
    ListChar_Screen& screen = ListChar_Screen::gI();
    screen.Show();
    screen.commandPointer(ListChar_Screen::kChoose, -1);
    Other_Player& c = *ListChar_Screen::vecChar.elementAt(0);
    std::vector<int> jumpHeights;
    // Standing counts as the end only after frame 16, when the cheer is over, so a character that
    // stands before its walk does not stop the loop early. The limit of 300 ends the test if it
    // never gets aboard.
    for (int frame = 0; frame < 300 && !(c.action == MainObject::kStand && frame > 16); ++frame) {
        screen.update();
        // The frame that lands by the ship starts the jump at height 0.
        if (c.action == MainObject::kJump && c.frameTick > 0) jumpHeights.push_back(c.dy);
    }
    // Four frames in the air: up to 12, held for one more frame, then down through 7. The height
    // is back at 0 once the character stands on the ship.
    EXPECT_EQ(jumpHeights, (std::vector<int>{10, 12, 12, 7}));
    EXPECT_EQ(c.dy, 0);
    EXPECT_EQ(c.x, screen.shipX - 30);
    EXPECT_EQ(c.y, screen.shipY - 2);
    // Only the -9 message of the second choice is dropped; its -7 still goes out, which is why
    // that one appears twice.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-9, "0007010007"}, {-7, "03"}, {-7, "03"}}));
}

struct EntryCase {
    const char* name;
    bool fromLogin;
    // An index into the list of two characters: 1 is the second one, 2 is past the end and
    // therefore an empty slot, and -1 means no slot was given.
    int8_t slot;
    int8_t secondDeleteState;
    bool enters;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class AutomaticEntry : public AccountScreens, public ::testing::WithParamInterface<EntryCase> {};

// The list that answers the bot's login enters with the account's slot.
TEST_P(AutomaticEntry, TakesTheAccountsSlotOnlyAfterALogin) {
    const EntryCase& c = GetParam();
    GameCanvas::loginScreen = std::make_unique<LoginScreen>();
    // Show() tells a login from any other way in by the screen that is current when it is called,
    // so this and the slot below must be set before it.
    if (c.fromLogin) GameCanvas::currentScreen = GameCanvas::loginScreen.get();
    listOf({character(7), character(8, c.secondDeleteState)});
    ListChar_Screen::selectedCharSlot = c.slot;
    ListChar_Screen& screen = ListChar_Screen::gI();
    screen.Show();
    EXPECT_EQ(screen.chooseMode == ListChar_Screen::kChosen, c.enters);
    EXPECT_EQ(screen.selectIndex, c.enters ? 1 : 0);
    // Even an automatic entry only starts the cheer at this point; the request would follow after
    // further updates, and none are run here.
    EXPECT_TRUE(sent().empty());
}

// The first row meets every condition, and each of the others breaks exactly one of them: the slot
// given, the slot filled, the character not marked for deletion, the list coming after a login.
INSTANTIATE_TEST_SUITE_P(Table, AutomaticEntry,
                         ::testing::Values(EntryCase{"slot1", true, 1, 0, true},
                                           EntryCase{"noSlot", true, -1, 0, false},
                                           EntryCase{"emptySlot", true, 2, 0, false},
                                           EntryCase{"pendingDeletion", true, 1, 1, false},
                                           EntryCase{"notAfterALogin", false, 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountScreens, TheSeaSwellsBetweenItsBounds) {
    ListChar_Screen& screen = ListChar_Screen::gI();
    int low = 0, high = 0;
    // Both bounds have to be reached within these frames, not merely respected, because low and
    // high are compared for equality afterwards.
    for (int frame = 0; frame < 20000; ++frame) {
        screen.updateDySea();
        ASSERT_EQ(screen.wave % 4, 0);
        low = std::min(low, screen.wave);
        high = std::max(high, screen.wave);
    }
    EXPECT_EQ(low, -52);
    EXPECT_EQ(high, 4);
    // Integer division drops the fraction towards zero, so -52 gives -5 and 4 gives 0: the swell
    // moves over a range of five units below its rest and none above.
    EXPECT_EQ(low / 10, -5);
    EXPECT_EQ(high / 10, 0);
}

// --- character creation ---

TEST_F(AccountScreens, TheClassColumnWrapsAndItsBottomEdgeIsClassFive) {
    CreateChar_Screen& screen = CreateChar_Screen::gI();
    screen.Show(nullptr);
    screen.selectClass(1);
    press(kUpKey);
    screen.updatekey();
    EXPECT_EQ(screen.preview->classId, 5);
    press(kDownKey);
    screen.updatekey();
    EXPECT_EQ(screen.preview->classId, 1);

    // Rows are 30 pixels high, so the class is y / 30 + 1: 29 gives 1, 30 gives 2 and 149 gives 5.
    // At 150 the sum would be 6, which is held at the last class.
    const std::vector<std::pair<int, int>> taps{{0, 1}, {29, 1}, {30, 2}, {149, 5}, {150, 5}};
    for (const auto& [dy, expected] : taps) {
        GameCanvas::pointerTap = true;
        GameCanvas::pointerX = 15;
        GameCanvas::pointerY = dy;
        screen.updatePointer();
        EXPECT_EQ(screen.preview->classId, expected) << dy;
        // Classes count from 1 and kLooks from 0, so class 5 takes its hair from entry 4.
        EXPECT_EQ(screen.preview->hair, CreateChar_Screen::kLooks[size_t(expected - 1)].hair) << dy;
    }
}

TEST_F(AccountScreens, CreationSendsTheNameAsTypedAndRefusesOnlyAnEmptyOne) {
    CreateChar_Screen& screen = CreateChar_Screen::gI();
    screen.Show(nullptr);
    screen.selectClass(3);
    // The name field is still empty here, so the attempt must end in the dialog with nothing
    // queued.
    screen.commandPointer(CreateChar_Screen::kCreate, -1);
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, "Tên nhân vật không thể để trống.");

    screen.tfName->setText("   ");
    screen.commandPointer(CreateChar_Screen::kCreate, -1);
    // Three spaces count as a name and go out untrimmed, followed by the chosen class as the byte
    // 03. The refused attempt before it must not have left a message in the queue.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-8, hexUtf("   ") + "03" "0000" "001c"}}));
}

TEST_F(AccountScreens, BackFromCreationAfterAnEmptyListIsTheLoginScreen) {
    // The global owns the login screen and creation is handed only a plain pointer to it, so it
    // has to be in place before Show().
    GameCanvas::loginScreen = std::make_unique<LoginScreen>();
    CreateChar_Screen& screen = CreateChar_Screen::gI();
    screen.Show(GameCanvas::loginScreen.get());
    screen.commandPointer(CreateChar_Screen::kBack, -1);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen.get());
}

// --- login screen ---

TEST_F(AccountScreens, TheSecondShowOpensThePanelFiveTimesFaster) {
    // One object is shown twice on purpose, since the faster opening depends on what the first
    // show left behind. The panel needs 30 updates the first time and 6 the second; had Show() not
    // closed it again, the second count would be 0.
    LoginScreen screen;
    std::vector<int> frames;
    for (int show = 0; show < 2; ++show) {
        screen.Show();
        int frame = 0;
        // The limit of 100 turns a panel that never reaches full width into a failed comparison
        // instead of an endless loop.
        while (screen.boxWidth < LoginScreen::kMaxWidth && frame < 100) {
            screen.update();
            ++frame;
        }
        frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{30, 6}));
}

TEST_F(AccountScreens, LoginNeedsBothTypedTexts) {
    LoginScreen screen;
    screen.tfUser->setText("captain");
    // Two spaces count as an empty password, unlike the character name, which is accepted when it
    // is only spaces.
    screen.tfPass->setText("  ");
    screen.commandPointer(LoginScreen::kLogin, -1);
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, "Tên và mật khẩu không được để trống.");
    EXPECT_TRUE(sent().empty());
}

// Clearing the storage forgets the data versions and fetches the pictures
// again before the game restarts.
TEST_F(AccountScreens, ClearingTheStorageStartsOverFromTheDownload) {
    // The file name carries the prefix x1 that loadRMS() adds to the key, so this is the entry
    // read back below as MAIN_dataAttri.
    TempDir::write("data/x1MAIN_dataAttri", "table");
    // Set to true first, so that the later check for false shows the flag was really reset.
    LoginScreen::dataChecked = true;
    LoginScreen screen;
    // The question and the deed are separate commands: this one may only open the dialog, and the
    // stored entry has to survive it.
    screen.commandPointer(LoginScreen::kClearStorageQuestion, -1);
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, "Bộ nhớ tạm sẽ được xóa. Vui lòng khởi động lại game.");
    EXPECT_TRUE(Rms::loadRMS("MAIN_dataAttri").has_value()) << "only asked so far";

    screen.commandPointer(LoginScreen::kClearStorage, -1);
    EXPECT_FALSE(LoginScreen::dataChecked);
    EXPECT_FALSE(Rms::loadRMS("MAIN_dataAttri").has_value());
    EXPECT_FALSE(GameCanvas::currentDialog);
    ASSERT_NE(GameCanvas::updateImageScreen, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::updateImageScreen.get());
    // The session is a singleton, so it is closed here and not left as it is for the next test.
    Session_ME::gI().close();
}

struct MenuCase {
    const char* name;
    bool lastUser;
    bool storedAccount;
    bool continueShown;
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class LoginMenu : public AccountScreens, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(LoginMenu, OffersContinueOnlyForAQuickPlayAccount) {
    const MenuCase& c = GetParam();
    if (c.lastUser) SaveRms::saveUserLast("khach123");
    if (c.storedAccount) TempDir::write("data/x1MAIN_user_pass", "stored");
    // The rows are read back from GameCanvas::menu after the command, so a menu has to exist
    // before it runs.
    GameCanvas::menu = std::make_unique<Menu>();
    GameCanvas::activeMenu = GameCanvas::menu.get();
    LoginScreen screen;
    screen.commandPointer(LoginScreen::kMenu, -1);
    std::vector<int> ids;
    for (const auto& row : GameCanvas::menu->items->list) ids.push_back(row->id);
    std::vector<int> expected{LoginScreen::kQuickPlay, LoginScreen::kSound, LoginScreen::kBackground,
                              LoginScreen::kClearStorageQuestion};
    // The comparison covers order too: Continue belongs at the top, with the other four rows
    // unchanged below it. It appears when a last user is remembered and no account is stored.
    if (c.continueShown) expected.insert(expected.begin(), LoginScreen::kContinue);
    EXPECT_EQ(ids, expected);
    if (c.continueShown) {
        EXPECT_EQ(GameCanvas::menu->items->elementAt(0)->caption, "Chơi tiếp khach123");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LoginMenu,
                         ::testing::Values(MenuCase{"quickPlayAccount", true, false, true},
                                           MenuCase{"storedAccount", true, true, false},
                                           MenuCase{"nobody", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    // 0 stands for neither the server row focused nor its list open; the other two states are the
    // LoginScreen constants used in the table.
    int state;
    int focus;  // 0 none, 1 account, 2 password
    int key;
    int expectedState;
    int expectedFocus;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ServerRow : public AccountScreens, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ServerRow, KeysWalkFieldsRowAndList) {
    const RowCase& c = GetParam();
    LoginScreen screen;
    screen.serverListState = c.state;
    // Both fields are set explicitly, so a case with focus 0 starts with neither of them focused,
    // whatever the constructor chose.
    screen.tfUser->setFocus(c.focus == 1);
    screen.tfPass->setFocus(c.focus == 2);
    press(c.key);
    screen.updatekey();
    EXPECT_EQ(screen.serverListState, c.expectedState);
    const int focus = screen.tfUser->focused ? 1 : (screen.tfPass->focused ? 2 : 0);
    EXPECT_EQ(focus, c.expectedFocus);
}

// Down goes round from account to password to server row and back to account, and up goes the
// other way. Fire on the row switches between the closed and the open list without moving the
// focus to a field.
INSTANTIATE_TEST_SUITE_P(
    Table, ServerRow,
    ::testing::Values(RowCase{"downToPassword", 0, 1, kDownKey, 0, 2},
                      RowCase{"downFromPasswordToRow", 0, 2, kDownKey, LoginScreen::kRowFocused, 0},
                      RowCase{"downFromRowToAccount", LoginScreen::kRowFocused, 0, kDownKey, 0, 1},
                      RowCase{"upFromAccountToRow", 0, 1, kUpKey, LoginScreen::kRowFocused, 0},
                      RowCase{"upFromRowToPassword", LoginScreen::kRowFocused, 0, kUpKey, 0, 2},
                      RowCase{"fireOpensTheList", LoginScreen::kRowFocused, 0, kFireKey, LoginScreen::kListOpen, 0},
                      RowCase{"fireClosesIt", LoginScreen::kListOpen, 0, kFireKey, LoginScreen::kRowFocused, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountScreens, TheOpenListStepsThroughTheWorldsServersOnly) {
    LoginScreen screen;
    screen.serverListState = LoginScreen::kListOpen;
    GameCanvas::serverIndex = 2;
    // The world's last server is index 3, so the second down stays there and does not wrap to 0.
    const std::vector<std::pair<int, int>> steps{{kDownKey, 3}, {kDownKey, 3}, {kUpKey, 2}};
    for (const auto& [key, expected] : steps) {
        press(key);
        screen.updatekey();
        EXPECT_EQ(GameCanvas::serverIndex, expected);
    }
    // Indexes outside 0 to 3 are ignored, not pulled to the nearest end: the choice stays 2, where
    // clamping would have given 0 or 3.
    screen.setIndexServer(-1);
    screen.setIndexServer(4);
    EXPECT_EQ(GameCanvas::serverIndex, 2);
}

// --- first-login screen ---

struct ClampCase {
    const char* name;
    int world;
    int serverIndex;
    bool lastUser;
    int expectedWorld;
    int expectedIndex;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class FirstLoginClamps : public AccountScreens, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(FirstLoginClamps, KeepTheServerChoiceInsideTheWorld) {
    const ClampCase& c = GetParam();
    if (c.lastUser) SaveRms::saveUserLast("khach123");
    GameCanvas::worldIndex = c.world;
    GameCanvas::serverIndex = c.serverIndex;
    // The constructor does the clamping, so the world, the index and the remembered user must all
    // be set before this line; Show() is not needed.
    FristLoginScreen screen;
    EXPECT_EQ(GameCanvas::worldIndex, c.expectedWorld);
    EXPECT_EQ(GameCanvas::serverIndex, c.expectedIndex);
}

// World 0 ends at index 3, so 9 becomes 3; without a remembered user even the valid 1 is replaced
// by 3. World 2 does not exist and falls back to 0. World 1 has the single index 0, so 2 becomes
// 0.
INSTANTIATE_TEST_SUITE_P(Table, FirstLoginClamps,
                         ::testing::Values(ClampCase{"keeps", 0, 1, true, 0, 1},
                                           ClampCase{"beyondTheLastServer", 0, 9, true, 0, 3},
                                           ClampCase{"noRememberedUser", 0, 1, false, 0, 3},
                                           ClampCase{"worldBeyondTheLast", 2, 0, true, 0, 0},
                                           ClampCase{"worldOneHasOneServer", 1, 2, true, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

// --- screen kind ---

// Every screen records its own kind when shown, whatever was current before,
// so the retry offer, the waiting box and the watchdog read the right one.
struct KindCase {
    const char* name;
    // Kept as a function so that the screen is built and shown while the test runs, after SetUp(),
    // and not when the table is registered.
    std::function<void()> show;
    ScreenKind kind;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ScreenKindAfterShow : public AccountScreens, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ScreenKindAfterShow, IsTheShownScreens) {
    const KindCase& c = GetParam();
    for (ScreenKind before : {ScreenKind::Other, ScreenKind::Login, ScreenKind::LoadMap, ScreenKind::UpdateImage}) {
        // Starting from the expected kind would prove nothing, since a Show() that never records
        // its kind would pass too. That leaves three rounds for each case.
        if (before == c.kind) continue;
        GameCanvas::currentScreenKind = before;
        c.show();
        EXPECT_EQ(GameCanvas::currentScreenKind, c.kind) << "after " << int(before);
    }
}

// The screens are static so that they outlive their lambda: GameCanvas::currentScreen is a plain
// pointer and would otherwise be left pointing at a destroyed object. The three rounds of a case
// therefore show the same object again.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenKindAfterShow,
    ::testing::Values(
        KindCase{"Login", [] { static LoginScreen screen; screen.Show(); }, ScreenKind::Login},
        KindCase{"LoginWithBack", [] { static LoginScreen screen; screen.Show(nullptr); }, ScreenKind::Login},
        KindCase{"FirstLogin", [] { static FristLoginScreen screen; screen.Show(); }, ScreenKind::Login},
        KindCase{"CharacterList", [] { ListChar_Screen::gI().Show(); }, ScreenKind::Other},
        KindCase{"CharacterCreation", [] { CreateChar_Screen::gI().Show(nullptr); }, ScreenKind::Other},
        KindCase{"Download",
                 [] {
                     // Created in the first round only; later rounds reuse the screen that the
                     // global already owns.
                     if (!GameCanvas::updateImageScreen) {
                         GameCanvas::updateImageScreen = std::make_unique<UpdateImageScreen>();
                     }
                     GameCanvas::updateImageScreen->Show();
                 },
                 ScreenKind::UpdateImage},
        KindCase{"AnyOtherScreen", [] { static MainScreen screen; screen.Show(); }, ScreenKind::Other}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });
