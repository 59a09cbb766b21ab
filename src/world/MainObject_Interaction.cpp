// Talking to an NPC or another player: the quest marker, the NPC menu and
// its commands, the player menu.
#include <array>

#include "items/MainQuest.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
// These numbers travel in each iCommand as its command id and are matched again in commandPointer,
// where kTalk shares a branch with kShop and kEvent with kEventToo.
enum NpcCommand : int32_t { kQuestList = 0, kQuest = 1, kTalk = 2, kShop = 3, kEvent = 4, kEventToo = 5 };
constexpr int8_t kFinished = 2;
constexpr int32_t kMenuCentred = 2;
constexpr int8_t kEventChoice = 2;

// Which quest marker wins when two quests propose one: 3, then 1, then 2.
int32_t markRank(int8_t mark) {
    // Indexed by mark, so mark 1 has rank 2 and mark 2 has rank 1. A value outside 0..3 ranks 0,
    // the same as no mark.
    constexpr std::array<int32_t, 4> ranks{0, 2, 1, 3};
    return mark >= 0 && mark < 4 ? ranks[static_cast<size_t>(mark)] : 0;
}

void propose(int8_t& mark, int8_t proposal) {
    // The comparison is strict: an equal or unranked proposal leaves the current mark alone.
    if (markRank(proposal) > markRank(mark)) mark = proposal;
}

void closeMenu() {
    if (GameCanvas::activeMenu) GameCanvas::activeMenu->showing = false;
}

// The NPC whose menu is open: its commands point at it, so it stays alive
// while the menu may still perform them.
std::shared_ptr<MainObject> talkingNpc;
}  // namespace

// Rebuilds the mark from nothing on each call, so a quest that has left the player's list stops
// counting.
void MainObject::setTypeQuest() {
    questMark = 0;
    for (const auto& quest : Player::vecQuest.list) {
        // No mark outranks 3, so the rest of the list cannot change the result.
        if (questMark == 3) return;
        if (!quest) continue;
        if (quest->giverId == id && quest->questState >= 0 && quest->questState <= kFinished) {
            // The giver's mark is the state plus one: state 0 proposes 1, state 1 proposes 2 and a
            // finished quest proposes 3.
            propose(questMark, static_cast<int8_t>(quest->questState + 1));
        }
        // The receiver's mark only fills an empty slot. A later quest given here in state 0 still
        // replaces it, since mark 1 outranks mark 2.
        if (quest->receiverId == id && questMark == 0) questMark = 2;
    }
}

std::vector<std::shared_ptr<MainQuest>> MainObject::getListQuestNPC() const {
    std::vector<std::shared_ptr<MainQuest>> quests;
    for (const auto& quest : Player::vecQuest.list) {
        // One test covers both roles, so a quest given and received by the same NPC is listed
        // once.
        if (quest && (quest->giverId == id || quest->receiverId == id)) quests.push_back(quest);
    }
    return quests;
}

void MainObject::GiaotiepNPC() {
    if (!GameCanvas::menu) return;
    auto rows = std::make_shared<Menu::Commands>();
    // The command holds a plain pointer to this object; talkingNpc, set below, is what keeps that
    // pointer valid.
    rows->addElement(std::make_shared<iCommand>(npcTalk, kTalk, -1, this));
    if (!getListQuestNPC().empty()) rows->addElement(std::make_shared<iCommand>(T::questCaption, kQuestList, -1, this));
    talkingNpc = self();
    GameCanvas::menu->startAt_NPC(rows, menuTitle, id, category, false, 0, false);
}

void MainObject::commandPointer(int32_t commandId, int32_t subId) {
    switch (commandId) {
        case kQuestList: {
            auto rows = std::make_shared<Menu::Commands>();
            for (const auto& quest : getListQuestNPC()) {
                // The first finished quest wins over the list: rows gathered so far are dropped
                // and its talk starts at once.
                if (quest->questState == kFinished) {
                    // Closed first: the hand-in talk opens in the same menu.
                    closeMenu();
                    MainQuest::beginQuest(quest, id);
                    return;
                }
                auto row = std::make_shared<iCommand>(quest->name + quest->getMainSub(), kQuest, quest->questId, this);
                if (quest->giverId == id) {
                    row->iconFrames = AvMainImages::quest;
                    row->iconFrameCount = 1;
                    // Uses the same numbering as questMark, so a row shows the state its quest
                    // proposes for the marker: state 0 gives frame 1.
                    row->iconFirstFrame = quest->questState + 1;
                }
                rows->addElement(std::move(row));
            }
            talkingNpc = self();
            if (GameCanvas::menu) GameCanvas::menu->startAt(rows, kMenuCentred, T::questCaption);
            return;
        }
        case kQuest:
            for (const auto& quest : Player::vecQuest.list) {
                // subId is the quest id the list row was built with, narrowed back to the 16 bits
                // of questId. An id no longer in the player's list does nothing.
                if (quest && quest->questId == static_cast<int16_t>(subId)) return MainQuest::beginQuest(quest, id);
            }
            return;
        case kTalk:
        case kShop:
            GlobalService::gI().shop_NPC(id);
            closeMenu();
            return;
        case kEvent:
        case kEventToo: GlobalService::gI().EventMoon(id, kEventChoice); return;
        default: return;
    }
}

void MainObject::GiaotiepOtherPlayer() {
    GameScreen* screen = GameCanvas::gameScreen.get();
    if (!screen || !GameCanvas::menu) return;
    // Recorded before the menu opens, so the selected player is already this one when a row is
    // chosen.
    GameScreen::selectedPlayer = self();
    auto rows = std::make_shared<Menu::Commands>();
    const auto add = [&](int32_t commandId) {
        // A command the screen does not supply is left out instead of becoming an empty row.
        if (auto row = screen->screenCommand(commandId)) rows->addElement(std::move(row));
    };
    if (GameScreen::talkMenuCommand) rows->addElement(GameScreen::talkMenuCommand);
    add(28);
    if (GameCanvas::worldIndex == 0) add(58);
    add(11);
    add(15);
    add(20);
    if (GameScreen::chatLockSwitch == 1) add(53);
    add(26);
    add(35);
    const bool ownCrew = Player::myClan != nullptr;
    // Command 41 needs a crew on the viewer's side only, 42 a crew on the other side only. When
    // both or neither have one, no crew row appears.
    if (!clan && ownCrew) add(41);
    if (clan && !ownCrew) add(42);
    add(64);
    GameCanvas::menu->startAt(rows, kMenuCentred, T::talkCaption);
}
