// The game screen's command set: the commands it keeps with their captions,
// what each id does (one table from id to a small routine), showing the
// screen again, its two HUD counters, the private-chat opener and the
// display switches.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "automation/MsgAutoFire.h"
#include "automation/MsgAutoGetItem.h"
#include "automation/MsgAutoMPHP.h"
#include "hud/InfoShowNotify.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "items/Uniform.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "messages/ReadMessenge.h"
#include "platform/Crypto.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/Utf8Text.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/Sudo_Screen.h"
#include "social/FriendList.h"
#include "social/InfoMemList.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "social/PartyScreen.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/SaveRms.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using Commands = GameScreen::Commands;

constexpr int32_t kMenuCentred = 2;
constexpr int8_t kLeaveViewRequest = -43;
constexpr int8_t kCharacterTabsRequest = -45;
constexpr int8_t kAuctionListRequest = -91;
constexpr int8_t kPkOff = -1;
constexpr int8_t kPkOn = 0;
constexpr int32_t kArenaMap = 10;
constexpr int32_t kWorldChatOk = 34;
// The announcement is shown as plain text of at most 4 KiB: 1024
// characters of at most four bytes each.
constexpr size_t kAnnouncementCharacters = 1024;
// The limit itself still counts as too short: 10 characters are refused and 11 are shown.
constexpr size_t kShortestAnnouncement = 10;

// The chat window over the current screen.
void showChatWindow() {
    // Does nothing until the chat screen exists. The screen now in front is handed over as the
    // previous one.
    if (ChatTabScreen* chat = GameCanvas::chatTabScreen.get()) chat->Show(GameCanvas::currentScreen);
}

// One command the screen keeps: id, sub-id and its caption's text (and a
// second word after a blank).
struct KeptCommand {
    int32_t id;
    int32_t sub;
    // Points at the caption in T instead of copying it. The text is read when the GameScreen
    // constructor calls text(), so T must hold its captions by then.
    const std::string* caption;
    const std::string* second = nullptr;
    std::string text() const { return second ? *caption + " " + *second : *caption; }
};

// Ids 9, 12 and 62 are left out because the constructor keeps them as class-wide commands. Ids
// that only menus or dialogs use are left out too, and screenCommand makes those with an empty
// caption.
const KeptCommand kKept[] = {
    {0, -1, &T::nextCaption},
    {1, -1, &T::reviveCaption},
    {2, 0, &T::backToVillageCaption},
    {3, 1, &T::receiveXpCaption},
    {27, 2, &T::exitCaption},
    {28, -1, &T::infoCaption},
    {6, 0, &T::menuCaption},
    {7, 0, &T::wearFlagCaption},
    {8, 0, &T::pkCaption},
    {10, 0, &T::groupCaption},
    {11, 0, &T::inviteToPartyCaption},
    {13, 0, &T::logoutCaption},
    {14, 0, &T::conversationCaption},
    {15, 0, &T::conversationCaption},
    {16, 0, &T::settingCaption},
    {17, 0, &T::chatCaption},
    {20, -1, &T::addFriendCaption},
    {21, -1, &T::friendListCaption},
    {22, -1, &T::blackListCaption},
    {23, -1, &T::eventsCaption},
    {24, -1, &T::keysTouchCaption},
    {26, -1, &T::challengeCaption},
    {29, -1, &T::settingCaption},
    {30, -1, &T::exitCaption},
    {33, -1, &T::worldChannelCaption},
    {35, -1, &T::tradeCaption},
    {36, -1, &T::buyCaption, &T::rubyLabel},
    {37, -1, &T::topUpCaption},
    {38, -1, &T::exitCaption},
    {39, -1, &T::selectFlagCaption},
    {40, -1, &T::crewLabel},
    {41, -1, &T::inviteToCrewCaption},
    {42, -1, &T::askToJoinCrewCaption},
    {43, -1, &T::showNameText},
    {47, -1, &T::infoCaption},
    {48, -1, &T::changeEquipmentCaption},
    {49, -1, &T::quickChatCaption},
    {52, -1, &T::talkCaption},
    {53, -1, &T::lockChatCaption},
    {55, -1, &T::showBuffText},
    {57, -1, &T::blockRequestsCaption},
    {58, -1, &T::giveRubyCaption},
    {59, -1, &T::auctionCaption},
    {60, -1, &T::playerSkillsText},
    {61, -1, &T::avatarText},
    {63, -1, &T::masterLabel},
    {64, -1, &T::getMasterCaption},
    {65, -1, &T::petCommandCaption},
};

constexpr int32_t kTalkId = 9;
constexpr int32_t kRetryId = 12;
constexpr int32_t kCakeId = 62;
constexpr int32_t kViewSettingsId = 29;
constexpr int32_t kLayoutId = 24;
constexpr int32_t kEventsId = 23;

GlobalService& service() { return GlobalService::gI(); }

// The player the interaction menu was opened on, while it is in the world.
MainObject* selected() {
    // A player flagged as removed counts as gone even while selectedPlayer still holds it. The
    // plain pointer is borrowed from selectedPlayer, so use it at once and do not store it.
    const auto& chosen = GameScreen::selectedPlayer;
    return chosen && !chosen->removed ? chosen.get() : nullptr;
}

void notice(const std::string& text) { Interface_Game::addInfoPlayerNormal(text, Interface_Game::noticeFont()); }

void message(const std::string& text) { GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text); }

void openMenu(std::shared_ptr<Commands> rows, const std::string& title) {
    // Without a menu object the rows are simply dropped.
    if (GameCanvas::menu) GameCanvas::menu->startAt(std::move(rows), kMenuCentred, title);
}

// A message box with the screen's command `id` captioned `caption`, and close.
void ask(GameScreen& screen, const std::string& text, const std::string& caption, int32_t id, int32_t sub) {
    // The button carries an id and sub-id for this screen, so a confirmed question comes back as
    // another row of the command table.
    GameCanvas::Start_Normal_DiaLog(text, std::make_shared<iCommand>(caption, id, sub, &screen), true);
}

std::string phrase(const T::List& phrases, int32_t index) {
    // An index outside the list gives an empty text, which both quick-chat routines take as a
    // reason to do nothing.
    return index >= 0 && index < static_cast<int32_t>(phrases.size()) ? phrases[static_cast<size_t>(index)]
                                                                       : std::string();
}

// --- routines of the command set, by id ---

void nextTarget(GameScreen&, int32_t) {
    // The table has already checked that there is a focus, but not that there is an own player, so
    // that is tested here before nextFocus.
    if (MainObject::returnAction(GameScreen::focusObject.get()) || !GameScreen::player) return;
    GameScreen::player->nextFocus();
}

// Sub 0 asks first; 1 revives in place (paid), 2 in the village.
void revive(GameScreen& screen, int32_t sub) {
    // The box's button carries id 2 with sub-id 2, so accepting it comes back to this routine and
    // takes the village path below.
    if (sub == 0) return ask(screen, T::villageReviveText, T::backToVillageCaption, 2, 2);
    if (sub != 1 && sub != 2) return;
    // The server's value is not the sub-id: sub 1 sends 1 for reviving in place, and sub 2 sends 0
    // for the village.
    service().Player_Revice(sub == 1 ? 1 : 0);
    GameCanvas::end_Dialog();
}

void setPk(GameScreen&, int32_t sub) {
    service().Set_PK(static_cast<int8_t>(sub), 0);
    GameCanvas::end_Dialog();
}

void characterTabs(GameScreen& screen, int32_t) {
    service().sendEmpty(kCharacterTabsRequest);
    TabInventory::resetCharacterBag();
    if (GameCanvas::tabScreen) GameCanvas::tabScreen->Show(&screen);
    if (GameScreen::player) GameScreen::player->resetAction();
    GameCanvas::clearAll();
    const int32_t index = GameScreen::indexHelp;
    // Only these tutorial steps move on when the character tabs open; at any other step the
    // tutorial stays where it is.
    if (index == 10 || index == 14 || index == 15 || index == 16) MainHelp::setNextHelp(true);
}

bool gravelyWounded() {
    // Reads the own player without a null test, so call it only from commands whose row asks for
    // kOwnPlayer, as 7 and 8 do. It also shows the message itself, so callers just return.
    if (GameScreen::player->hp >= 1) return false;
    message(T::woundedText);
    return true;
}

void flagMenu(GameScreen& screen, int32_t) {
    if (!gravelyWounded()) openMenu(screen.getFlagMenu(), T::wearFlagCaption);
}

void switchPk(GameScreen&, int32_t) {
    if (gravelyWounded()) return;
    // A pkType of 0 means on, so the opposite is requested: 0 sends kPkOff, any other value sends
    // kPkOn. The field itself is not changed here, and the notice does not wait for an answer.
    const bool on = GameScreen::player->pkType == 0;
    service().Set_PK(on ? kPkOff : kPkOn, 0);
    notice(on ? T::pkOffNotice : T::pkOnNotice);
}

void retry(GameScreen&, int32_t) {
    LoginScreen* login = GameCanvas::loginScreen.get();
    if (!login) return;
    login->Show();
    // An account name in the login field logs in with the typed name and password. With an empty
    // field the first-login screen's continue command runs instead, if there is one.
    if (!login->tfUser->text.empty()) {
        LoginScreen::doLogin(false, 0, login->tfUser->text, login->tfPass->text);
    } else if (FristLoginScreen* first = GameCanvas::fristLoginScreen.get(); first && first->continueCommand) {
        first->continueCommand->perform();
    }
}

void logOut(GameScreen&, int32_t) {
    // The chosen character slot is forgotten before the login screen shows, so the old choice does
    // not carry over.
    ListChar_Screen::selectedCharSlot = -1;
    if (GameCanvas::loginScreen) GameCanvas::loginScreen->Show();
}

void chatPanel(GameScreen& screen, int32_t) {
    const bool menuUp = GameCanvas::activeMenu && GameCanvas::activeMenu->showing;
    // Chat opens only when this screen is in front with no menu or dialog over it, which keeps the
    // text field from taking input meant for them.
    if (GameCanvas::currentScreen != &screen || menuUp || GameCanvas::currentDialog || GameCanvas::overlayDialog) {
        return;
    }
    if (Player::isGhost == 0) ChatTextField::gI().setChat();
}

// Gives the open settings menu its list again, so its captions follow the
// switches at once.
void refreshSettingsMenu(GameScreen& screen) {
    Menu* menu = GameCanvas::menu.get();
    // The settings menu is recognised by its mode and title. A menu with another title is left as
    // it is, so a switch made elsewhere does not replace its rows.
    if (!menu || menu->menuMode != 0 || menu->title != T::settingCaption) return;
    menu->items = screen.getMenuGameNew();
    menu->showing = true;
}

template <class Dialog>
void openOverlay(void (Dialog::*setUp)()) {
    // The dialog is fully set up before it becomes the overlay, so it is never put up half filled.
    auto dialog = std::make_shared<Dialog>();
    ((*dialog).*setUp)();
    GameCanvas::overlayDialog = std::move(dialog);
}

void autoPotions(GameScreen& screen, int32_t) {
    // Turning the feature on goes through the setup dialog, while turning it off is immediate: the
    // switch is saved first and the open settings menu is then rebuilt to follow it. autoPickUp
    // works the same way.
    if (!MsgAutoMPHP::autoPotionOn) return openOverlay(&MsgAutoMPHP::setinfoAuto_MP_HP);
    MsgAutoMPHP::autoPotionOn = false;
    SaveRms::SaveAutoMp_Hp();
    refreshSettingsMenu(screen);
}

void autoPickUp(GameScreen& screen, int32_t) {
    if (!MsgAutoGetItem::autoPickUpOn) return openOverlay(&MsgAutoGetItem::setinfoAuto_Get_Item);
    MsgAutoGetItem::autoPickUpOn = false;
    SaveRms::SaveAutoGetItem();
    refreshSettingsMenu(screen);
}

void friendList(GameScreen&, int32_t) {
    // Until the list has been received, a press only requests it and opens nothing; later presses
    // show the list already held.
    if (!Player::friendListReceived) return service().Friend(2, 0);
    FriendList& list = FriendList::gI();
    list.updateInfo();
    list.Show(GameCanvas::gameScreen.get());
}

void switchLayout(GameScreen& screen, int32_t) {
    // Any layout other than the tap layout switches to it, so an unexpected stored value also ends
    // up there.
    const bool toTouch = Interface_Game::layoutType != Interface_Game::kTapLayout;
    Interface_Game::layoutType = toTouch ? Interface_Game::kTapLayout : Interface_Game::kMovePadLayout;
    // The layout command is one the screen keeps, so the changed caption lasts. For an id that
    // screenCommand makes on demand the change would be lost with the new object.
    if (const auto command = screen.screenCommand(kLayoutId)) {
        command->caption = toTouch ? T::keysTouchCaption : T::touchScreenCaption;
    }
    notice(toTouch ? T::touchModeNotice : T::keysModeNotice);
    Rms::saveRMS("SUB_TYPETOUCH", {Interface_Game::layoutType});
    // The skill and touch positions are set again after layoutType has changed.
    Interface_Game::setPosSkill();
    Interface_Game::setPosTouch();
}

// The screen's input dialog for a world chat line: the one it holds,
// emptied, or a new one.
void worldChatInput(GameScreen& screen, int32_t) {
    // A reference to the screen's own member, so a new dialog made below is also the one worldChat
    // later reads. The same member can hold the top-up card, which multiField tells apart and
    // which is then replaced.
    auto& dialog = screen.inputDialog;
    if (!dialog || dialog->multiField) {
        dialog = std::make_shared<InputDialog>();
        dialog->setinfo(T::contentLabel, std::make_shared<iCommand>(T::chatCaption, kWorldChatOk, -1, &screen), false,
                        T::worldChannelCaption);
    }
    if (dialog->field) dialog->field->setText("");
    GameCanvas::currentDialog = dialog;
}

void worldChat(GameScreen& screen, int32_t) {
    const auto& dialog = screen.inputDialog;
    if (!dialog || dialog->multiField || !dialog->field) return;
    // The line is copied before the dialog closes, so sending it does not depend on the field. An
    // empty line closes the dialog and sends nothing.
    const std::string line = dialog->field->text;
    GameCanvas::end_Dialog();
    if (!line.empty()) service().World_Chanel(0, line);
}

void topUp(GameScreen& screen, int32_t) {
    const int8_t device = GameMidlet::deviceType;
    if (device == 5 || device == 6) return screen.Open_Nap_Store();
    screen.Open_Dialog_Nap();
}

// The card's serial and PIN go to the server only; the fields are emptied
// once read.
void sendCard(GameScreen& screen, int32_t) {
    // Both a serial and a PIN are read below, so a dialog with fewer than two fields sends
    // nothing.
    if (const auto& dialog = screen.inputDialog; dialog && dialog->fields.size() >= 2) {
        std::vector<std::string> card = dialog->texts();
        service().Buy_Gem(card[0], card[1]);
        for (std::string& text : card) Crypto::wipe(text.data(), text.size());
        for (const auto& field : dialog->fields) field->setText("");
    }
    message(T::topUpSendingText);
}

void crew(GameScreen&, int32_t) {
    // Both the untouched and the asked state count as not loaded, so a further press sends the
    // request again and puts the waiting box back. Only kLoaded opens the crew window.
    if (MainClan::dataLoaded != MainClan::kLoaded) {
        service().Clan_CMD(9, "", 0, 0);
        GameCanvas::Start_Waiting_DiaLog(T::pleaseWaitText, true);
        MainClan::dataLoaded = MainClan::kAsked;
        return;
    }
    Clan_Screen::showOverGame();
}

void announcement(GameScreen&, int32_t) {
    const std::string text = GameMidlet::connectHTTP(GameMidlet::getThongBao());
    // A text this short is treated as a failed fetch and replaced by the connection message.
    if (Utf8Text::length(text) <= kShortestAnnouncement) return message(T::cannotConnectText);
    // Broken bytes are cleaned up before the cut, so the prefix is counted on valid characters and
    // does not split one.
    message(Utf8Text::prefix(Utf8Text::sanitize(text), kAnnouncementCharacters));
}

void firstOtherInfo(GameScreen&, int32_t) {
    for (const auto& object : GameScreen::vecObject.list) {
        // Outside the monster-watch map this is the same object the camera centres on during the
        // watch countdown: the first in the list that is not the own player, whatever its
        // category.
        if (object && object != GameScreen::player) return service().Show_Player_Info(object->name);
    }
}

void wear(Uniform& preset) {
    // The preset is marked before it is requested; presets has already cleared the marks of the
    // others, so one at most stays marked.
    preset.applied = true;
    preset.getUniform();
}

// With several presets the one after the worn one is put on (the first
// when none is worn) and the others lose their mark.
void presets(GameScreen&, int32_t) {
    // The plain pointers are borrowed from Player::vecUniform and used only within this call.
    // Empty places are left out, so the indexes below count real presets.
    std::vector<Uniform*> list;
    for (const auto& preset : Player::vecUniform.list) {
        if (preset) list.push_back(preset.get());
    }
    if (list.empty()) return message(T::noPresetText);
    const auto worn = std::find_if(list.begin(), list.end(), [](const Uniform* p) { return p->applied; });
    // The remainder wraps the choice round: with three presets and the last one worn, (2 + 1) % 3
    // gives 0. A single worn preset gives (0 + 1) % 1 = 0 and is put on again.
    const size_t next = worn == list.end() ? 0 : (static_cast<size_t>(worn - list.begin()) + 1) % list.size();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i != next) list[i]->applied = false;
    }
    wear(*list[next]);
}

void quickChatMenu(GameScreen& screen, int32_t) {
    openMenu(LoadMap::mapType == kArenaMap ? screen.getVecQuickChatTeamBattle() : screen.getVecQuickChatGame(),
             T::quickChatCaption);
}

void arenaQuickChat(GameScreen&, int32_t sub) {
    const std::string text = phrase(T::arenaQuickChat, sub);
    if (text.empty()) return;
    const std::string& name = GameScreen::player->name;
    // A myPosition of 0 gives kind 4 and any other gives 3; the server and the local line get the
    // same kind.
    const int8_t kind = MainClan::myPosition == 0 ? 4 : 3;
    // The server gets the index of the phrase, not its text, so the order of T::arenaQuickChat
    // matters. The line on this screen is built separately below.
    service().Quick_Chat_TeamBattle(2, static_cast<int8_t>(sub), kind, name);
    auto line = std::make_shared<InfoShowNotify>(name + ": " + text, kind);
    line->setValue(Interface_Game::noticeFont());
    Interface_Game::addQuickChat(std::move(line));
}

void gameQuickChat(GameScreen&, int32_t sub) {
    const std::string text = phrase(T::quickChatTexts, sub);
    if (text.empty()) return;
    // Unlike the arena version, this row does not require an own player, so the pointer is tested.
    // The text goes to the server either way.
    if (GameScreen::player) GameScreen::player->pendingChat = text;
    service().chatPopup(text);
}

void switchBuffs(GameScreen&, int32_t) {
    // The new value is saved at once, so the choice is kept in the settings.
    GameScreen::isShowSkillBuff = !GameScreen::isShowSkillBuff;
    SaveRms::SaveShowSkillBuff();
}

int8_t cakeResult(int32_t gauge) {
    // The two ranges touch without overlapping: 64 gives 1, 66 and 87 give 2, while 62 and 88 fall
    // outside both and give 0.
    if (gauge >= 63 && gauge <= 65) return 1;
    if (gauge >= 66 && gauge <= 87) return 2;
    return 0;
}

void catchCake(GameScreen& screen, int32_t) {
    const auto& player = GameScreen::player;
    // The gauge is read before it is reset below. Without a player it counts as 0, so result 0 is
    // sent.
    service().VotBanhChung(1, 1, cakeResult(player ? player->eventCount : 0));
    if (player) {
        player->isEventPending = false;
        player->eventCount = 0;
    }
    // The centre key is cleared so the catch is not offered again after this press.
    screen.centerCommand.reset();
}

// What a command needs; without it the command does nothing.
enum class Needs { kNothing, kFocus, kSelected, kViewMode, kParty, kOwnPlayer };

// The need is checked before run is called, so a routine may use the focus, the selected player or
// the own player without a test of its own, provided its row names that need. When changing a
// routine, change its need with it.
struct CommandRow {
    int32_t id;
    Needs needs;
    void (*run)(GameScreen& screen, int32_t subId);
};

using N = Needs;
using S = GameScreen;
// The first row with a matching id is the one used, so each id should appear once. The short
// lambdas capture nothing, which is what lets them be stored as plain function pointers.
const CommandRow kCommands[] = {
    {0, N::kFocus, nextTarget},
    {1, N::kNothing, [](S& s, int32_t) { s.setRevice(); }},
    {2, N::kNothing, revive},
    {3, N::kNothing, [](S&, int32_t sub) { service().Get_Xp_Map_Train(static_cast<int8_t>(sub)); }},
    {4, N::kNothing, [](S& s, int32_t) { openMenu(s.getMenu(), T::menuCaption); }},
    {5, N::kNothing, setPk},
    {6, N::kNothing, characterTabs},
    {7, N::kOwnPlayer, flagMenu},
    {8, N::kOwnPlayer, switchPk},
    {9, N::kFocus, [](S&, int32_t) { GameScreen::focusObject->Giaotiep(); }},
    {10, N::kParty, [](S&, int32_t) { PartyScreen::gI().Show(GameCanvas::gameScreen.get()); }},
    {11, N::kSelected, [](S&, int32_t) { service().Party(0, selected()->id); }},
    {12, N::kNothing, retry},
    {13, N::kNothing, logOut},
    {14, N::kNothing, [](S&, int32_t) { showChatWindow(); }},
    {15, N::kSelected, [](S&, int32_t) { GameScreen::ShowChatTab(selected()->name); }},
    {16, N::kNothing, [](S& s, int32_t) { openMenu(s.getMenuGameNew(), T::settingCaption); }},
    {17, N::kNothing, chatPanel},
    {18, N::kNothing, autoPotions},
    {19, N::kNothing, [](S&, int32_t) { openOverlay(&MsgAutoFire::setinfoAuto_Fire); }},
    {20, N::kSelected, [](S&, int32_t) { service().Friend(0, selected()->id); }},
    {21, N::kNothing, friendList},
    {22, N::kNothing, [](S&, int32_t) { service().ListFromServer(2, 2, 0); }},
    {23, N::kNothing, [](S&, int32_t) { MainEvent::showOverGameScreen(); }},
    {24, N::kNothing, switchLayout},
    {25, N::kNothing, autoPickUp},
    {26, N::kSelected, [](S& s, int32_t) { openMenu(s.getChallengeMenu(), T::challengeCaption); }},
    {27, N::kNothing, [](S& s, int32_t) { ask(s, T::quitGameText, T::logoutCaption, 13, 0); }},
    {28, N::kSelected, [](S&, int32_t) { service().Show_Player_Info(selected()->name); }},
    {29, N::kViewMode, [](S& s, int32_t) { openMenu(s.doMenuSettingView(), T::screenTitle); }},
    {30, N::kViewMode, [](S&, int32_t) { service().sendEmpty(kLeaveViewRequest); }},
    {31, N::kNothing, [](S&, int32_t sub) { GameScreen::viewTarget = MainObject::get_Object(int16_t(sub), 0); }},
    {32, N::kNothing, [](S&, int32_t) { GameScreen::viewTarget.reset(); }},
    {33, N::kNothing, worldChatInput},
    {34, N::kNothing, worldChat},
    {35, N::kSelected, [](S&, int32_t) { service().Trade(6, selected()->id, selected()->category, 0, ""); }},
    {36, N::kNothing, topUp},
    {37, N::kNothing, sendCard},
    {38, N::kNothing, [](S& s, int32_t) { ask(s, T::exitToLoginText, T::exitCaption, 13, 0); }},
    {39, N::kNothing, [](S& s, int32_t) { openMenu(s.getSelectFlagMenu(), T::selectFlagCaption); }},
    {40, N::kNothing, crew},
    {41, N::kSelected, [](S&, int32_t) { service().Clan_CMD(10, "", selected()->id, 0); }},
    {42, N::kSelected,
     [](S&, int32_t) {
         // Being selected does not mean being in a crew; for a player without one nothing is sent.
         if (const auto& clan = selected()->clan) service().Clan_CMD(11, "", clan->id, 0);
     }},
    {43, N::kNothing, [](S&, int32_t) { GameScreen::showNames = !GameScreen::showNames; }},
    {44, N::kNothing, [](S&, int32_t sub) { service().Paint_Client(0, static_cast<int8_t>(sub)); }},
    {45, N::kNothing, [](S&, int32_t sub) { service().Paint_Client(1, static_cast<int8_t>(sub)); }},
    {46, N::kNothing, announcement},
    {47, N::kNothing, firstOtherInfo},
    {48, N::kNothing, presets},
    {49, N::kNothing, quickChatMenu},
    {50, N::kOwnPlayer, arenaQuickChat},
    {51, N::kNothing, gameQuickChat},
    {52, N::kSelected,
     [](S&, int32_t) {
         service().Giaotiep_FormServer(ReadMessenge::interactionOptionId, selected()->id, selected()->category);
     }},
    {53, N::kSelected, [](S&, int32_t) { service().chatPopup("ops lockchat " + selected()->name); }},
    {54, N::kSelected, [](S&, int32_t sub) { service().Fight(0, selected()->id, static_cast<int8_t>(sub)); }},
    {55, N::kNothing, switchBuffs},
    {57, N::kNothing, [](S&, int32_t) { openOverlay(&MsgSpamSetup::setinfo); }},
    {58, N::kSelected, [](S&, int32_t) { service().Giaotiep_FormServer(2, selected()->id, selected()->category); }},
    {59, N::kNothing, [](S&, int32_t) { service().Send_Type(kAuctionListRequest, 0); }},
    {61, N::kNothing, [](S&, int32_t) { GameScreen::showAvatars = !GameScreen::showAvatars; }},
    {62, N::kNothing, catchCake},
    {63, N::kNothing, [](S&, int32_t) { Sudo_Screen::open(); }},
    {64, N::kSelected, [](S&, int32_t) { service().Sudo_CMD(19, "", selected()->id, 0); }},
    {65, N::kNothing, [](S&, int32_t) { service().Send_Pet(3); }},
};

// commandPointer asks this directly before the routine runs, in the same call, so the answer still
// holds when the routine uses the object.
bool hasWhatItNeeds(Needs needs) {
    switch (needs) {
    case Needs::kFocus:
        return GameScreen::focusObject != nullptr;
    case Needs::kSelected:
        // Goes through selected(), so a player who was flagged as removed while the menu was open
        // fails the test and the command is dropped.
        return selected() != nullptr;
    case Needs::kViewMode:
        return GameScreen::viewType != 0;
    case Needs::kParty:
        return Player::vecPartyMember.size() > 0;
    case Needs::kOwnPlayer:
        return GameScreen::player != nullptr;
    case Needs::kNothing:
        return true;
    }
    // Reached only by a value outside the enum; the command is then refused.
    return false;
}
}  // namespace

GameScreen::GameScreen() {
    for (const KeptCommand& kept : kKept) {
        // Each command holds this screen as its target, so the screen must outlive every use of
        // them.
        commandSet.push_back(std::make_shared<iCommand>(kept.text(), kept.id, kept.sub, this));
    }
    // These three are class-wide, so constructing another GameScreen replaces them and points them
    // at the new screen.
    talkCommand = std::make_shared<iCommand>(T::talkCaption, kTalkId, 0, this);
    retryCommand = std::make_shared<iCommand>(T::retryCaption, kRetryId, 0, this);
    cakeCommand = std::make_shared<iCommand>(T::pickUpCakeCaption, kCakeId, -1, this);
    // This and the marker below need commandSet to be filled first. Before that, screenCommand
    // would return a throwaway object and the settings would be lost.
    AvMain::setPosCMD(screenCommand(kViewSettingsId), 1);
    // The events entry blinks a mark while inbox entries are unread.
    screenCommand(kEventsId)->showNewMarker = true;
}

std::shared_ptr<iCommand> GameScreen::screenCommand(int32_t id) {
    // Kept commands come first, then the three class-wide ones, and any other id gets a new object
    // with an empty caption. The result is therefore never null, but only the first two kinds are
    // the same object on every call.
    for (const auto& command : commandSet) {
        if (command->id == id) return command;
    }
    if (id == kTalkId && talkCommand) return talkCommand;
    if (id == kRetryId && retryCommand) return retryCommand;
    if (id == kCakeId && cakeCommand) return cakeCommand;
    return std::make_shared<iCommand>("", id, -1, this);
}

void GameScreen::commandPointer(int32_t id, int32_t subId) {
    for (const CommandRow& row : kCommands) {
        if (row.id != id) continue;
        // An unmet need ends the call silently, just as an unknown id does; the player is told
        // nothing.
        if (hasWhatItNeeds(row.needs)) row.run(*this, subId);
        return;
    }
}

namespace {
// Before the canvas shows the screen: none of the old soft keys.
void beforeShow(GameScreen& screen) {
    screen.leftCommand.reset();
    screen.rightCommand.reset();
    screen.centerCommand.reset();
    // The near-target timer starts from zero each time the screen is shown.
    Interface_Game::nearTargetTimer = 0;
}

void afterShow(GameScreen& screen) {
    GameCanvas::loadingBackground.reset();
    // Sets the current view type again, so what depends on it is set up anew after the soft keys
    // were cleared.
    screen.setTypeViewPlayer(GameScreen::viewType);
    const int8_t deposit = Player::autoMaterial;
    if (GameCanvas::loadMap && GameCanvas::loadMap->mapLang()) {
        // The setting works as two switches in one number: 1 deposits materials, 2 diamonds and 3
        // both, so 3 passes both tests. Any other value deposits nothing.
        if (deposit == 1 || deposit == 3) Player::SetMaterialToChest(MainItem::kMaterialKind);
        if (deposit == 2 || deposit == 3) Player::SetDiamondToChest();
    }
    GameScreen::setNumMess();
    // Cleared first because setNewEventCLan only ever turns the flag on; without this, old news
    // would stay marked.
    GameScreen::crewNews = false;
    GameScreen::setNewEventCLan();
}
}  // namespace

void GameScreen::Show() {
    // Both overloads put the same steps round the base class's Show: soft keys are cleared before
    // it, so any it sets are kept, and the view mode and counters follow after it. A change to one
    // overload belongs in the other too.
    beforeShow(*this);
    MainScreen::Show();
    afterShow(*this);
}

void GameScreen::Show(MainScreen* previous) {
    beforeShow(*this);
    MainScreen::Show(previous);
    afterShow(*this);
}

void GameScreen::setNumMess() {
    const auto& inbox = Player::vecEvent.list;
    // Counted afresh from the inbox each time, so the total cannot drift; empty places are
    // skipped.
    numMess = int32_t(std::count_if(inbox.begin(), inbox.end(), [](const auto& row) { return row && row->unread; }));
}

void GameScreen::setNewEventCLan() {
    // The crew window is asked only when the player has a crew.
    if (Player::myClan && Clan_Screen::hasNews()) crewNews = true;
}

void GameScreen::ShowChatTab(const std::string& name) {
    if (ChatTabScreen* chat = GameCanvas::chatTabScreen.get()) {
        chat->addNewChat(name, "", "", 0, true, -1);
        // If strangers are blocked for this name, a second entry adds the notice to the chat just
        // opened, so the chat still opens.
        if (MsgSpamSetup::isCheckSpam(MsgSpamSetup::kStrangers, name)) {
            chat->addNewChat(name, "", T::strangersBlockedText, 0, true, -1);
        }
    }
    InfoMemList::setTypeEvent(-1, 2, name, "", 0, 0);
    showChatWindow();
}

bool GameScreen::getIsOffAdmin(int8_t type) {
    // The overall switch wins over the three separate ones. A type other than 0, 1 or 2 is off
    // only when adminAllOff is set.
    return adminAllOff || (type == 0 && !adminNames) || (type == 1 && !adminInterface) ||
           (type == 2 && !adminNotices);
}
