/*
 * Keeps the inbox of invitations and private messages in Player::vecEvent, and fills the rows that
 * describe crew members and characters. An arriving event enters through setTypeEvent, which may
 * refuse it, updates or adds its row, and raises a notice for invitations. setAction answers a
 * chosen row: it marks the row read, then opens the chat or a dialog. What differs between kinds
 * comes mostly from the kKinds table, and removal goes through removeEvent so that list and notice
 * stay in step.
 */
#include "social/InfoMemList.h"

#include <algorithm>
#include <array>
#include <vector>

#include "hud/Interface_Game.h"
#include "platform/T.h"
#include "platform/Utf8Text.h"
#include "social/ChatTabScreen.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int8_t kMessageKind = 2;
constexpr int8_t kJoinKind = 5;
constexpr int8_t kSystemTabKind = 1;
// A join request's sender shows whole up to this many characters, else cut
// to kJoinNameCut.
constexpr size_t kJoinNameWhole = 16;
constexpr size_t kJoinNameCut = 15;

using Opening = std::string (*)(const InfoMemList&);

// One invitation kind: its icon (-1 leaves the icon as it is), the chat
// filter switch that may refuse it (-1 never; the switch is also the index
// of the word of its refusal line), whether its dialog has a close
// command, and its dialog text.
struct KindRow {
    int8_t icon;
    int8_t filterSwitch;
    bool closeCommand;
    Opening opening;
};

// The position in the table is the kind number, so a row put in the middle would shift the meaning
// of every later kind. Kind 2, the private message, has no dialog text because setAction opens the
// chat for it.
const std::array<KindRow, 9> kKinds{{
    {1, 2, true, [](const InfoMemList& e) { return e.name + " " + T::friendOpeningText; }},
    {2, 3, true, [](const InfoMemList& e) { return e.name + T::partyOpeningText; }},
    {0, -1, true, nullptr},
    // A name is never expanded again: the text is filled in one pass. A
    // duel with option 1 has no text of its own and shows this one.
    {3, 5, true,
     [](const InfoMemList& e) {
         return GameMidlet::format(T::duelOpeningFormat, std::vector<std::string>{e.name, std::to_string(e.value)});
     }},
    {4, 4, true, [](const InfoMemList& e) { return e.name + " " + T::tradeOpeningText; }},
    {2, -1, true, [](const InfoMemList& e) { return e.fullText; }},
    {5, -1, true, [](const InfoMemList& e) { return e.name + T::crewOpeningText; }},
    {6, -1, true, [](const InfoMemList& e) { return e.name + T::crewFightOpeningText; }},
    {-1, -1, false, [](const InfoMemList& e) { return e.name + T::discipleOpeningText; }},
}};

const KindRow* rowOf(int8_t kind) {
    // Null for a kind outside 0 to 8; callers then skip the filter, leave the icon alone and open
    // no dialog.
    return kind >= 0 && kind < int8_t(kKinds.size()) ? &kKinds[size_t(kind)] : nullptr;
}

// Room for one more row: the oldest read row after the first goes, else
// the oldest after the first.
void makeRoom(InfoMemList::List& inbox) {
    // The list passed must be Player::vecEvent, since removeEvent takes the row from there.
    if (inbox.size() < InfoMemList::kMaxInboxRows) return;
    auto& rows = inbox.list;
    // New rows are added at the end, so the search from the front meets the oldest first. In a
    // full list whose second row is unread and third is read, the third goes; if all are unread,
    // the second goes. The first row always stays.
    auto dropped = std::find_if(rows.begin() + 1, rows.end(), [](const auto& row) { return row && !row->unread; });
    if (dropped == rows.end()) dropped = rows.begin() + 1;
    InfoMemList::removeEvent(*dropped);
}

void showNotice(const std::shared_ptr<InfoMemList>& row) {
    Interface_Game::eventNotice = row;
    Interface_Game::eventNoticeY = InfoMemList::kNoticeY;
}
}  // namespace

void InfoMemList::updateChar(int16_t headId, int16_t hairId, int16_t extra, int16_t body, int16_t leg,
                             int16_t weapon) {
    // A new preview, so nothing set on the old one carries over; updateCharFullPart alone changes
    // the parts of the existing one.
    preview = std::make_shared<MainObject>();
    updateCharFullPart(headId, hairId, extra, body, leg, weapon);
}

void InfoMemList::updateCharFullPart(int16_t headId, int16_t hairId, int16_t extra, int16_t body, int16_t leg,
                                     int16_t weapon) {
    if (!preview) preview = std::make_shared<MainObject>();
    preview->sethead(headId);
    preview->sethair(hairId);
    preview->facePart = extra;
    preview->body = body;
    preview->leg = leg;
    preview->weapon = weapon;
}

void InfoMemList::updateMemClan(const std::string& memberName, int16_t level, int8_t rank, int16_t shipsSunk,
                                int16_t quests, int16_t rubies, int32_t contribution) {
    name = memberName;
    lv = level;
    chucvu = rank;
    numdo = shipsSunk;
    numq = quests;
    numruby = rubies;
    congHien = contribution;
}

std::shared_ptr<InfoMemList> InfoMemList::getMem(int32_t memberId, const List& list) {
    for (const auto& row : list.list) {
        if (row && row->id == memberId) return row;
    }
    return nullptr;
}

std::shared_ptr<InfoMemList> InfoMemList::getEvent(const std::string& eventName, int8_t eventKind) {
    for (const auto& row : Player::vecEvent.list) {
        // Name and kind together identify a row, so one sender can have a trade and a party
        // invitation side by side.
        if (row && row->name == eventName && row->kind == eventKind) return row;
    }
    return nullptr;
}

std::string InfoMemList::getCaptionClan(int8_t rank) {
    switch (rank) {
        case 0: return T::crewCaptainTitle;
        case 1: return T::crewOfficerTitle;
        case 2: return T::crewNavigatorTitle;
        // Any rank outside 0 to 2 counts as a plain member.
        default: return T::crewMemberTitle;
    }
}

// True means the event was refused, and setTypeEvent then stops with the inbox untouched. Kinds
// with a filter switch of -1 always pass.
bool InfoMemList::checkReturnEvent(int8_t eventKind, const std::string& sender) {
    const KindRow* row = rowOf(eventKind);
    if (!row || row->filterSwitch < 0) return false;
    if (!MsgSpamSetup::isCheckSpam(row->filterSwitch, "")) return false;
    const T::List& words = T::requestNoticeSuffixes;
    // A word list too short for the switch costs the line its word, but the event is still
    // refused.
    const std::string word = size_t(row->filterSwitch) < words.size() ? words[size_t(row->filterSwitch)] : "";
    const std::string line = sender + word + GameCanvas::getTextTime() + "\n";
    // Without a chat window the refusal leaves no line.
    if (ChatTabScreen* chat = GameCanvas::chatTabScreen.get()) {
        chat->addNewChat(T::systemSender, "", line, kSystemTabKind, false, -1);
    }
    return true;
}

void InfoMemList::setTypeEvent(int32_t eventId, int8_t eventKind, const std::string& eventName,
                               const std::string& eventInfo, int32_t eventValue, int32_t eventOption) {
    if (checkReturnEvent(eventKind, eventName)) return;
    // A repeated event overwrites its row in place and makes it unread again; eventId is used only
    // for a new row.
    std::shared_ptr<InfoMemList> row = getEvent(eventName, eventKind);
    const bool fresh = row == nullptr;
    if (fresh) row = std::make_shared<InfoMemList>(eventId);
    row->kind = eventKind;
    row->name = eventName;
    row->unread = true;
    row->info = eventInfo;
    row->value = eventValue;
    if (const KindRow* kindRow = rowOf(eventKind); kindRow && kindRow->icon >= 0) row->icon = kindRow->icon;
    // Only kinds 3 and 7 take the option; rows of other kinds keep the one they have.
    if (eventKind == 3 || eventKind == 7) row->option = int8_t(eventOption);
    if (eventKind == kJoinKind) {
        row->fullText = eventName + eventInfo;
        // Counted in characters, not bytes, so accented names are not cut early: 16 characters
        // show whole, 17 are cut to 15.
        const bool longName = Utf8Text::length(eventName) > kJoinNameWhole;
        row->info = longName ? Utf8Text::prefix(eventName, kJoinNameCut) : eventName;
        // The row is listed under the common join caption, while fullText keeps the sender and
        // text for the dialog.
        row->name = T::joinGroupName;
    } else if (eventKind == kMessageKind) {
        // A private message is unread only if it has text and does not come under the incoming
        // messages title.
        row->unread = eventName != T::incomingMessagesTitle && !eventInfo.empty();
    }
    if (fresh) {
        // Room is made before the row is added, so the new row cannot be the one dropped.
        makeRoom(Player::vecEvent);
        Player::vecEvent.addElement(row);
    }
    // Private messages have their tab's blink and the badge; the box is
    // for invitations.
    if (row->unread && eventKind != kMessageKind) showNotice(row);
    // Comes last, once the rows and their unread flags are settled.
    GameScreen::setNumMess();
}

void InfoMemList::markRead() {
    unread = false;
    // Compared by object, so reading one row leaves another row's notice up.
    if (Interface_Game::eventNotice.get() == this) Interface_Game::eventNotice.reset();
}

void InfoMemList::removeEvent(const std::shared_ptr<InfoMemList>& row) {
    if (!row) return;
    // Takes down the row's notice first, so that no notice is left for a row no longer in the
    // inbox.
    row->markRead();
    Player::vecEvent.removeElement(row);
}

void InfoMemList::openChatOf(const std::string& sender) {
    ChatTabScreen* chat = GameCanvas::chatTabScreen.get();
    // Nothing to do when the chat already shows; this also keeps it from being passed to its own
    // Show below.
    if (!chat || GameCanvas::currentScreen == chat) return;
    chat->addNewChat(sender, "", "", 0, true, -1);
    chat->Show(GameCanvas::currentScreen);
}

std::string InfoMemList::openingText() const {
    const KindRow* row = rowOf(kind);
    return row && row->opening ? row->opening(*this) : std::string();
}

void InfoMemList::setAction() {
    markRead();
    GameScreen::setNumMess();
    const KindRow* row = rowOf(kind);
    // A row of unknown kind has been marked read by now, but opens nothing.
    if (!row) return;
    if (kind == kMessageKind) return openChatOf(name);
    MsgDialog::Commands commands;
    // Without an inbox window the dialog gets no commands from here, only the close command where
    // the kind's table row asks for one.
    if (const MainEvent* inbox = GameCanvas::inbox.get()) commands = inbox->commandsFor(kind);
    GameCanvas::Start_Normal_DiaLog(openingText(), std::move(commands), row->closeCommand);
}
