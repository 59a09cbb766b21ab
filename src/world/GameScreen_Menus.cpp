// The menus and dialogs of the game screen's commands: the game menu, the
// settings menu whose captions follow the switches, the view-mode menu, the
// flag, challenge and quick-chat menus, the revive dialog and the top-up
// entries.
#include <memory>
#include <string>

#include "account/LoginScreen.h"
#include "automation/MsgAutoGetItem.h"
#include "automation/MsgAutoMPHP.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using Commands = GameScreen::Commands;

// Command id shared by all rows of the flag menu. The sub tells them apart: -1 on the remove row,
// 3 to 8 on the flags.
constexpr int32_t kRemoveFlag = 5;
constexpr int32_t kFirstFlag = 3;
constexpr int32_t kLastFlag = 8;
// Each flag owns three consecutive frames of the strip, starting at three times its sub: flag 3
// uses frames 9 to 11, flag 8 frames 24 to 26.
constexpr int32_t kFlagFrames = 3;
constexpr int32_t kStoreIconFrame = 7;
constexpr int32_t kEnglishWorld = 1;

std::shared_ptr<iCommand> command(GameScreen& screen, const std::string& caption, int32_t id, int32_t sub) {
    return std::make_shared<iCommand>(caption, id, sub, &screen);
}

// The prefix names what the entry does: "Off " while the switch is on.
std::string switchCaption(bool on, const std::string& text) { return (on ? T::offPrefix : T::onPrefix) + text; }

// Guards icon setup against a strip that is null or too short. The range ends before first +
// count, so first 24 with count 3 needs at least 27 frames.
bool hasFrames(const std::shared_ptr<FrameImage>& strip, int32_t first, int32_t count) {
    return strip && first >= 0 && first + count <= strip->frameCount;
}
}  // namespace

// The player's current action is reset before the rows are built, so asking for this menu has a
// side effect. Ids are added in display order: 13 rows at least, with the party row (10) and the
// clan row (40) slotted in before the last four when they apply.
std::shared_ptr<GameScreen::Commands> GameScreen::getMenu() {
    if (player) player->resetAction();
    auto rows = std::make_shared<Commands>();
    const auto add = [&](int32_t id) { rows->addElement(screenCommand(id)); };
    for (int32_t id : {21, 22, 48, 49, 63, 65, 59, 23, 39}) add(id);
    if (Player::vecPartyMember.size() > 0) add(10);
    if (Player::myClan) add(40);
    for (int32_t id : {14, 16, 33, 13}) add(id);
    return rows;
}

std::shared_ptr<GameScreen::Commands> GameScreen::getMenuGameNew() {
    auto rows = std::make_shared<Commands>();
    // Returns the entry already stored in rows, so a caller can still set highlightCaption on it
    // after adding.
    const auto add = [&](const std::string& caption, int32_t id, int32_t sub) {
        auto entry = command(*this, caption, id, sub);
        rows->addElement(entry);
        return entry;
    };
    add(T::autoAttackCaption, 19, -1);
    // A switched-on automation carries the on mark.
    add(switchCaption(MsgAutoMPHP::autoPotionOn, T::autoRecoverText), 18, -1)->highlightCaption =
        MsgAutoMPHP::autoPotionOn;
    add(switchCaption(MsgAutoGetItem::autoPickUpOn, T::autoPickUpText), 25, -1)->highlightCaption =
        MsgAutoGetItem::autoPickUpOn;
    rows->addElement(screenCommand(57));
    add(switchCaption(showNames, T::showNameText), 43, -1);
    // The bonus message (-75) names the worn fashion; the PK message (14)
    // sets the painter's switches for the fashion weapon and the hat.
    const MainObject* me = player.get();
    if (Player::wornSkinId >= 0) {
        // Without a player the weapon counts as shown. The sub is the opposite of the current
        // state: a hidden weapon (mode 1) sends 0 under an "on" caption, a shown one sends 1 under
        // an "off" caption.
        const bool hidden = me && me->weaponMode == 1;
        add(switchCaption(!hidden, T::fashionWeaponText), 45, hidden ? 0 : 1);
    }
    // Same scheme as the weapon row, but offered whether or not a fashion is worn.
    const bool hatHidden = me && me->hideFace == 1;
    add(switchCaption(!hatHidden, T::showHatText), 44, hatHidden ? 0 : 1);
    add(switchCaption(isShowSkillBuff, T::showBuffText), 55, -1);
    add(switchCaption(showPlayerSkills, T::playerSkillsText), 60, -1);
    add(switchCaption(showAvatars, T::avatarText), 61, -1);
    // This row is the login screen's own command object, not a copy, so a change to it shows in
    // both places. It is left out while that command is null or the device type is 0.
    if (GameMidlet::deviceType != 0 && LoginScreen::soundCommand) rows->addElement(LoginScreen::soundCommand);
    return rows;
}

std::shared_ptr<GameScreen::Commands> GameScreen::doMenuSettingView() {
    auto rows = std::make_shared<Commands>();
    rows->addElement(command(*this, T::freeViewCaption, 32, -1));
    for (const auto& object : vecObject.list) {
        // Null slots and objects that cannot be viewed are skipped. The row carries the object's
        // id rather than a pointer, and the list reflects only the objects present when the menu
        // is built.
        if (object && object->viewable != 0) {
            rows->addElement(command(*this, T::positionPrefix + object->name, 31, object->id));
        }
    }
    return rows;
}

std::shared_ptr<GameScreen::Commands> GameScreen::getFlagMenu() {
    auto rows = std::make_shared<Commands>();
    rows->addElement(command(*this, T::removeFlagCaption, kRemoveFlag, -1));
    for (int32_t sub = kFirstFlag; sub <= kLastFlag; ++sub) {
        // A name list shorter than the flag range gives an empty caption instead of reading past
        // its end; the row and its sub remain.
        const std::string name = sub < static_cast<int32_t>(T::flagNames.size()) ? T::flagNames[size_t(sub)] : "";
        auto flag = command(*this, name, kRemoveFlag, sub);
        const auto& strip = AvMainImages::iconpk;
        // Without enough frames the flag keeps its text caption and gets no icon.
        if (hasFrames(strip, kFlagFrames * sub, kFlagFrames)) flag->setFraCaption(strip, kFlagFrames, kFlagFrames * sub, 0);
        rows->addElement(std::move(flag));
    }
    return rows;
}

std::shared_ptr<GameScreen::Commands> GameScreen::getSelectFlagMenu() {
    auto rows = std::make_shared<Commands>();
    rows->addElement(screenCommand(7));
    rows->addElement(screenCommand(8));
    return rows;
}

std::shared_ptr<GameScreen::Commands> GameScreen::getChallengeMenu() {
    auto rows = std::make_shared<Commands>();
    // Both rows share command 54; the sub, 0 or 1, tells which kind of match was picked.
    rows->addElement(command(*this, T::friendlyMatchCaption, 54, 0));
    rows->addElement(command(*this, T::superRankCaption, 54, 1));
    return rows;
}

namespace {
// The sub is the phrase's position in the list, so reordering the phrases changes what each sub
// stands for. The id keeps the two chat menus apart: 50 for team battle, 51 for the general one.
std::shared_ptr<GameScreen::Commands> phraseMenu(GameScreen& screen, const T::List& phrases, int32_t id) {
    auto rows = std::make_shared<Commands>();
    for (size_t i = 0; i < phrases.size(); ++i) rows->addElement(command(screen, phrases[i], id, int32_t(i)));
    return rows;
}
}  // namespace

std::shared_ptr<GameScreen::Commands> GameScreen::getVecQuickChatTeamBattle() {
    return phraseMenu(*this, T::arenaQuickChat, 50);
}

std::shared_ptr<GameScreen::Commands> GameScreen::getVecQuickChatGame() {
    return phraseMenu(*this, T::quickChatTexts, 51);
}

void GameScreen::setRevice() {
    Commands commands;
    // Both answers use command id 2, but this one is built here with sub 1 while the other is the
    // screen's stock command.
    commands.addElement(command(*this, T::reviveCaption, 2, 1));
    commands.addElement(screenCommand(2));
    GameCanvas::Start_Normal_DiaLog(T::reviveQuestionText, std::move(commands), true);
}

void GameScreen::Open_Nap_Store() {
    auto rows = std::make_shared<Commands>();
    for (size_t i = 0; i < T::storePackLabels.size(); ++i) {
        auto entry = command(*this, T::storePackLabels[i], 56, int32_t(i));
        // Every pack shows the same single icon, frame 7, which needs a strip of at least 8
        // frames.
        if (hasFrames(AvMainImages::money, kStoreIconFrame, 1)) {
            entry->setFraCaption(AvMainImages::money, 1, kStoreIconFrame, 0);
        }
        rows->addElement(std::move(entry));
    }
    // The rows are simply dropped when there is no menu to show them.
    if (GameCanvas::menu) GameCanvas::menu->startAt(std::move(rows), 2, T::topUpCaption);
}

void GameScreen::Open_Dialog_Nap() {
    // In this world only a notice appears, and inputDialog keeps whatever it held before.
    if (GameCanvas::worldIndex == kEnglishWorld) return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::comingSoonText);
    inputDialog = GameCanvas::Start_Input_Dialog_Server(T::topUpCardLabels, T::topUpCaption, screenCommand(37));
    // The card's PIN is typed masked.
    if (inputDialog->fields.size() >= 2) inputDialog->fields[1]->inputType = TField::kPassword;
    // The dialog is held both here and in inputDialog, and becomes current only after its second
    // field has been masked.
    GameCanvas::currentDialog = inputDialog;
}
