// The talk about a quest with its NPC: one dialogue line at a time in the
// shared menu's quest talk box, ending in the accept or hand-in request.
#include <string>

#include "items/MainQuest.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
// Compared with the first character of a trimmed line: "0Hello" is the player saying "Hello", and
// any other first character gives the line to the NPC.
constexpr char kPlayerSpeaker = '0';
constexpr int32_t kTalkAlign = 0;

// The record whose command the shared menu holds: the command points at
// it, so it stays alive while the menu may still perform it.
std::shared_ptr<MainQuest> talkingQuest;

std::shared_ptr<MainObject> npc(int32_t id) {
    return MainObject::get_Object(static_cast<int16_t>(id), MainObject::kNpc);
}

void clearTalkBox(MainObject* object) {
    if (!object) return;
    object->chatBubble.reset();
    object->pendingChat.clear();
}

void closeMenu() {
    if (Menu* menu = GameCanvas::activeMenu) menu->showing = false;
}

std::string trimmed(const std::string& text) {
    constexpr const char* kBlank = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// Without a player the level counts as 0, which locks an available main quest that needs level 1
// or more.
int32_t playerLevel() { return GameScreen::player ? GameScreen::player->level : 0; }

void showWaiting() { GameCanvas::Start_Waiting_DiaLog(T::pleaseWaitText, true); }

// The NPC says the quest's hint over its head.
void attachHint(const MainQuest& quest, int32_t npcId) {
    if (const auto object = npc(npcId)) object->pendingChat = quest.hintText;
}
}  // namespace

void MainQuest::beginQuest(int16_t id) {
    if (const auto quest = getQuest(id)) quest->restartTalk();
}

// The giver opens the dialogue for an available or finished quest and shows just the hint while it
// runs. A receiver who is another NPC shows the hint of a finished quest. For other NPCs nothing
// follows but the step going back to 0.
void MainQuest::beginQuest(const std::shared_ptr<MainQuest>& quest, int16_t npcId) {
    if (!quest) return;
    quest->dialogueStep = 0;
    const int8_t state = quest->questState;
    if (npcId != quest->giverId) {
        if (state == kFinished && quest->receiverId == npcId) attachHint(*quest, npcId);
        return;
    }
    if (state == kRunning) {
        attachHint(*quest, npcId);
    } else if (state == kAvailable || state == kFinished) {
        quest->commandPointer(kNextLine, -1);
    }
}

// Reaching the level is enough: with levelNeed 10, level 9 is locked and level 10 is not. A quest
// of another kind or state is not locked.
bool MainQuest::levelLocked() const {
    return questState == kAvailable && questKind == kMain && levelNeed > playerLevel();
}

const std::vector<std::string>& MainQuest::lines() {
    // Built once, and again only when the level lock has changed since:
    // a player who has reached the level hears the quest itself.
    const bool locked = levelLocked();
    if (!dialogueLines || linesLevelLocked != locked) {
        const std::string text = locked ? T::questLevelTooLowText + std::to_string(levelNeed) + "." : talkText;
        dialogueLines = mFont::split(text, ">");
        linesLevelLocked = locked;
    }
    return *dialogueLines;
}

// Shows the line at dialogueStep, then moves the step on. If the giver is gone, questInTalk is
// cleared; if no line is left or there is no menu, the step stays as it was.
void MainQuest::nextStep() {
    const auto giver = npc(giverId);
    if (!giver) {
        Player::questInTalk.reset();
        return;
    }
    const std::vector<std::string>& all = lines();
    if (dialogueStep < 0 || static_cast<size_t>(dialogueStep) >= all.size() || !GameCanvas::menu) return;
    // Trimming comes before the speaker test, or a space after a ">" would be taken for the
    // speaker. The empty line has its own case below because substr(1) on an empty string throws.
    const std::string line = trimmed(all[static_cast<size_t>(dialogueStep)]);
    // The first character names the speaker; a line without one is empty.
    const std::string shown = line.empty() ? std::string() : line.substr(1);
    int16_t speakerId = static_cast<int16_t>(giverId);
    int8_t speakerType = MainObject::kNpc;
    if (!line.empty() && line[0] == kPlayerSpeaker) {
        clearTalkBox(giver.get());
        speakerId = GameScreen::player ? GameScreen::player->id : 0;
        speakerType = MainObject::kPlayer;
    } else {
        clearTalkBox(GameScreen::player.get());
    }
    auto rows = std::make_shared<Menu::Commands>();
    // setCmd reads dialogueStep as the line being shown, so it has to run before the step goes up.
    rows->addElement(setCmd());
    talkingQuest = weak_from_this().lock();
    GameCanvas::menu->startAt_NPC_Quest(rows, shown, speakerId, speakerType, true, kTalkAlign);
    dialogueStep += 1;
}

// With three lines, steps 0 and 1 get kNextLine and step 2 gets the closing command: hand-in for a
// finished quest, accept otherwise.
std::shared_ptr<iCommand> MainQuest::setCmd() {
    const bool more = static_cast<size_t>(dialogueStep) + 1 < lines().size();
    const int32_t id = more ? kNextLine : questState == kFinished ? kHandIn : kAccept;
    return std::make_shared<iCommand>(T::nextCaption + " >>", id, -1, this);
}

std::shared_ptr<iCommand> MainQuest::setCmdDialog() {
    if (questState == kAvailable) return std::make_shared<iCommand>(T::receiveCaption, kRestartTalk, -1, this);
    if (questState == kFinished) return std::make_shared<iCommand>(T::returnCaption, kRestartTalk, -1, this);
    return nullptr;
}

// True means the press went to text that was not fully shown yet, so the caller must not also act
// on it.
bool MainQuest::completeTyping() {
    Menu* menu = GameCanvas::activeMenu;
    if (!menu || !menu->showing || !menu->talkText || menu->talkText->allShown()) return false;
    menu->talkText->nextDlgStep();
    return true;
}

void MainQuest::commandPointer(int32_t id, int32_t /*subId*/) {
    switch (id) {
        case kNextLine: return talk();
        case kLeaveTalk: return leaveTalk();
        case kAccept: return accept();
        case kRestartTalk: return restartTalk();
        case kHandIn: return handIn();
        default: return;
    }
}

void MainQuest::talk() {
    if (completeTyping()) return;
    nextStep();
}

// questInTalk is reset before the last command, since that one carries kRestartTalk and
// restartTalk sets it again.
void MainQuest::leaveTalk() {
    if (completeTyping()) return;
    clearTalkBox(npc(giverId).get());
    clearTalkBox(GameScreen::player.get());
    Player::questInTalk.reset();
    GameCanvas::clearKeyHold();
    GameCanvas::pointerReleased = false;
    closeMenu();
    if (const auto command = setCmdDialog()) command->perform();
}

// The menu closes in both cases, but a locked quest sends no request. The waiting dialog goes up
// after end_Dialog, so it is not the one being ended.
void MainQuest::accept() {
    closeMenu();
    if (levelLocked()) {
        GameCanvas::end_Dialog();
        return;
    }
    GlobalService::gI().quest(kAcceptAction, questId);
    GameCanvas::end_Dialog();
    showWaiting();
}

// questInTalk is set before nextStep runs, because nextStep clears it again when the giver is not
// found.
void MainQuest::restartTalk() {
    GameCanvas::end_Dialog();
    closeMenu();
    dialogueStep = 0;
    Player::questInTalk = weak_from_this().lock();
    nextStep();
}

// No level test is needed: levelLocked holds only for an available quest, while setCmd offers
// kHandIn only for a finished one.
void MainQuest::handIn() {
    closeMenu();
    GlobalService::gI().quest(kHandInAction, questId);
    GameCanvas::end_Dialog();
    showWaiting();
    Player::lastHandInNpcId = giverId;
}
