// Social requests: chat, party, friends, crews, master-disciple groups,
// bounties and dungeon ready lists.
#include <span>

#include "messages/GlobalService.h"
#include "net/RequestFields.h"
#include "platform/T.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/ListDungeon.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

using namespace request;

namespace {
// What follows the action byte of a crew or master-disciple command.
enum class Tail { Nothing, TextThenB, BThenLowA, TextThenA, A, ShortAThenB };

// One row pairs an action with the layout of its fields; an action without a row is sent as its
// byte alone.
struct ActionTail {
    int8_t action;
    Tail tail;
};

// Action numbers are not shared with kSudoTails: 16 takes a text and an int here but a text and a
// byte there, and 15 has a row only there.
constexpr ActionTail kClanTails[] = {
    {0, Tail::TextThenB}, {1, Tail::TextThenB},  {2, Tail::TextThenB},  {3, Tail::TextThenB},
    {5, Tail::TextThenB}, {6, Tail::BThenLowA},  {7, Tail::TextThenA},  {16, Tail::TextThenA},
    {10, Tail::A},        {11, Tail::A},         {12, Tail::A},         {14, Tail::ShortAThenB},
};

constexpr ActionTail kSudoTails[] = {
    {2, Tail::TextThenB},  {3, Tail::TextThenB}, {5, Tail::TextThenB}, {15, Tail::TextThenB},
    {16, Tail::TextThenB}, {6, Tail::BThenLowA}, {18, Tail::TextThenA}, {20, Tail::TextThenA},
    {10, Tail::A},         {12, Tail::A},        {19, Tail::A},         {14, Tail::ShortAThenB},
};

Tail tailOf(std::span<const ActionTail> table, int8_t action) {
    for (const auto& row : table) {
        if (row.action == action) return row.tail;
    }
    return Tail::Nothing;
}

// Callers pass text, a and b for every action; the table decides which are written, and the others
// are ignored.
void writeCommand(myWriter& w, std::span<const ActionTail> table, int8_t action, const std::string& text, int32_t a,
                  int8_t b) {
    w.writeByte(action);
    switch (tailOf(table, action)) {
        case Tail::TextThenB: return fields(U{text}, B{b})(w);
        // Here b comes first, and a is written as a byte, not as an int.
        case Tail::BThenLowA: return fields(B{b}, B{a})(w);
        case Tail::TextThenA: return fields(U{text}, I{a})(w);
        case Tail::A: return w.writeInt(a);
        case Tail::ShortAThenB: return fields(S{a}, B{b})(w);
        case Tail::Nothing: return;
    }
}

// The party actions that name a player.
bool partyActionNamesPlayer(int8_t action) { return action == 0 || action == 2 || action == 4 || action == 6; }

// Shows the own line in the incoming-messages tab of the chat window.
void echoChat(const std::string& text) {
    // Both are needed: the chat window receives the line and the player gives the name in front of
    // it. Before either exists the echo is skipped, though the chat request has already gone out.
    const auto& chat = GameCanvas::chatTabScreen;
    const auto& player = GameScreen::player;
    if (!chat || !player) return;
    chat->addNewChat(T::incomingMessagesTitle, "", player->name + ": " + text, 1, false, -1);
}
}  // namespace

void GlobalService::chatPopup(const std::string& text) {
    // The word "super" triggers checkChangeHair() as well, before the chat request; the text is
    // still sent and echoed like any other line.
    if (text == "super") checkChangeHair();
    build(17, fields(U{text}));
    echoChat(text);
}

void GlobalService::chatTab(const std::string& name, const std::string& text) {
    build(18, fields(U{name}, U{text}));
}

void GlobalService::World_Chanel(int8_t channel, const std::string& text) {
    build(-46, fields(B{channel}, U{text}));
}

void GlobalService::Quick_Chat_TeamBattle(int8_t value, int8_t phrase, int8_t extra, const std::string& text) {
    build(51, fields(B{value}, B{phrase}, B{extra}, U{text}));
}

void GlobalService::Party(int8_t action, int16_t playerId) {
    build(-25, [&](myWriter& w) {
        w.writeByte(action);
        // Only actions 0, 2, 4 and 6 carry the player id; for another action the argument is
        // ignored and the body is one byte.
        if (partyActionNamesPlayer(action)) w.writeShort(playerId);
    });
}

void GlobalService::Friend(int8_t action, int32_t playerId) { build(-29, fields(B{action}, I{playerId})); }

void GlobalService::ListFromServer(int8_t kind, int8_t listType, int8_t page) {
    build(-30, fields(B{kind}, B{listType}, B{page}));
}

void GlobalService::Show_Player_Info(const std::string& name) { build(-42, fields(U{name})); }

void GlobalService::Clan_CMD(int8_t action, const std::string& text, int32_t a, int8_t b) {
    build(-52, [&](myWriter& w) { writeCommand(w, kClanTails, action, text, a, b); });
}

void GlobalService::Sudo_CMD(int8_t action, const std::string& text, int32_t a, int8_t b) {
    build(-108, [&](myWriter& w) { writeCommand(w, kSudoTails, action, text, a, b); });
}

// Same command as Sudo_CMD but without its table: the body is the action byte alone, even for an
// action that has a row.
void GlobalService::Send_Sudo(int8_t action) { build(-108, fields(B{action})); }

void GlobalService::Clan_Fight(int8_t action, int16_t id, int8_t value) {
    build(101, fields(B{action}, S{id}, B{value}));
}

void GlobalService::Clan_Fight_List_Mem(int8_t action, const mVector<std::shared_ptr<InfoMemList>>& members) {
    build(101, [&](myWriter& w) {
        w.writeByte(action);
        writeByteCount(w, members.list.size());
        for (const auto& member : members.list) w.writeShort(entry(member).id);
    });
}

void GlobalService::Room_Wanted(int8_t room) { build(-85, fields(B{room})); }

void GlobalService::Chest_Wanted(int8_t value, int16_t itemId) { build(-86, fields(B{value}, S{itemId})); }

void GlobalService::Send_Wanted_Poster(int8_t action, int16_t posterId) {
    build(-89, fields(B{action}, S{posterId}));
}

void GlobalService::Send_Wanted_Poster_Action(int8_t action, int16_t posterId, int8_t value) {
    build(-89, fields(B{action}, S{posterId}, B{value}));
}

void GlobalService::Check_List_Pho_Bang(int8_t action) {
    // The second field is read from shared state at the moment of the call, so checkListId must be
    // set beforehand.
    build(-74, fields(B{action}, S{ListDungeon::checkListId}));
}

// Turns "et" plus a number into an emotion id: "et0" to "et9" give 20 to 29, "et10" to "et14" give
// 30 to 34. Text after the matched digits is ignored, and -1 means no match.
int16_t GlobalService::CheckEmotion(const std::string& text) {
    // Only ASCII is compared, so bytes and characters agree here.
    if (text.size() < 3 || text.compare(0, 2, "et") != 0) return -1;
    const char third = text[2];
    // Tried before the single digit, which would otherwise take "et12" as 1 and give 21 instead of
    // 32. A fourth character outside 0 to 4 falls through, so "et15" gives 21.
    if (text.size() >= 4 && third == '1' && text[3] >= '0' && text[3] <= '4') {
        return static_cast<int16_t>(30 + (text[3] - '0'));
    }
    if (third >= '0' && third <= '9') return static_cast<int16_t>(20 + (third - '0'));
    return -1;
}
