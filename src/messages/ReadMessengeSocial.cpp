// Social messages: the party list and party invitations (-25), speech
// bubbles (17), chat lines (18), quick chat (52), the chat window (50),
// friends (-29), the server's paged lists (-30), duel invitations (-35) and
// the dungeon ready list (-74). Each handler reads its whole message into a
// record first, so a cut or malformed message changes nothing; names and
// texts are made plain as they are read.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "messages/ScreenSlot.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/PlainText.h"
#include "platform/T.h"
#include "social/BlackList.h"
#include "social/ChatTabScreen.h"
#include "social/FriendList.h"
#include "social/InfoMemList.h"
#include "social/ListDungeon.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "social/WantedScreen.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
using Row = std::shared_ptr<InfoMemList>;
using Rows = InfoMemList::List;

// Smallest wire sizes of one entry.
constexpr int32_t kPlayerEntryBytes = 19;
// Each figure is the sum of the fixed fields plus two length bytes for every string, as if the
// string were empty. A bounty entry is 4 for the id, 2 for the name, 6 x 2 for the parts and 2 x 4
// for icon and bounty, so 26. Adding or dropping a field in an entry reader means changing its
// figure here too.
constexpr int32_t kBountyEntryBytes = 26;
constexpr int32_t kCrewEntryBytes = 10;
constexpr int32_t kMemberEntryBytes = 8;
constexpr int32_t kDungeonEntryBytes = 6;

constexpr int8_t kPlayerCategory = 0;
constexpr int8_t kChannelKind = 1;
constexpr int8_t kPrivateKind = 0;
constexpr int8_t kFriendInvitation = 0;
constexpr int8_t kPartyInvitation = 1;
constexpr int8_t kDuelInvitation = 3;
constexpr int8_t kJoinRequest = 5;
constexpr int8_t kBlackListType = 2;
constexpr int8_t kReady = 1;
constexpr int8_t kNotReady = 2;

std::string readName(myReader& r) { return PlainText::name(r.readStringUTF()); }
std::string readLine(myReader& r) { return PlainText::line(r.readStringUTF()); }

// Gives an empty string while there is no player, so the row readers can compare names without a
// null check.
std::string ownName() { return GameScreen::player ? GameScreen::player->name : std::string(); }

// Only the space character counts as blank, and an empty text is blank too, because all_of holds
// for an empty range.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Reads a count and then that many entries in wire order. readEntry must consume exactly one
// entry, since the next one starts where it stops, and bytesEach must be the smallest size that
// entry can have.
template <class ReadEntry>
Rows readEntries(myReader& r, int32_t bytesEach, ReadEntry readEntry) {
    Rows rows;
    const int32_t count = MessageLimits::readByteCount(r, bytesEach);
    for (int32_t i = 0; i < count; ++i) rows.addElement(readEntry(r));
    return rows;
}

void showOverGameScreen(MainScreen& screen) { screen.Show(GameCanvas::gameScreen.get()); }

// The line name + ": " + text in the incoming messages' tab.
void toIncomingTab(const MainObject& object, const std::string& text) {
    // Objects of other categories still get their bubble from applySpeech, but no line in the tab.
    if (object.category != kPlayerCategory) return;
    if (ChatTabScreen* chat = GameCanvas::chatTabScreen.get()) {
        chat->addNewChat(T::incomingMessagesTitle, "", object.name + ": " + text, kChannelKind, false, -1);
    }
}

// --- -25: the party ---

struct PartyMessage {
    // Only the fields that the action carries are filled by readParty; the others keep these
    // defaults.
    int8_t action = 0;
    int16_t id = 0;
    std::string name;
    // One member (action 1) or the whole list (action 5).
    Rows members;
};

// The id comes in as a parameter because action 1 has already read it into the message, while the
// list of action 5 reads it just before the call. Either way the reader stands at the name here.
Row readMember(myReader& r, int16_t id) {
    auto member = std::make_shared<InfoMemList>(id);
    member->name = readName(r);
    member->mapId = r.readShort();
    member->leader = r.readSByte();
    member->zone = r.readSByte();
    return member;
}

PartyMessage readParty(myReader& r) {
    PartyMessage p;
    p.action = r.readSByte();
    switch (p.action) {
        // An invitation and a request to join share one layout, so they differ only in the event
        // that applyParty raises.
        case 0:
        case 7:
            p.id = r.readShort();
            p.name = readName(r);
            break;
        case 1:
            p.id = r.readShort();
            p.members.addElement(readMember(r, p.id));
            break;
        case 2:
            p.id = r.readShort();
            break;
        case 5:
            p.members = readEntries(r, kMemberEntryBytes, [](myReader& in) { return readMember(in, in.readShort()); });
            break;
        // Action 3 also ends here: it clears the party and needs nothing beyond the action byte.
        default:
            break;
    }
    return p;
}

// Writes the new values into the row already in the party, so whoever shares that row sees them; a
// new row is made only for an unknown id.
void updateMember(const InfoMemList& read) {
    Rows& party = Player::vecPartyMember;
    Row member = InfoMemList::getMem(read.id, party);
    if (!member) {
        // The limit is tested only for newcomers, so a member already listed is still updated when
        // the party is full.
        if (party.size() >= InfoMemList::kMaxMembers) return;
        member = std::make_shared<InfoMemList>(read.id);
        party.addElement(member);
    }
    member->name = read.name;
    member->mapId = read.mapId;
    member->leader = read.leader;
    member->zone = read.zone;
    PartyScreen::copyVitals(*member);
}

void applyParty(const PartyMessage& p) {
    Rows& party = Player::vecPartyMember;
    // Taken before the switch, because party is a reference to the live list and its size may
    // differ afterwards.
    const int32_t before = party.size();
    switch (p.action) {
        case 0:
            InfoMemList::setTypeEvent(p.id, kPartyInvitation, p.name, T::partyInviteText, 0, 0);
            break;
        case 1:
            if (const Row read = p.members.elementAt(0)) updateMember(*read);
            break;
        case 2:
            party.removeElement(InfoMemList::getMem(p.id, party));
            break;
        case 3:
            party.removeAllElements();
            break;
        case 5:
            // The received list replaces the old one outright, so members absent from it are gone.
            // The vitals are then copied for each row, as the message carries none.
            party = p.members;
            for (const auto& member : party.list) PartyScreen::copyVitals(*member);
            break;
        case 7:
            InfoMemList::setTypeEvent(p.id, kJoinRequest, p.name, T::joinPartyText, 0, 0);
            break;
        default:
            break;
    }
    // The open party screen is refreshed when the number of members changes, for example from 3 to
    // 2. A change inside an existing row leaves the count alone and does not call updateInfo.
    if (party.size() != before && GameCanvas::currentScreen == &PartyScreen::gI()) PartyScreen::gI().updateInfo();
}

// --- 17 and 52: speech ---

struct Speech {
    // Serves both speech messages: 17 fills text and leaves phrase at -1, while 52 fills phrase
    // and leaves text empty.
    int16_t id = 0;
    int8_t category = 0;
    std::string text;
    int8_t phrase = -1;
};

// The text is passed apart from the record because quick chat takes it from the phrase table
// instead of the message. Speech from an object that is not found is dropped.
void applySpeech(const Speech& s, const std::string& text) {
    const std::shared_ptr<MainObject> object = MainObject::get_Object(s.id, s.category);
    if (!object) return;
    object->pendingChat = text;
    toIncomingTab(*object, text);
}

// --- 18: chat lines ---

struct ChannelRow {
    // A pointer to the title instead of a copy, so the table does not depend on the titles being
    // set up before it, and each comparison uses the title's present value.
    const std::string* name;
    // The word before ": " on the tab's lines; none without one.
    const std::string* prefixWord;
    int8_t kind;
};

// The tabs with fixed titles. The search takes the first match, so if two titles were ever the
// same text, the upper row would decide prefix and kind.
const ChannelRow kChannels[] = {
    {&T::incomingMessagesTitle, &T::announcementTitle, kChannelKind},
    {&T::eventsCaption, nullptr, kChannelKind},
    {&T::dungeonTabName, nullptr, kChannelKind},
    {&T::notificationTabName, nullptr, kChannelKind},
    {&T::captainTabName, nullptr, kChannelKind},
    {&T::crewTabName, nullptr, kPrivateKind},
    {&T::groupCaption, nullptr, kPrivateKind},
};

struct ChatLine {
    std::string tab;
    std::string text;
};

// Sorts a line by its tab name. With the incoming messages' title the prefix is the announcement
// word and ": "; the other known tabs get an empty prefix.
void applyChatLine(const ChatLine& line) {
    ChatTabScreen* chat = GameCanvas::chatTabScreen.get();
    if (!chat || blank(line.text)) return;
    const auto channel = std::find_if(std::begin(kChannels), std::end(kChannels),
                                      [&](const ChannelRow& row) { return *row.name == line.tab; });
    // A name outside the table is used both as the tab and as the speaker: a line for tab "Bob"
    // goes to tab "Bob" with the prefix "Bob: ", through the call that checks for spam.
    if (channel == std::end(kChannels)) {
        return chat->addNewChatCheckSpam(line.tab, line.tab + ": ", line.text, kPrivateKind, false);
    }
    const std::string prefix = channel->prefixWord ? *channel->prefixWord + ": " : "";
    chat->addNewChat(line.tab, prefix, line.text, channel->kind, false, -1);
}

// --- -29: friends ---

struct FriendMessage {
    int8_t action = 0;
    // Wide enough for both forms on the wire: action 0 sends the id as a short, action 1 as an
    // int.
    int32_t id = 0;
    std::string name;
    Rows rows;
};

FriendMessage readFriend(myReader& r) {
    FriendMessage f;
    f.action = r.readSByte();
    switch (f.action) {
        case 0:
            f.id = r.readShort();
            f.name = readName(r);
            break;
        case 1:
            f.id = r.readInt();
            break;
        case 2:
            f.rows = readEntries(r, kPlayerEntryBytes, ReadMessenge::ReadInfoMemList);
            break;
        case 3:
            f.rows.addElement(ReadMessenge::ReadInfoMemList(r));
            break;
        default:
            break;
    }
    return f;
}

void applyFriend(const FriendMessage& f) {
    Rows& friends = Player::vecFriend;
    switch (f.action) {
        case 0:
            return InfoMemList::setTypeEvent(f.id, kFriendInvitation, f.name, T::friendInviteText, 0, 0);
        case 1:
            friends.removeElement(InfoMemList::getMem(f.id, friends));
            return FriendList::gI().updateInfo();
        case 2: {
            friends = f.rows;
            // Set even when the received list is empty, so an empty friend list can be told from
            // one that has not arrived.
            Player::friendListReceived = true;
            FriendList& list = FriendList::gI();
            list.updateInfo();
            // The flag is tested before it is cleared. If it was set, the list is stored without
            // opening the screen; the next list opens it unless the flag has been set again by
            // then.
            if (!Player::friendListAsked) showOverGameScreen(list);
            Player::friendListAsked = false;
            return;
        }
        case 3:
            // With the list already at the limit the new friend is left out, but the screen is
            // refreshed all the same.
            if (friends.size() < InfoMemList::kMaxMembers) friends.addElement(f.rows.elementAt(0));
            return FriendList::gI().updateInfo();
        default:
            return;
    }
}

// --- -30: the server's lists ---

struct ServerList {
    int8_t type = 0;
    std::string title;
    int8_t page = 0;
    Rows rows;
};

// Type, title and page come first in every list, and the type then picks the row layout. A wrong
// choice would misread every row, as the layouts differ in id width and fields.
ServerList readServerList(myReader& r) {
    ServerList l;
    l.type = r.readSByte();
    l.title = readLine(r);
    l.page = r.readSByte();
    if (PlayerListServer::typeClan(l.type)) {
        l.rows = readEntries(r, kCrewEntryBytes, ReadMessenge::ReadInfoClanList);
    } else if (l.type == WantedScreen::kListType) {
        l.rows = readEntries(r, kBountyEntryBytes, ReadMessenge::ReadInfoMemListWanted);
    } else {
        l.rows = readEntries(r, kPlayerEntryBytes, ReadMessenge::ReadInfoMemList);
    }
    return l;
}

// Builds a new screen for each list received, so a further page replaces the screen rather than
// adding to its rows. The bounty screen takes the rows alone, without title or page.
void applyServerList(const ServerList& l) {
    if (l.type == kBlackListType) {
        return showOverGameScreen(
            replaceScreen(BlackList::instance, std::make_shared<BlackList>(l.type, l.rows, l.title, l.page)));
    }
    if (l.type == WantedScreen::kListType) {
        return showOverGameScreen(replaceScreen(WantedScreen::instance, std::make_shared<WantedScreen>(l.rows)));
    }
    showOverGameScreen(replaceScreen(PlayerListServer::instance,
                                   std::make_shared<PlayerListServer>(l.type, l.rows, l.title, l.page)));
}

// --- -35: duels ---

struct Duel {
    int8_t action = 0;
    int16_t id = 0;
    std::string name;
    int16_t value = 0;
    // Stays 0 when the message ends after value.
    int8_t option = 0;
};

Duel readDuel(myReader& r) {
    Duel d;
    d.action = r.readSByte();
    // Other actions stop after the first byte, and Fight ignores them as well.
    if (d.action != 0) return d;
    d.id = r.readShort();
    d.name = readName(r);
    d.value = r.readShort();
    // Older servers end here.
    if (r.available() > 0) d.option = r.readSByte();
    return d;
}

// --- -74: the dungeon ready list ---

struct DungeonList {
    // Text belongs to actions 0 and 2, id to actions 1 and 3, and rows to action 0 alone.
    int8_t action = 0;
    std::string text;
    int16_t id = 0;
    Rows rows;
};

Row readDungeonEntry(myReader& r) {
    auto row = std::make_shared<InfoMemList>(r.readShort());
    row->name = readName(r);
    row->mapId = r.readShort();
    return row;
}

// The action is handed in because List_Player_Check has already read it, together with the list id
// that stands between it and this body.
DungeonList readDungeonBody(myReader& r, int8_t action) {
    DungeonList d;
    d.action = action;
    if (action == 0) {
        d.text = readLine(r);
        d.rows = readEntries(r, kDungeonEntryBytes, readDungeonEntry);
    } else if (action == 1 || action == 3) {
        d.id = r.readShort();
    } else if (action == 2) {
        d.text = readLine(r);
    }
    return d;
}

// Changes the shared row in place, so the list itself needs no update. An id that is not in the
// list is ignored.
void markReady(int16_t id, int8_t mark) {
    if (const Row row = InfoMemList::getMem(id, ListDungeon::vecList)) row->status = mark;
}

void applyDungeonList(const DungeonList& d) {
    switch (d.action) {
        case 0: {
            ListDungeon::vecList = d.rows;
            const Row first = d.rows.elementAt(0);
            // The first row is the leader's and counts as ready from the start. vecList was copied
            // from d.rows but shares its row objects, so the mark shows there too.
            if (first) first->status = kReady;
            // False for an empty list or while there is no player. It is set, like vecList, before
            // the screen is built and shown.
            ListDungeon::isLeader = first && GameScreen::player && first->id == GameScreen::player->id;
            ListDungeon::instance = std::make_shared<ListDungeon>(ListDungeon::kListType, d.text);
            return showOverGameScreen(*ListDungeon::instance);
        }
        case 1:
            return markReady(d.id, kReady);
        case 3:
            return markReady(d.id, kNotReady);
        // Ends the ready list: the rows are dropped, the game screen comes back if another one is
        // open, and only then does the dialog start, so that it follows the screen change.
        case 2:
            ListDungeon::vecList.removeAllElements();
            if (GameCanvas::gameScreen && GameCanvas::currentScreen != GameCanvas::gameScreen.get()) {
                GameCanvas::gameScreen->Show();
            }
            GameCanvas::Start_Normal_Only_CmdClose_DiaLog(d.text);
            return;
        default:
            return;
    }
}
}  // namespace

// Serves both the friend list and the server's player lists. The reads follow the wire order and
// add up to the 19 bytes of kPlayerEntryBytes when both strings are empty.
Row ReadMessenge::ReadInfoMemList(myReader& r) {
    auto row = std::make_shared<InfoMemList>(r.readInt());
    row->name = readName(r);
    // The player's own row is recognised by name, not by id.
    row->isMe = row->name == ownName();
    row->lv = r.readShort();
    row->head = r.readShort();
    row->hair = r.readShort();
    row->extraPart = r.readShort();
    row->status = r.readSByte();
    row->info = readLine(r);
    row->order = r.readShort();
    return row;
}

Row ReadMessenge::ReadInfoMemListWanted(myReader& r) {
    auto row = std::make_shared<InfoMemList>(r.readInt());
    row->name = readName(r);
    row->isMe = row->name == ownName();
    // The parts are read in a loop first because C++ does not fix the order in which call
    // arguments are evaluated; six readShort calls inside updateChar's argument list could swap
    // the parts.
    std::array<int16_t, 6> parts{};
    for (int16_t& part : parts) part = r.readShort();
    row->updateChar(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    row->preview->wantedIcon = r.readInt();
    row->preview->bounty = r.readInt();
    return row;
}

// The id is a short here, whereas the other two row readers take an int.
Row ReadMessenge::ReadInfoClanList(myReader& r) {
    auto row = std::make_shared<InfoMemList>(r.readShort());
    row->name = readName(r);
    row->info = readLine(r);
    row->mapId = r.readShort();
    row->order = r.readShort();
    return row;
}

void ReadMessenge::Party(Message& m) {
    if (const auto party = readWhole(m, readParty)) applyParty(*party);
}

void ReadMessenge::ChatPopup(Message& m) {
    const auto speech = readWhole(m, [](myReader& r) {
        Speech s;
        s.id = r.readShort();
        s.category = r.readSByte();
        s.text = readLine(r);
        return s;
    });
    if (speech) applySpeech(*speech, speech->text);
}

void ReadMessenge::QuickChat(Message& m) {
    const auto speech = readWhole(m, [](myReader& r) {
        Speech s;
        s.id = r.readShort();
        s.category = r.readSByte();
        s.phrase = r.readSByte();
        return s;
    });
    const T::List& phrases = T::quickChatTexts;
    // The phrase is a signed byte, so a sent 200 arrives as -56 and is refused. The negative test
    // must come before the cast to size_t, and a list of 10 phrases accepts 0 to 9.
    if (!speech || speech->phrase < 0 || size_t(speech->phrase) >= phrases.size()) return;
    applySpeech(*speech, phrases[size_t(speech->phrase)]);
}

void ReadMessenge::ChatTab(Message& m) {
    const auto line = readWhole(m, [](myReader& r) {
        ChatLine l;
        l.tab = readName(r);
        l.text = readLine(r);
        return l;
    });
    if (line) applyChatLine(*line);
}

void ReadMessenge::OpenMessenger(Message&) {
    ChatTabScreen* chat = GameCanvas::chatTabScreen.get();
    if (!chat) return;
    // The tab is chosen before the screen is shown. The screen open at that moment is handed to
    // Show, unlike the lists, which pass the game screen.
    chat->getCurTab(1);
    chat->Show(GameCanvas::currentScreen);
}

void ReadMessenge::Friend(Message& m) {
    if (const auto message = readWhole(m, readFriend)) applyFriend(*message);
}

void ReadMessenge::ListPlayerServer(Message& m) {
    if (const auto list = readWhole(m, readServerList)) applyServerList(*list);
}

void ReadMessenge::Fight(Message& m) {
    const auto duel = readWhole(m, readDuel);
    if (!duel || duel->action != 0) return;
    InfoMemList::setTypeEvent(duel->id, kDuelInvitation, duel->name, T::duelInviteText, duel->value, duel->option);
}

// Reads the message in two steps: first the action and list id common to all actions, then the
// body, whose layout depends on that action.
void ReadMessenge::List_Player_Check(Message& m) {
    const auto head = readWhole(m, [](myReader& r) {
        const int8_t action = r.readSByte();
        return std::pair{action, r.readShort()};
    });
    if (!head) return;
    // Stored for every action, including those for which readDungeonBody reads nothing more.
    ListDungeon::checkListId = head->second;
    const auto body = readWhole(m, [&](myReader& r) { return readDungeonBody(r, head->first); });
    if (body) applyDungeonList(*body);
}
