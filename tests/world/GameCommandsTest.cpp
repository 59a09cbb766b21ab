// The game screen's command set: the commands it keeps and their captions,
// what each id sends (byte-exact, as one table of id, sub-id and state),
// the layout switch, the menus and their captions, the top-up card, the
// chat panel, the presets and the display switches.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/LoginScreen.h"
#include "automation/MsgAutoMPHP.h"
#include "hud/Interface_Game.h"
#include "items/Item.h"
#include "items/Uniform.h"
#include "maps/LoadMap.h"
#include "maps/MapBackGround.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainClan.h"
#include "messages/MessageTestSupport.h"
#include "messages/ReadMessenge.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/T_E.h"
#include "platform/mFont.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/FriendList.h"
#include "messages/MainClan.h"
#include "social/InfoMemList.h"
#include "social/PartyScreen.h"
#include "support/TempDir.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::hex;
using msgtest::sent;

namespace {

// Builds the hex of a string with the same Payload writer the received test messages use, so an
// expected body can be joined from literal hex and text, as in "020104" + utf("Ta").
std::string utf(const std::string& text) { return hex(Payload().utf(text)); }

// The canvas, player and interface state the cases touch is static and outlives a test. SetUp
// therefore rebuilds what the commands need, and a case that changes other static state puts it
// back itself at its end.
class GameCommands : public GameTest {
protected:
    void SetUp() override {
        // The texts are loaded before the GameScreen is made, because its commands take their
        // captions from them.
        T::loadT();
        mFont::loadmFont();
        worldtest::resetWorld();
        GameCanvas::canvasHalfWidth = 120;
        GameCanvas::canvasHalfHeight = 110;
        GameCanvas::touchMode = true;
        GameCanvas::menu = std::make_unique<Menu>();
        // activeMenu and currentScreen are plain pointers into the objects owned by menu and
        // gameScreen. Replacing either owner means setting the matching pointer again, or it
        // points at a destroyed object.
        GameCanvas::activeMenu = GameCanvas::menu.get();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::currentScreen = GameCanvas::gameScreen.get();
        Player::wornSkinId = -1;
    }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        // Cleared before gameScreen is reset, since currentScreen still holds the address of the
        // screen about to be destroyed.
        GameCanvas::currentScreen = nullptr;
        GameCanvas::gameScreen.reset();
    }
    static GameScreen& screen() { return *GameCanvas::gameScreen; }
    // Calls the screen's dispatcher directly, without a command object, so the sub-id a kept
    // command carries plays no part: run(2) passes -1, while the kept command 2 has sub-id 0.
    static void run(int id, int sub = -1) { screen().commandPointer(id, sub); }
    // Keeps the list order, so comparing the result checks the order of the rows as well as their
    // presence.
    static std::vector<int> idsOf(const GameScreen::Commands& rows) {
        std::vector<int> ids;
        for (const auto& row : rows.list) ids.push_back(row->id);
        return ids;
    }
    static std::vector<std::string> captionsOf(const GameScreen::Commands& rows) {
        std::vector<std::string> captions;
        for (const auto& row : rows.list) captions.push_back(row->caption);
        return captions;
    }
    // Gives "" both without a dialog and for a dialog with no text. A case that must tell the two
    // apart checks currentDialog itself.
    static std::string boxText() { return GameCanvas::currentDialog ? GameCanvas::currentDialog->text : ""; }
    TempDir dir;
};

// --- state the cases set up ---

std::shared_ptr<MainObject> selectPlayer() {
    // The id 7 and the name "Lan" come back in the expected requests: 7 as 0007 or 00000007
    // depending on the message, the name through utf("Lan"). The player is only selected here, not
    // put into vecObject.
    auto other = worldtest::object(7, MainObject::kPlayer);
    other->name = "Lan";
    GameScreen::selectedPlayer = other;
    return other;
}

// The defaults give a healthy player with the PK state off. A pkType of -1 is off and 0 is on,
// which is why the switch answers 0 with ff00 and -1 with 0000.
std::shared_ptr<Player> ownPlayer(int hp = 100, int8_t pk = -1) {
    auto me = worldtest::ownPlayerAt(1);
    me->name = "Ta";
    me->hp = hp;
    me->pkType = pk;
    GameScreen::player = me;
    return me;
}

// The own player catching a cake with its gauge at that value.
void cakeGauge(int value) {
    // Reuses a player the case has already set and makes one only when there is none, so earlier
    // settings on it survive.
    const auto me = GameScreen::player ? GameScreen::player : ownPlayer();
    me->isEventPending = true;
    me->eventCount = value;
}

// --- the commands the screen keeps ---

TEST_F(GameCommands, TheScreenKeepsItsCommandsWithTheirCaptions) {
    const std::vector<std::pair<int, std::string>> kept = {
        {0, "Tiếp"},           {1, "Hồi sinh"},      {2, "Về làng"},          {3, "Nhận\nKinh nghiệm"},
        {27, "Thoát"},         {6, "Menu"},          {8, "Đồ sát"},           {11, "Mời vào nhóm"},
        {13, "Đăng xuất"},     {16, "Cài đặt"},      {24, "Cảm ứng phím"},     {33, "Kênh thế giới"},
        {35, "Giao Dịch"},     {36, "Mua Ruby"},     {37, "Nạp Thẻ"},          {40, "Băng"},
        {42, "Xin vào Băng"},  {43, "hiển thị tên"}, {53, "LockChat"},         {58, "Tặng Ruby"},
        {60, "chiêu thức người chơi"}, {63, "Sư phụ"}, {64, "Bái sư"},        {65, "Pet"},
    };
    for (const auto& [id, caption] : kept) {
        // The command is fetched twice and the two results compared, which proves that the screen
        // hands out one kept object and not a new one per call.
        const auto command = screen().screenCommand(id);
        EXPECT_EQ(command, screen().screenCommand(id)) << id << ": kept, not made again";
        EXPECT_EQ(command->caption, caption) << id;
        EXPECT_EQ(command->target, &screen()) << id;
    }
    // These sub-ids decide what a press does. Command 2 with 0 opens the village confirmation and
    // sends nothing, while 1 and 2 send the revive request at once; command 3 sends its 1 as the
    // payload byte 01.
    EXPECT_EQ(screen().screenCommand(2)->subId, 0);
    EXPECT_EQ(screen().screenCommand(3)->subId, 1);
    EXPECT_EQ(screen().screenCommand(27)->subId, 2);
    EXPECT_TRUE(screen().screenCommand(29)->isPosCmd()) << "the view-mode settings key stands on the screen";
    EXPECT_TRUE(screen().screenCommand(23)->showNewMarker);
    // Class-wide, so that other screens reach them.
    EXPECT_EQ(GameScreen::talkCommand->id, 9);
    EXPECT_EQ(GameScreen::retryCommand->caption, "Thử lại");
    EXPECT_EQ(GameScreen::cakeCommand->caption, "Vớt bánh");
}

// Loading the English texts does not by itself prove anything about the fixture's screen, which
// was built with the Vietnamese ones, so a second screen is made after the load and only that one
// is checked.
TEST_F(GameCommands, TheEnglishWorldCaptionsTheSameCommands) {
    T_E::loadT_E();
    GameScreen english;
    EXPECT_EQ(english.screenCommand(3)->caption, "Receive XP");
    EXPECT_EQ(english.screenCommand(36)->caption, "Buy Ruby");
    EXPECT_EQ(english.screenCommand(42)->caption, "Send Request to Crew");
}

// --- id, sub-id and state to requests ---

struct RequestCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // characters GoogleTest accepts in names.
    const char* name;
    int id;
    int sub;
    // Prepares the world for the case; nullptr means the state left by SetUp is enough.
    std::function<void()> state;
    // The requests expected, in sending order, each as a command number and its payload in hex. An
    // empty list is a check too: the command must send nothing.
    std::vector<Sent> requests;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure.
// Without it the struct would be shown as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class CommandRequests : public GameCommands, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(CommandRequests, SendExactlyThese) {
    const RequestCase& c = GetParam();
    // Calling an empty std::function throws, so cases with nullptr skip this step. It runs in the
    // test body, after SetUp has reset the world, so the reset cannot undo it.
    if (c.state) c.state();
    run(c.id, c.sub);
    EXPECT_EQ(sent(), c.requests);
}

auto withSelected = [] { selectPlayer(); };
// The clan id 5 differs from the player id 7 on purpose of the check: the request to join must
// carry 00000005, the crew's id, where the invitation to a crew carries 00000007, the player's.
auto withCrewedSelected = [] { selectPlayer()->clan = std::make_shared<MainClan>(5, -1, 0); };

// Each row reads name, id, sub-id, state, requests. Sub-ids often go straight into the payload:
// flag 4 gives 0400, challenge 1 ends in 01. The arena chat byte depends on the crew position, 04
// for position 0 and 03 for position 2. The cake rows stand on both sides of each limit: gauge 62
// gives result byte 00, 63 and 65 give 01, 66 and 87 give 02, and 88 falls back to 00. Rows with
// an empty list cover missing, removed or wounded players and ids out of range.
INSTANTIATE_TEST_SUITE_P(
    GameScreen, CommandRequests,
    ::testing::Values(
        RequestCase{"revivePaid", 2, 1, nullptr, {{6, "01"}}},
        RequestCase{"reviveInVillage", 2, 2, nullptr, {{6, "00"}}},
        RequestCase{"reviveAsksFirst", 2, 0, nullptr, {}},
        RequestCase{"trainingXp", 3, 1, nullptr, {{9, "01"}}},
        RequestCase{"flag", 5, 4, nullptr, {{14, "0400"}}},
        RequestCase{"characterTabs", 6, 0, nullptr, {{-45, ""}}},
        RequestCase{"pkOff", 8, 0, [] { ownPlayer(100, 0); }, {{14, "ff00"}}},
        RequestCase{"pkOn", 8, 0, [] { ownPlayer(100, -1); }, {{14, "0000"}}},
        RequestCase{"pkWounded", 8, 0, [] { ownPlayer(0, 0); }, {}},
        RequestCase{"pkWithoutPlayer", 8, 0, nullptr, {}},
        RequestCase{"invite", 11, 0, withSelected, {{-25, "000007"}}},
        RequestCase{"inviteNobody", 11, 0, nullptr, {}},
        RequestCase{"inviteRemoved", 11, 0, [] { selectPlayer()->removed = true; }, {}},
        RequestCase{"addFriend", 20, -1, withSelected, {{-29, "0000000007"}}},
        RequestCase{"friendListAsked", 21, -1, nullptr, {{-29, "0200000000"}}},
        RequestCase{"blackList", 22, -1, nullptr, {{-30, "020200"}}},
        RequestCase{"playerInfo", 28, -1, withSelected, {{-42, utf("Lan")}}},
        RequestCase{"leaveView", 30, -1, [] { GameScreen::viewType = 1; }, {{-43, ""}}},
        RequestCase{"leaveViewNotInIt", 30, -1, nullptr, {}},
        RequestCase{"trade", 35, -1, withSelected, {{-49, "06000700" "00000000"}}},
        RequestCase{"crewBeforeItsData", 40, -1, nullptr, {{-52, "09"}}},
        RequestCase{"inviteToCrew", 41, -1, withSelected, {{-52, "0a00000007"}}},
        RequestCase{"askToJoinCrew", 42, -1, withCrewedSelected, {{-52, "0b00000005"}}},
        RequestCase{"askToJoinNoCrew", 42, -1, withSelected, {}},
        RequestCase{"hat", 44, 1, nullptr, {{43, "0001"}}},
        RequestCase{"fashionWeapon", 45, 0, nullptr, {{43, "0100"}}},
        RequestCase{"arenaLeader", 50, 1, [] { ownPlayer(); MainClan::myPosition = 0; }, {{51, "020104" + utf("Ta")}}},
        RequestCase{"arenaMember", 50, 1, [] { ownPlayer(); MainClan::myPosition = 2; },
                    {{51, "020103" + utf("Ta")}}},
        RequestCase{"arenaPhraseOutOfRange", 50, 9, [] { ownPlayer(); }, {}},
        RequestCase{"quickChat", 51, 2, nullptr, {{17, utf("Ai săn trùm không")}}},
        RequestCase{"serverEntry", 52, -1, [] { selectPlayer(); ReadMessenge::interactionOptionId = 3; },
                    {{59, "03000700"}}},
        RequestCase{"lockChat", 53, -1, withSelected, {{17, utf("ops lockchat Lan")}}},
        RequestCase{"challenge", 54, 1, withSelected, {{-35, "00000701"}}},
        RequestCase{"buffsOff", 55, -1, nullptr, {{-33, "0107000100"}}},
        RequestCase{"giveRuby", 58, -1, withSelected, {{59, "02000700"}}},
        RequestCase{"auction", 59, -1, nullptr, {{-91, "00"}}},
        RequestCase{"cake62", 62, -1, [] { cakeGauge(62); }, {{80, "010100"}}},
        RequestCase{"cake63", 62, -1, [] { cakeGauge(63); }, {{80, "010101"}}},
        RequestCase{"cake65", 62, -1, [] { cakeGauge(65); }, {{80, "010101"}}},
        RequestCase{"cake66", 62, -1, [] { cakeGauge(66); }, {{80, "010102"}}},
        RequestCase{"cake87", 62, -1, [] { cakeGauge(87); }, {{80, "010102"}}},
        RequestCase{"cake88", 62, -1, [] { cakeGauge(88); }, {{80, "010100"}}},
        RequestCase{"master", 63, -1, nullptr, {{-108, "02"}, {-108, "03"}}},
        RequestCase{"getMaster", 64, -1, withSelected, {{-108, "1300000007"}}},
        RequestCase{"pet", 65, -1, nullptr, {{-80, "03"}}},
        RequestCase{"noSuchId", 66, 0, nullptr, {}},
        RequestCase{"negativeId", -1, 0, nullptr, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- what the commands show ---

TEST_F(GameCommands, ReviveOffersBothWaysThenTheVillageConfirmation) {
    run(1);
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(boxText(), "Bạn muốn hồi phục bằng cách?");
    // Both buttons carry id 2 and differ only in their sub-id: the first has 1, which revives at
    // once, and the second leads to the village question.
    EXPECT_EQ(GameCanvas::currentDialog->commandIds, (std::vector<int>{2, 2}));
    EXPECT_EQ(GameCanvas::currentDialog->commands.elementAt(0)->subId, 1);
    EXPECT_TRUE(GameCanvas::currentDialog->closeCommand);
    // Performing the second button sends nothing yet; it replaces the box with the confirmation.
    // The first button of that new box then sends 00, so exactly one request is expected after
    // both presses.
    GameCanvas::currentDialog->commands.elementAt(1)->perform();
    EXPECT_EQ(boxText(), "Bạn muốn về làng để hồi phục?");
    GameCanvas::currentDialog->commands.elementAt(0)->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{6, "00"}}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(GameCommands, PkSwitchReportsTheNewState) {
    ownPlayer(100, 0);
    run(8);
    EXPECT_EQ(Interface_Game::noticeBox.text, "Tắt trạng thái đồ sát");
    // The state is set by hand between the presses, so each press is checked from a known start
    // and does not rely on the previous one having changed pkType.
    GameScreen::player->pkType = -1;
    run(8);
    EXPECT_EQ(Interface_Game::noticeBox.text, "Trạng thái Đồ Sát đã bật");
    // With no hp left the flag command must refuse: it explains itself in a box and leaves the
    // menu closed.
    GameScreen::player->hp = 0;
    run(7);
    EXPECT_EQ(boxText(), "Không thể thay đổi trạng thái khi đang bị trọng thương");
    EXPECT_FALSE(GameCanvas::menu->showing);
}

TEST_F(GameCommands, MenuButtonShowsTheCharacterTabsOverTheGame) {
    // Makes the tab screen first, so that command 6 has one to show. The request table covers what
    // the same command sends.
    GameCanvas::addTabStart();
    run(6, 0);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::tabScreen.get());
    EXPECT_EQ(GameCanvas::tabScreen->backScreen, &screen());
}

TEST_F(GameCommands, InAPartyThePartyCommandShowsThePartyScreen) {
    run(10);
    EXPECT_NE(GameCanvas::currentScreen, &PartyScreen::gI()) << "no party, no screen";
    // One member is enough to count as being in a party. The list is static, so it is emptied
    // again at the end; otherwise later cases would start in a party.
    Player::vecPartyMember.addElement(std::make_shared<InfoMemList>(7));
    run(10);
    EXPECT_EQ(GameCanvas::currentScreen, &PartyScreen::gI());
    EXPECT_EQ(PartyScreen::gI().backScreen, &screen());
    Player::vecPartyMember.removeAllElements();
}

TEST_F(GameCommands, FriendListOnceReceivedShowsItWithoutAskingAgain) {
    // With this flag false, command 21 asks the server, as the friendListAsked row expects. It is
    // set back below because that row needs it false.
    Player::friendListReceived = true;
    run(21);
    EXPECT_EQ(GameCanvas::currentScreen, &FriendList::gI());
    EXPECT_EQ(FriendList::gI().backScreen, &screen());
    EXPECT_TRUE(sent().empty());
    Player::friendListReceived = false;
}

TEST_F(GameCommands, CrewBeforeItsDataWaits) {
    // Only the waiting side is checked here: the box and the state change to kAsked. The request
    // itself stands in the crewBeforeItsData row.
    run(40);
    EXPECT_EQ(boxText(), "Vui lòng chờ.");
    EXPECT_EQ(MainClan::dataLoaded, MainClan::kAsked);
}

TEST_F(GameCommands, LayoutSwitchFlipsStoresNotifiesAndLaysOutTheHudAgain) {
    Interface_Game::layoutType = Interface_Game::kTapLayout;
    // Zeroed so that a non-zero position afterwards can only come from laying the buttons out
    // again during the command.
    Interface_Game::skillButtonPos = {};
    run(24);
    EXPECT_EQ(Interface_Game::layoutType, Interface_Game::kMovePadLayout);
    // The caption names the layout the next press would bring, not the current one: on the move
    // pad it offers touch, and on touch it offers the keys.
    EXPECT_EQ(screen().screenCommand(24)->caption, "Cảm ứng chạm");
    EXPECT_EQ(Interface_Game::noticeBox.text, "Chuyển sang dùng phím ảo");
    // The stored byte is 0 for the move pad and 1 for the tap layout, and it is written on each
    // switch.
    EXPECT_EQ(Rms::loadRMS("SUB_TYPETOUCH"), (Rms::Bytes{0}));
    // The positions are copied, then computed again with the new layout already in force. Equal
    // values show that the command switched the layout first and placed the buttons second; the
    // other order would leave the old layout's places.
    const auto padPlaces = Interface_Game::skillButtonPos;
    Interface_Game::setPosSkill();
    EXPECT_EQ(padPlaces[2].x, Interface_Game::skillButtonPos[2].x) << "laid out for the move pad";
    EXPECT_NE(padPlaces[2].x, 0);

    run(24);
    EXPECT_EQ(Interface_Game::layoutType, Interface_Game::kTapLayout);
    EXPECT_EQ(screen().screenCommand(24)->caption, "Cảm ứng phím");
    EXPECT_EQ(Interface_Game::noticeBox.text, "Chuyển sang dùng chạm");
    EXPECT_EQ(Rms::loadRMS("SUB_TYPETOUCH"), (Rms::Bytes{1}));
}

TEST_F(GameCommands, ChatButtonTogglesThePanelOnlyOnTheBareGameScreen) {
    ChatTextField::showing = false;
    run(17);
    EXPECT_TRUE(ChatTextField::showing);
    run(17);
    EXPECT_FALSE(ChatTextField::showing);

    // Each entry sets one condition that must keep the panel closed. The panel is closed when the
    // loop starts, so a press that got through would open it.
    const std::vector<std::pair<const char*, std::function<void()>>> blockers = {
        {"a dialog", [] { GameCanvas::Start_Normal_Only_CmdClose_DiaLog("x"); }},
        {"a menu", [] { GameCanvas::menu->showing = true; }},
        {"another screen", [] { GameCanvas::currentScreen = nullptr; }},
        {"the ghost state", [] { Player::isGhost = 1; }},
    };
    for (const auto& [name, block] : blockers) {
        block();
        run(17);
        EXPECT_FALSE(ChatTextField::showing) << name;
        // All four conditions are undone after each round, whichever one was set, so the next
        // round tests its own blocker alone.
        GameCanvas::currentDialog.reset();
        GameCanvas::menu->showing = false;
        GameCanvas::currentScreen = &screen();
        Player::isGhost = 0;
    }
}

TEST_F(GameCommands, WorldChatSendsTheTypedLine) {
    run(33);
    ASSERT_TRUE(screen().inputDialog);
    EXPECT_EQ(GameCanvas::currentDialog.dialog(), screen().inputDialog);
    EXPECT_EQ(screen().inputDialog->title, "Kênh thế giới");
    screen().inputDialog->field->setText("chào cả nhà");
    // OK sends the line with a leading 00 byte and closes the dialog. Opening it again must show
    // an empty field, so the last message cannot be sent twice by accident.
    screen().inputDialog->okCommand->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-46, "00" + utf("chào cả nhà")}}));
    EXPECT_FALSE(GameCanvas::currentDialog);
    run(33);
    EXPECT_EQ(screen().inputDialog->field->text, "") << "reused, emptied";
}

TEST_F(GameCommands, TopUpCardMasksThePinAndSendsBothFields) {
    run(36);
    // Held in a local because OK replaces the current box with the waiting text, while the fields
    // still have to be looked at afterwards.
    const auto dialog = screen().inputDialog;
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->fields.size(), 2u);
    EXPECT_EQ(dialog->textLines, (std::vector<std::string>{"Số Serial", "Mã Thẻ"}));
    EXPECT_NE(dialog->fields[0]->inputType, TField::kPassword);
    EXPECT_EQ(dialog->fields[1]->inputType, TField::kPassword);
    dialog->fields[0]->setText("SR123");
    dialog->fields[1]->setText("9876");
    dialog->okCommand->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-68, utf("SR123") + utf("9876")}}));
    EXPECT_EQ(boxText(), "Đang gởi thông tin nạp thẻ.Vui lòng chờ.");
    EXPECT_EQ(dialog->fields[1]->text, "") << "the PIN is not kept";
}

// Command 33 leaves a dialog with a single field in inputDialog, and command 37 then reads that
// same member. It needs a serial and a PIN, so with one field it must skip the request, yet it
// still shows the waiting box.
TEST_F(GameCommands, TopUpWithAOneFieldDialogSendsNothingButStillSaysSo) {
    run(33);
    run(37);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(boxText(), "Đang gởi thông tin nạp thẻ.Vui lòng chờ.");
}

TEST_F(GameCommands, TopUpIsComingSoonInTheEnglishWorld) {
    // Only the world index changes; the texts stay as SetUp loaded them, hence the comparison with
    // T::comingSoonText and not a literal. The checks are EXPECT, so the index is put back even
    // when one fails.
    GameCanvas::worldIndex = 1;
    run(36);
    EXPECT_EQ(boxText(), T::comingSoonText);
    EXPECT_FALSE(screen().inputDialog);
    GameCanvas::worldIndex = 0;
}

// Two presets: the worn one loses its mark and the other is put on; the
// next press goes back to the first.
TEST_F(GameCommands, PresetsTakeTurns) {
    run(48);
    EXPECT_EQ(boxText(), "Bạn chưa xét bộ trang bị nào cho chức năng này cả.");
    auto first = std::make_shared<Uniform>();
    auto second = std::make_shared<Uniform>();
    Player::vecUniform.addElement(first);
    Player::vecUniform.addElement(second);
    // With neither preset marked, the first press takes the first one. The second press moves the
    // mark on, and the third wraps round from the last to the first.
    run(48);
    EXPECT_TRUE(first->applied);
    EXPECT_FALSE(second->applied);
    run(48);
    EXPECT_FALSE(first->applied);
    EXPECT_TRUE(second->applied);
    run(48);
    EXPECT_TRUE(first->applied);
    EXPECT_FALSE(second->applied);
}

// Each press puts on the pieces of the preset whose turn it is.
TEST_F(GameCommands, PresetsWearTheirPiecesInTurn) {
    // The list is static and the case before adds two presets to it. It must be empty here, or the
    // first press would not land on this case's first preset.
    Player::vecUniform.removeAllElements();
    for (int16_t id : {11, 12}) {
        auto piece = std::make_shared<Item>();
        piece->itemId = id;
        Player::vecInventory.addElement(piece);
    }
    auto first = std::make_shared<Uniform>();
    // A preset has eight places, and -1 marks an empty one. Each preset here names a single item,
    // so a press must send a single request and nothing for the other seven places.
    first->itemIds = {11, -1, -1, -1, -1, -1, -1, -1};
    auto second = std::make_shared<Uniform>();
    second->itemIds = {-1, 12, -1, -1, -1, -1, -1, -1};
    Player::vecUniform.addElement(first);
    Player::vecUniform.addElement(second);
    run(48);
    run(48);
    EXPECT_TRUE(second->applied);
    run(48);
    EXPECT_TRUE(first->applied);
    EXPECT_FALSE(second->applied);
    // Three presses wear first, second and first again: item 11 is 000b and item 12 is 000c, each
    // followed by the byte 03.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-22, "000b03"}, {-22, "000c03"}, {-22, "000b03"}}));
    Player::vecInventory.removeAllElements();
    Player::vecUniform.removeAllElements();
}

TEST_F(GameCommands, ArenaQuickChatAlsoJoinsTheHudList) {
    ownPlayer();
    MainClan::myPosition = 0;  // the leader's kind
    // The phrase goes to the server and also straight into the HUD list, with the player's name
    // put in front. The entry's type 4 matches the 04 byte the arenaLeader row expects for crew
    // position 0.
    run(50, 3);
    ASSERT_FALSE(Interface_Game::quickChat.empty());
    EXPECT_EQ(Interface_Game::quickChat.front()->text, "Ta: Tập trung phòng thủ");
    EXPECT_EQ(Interface_Game::quickChat.front()->type, 4);
    // The ordinary quick chat takes another way: the phrase is left in the player's pendingChat.
    run(51, 0);
    EXPECT_EQ(GameScreen::player->pendingChat, "Phó bản Ilvet nào");
}

TEST_F(GameCommands, PrivateChatOpensTheTabOfThePlayer) {
    GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
    selectPlayer();
    run(15);
    const auto& chat = *GameCanvas::chatTabScreen;
    ASSERT_EQ(chat.vecTabChat.size(), 1);
    EXPECT_EQ(chat.vecTabChat.elementAt(0)->tabName, "Lan");
    // The tab must be both added and made current, so that the window opens on the selected player
    // and not on some other conversation.
    EXPECT_EQ(chat.currentTab, chat.vecTabChat.elementAt(0));
    EXPECT_EQ(GameCanvas::currentScreen, &chat) << "the window shows";
    EXPECT_EQ(chat.vecTabChat.elementAt(0)->lines.size(), 0);
}

TEST_F(GameCommands, ShowingTheScreenDropsItsSoftKeysAndTheCrewNews) {
    // The keys, the news mark, the background and the menu are all set beforehand, so that each
    // check below sees a real change.
    screen().centerCommand = screen().screenCommand(47);
    screen().leftCommand = screen().screenCommand(6);
    GameScreen::crewNews = true;
    GameCanvas::loadingBackground = std::make_shared<MapBackGround>();
    GameCanvas::menu->showing = true;
    // Passing nullptr still chooses the form that takes a screen to go back to, and that form
    // leaves an open menu alone. The form without an argument closes it.
    screen().Show(nullptr);
    EXPECT_FALSE(screen().centerCommand);
    EXPECT_FALSE(screen().leftCommand);
    EXPECT_FALSE(GameScreen::crewNews);
    EXPECT_FALSE(GameCanvas::loadingBackground);
    EXPECT_EQ(GameCanvas::currentScreen, &screen());
    EXPECT_TRUE(GameCanvas::menu->showing) << "showing over a screen keeps the menu";
    screen().Show();
    EXPECT_FALSE(GameCanvas::menu->showing);
}

TEST_F(GameCommands, DisplaySwitches) {
    for (int8_t type : {0, 1, 2, 3}) EXPECT_FALSE(GameScreen::getIsOffAdmin(type)) << "all shown at start";
    GameScreen::adminNames = false;
    EXPECT_TRUE(GameScreen::getIsOffAdmin(0));
    EXPECT_FALSE(GameScreen::getIsOffAdmin(1));
    GameScreen::adminNames = true;
    // The common switch overrides the single ones: names have just been turned on again, yet all
    // four types must now count as off.
    GameScreen::adminAllOff = true;
    // The type is printed as an int because a stream writes an int8_t as a character.
    for (int8_t type : {0, 1, 2, 3}) EXPECT_TRUE(GameScreen::getIsOffAdmin(type)) << int(type);
    GameScreen::adminAllOff = false;
    GameScreen::adminInterface = false;
    GameScreen::adminNotices = false;
    EXPECT_TRUE(GameScreen::getIsOffAdmin(1));
    EXPECT_TRUE(GameScreen::getIsOffAdmin(2));
}

// --- menus ---

TEST_F(GameCommands, GameMenuListsItsEntriesInOrderWithPartyAndCrewByState) {
    run(4);
    ASSERT_TRUE(GameCanvas::menu->showing);
    EXPECT_EQ(GameCanvas::menu->title, "Menu");
    EXPECT_EQ(idsOf(*GameCanvas::menu->items), (std::vector<int>{21, 22, 48, 49, 63, 65, 59, 23, 39, 14, 16, 33, 13}));
    // A null member is enough, since the menu depends only on the list not being empty. It shows
    // the party entry 10, and the clan shows the crew entry 40, both between 39 and 14.
    Player::vecPartyMember.addElement(nullptr);
    Player::myClan = std::make_shared<MainClan>();
    // Asks for a newly built list, because the menu opened above was filled before the party and
    // the crew existed.
    EXPECT_EQ(idsOf(*screen().getMenu()),
              (std::vector<int>{21, 22, 48, 49, 63, 65, 59, 23, 39, 10, 40, 14, 16, 33, 13}));
}

TEST_F(GameCommands, SettingsCaptionsFollowTheSwitchesAlsoInTheOpenMenu) {
    // Captions name what a press will do, so a switch that is on reads "Tắt" (turn off). The
    // potion row starts as "Tắt tự hồi phục" with a highlight and must turn into "Bật tự hồi phục"
    // without one.
    MsgAutoMPHP::autoPotionOn = true;
    GameScreen::showNames = true;
    // The sound row is the login screen's own command object placed last in the list, so it has to
    // exist before the menu is built.
    LoginScreen::soundCommand = std::make_shared<iCommand>(T::soundTitle, int8_t{13});
    run(16);
    Menu& menu = *GameCanvas::menu;
    ASSERT_TRUE(menu.showing);
    EXPECT_EQ(menu.title, "Cài đặt");
    EXPECT_EQ(captionsOf(*menu.items),
              (std::vector<std::string>{"Tự động đánh", "Tắt tự hồi phục", "Tắt tự nhặt đồ", "Chặn lời mời",
                                        "Tắt hiển thị tên", "Tắt hiển thị nón", "Tắt hiển thị bổ trợ",
                                        "Bật chiêu thức người chơi", "Bật nhân vật", "Âm thanh"}));
    EXPECT_EQ(idsOf(*menu.items), (std::vector<int>{19, 18, 25, 57, 43, 44, 55, 60, 61, 13}));
    EXPECT_TRUE(menu.items->elementAt(1)->highlightCaption);

    // Choosing the entry hides the menu first, as a chosen row does.
    menu.showing = false;
    // The press flips the switch, sends the new setting and shows the menu again. Rows are read
    // through menu.items each time, since the list behind it may be replaced when the menu is
    // refreshed.
    menu.items->elementAt(1)->perform();
    EXPECT_FALSE(MsgAutoMPHP::autoPotionOn);
    EXPECT_TRUE(menu.showing);
    EXPECT_EQ(menu.items->elementAt(1)->caption, "Bật tự hồi phục");
    EXPECT_FALSE(menu.items->elementAt(1)->highlightCaption);
    ASSERT_EQ(sent().size(), 1u);
    // Four hex digits are the first two payload bytes; the rest of the message is left unchecked.
    EXPECT_EQ(sent()[0].payload.substr(0, 4), "0101") << "the auto HP/MP slot";
}

// The fashion-weapon entry shows once the bonus message (-75) names a worn
// fashion; both look entries follow what the PK message (14) says the
// player hides, and offer the other state as their sub-id.
TEST_F(GameCommands, TheLookEntriesFollowTheBonusAndPkMessages) {
    ReadMessenge handler;
    // The handler lives on this test's stack, so the static pointer is cleared at the end before
    // the object goes away.
    GameCanvas::readMessenge = &handler;
    const auto me = ownPlayer();
    GameScreen::vecObject.addElement(me);
    // Sends the bytes through the global message handler, so the reading of the message is tested
    // together with the menu it changes.
    const auto receive = [](int8_t command, const msgtest::Bytes& payload) {
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    };
    struct Row {
        std::string caption;
        int id, sub;
        bool operator==(const Row&) const = default;
    };
    const auto lookRows = [&] {
        std::vector<Row> rows;
        // Kept in a local for the length of the loop. Looping directly over getMenuGameNew()->list
        // could let a temporary list go before its rows are read.
        const auto menu = screen().getMenuGameNew();
        for (const auto& row : menu->list) {
            if (row->id == 44 || row->id == 45) rows.push_back({row->caption, row->id, row->subId});
        }
        return rows;
    };
    // The sub-id is the state being offered, so it is the opposite of the hide flag: hideHat 0
    // gives "Tắt hiển thị nón" with 1, and hideHat 1 gives "Bật" with 0. A wornFashion of -1 means
    // none is worn, and then the weapon row is absent whatever hideWeapon says, as the first two
    // cases show with 1 and 0.
    struct Case {
        int16_t wornFashion;
        int8_t hideHat, hideWeapon;
        std::vector<Row> rows;
    } cases[] = {
        {-1, 0, 1, {{"Tắt hiển thị nón", 44, 1}}},
        {-1, 1, 0, {{"Bật hiển thị nón", 44, 0}}},
        {12, 0, 0, {{"Tắt vũ khí thời trang", 45, 1}, {"Tắt hiển thị nón", 44, 1}}},
        {12, 1, 1, {{"Bật vũ khí thời trang", 45, 0}, {"Bật hiển thị nón", 44, 0}}},
    };
    for (const Case& c : cases) {
        receive(-75, Payload().s(c.wornFashion).s(0).s(0));
        receive(14, Payload().s(me->id).b(me->pkType).b(0).b(c.hideHat).s(0).b(c.hideWeapon).b(0));
        EXPECT_EQ(lookRows(), c.rows) << c.wornFashion << " " << int(c.hideHat) << int(c.hideWeapon);
    }
    GameCanvas::readMessenge = nullptr;
}

TEST_F(GameCommands, SwitchedOffAutomationOpensItsDialog) {
    // The switch decides what command 18 does. When on, as in the settings case, a press turns it
    // off and sends that; when off, it opens the dialog and sends nothing yet.
    MsgAutoMPHP::autoPotionOn = false;
    run(18);
    EXPECT_TRUE(std::dynamic_pointer_cast<MsgAutoMPHP>(GameCanvas::overlayDialog));
    EXPECT_TRUE(sent().empty());
}

TEST_F(GameCommands, QuickChatPhrasesByMapType) {
    run(49);
    EXPECT_EQ(GameCanvas::menu->items->size(), 8);
    EXPECT_EQ(GameCanvas::menu->items->elementAt(7)->caption, "Ai giao dịch không");
    EXPECT_EQ(GameCanvas::menu->items->elementAt(7)->id, 51);
    // This map type brings the arena phrases, which use id 50 where the ordinary ones use 51. The
    // last row has sub-id 8, the highest valid phrase, which is why the request table uses 9 as
    // out of range.
    LoadMap::mapType = 10;
    run(49);
    EXPECT_EQ(GameCanvas::menu->items->size(), 9);
    EXPECT_EQ(GameCanvas::menu->items->elementAt(8)->caption, "Tâp trung ăn bùa");
    EXPECT_EQ(GameCanvas::menu->items->elementAt(8)->id, 50);
    EXPECT_EQ(GameCanvas::menu->items->elementAt(8)->subId, 8);
}

TEST_F(GameCommands, FlagAndChallengeMenus) {
    ownPlayer();
    run(7);
    // Refers to the list of the open menu, so it is used only before the next command opens
    // another menu and replaces the items.
    const auto& flags = *GameCanvas::menu->items;
    EXPECT_EQ(GameCanvas::menu->title, "Đeo cờ chiến");
    EXPECT_EQ(captionsOf(flags), (std::vector<std::string>{"Tháo cờ", "Chiến đấu", "Đỏ", "Lục", "Lam", "Vàng", "Tím"}));
    // All seven rows share id 5, and only the sub-id picks the flag. It is not the row number: row
    // 0 takes the flag off with -1, and row 6 carries 8.
    EXPECT_EQ(idsOf(flags), (std::vector<int>(7, 5)));
    EXPECT_EQ(flags.elementAt(0)->subId, -1);
    EXPECT_EQ(flags.elementAt(6)->subId, 8);

    run(39);
    EXPECT_EQ(idsOf(*GameCanvas::menu->items), (std::vector<int>{7, 8}));

    // The menu from command 39 is still open. Without closing it, the next check could not tell
    // whether command 26 had opened one.
    GameCanvas::menu->showing = false;
    run(26);
    EXPECT_FALSE(GameCanvas::menu->showing) << "no challenge without a selected player";
    selectPlayer();
    run(26);
    EXPECT_EQ(captionsOf(*GameCanvas::menu->items), (std::vector<std::string>{"Giao hữu", "Siêu hạng"}));
}

TEST_F(GameCommands, ViewModeMenuListsTheViewablePlayers) {
    run(29);
    EXPECT_FALSE(GameCanvas::menu->showing) << "only in the view mode";
    GameScreen::viewType = 1;
    auto watched = worldtest::object(9, MainObject::kPlayer);
    watched->name = "Hải";
    watched->viewable = 1;
    // Player 8 is not marked viewable and must get no row, so the list holds only the free view
    // and the position of player 9.
    GameScreen::vecObject.addElement(worldtest::object(8, MainObject::kPlayer));
    GameScreen::vecObject.addElement(watched);
    run(29);
    EXPECT_EQ(captionsOf(*GameCanvas::menu->items), (std::vector<std::string>{"Tự do", "Vị trí Hải"}));
    // Choosing the row makes that player the view target, and command 32 drops the target again.
    GameCanvas::menu->items->elementAt(1)->perform();
    EXPECT_EQ(GameScreen::viewTarget, watched);
    run(32);
    EXPECT_FALSE(GameScreen::viewTarget);
}

}  // namespace
