// The account side of the login road: payloads built here go through the
// dispatcher to the real handler object, and the state they leave is read
// back from the screens, the records and the send queue.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "MessageTestSupport.h"
#include "account/CreateChar_Screen.h"
#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainClan.h"
#include "messages/ReadMessenge.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/SaveRms.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using msgtest::Bytes;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {

// One character of the list message: id, name, class, level, head, hair,
// crew icon, worn slots (present flag, part id), delete state and minutes.
// A character wears six slots; a shorter list drops the message.
const std::vector<int16_t> kNothingWorn(6, -1);

// Class, level, head and hair are not held here: character() writes the same 3, 40, 101 and 202
// for each entry, and the list-order test expects exactly those numbers back.
struct Character {
    int16_t id;
    std::string name;
    int16_t crewIcon;
    std::vector<int16_t> worn;  // -1: slot sent as absent
    int8_t deleteState;
    int32_t minutes;

    // The defaults let a test write {7, "Anh"} for a character with no crew, six absent slots and
    // no pending deletion. A test that cares about a later argument has to spell out the ones
    // before it.
    Character(int16_t id, std::string name, int16_t crewIcon = -1, std::vector<int16_t> worn = kNothingWorn,
              int8_t deleteState = 0, int32_t minutes = 0)
        : id(id), name(std::move(name)), crewIcon(crewIcon), worn(std::move(worn)), deleteState(deleteState),
          minutes(minutes) {}
};

// Appends one entry to the caller's payload and returns that same payload, so calls can be nested
// to write several entries in a row. The slot count is taken from the vector's size, which lets a
// test send seven slots as well as six.
Payload& character(Payload& p, const Character& c) {
    p.s(c.id).utf(c.name).b(3).s(40).s(101).s(202).s(c.crewIcon).b(static_cast<int>(c.worn.size()));
    for (int16_t part : c.worn) {
        // An absent slot is a lone 0 flag with no id behind it. Part id 0 is a real part, so the
        // test is for negative values: 0 goes out as flag 1 followed by the id 0.
        if (part < 0) {
            p.b(0);
        } else {
            p.b(1).s(part);
        }
    }
    // The minutes follow only a delete state other than 0. The reader has to apply the same
    // condition, since an entry carries no length of its own and four bytes too many or too few
    // would shift the next character.
    p.b(c.deleteState);
    if (c.deleteState != 0) p.i(c.minutes);
    return p;
}

Bytes characterList(const std::vector<Character>& characters) {
    Payload p;
    p.b(static_cast<int>(characters.size()));
    for (const Character& c : characters) character(p, c);
    return p;
}

// Reads in binary mode so that the bytes come back unchanged. A file that cannot be opened gives
// an empty string.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Joins the raw bytes of the entries in the record folder, so that a search finds a text whatever
// record it was put in. The folder is tested first because directory_iterator throws when it does
// not exist.
std::string allRecords() {
    std::string all;
    if (!std::filesystem::exists(Rms::kFolder)) return all;
    for (const auto& entry : std::filesystem::directory_iterator(Rms::kFolder)) all += fileText(entry.path());
    return all;
}

class LoginMessages : public GameTest {
protected:
    void SetUp() override {
        // The data directory is redirected before the texts are loaded and the screens are built,
        // so whatever looks up the XDG folder from here on finds this test's own directory.
        setenv("XDG_DATA_HOME", (dir.path() / "share").c_str(), 1);
        T::loadT();
        GameCanvas::readMessenge = &handler;
        GameCanvas::loginScreen = std::make_unique<LoginScreen>();
        GameCanvas::fristLoginScreen = std::make_unique<FristLoginScreen>();
        // Shown last, once both screens exist. It makes the login screen the current one, which is
        // the starting point for the tests that check whether a message changes the screen.
        GameCanvas::loginScreen->Show();
    }

    // Wraps the payload as a received message and runs it through the dispatcher within the call,
    // so a test can check the effects on the next line without waiting.
    void dispatch(int8_t command, const Bytes& payload) {
        Message message = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(message);
    }

    TempDir dir;
    ReadMessenge handler;
};

TEST_F(LoginMessages, EmptyListOpensCharacterCreationWithTheLoginScreenToGoBackTo) {
    dispatch(-4, characterList({}));
    EXPECT_EQ(GameCanvas::currentScreen, &CreateChar_Screen::gI());
    EXPECT_EQ(CreateChar_Screen::gI().backScreen, GameCanvas::loginScreen.get());
    EXPECT_EQ(ListChar_Screen::vecChar.size(), 0);
}

// The three entries put edge values side by side: crew icon -1 gives no clan while icon 0 gives
// one, part id 0 counts as worn, and a seventh slot is accepted. A field misread in one entry
// would also spoil the entries after it.
TEST_F(LoginMessages, CharactersAreListedInMessageOrderWithTheirCrewPartsAndDeleteState) {
    dispatch(-4, characterList({{7, "Anh", -1, {500, -1, 502, 503, -1, 505}, 0},
                                {8, "Binh", 0, kNothingWorn, 1, 90},
                                {9, "Chi", 12, {-1, 0, -1, -1, -1, -1, 507}, 2, 3000}}));
    ASSERT_EQ(ListChar_Screen::vecChar.size(), 3);
    EXPECT_EQ(GameCanvas::currentScreen, &ListChar_Screen::gI());
    const auto first = ListChar_Screen::vecChar.elementAt(0);
    const auto second = ListChar_Screen::vecChar.elementAt(1);
    const auto third = ListChar_Screen::vecChar.elementAt(2);
    EXPECT_EQ(first->id, 7);
    EXPECT_EQ(first->name, "Anh");
    EXPECT_EQ(first->classId, 3);
    EXPECT_EQ(first->level, 40);
    EXPECT_EQ(first->head, 101);
    EXPECT_EQ(first->hair, 202);
    EXPECT_EQ(first->clan, nullptr);
    EXPECT_EQ(first->wearing, (std::vector<int16_t>{500, -1, 502, 503, -1, 505}));
    // Weapon, body and leg are picked from the worn slots by position: 500 is in slot 0, 503 in
    // slot 3 and 505 in slot 5.
    EXPECT_EQ(first->weapon, 500);
    EXPECT_EQ(first->body, 503);
    EXPECT_EQ(first->leg, 505);
    EXPECT_EQ(first->deleteMark, 0);
    EXPECT_EQ(first->deleteMinutes, 0);
    ASSERT_NE(second->clan, nullptr);
    EXPECT_EQ(second->clan->iconId, 0);
    // The list brings nothing of the crew but its icon, so the role has to read as unknown.
    EXPECT_EQ(second->clan->role, MainClan::kNoRole);
    EXPECT_EQ(second->deleteMark, 1);
    EXPECT_EQ(second->deleteMinutes, 90);
    EXPECT_EQ(third->wearing, (std::vector<int16_t>{-1, 0, -1, -1, -1, -1, 507}));
    EXPECT_EQ(third->facePart, -1);
    EXPECT_EQ(third->deleteMinutes, 3000);
}

TEST_F(LoginMessages, TheListStoresTheTypedAccountWithThePasswordProtected) {
    // The list message does not name the account. What gets stored is the text in the login fields
    // at the moment the list arrives, so they are filled before the dispatch.
    GameCanvas::loginScreen->tfUser->setText("captain");
    GameCanvas::loginScreen->tfPass->setText("s3cret-pass");
    dispatch(-4, characterList({{7, "Anh"}}));
    int32_t serverIndex = 0;
    const auto stored = SaveRms::loadUserPass(serverIndex, 4);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->account, "captain");
    EXPECT_EQ(stored->password, "s3cret-pass");
    // loadUserPass() gives the password back in plain text, yet that text must not occur in the
    // bytes of a record.
    EXPECT_EQ(allRecords().find("s3cret-pass"), std::string::npos);
}

// Malformed lists: the message is dropped, the list stays empty and the
// screen does not change.
struct BadList {
    const char* name;
    Bytes payload;
};
// GoogleTest finds this overload by the argument's namespace and prints the row's name in a
// failure instead of dumping the bytes of the struct.
void PrintTo(const BadList& row, std::ostream* os) { *os << row.name; }

class MalformedList : public LoginMessages, public ::testing::WithParamInterface<BadList> {};

TEST_P(MalformedList, IsDroppedAndLeavesNoCharacters) {
    // A good list comes first, so the empty list checked below shows that the bad message cleared
    // "Old", not that nothing was ever listed.
    dispatch(-4, characterList({{1, "Old"}}));
    // The good list has moved on to the character screen. Going back to the login screen is what
    // makes "the screen did not change" a meaningful check.
    GameCanvas::loginScreen->Show();
    dispatch(-4, GetParam().payload);
    EXPECT_EQ(ListChar_Screen::vecChar.size(), 0);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen.get());
    // The client goes on: the next message is handled.
    dispatch(-4, characterList({{2, "New"}}));
    EXPECT_EQ(ListChar_Screen::vecChar.size(), 1);
}

// Writes a count that need not agree with the entries behind it, which characterList() cannot do
// because it counts its vector.
Bytes withCount(int count, const Bytes& rest) { return Payload().b(count).raw(rest); }
Bytes twoCharacters() {
    Payload p;
    // The inner call writes the count and character "A" and returns the payload, then the outer
    // call appends "B" to it.
    character(character(p.b(2), {1, "A", -1, {5, -1, -1, -1, -1, -1}}), {2, "B"});
    return p;
}

// cut(3) takes the second character's delete state and its last two slot flags, leaving four flags
// where six were announced. The rows written by hand follow the entry's order: id, name, class,
// level, head, hair, crew icon, slot count, flags, delete state. In the row with missing minutes
// the six flags are complete and state 1 ends the message.
INSTANTIATE_TEST_SUITE_P(
    Payloads, MalformedList,
    ::testing::Values(BadList{"count beyond the bytes", withCount(100, Bytes(40, 0))},
                      BadList{"empty", {}},
                      BadList{"cut inside the second character", Payload().raw(twoCharacters()).cut(3)},
                      BadList{"worn slot count beyond the bytes",
                              Payload().b(1).s(1).utf("A").b(1).s(1).s(1).s(1).s(-1).b(120).b(0)},
                      BadList{"delete minutes missing",
                              Payload().b(1).s(1).utf("A").b(1).s(1).s(1).s(1).s(-1).b(6).raw(Bytes(6, 0)).b(1)},
                      BadList{"fewer than six worn slots",
                              Payload().b(1).s(1).utf("A").b(1).s(1).s(1).s(1).s(-1).b(5).raw(Bytes(5, 0)).b(0)},
                      BadList{"negative worn slot count",
                              Payload().b(1).s(1).utf("A").b(1).s(1).s(1).s(1).s(-1).b(-3).b(0)}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest takes no spaces in a parameter name, so "delete minutes missing" becomes
        // delete_minutes_missing. The cast is needed because isalnum() is undefined for a negative
        // char.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A negative character count reads no entries: an empty list, which opens
// character creation.
TEST_F(LoginMessages, NegativeCharacterCountIsAnEmptyList) {
    dispatch(-4, withCount(-1, {}));
    EXPECT_EQ(ListChar_Screen::vecChar.size(), 0);
    EXPECT_EQ(GameCanvas::currentScreen, &CreateChar_Screen::gI());
}

TEST_F(LoginMessages, DeleteStateChangesOnlyTheCharacterWithThatId) {
    dispatch(-4, characterList({{7, "Anh"}, {8, "Binh", -1, kNothingWorn, 1, 60}}));
    dispatch(-37, Payload().s(7).b(2).i(1440));
    // State 0 is sent without minutes, so the 60 that Binh was listed with has to be reset to 0 by
    // the handler itself.
    dispatch(-37, Payload().s(8).b(0));
    // An id that is not listed reads nothing more and changes nothing.
    dispatch(-37, Payload().s(99));
    EXPECT_EQ(ListChar_Screen::vecChar.elementAt(0)->deleteMark, 2);
    EXPECT_EQ(ListChar_Screen::vecChar.elementAt(0)->deleteMinutes, 1440);
    EXPECT_EQ(ListChar_Screen::vecChar.elementAt(1)->deleteMark, 0);
    EXPECT_EQ(ListChar_Screen::vecChar.elementAt(1)->deleteMinutes, 0);
}

TEST_F(LoginMessages, LoginAcceptedAsksForSkillsOnlyWithACharacterSlot) {
    for (int8_t slot : {int8_t{-1}, int8_t{0}}) {
        ListChar_Screen::selectedCharSlot = slot;
        // Raised again in each pass, since the first accepted login has already lowered it.
        MsgDialog::autoRetry = true;
        dispatch(-2, {});
        EXPECT_FALSE(MsgDialog::autoRetry) << int(slot);
    }
    // The queue holds what both passes sent. A single request means that one of the two slots, -1
    // or 0, asked for nothing.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-7, "03"}}));
}

TEST_F(LoginMessages, RegistrationAnswerShowsItsTextOnlyOnSuccess) {
    GameCanvas::loginScreen->loginCommand = std::make_shared<iCommand>("Login", int8_t{0});
    // Cleared so that the login command turning up here after the second answer can only come from
    // that answer. The first byte decides: 1 leaves screen and dialog alone, 0 shows the text and
    // puts the command back.
    GameCanvas::loginScreen->centerCommand = nullptr;
    dispatch(-26, Payload().b(1).utf("refused"));
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::loginScreen->centerCommand, nullptr);
    dispatch(-26, Payload().b(0).utf("Welcome aboard"));
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, "Welcome aboard");
    EXPECT_EQ(GameCanvas::loginScreen->centerCommand, GameCanvas::loginScreen->loginCommand);
}

TEST_F(LoginMessages, QuickPlayAccountReplacesTheRememberedAccount) {
    GameCanvas::serverIndex = 2;
    // The old account is left in two records, both text fields and lastUserName, because the
    // quick-play answer has to remove it from each of these places.
    SaveRms::saveUserPass("old", "oldpass", 1);
    SaveRms::saveUserLast("Oldname");
    SaveRms::lastUserName = "Oldname";
    GameCanvas::loginScreen->tfUser->setText("old");
    GameCanvas::loginScreen->tfPass->setText("oldpass");
    dispatch(-57, Payload().utf("guest123"));
    // The stored record is the account name followed by the server index, here the 2 set at the
    // top of the test.
    EXPECT_EQ(Rms::loadRMS("MAIN_frist_login"), Bytes(Payload().utf("guest123").b(2)));
    EXPECT_FALSE(Rms::loadRMS("MAIN_user_pass").has_value());
    EXPECT_FALSE(Rms::loadRMS("MAIN_user_last").has_value());
    EXPECT_EQ(GameCanvas::loginScreen->tfUser->text, "");
    EXPECT_EQ(GameCanvas::loginScreen->tfPass->text, "");
    EXPECT_EQ(SaveRms::lastUserName, "");
}

TEST_F(LoginMessages, UpgradedAccountIsStoredAndShownWithAMaskedPassword) {
    // A quick-play record is planted so that the upgrade can be seen to erase it once the full
    // account has taken its place.
    Rms::saveRMS("MAIN_frist_login", Payload().utf("guest123"));
    dispatch(-59, Payload().utf("captain").utf("hunter2-long"));
    ASSERT_TRUE(GameCanvas::currentDialog);
    const std::string text = GameCanvas::currentDialog->text;
    // The mask is six stars for a password of twelve characters, so the text does not give away
    // its length either.
    EXPECT_EQ(text, "Bạn đã đang ký thành công tài khoản.\nTài khoản: captain\nMật khẩu: ******");
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_FALSE(Rms::loadRMS("MAIN_frist_login").has_value());
    int32_t serverIndex = 0;
    const auto stored = SaveRms::loadUserPass(serverIndex, 4);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->account, "captain");
    EXPECT_EQ(stored->password, "hunter2-long");
}

TEST_F(LoginMessages, AccountAndPasswordNeverReachTheConsole) {
    GameCanvas::loginScreen->tfUser->setText("captain");
    GameCanvas::loginScreen->tfPass->setText("s3cret-pass");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    dispatch(-4, characterList({{7, "Anh"}}));
    dispatch(-59, Payload().utf("captain").utf("hunter2-long"));
    dispatch(-81, Payload().s(4).utf("Password").b(1).utf("Password"));
    const std::string out = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    // Stricter than the test's name: any output at all during the three messages fails, not just
    // output holding the account or the password.
    EXPECT_EQ(out, "");
}

TEST_F(LoginMessages, ServerFormOpensAsOverlayAndSendsItsFieldsBack) {
    dispatch(-58, Payload().s(31).utf("Gift code").b(2).utf("Code").utf("Phone"));
    auto form = std::dynamic_pointer_cast<InputDialog>(GameCanvas::overlayDialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->title, "Gift code");
    EXPECT_EQ(form->textLines, (std::vector<std::string>{"Code", "Phone"}));
    ASSERT_EQ(form->fields.size(), 2u);
    EXPECT_EQ(form->fields[0]->inputType, TField::kText);
    form->fields[0]->setText("AB");
    form->fields[1]->setText("9");
    form->commandTab(0, -1);
    // The answer repeats the form id 31 as 001f, then the field count 02, then each text behind a
    // two-byte length: 0002 4142 is "AB" and 0001 39 is "9".
    EXPECT_EQ(sent(), (std::vector<Sent>{{-58, "001f" "02" "00024142" "000139"}}));
}

// The password form is the current dialog (over any feature dialog), not
// the overlay.
TEST_F(LoginMessages, PasswordPromptIsTheCurrentDialogAndMasksEveryField) {
    // A feature dialog is already open as the overlay, so the test can tell a prompt placed beside
    // it from one that replaces it.
    auto feature = std::make_shared<InputDialog>();
    GameCanvas::overlayDialog = feature;
    dispatch(-81, Payload().s(5).utf("Bank").b(2).utf("Password").utf("Again"));
    EXPECT_EQ(GameCanvas::overlayDialog, feature) << "the overlay stays";
    auto form = std::dynamic_pointer_cast<InputDialog>(GameCanvas::currentDialog.dialog());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(GameCanvas::currentDialog.get(), nullptr) << "not a message box";
    ASSERT_EQ(form->fields.size(), 2u);
    for (const auto& field : form->fields) EXPECT_EQ(field->inputType, TField::kPassword);
    form->fields[0]->keyPressedAscii('x');
    EXPECT_EQ(form->fields[0]->shownText, "*");
    form->fields[0]->setText("pw");
    form->fields[1]->setText("pw");
    form->commandTab(0, -1);
    // The prompt came in as -81, but its fields go back as command -58, the same as for an
    // ordinary server form. 0005 is the form id and 7077 is "pw".
    EXPECT_EQ(sent(), (std::vector<Sent>{{-58, "0005" "02" "00027077" "00027077"}}));
}

TEST_F(LoginMessages, ServerFormWithANegativeLabelCountHasNoFields) {
    // The text after the count stays unread. The form still opens, with its title and no fields.
    dispatch(-58, Payload().s(31).utf("Gift code").b(-2).utf("Code"));
    auto form = std::dynamic_pointer_cast<InputDialog>(GameCanvas::overlayDialog);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->fields.empty());
}

TEST_F(LoginMessages, RegistrationFormIsEmptyOrSampledAndSendsItsSevenTexts) {
    dispatch(-103, Payload().b(0));
    auto form = FristLoginScreen::registerForm;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(GameCanvas::overlayDialog, form);
    EXPECT_EQ(form->textLines, T::registerLabels);
    EXPECT_EQ(form->texts(), std::vector<std::string>(7, ""));

    dispatch(-103, Payload().b(1));
    form = FristLoginScreen::registerForm;
    EXPECT_EQ(form->texts(), T::registerSamples);
    EXPECT_EQ(form->texts()[1], "01.01.1990");
    EXPECT_EQ(form->texts()[4], "10.10.2010");

    ASSERT_NE(FristLoginScreen::registerCommand, nullptr);
    EXPECT_EQ(FristLoginScreen::registerCommand->id, 3);
    // Just the first field is changed, so the expected answer is the new name followed by the
    // other six samples in their order.
    form->fields[0]->setText("Le Thi B");
    FristLoginScreen::registerCommand->perform();
    Payload expected;
    expected.utf("Le Thi B");
    for (size_t i = 1; i < T::registerSamples.size(); ++i) expected.utf(T::registerSamples[i]);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-103, msgtest::hex(expected)}}));
}

TEST_F(LoginMessages, DisconnectReasonIsKeptAndAnswered) {
    dispatch(-84, Payload().utf("Tai khoan dang dang nhap noi khac"));
    EXPECT_EQ(GameCanvas::disconnectReason(), "Tai khoan dang dang nhap noi khac");
    // The answer to a disconnect reason is the same command with no payload.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-84, ""}}));
}

}  // namespace
