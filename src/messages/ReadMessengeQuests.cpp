// The quest messages: the list and its changes (-23) and the progress
// notice of one requirement (25). Records are read whole before the list
// changes, so a broken message leaves the list as it was.
#include <string>
#include <vector>

#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "items/MainQuest.h"
#include "messages/CatalogyMonster.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "world/GameScreen.h"
#include "world/MainMonster.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
using QuestPtr = std::shared_ptr<MainQuest>;
using DataQuest = MainQuest::DataQuest;
using Reader = QuestPtr (*)(myReader&);

// The first byte of message -23. Values without a name here change no quest.
enum Mode : int8_t { kWholeList = 0, kOneQuest = 1, kRemove = 2, kShowDialog = 5 };
// Notice kinds of message 25.
constexpr int8_t kKillNotice = 1;
constexpr int8_t kCollectNotice = 5;

// The smallest wire size of each record, by state.
constexpr int32_t kRecordBytes[] = {17, 17, 19};
// Indexed by quest state, as is kRecordBytes, so both tables must keep the order available,
// running, finished. The sizes count an empty text as 2 bytes: the shared head takes 8, and the
// rest takes 9, 9 and 11, giving 17, 17 and 19.
constexpr Reader kReaders[] = {&ReadMessenge::QuestAdd, &ReadMessenge::QuestCurrent, &ReadMessenge::QuestFinish};
// A requirement is at least its kind byte.
constexpr int32_t kRequirementBytes = 1;
// A list never holds more quests than this, whatever the server sends.
constexpr int32_t kMaxQuests = 255;
// At this tutorial stage a quest that runs or is done adds the quest step.
constexpr int32_t kQuestTutorialStage = 14;
constexpr int32_t kQuestTutorialSub = 1;

// Id, kind, the extra byte and name, then the giver: every record starts so.
QuestPtr readHead(myReader& r, int8_t state) {
    // The state comes from the reader that was chosen and not from the record itself.
    auto quest = std::make_shared<MainQuest>(r.readShort());
    quest->questState = state;
    quest->questKind = r.readSByte();
    quest->runningState = r.readSByte();
    quest->name = r.readStringUTF();
    quest->giverId = r.readShort();
    return quest;
}

// Available and finished quests send their requirement as a bare kind byte, without target or
// counts.
void readKindOnly(myReader& r, MainQuest& quest) {
    DataQuest need;
    need.requirementKind = r.readSByte();
    quest.requirements.push_back(std::move(need));
}

DataQuest readRequirement(myReader& r) {
    DataQuest need;
    need.requirementKind = r.readSByte();
    // Kinds other than kill and collect end after their byte, which is why a requirement can be as
    // small as 1 byte. Kill and collect take 7: the kind and three shorts.
    if (need.requirementKind != DataQuest::kKill && need.requirementKind != DataQuest::kCollect) return need;
    const int16_t target = r.readShort();
    const int16_t needed = r.readShort();
    const int16_t have = r.readShort();
    // A target that SetDataQuest rejects refuses the whole message, not just this requirement.
    if (!need.SetDataQuest(target, needed, have)) throw MessageLimits::Refused();
    return need;
}

void readGroup(myReader& r, int8_t state, std::vector<QuestPtr>& into) {
    const auto index = static_cast<size_t>(state);
    // Each group has its own count byte, checked against the record size for its state.
    const int32_t count = MessageLimits::readByteCount(r, kRecordBytes[index]);
    for (int32_t i = 0; i < count; ++i) into.push_back(kReaders[index](r));
}

void replaceList(myReader& r) {
    std::vector<QuestPtr> quests;
    // The three groups follow one another in state order. They are gathered in a local list, and
    // the player's list is cleared only when the last one has been read.
    for (int8_t state = MainQuest::kAvailable; state <= MainQuest::kFinished; ++state) readGroup(r, state, quests);
    Player::vecQuest.removeAllElements();
    for (QuestPtr& quest : quests) Player::vecQuest.addElement(std::move(quest));
}

void removeQuest(int16_t id) {
    // An id that is not in the list is ignored.
    if (const QuestPtr quest = MainQuest::getQuest(id)) Player::vecQuest.removeElement(quest);
}

void putQuest(myReader& r) {
    const int8_t which = r.readSByte();
    // The byte goes on to index kReaders, so it must be in range before the next line.
    if (which < MainQuest::kAvailable || which > MainQuest::kFinished) throw MessageLimits::Refused();
    QuestPtr quest = kReaders[static_cast<size_t>(which)](r);
    if (which == MainQuest::kAvailable) {
        // A new quest that is not repeatable is also kept as the pending one; it is the same
        // object that goes into the list.
        if (quest->questKind != MainQuest::kRepeatable) Player::pendingQuest = quest;
    } else if (GameScreen::indexHelp == kQuestTutorialStage) {
        MainHelp::addStep(kQuestTutorialStage, kQuestTutorialSub);
    }
    // The earlier record of this quest goes first, so one that moves from running to finished is
    // listed once, at the end, and not twice.
    removeQuest(quest->questId);
    while (Player::vecQuest.size() >= kMaxQuests) Player::vecQuest.removeElementAt(0);
    // The loop before this drops entries from the front until at most 254 remain, so the list ends
    // with no more than 255.
    Player::vecQuest.addElement(std::move(quest));
}

void showQuestDialog(int16_t id) {
    const QuestPtr quest = MainQuest::getQuest(id);
    // Tested before end_Dialog, so an unknown id leaves the dialog on screen alone.
    if (!quest) return;
    GameCanvas::end_Dialog();
    auto box = std::make_shared<MsgDialog>();
    box->setinfoQuest(quest, true);
    GameCanvas::currentDialog = std::move(box);
}

// The NPCs' quest markers and the quest tab's attention mark follow the list.
void refreshMarks() {
    for (const auto& object : GameScreen::vecObject.list) {
        if (object && object->category == MainObject::kNpc) object->setTypeQuest();
    }
    bool attention = false;
    for (const auto& quest : Player::vecQuest.list) {
        // A running quest does not ask for attention; one waiting to be taken or handed in does.
        if (quest && (quest->questState == MainQuest::kAvailable || quest->questState == MainQuest::kFinished)) {
            attention = true;
        }
    }
    // Assigned even when false, which is how the mark goes away once the last such quest is gone.
    Player::newQuestHint = attention;
}

void readQuestMessage(myReader& r) {
    switch (r.readSByte()) {
        case kWholeList: replaceList(r); break;
        case kOneQuest: putQuest(r); break;
        case kRemove: removeQuest(r.readShort()); break;
        case kShowDialog: showQuestDialog(r.readShort()); break;
        default: break;
    }
    // Runs after every mode, including unknown ones. A refused message leaves by exception and
    // does not get here.
    refreshMarks();
}

void readProgress(myReader& r) {
    // Here the amount reached comes before the amount needed; in readRequirement the two are the
    // other way round.
    const int16_t target = r.readShort();
    const int8_t kind = r.readSByte();
    const int16_t have = r.readShort();
    const int16_t needed = r.readShort();
    std::string text;
    const auto& names = ObjectData::questItemNames;
    if (kind == kKillNotice) {
        text = T::killWord + " " + MainMonster::getCatalogyMonster(target)->name;
    } else if (kind == kCollectNotice && target >= 0 && static_cast<size_t>(target) < names.size()) {
        text = T::collectWord + " " + names[static_cast<size_t>(target)];
    } else {
        // An unknown notice kind, or a collect target outside the name table, shows nothing.
        return;
    }
    // With 3 of 10 done, the text ends in ": 3/10".
    text += ": " + std::to_string(have) + "/" + std::to_string(needed);
    // The second font marks a requirement that is met: 9/10 uses the first, 10/10 the second.
    Interface_Game::addInfoPlayerNormal(text, have < needed ? Interface_Game::noticeFont()
                                                            : Interface_Game::secondNoticeFont());
}
}  // namespace

QuestPtr ReadMessenge::QuestAdd(myReader& r) {
    QuestPtr quest = readHead(r, MainQuest::kAvailable);
    // The fields after the head differ in order from record to record, so the three readers cannot
    // share more than readHead. Here the talk text comes first, then the requirement kind.
    quest->talkText = r.readStringUTF();
    readKindOnly(r, *quest);
    quest->goalText = r.readStringUTF();
    quest->npcName = r.readStringUTF();
    quest->levelNeed = r.readShort();
    return quest;
}

QuestPtr ReadMessenge::QuestCurrent(myReader& r) {
    QuestPtr quest = readHead(r, MainQuest::kRunning);
    quest->hintText = r.readStringUTF();
    quest->goalText = r.readStringUTF();
    // A running quest may have several requirements, each of its own length, so the NPC name after
    // them is found only by reading them through.
    const int32_t count = MessageLimits::readByteCount(r, kRequirementBytes);
    for (int32_t i = 0; i < count; ++i) quest->requirements.push_back(readRequirement(r));
    quest->npcName = r.readStringUTF();
    quest->targetMapId = r.readShort();
    return quest;
}

QuestPtr ReadMessenge::QuestFinish(myReader& r) {
    QuestPtr quest = readHead(r, MainQuest::kFinished);
    // A finished quest names a receiver as well as the giver that readHead has already read.
    quest->receiverId = r.readShort();
    quest->talkText = r.readStringUTF();
    readKindOnly(r, *quest);
    quest->goalText = r.readStringUTF();
    quest->npcName = r.readStringUTF();
    quest->hintText = r.readStringUTF();
    return quest;
}

void ReadMessenge::List_Quest(Message& m) { guarded(m, readQuestMessage); }

void ReadMessenge::NumItemQuest(Message& m) { guarded(m, readProgress); }
