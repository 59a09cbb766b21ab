#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"

class MainItem;
class MainObject;
class QuaNapThe;

// The one record behind every list of people and rows of the social
// screens: friends, black list, party, crew and master-disciple members,
// the server's player lists, the dungeon ready list, bounty and reward rows,
// and the invitation inbox (the own player's event list).
//
// It also owns the inbox's rules: posting an invitation (setTypeEvent),
// refusing one under the chat filter with a line in the chat window's
// system tab (checkReturnEvent), and opening one with its answers
// (setAction). Invitation kinds: 0 friend request, 1 party invitation,
// 2 private message, 3 duel, 4 trade, 5 someone asks to join the own party,
// 6 crew invitation, 7 crew challenge, 8 disciple request.
//
// Main thread only.
class InfoMemList {
public:
    using List = mVector<std::shared_ptr<InfoMemList>>;

    // The inbox keeps this many rows; a new one drops the oldest read row
    // after the first, else the oldest after the first.
    static constexpr int32_t kMaxInboxRows = 60;
    // The friend and party lists the server edits one row at a time stop
    // growing here.
    static constexpr int32_t kMaxMembers = 256;
    // Where the HUD's summary box of the newest invitation stands.
    static constexpr int32_t kNoticeY = 40;

    // Player or sender name; "Vào nhóm" for a join request (kind 5).
    std::string name;
    // The second line: an invitation's text, a message's first line, a
    // member's status line, a crew's description.
    std::string info;
    // Kind 5: the sender's name followed by the invitation text.
    std::string fullText;
    // Master-disciple members: the member's first name text and the points.
    std::string altName;
    std::string groupText;
    // A figure dressed from part ids (bounty lists).
    std::shared_ptr<MainObject> preview;
    // Bounty posted-order rows: the receiver's name.
    std::string wantedText;
    std::shared_ptr<QuaNapThe> rewardCell;
    std::shared_ptr<MainItem> auctionItem;
    // Player, crew or row id; most requests send it cut to 16 bits.
    int32_t id = 0;
    // A party member's hit points, kept up to date by the combat messages.
    int32_t hp = 0;
    int32_t maxHp = 0;
    // Negative: not shown.
    int32_t lv = -1;
    // The duel fee, 5 for crew challenges, else 0.
    int32_t value = 0;
    // Crew member statistics.
    int32_t numdo = 0;
    int32_t numq = 0;
    // The list position the server gives; lists are sorted ascending by it.
    int32_t order = 0;
    int32_t numruby = 0;
    int32_t congHien = 0;
    // Party and dungeon lists: the member's map (crew lists: the crew icon).
    int16_t mapId = 0;
    // Party list: the zone index, shown plus 1.
    int16_t zone = 0;
    // Portrait parts.
    int16_t head = 0;
    int16_t hair = 0;
    int16_t extraPart = 0;
    // Party list: 1 for the leader.
    int8_t leader = 0;
    // Online frame in player lists; dungeon list: 1 ready, 2 not ready.
    int8_t status = -1;
    // Invitation kind, 0 to 8.
    int8_t kind = 0;
    // Frame of the inbox's kind icons.
    int8_t icon = 0;
    // Crew rank 0 to 3.
    int8_t chucvu = 0;
    // Sent back with a duel or crew-challenge answer.
    int8_t option = 0;
    // Master-disciple members: 1 master.
    int8_t chucInSudo = -1;
    // Bounty lists: the extra bytes of posted orders and of views 4 and 5.
    int8_t wantedFlagA = 0;
    int8_t wantedFlagB = 0;
    int8_t auctionState = 0;
    // Not opened yet: counted on the HUD's badge.
    bool unread = false;
    // The row of the own player.
    bool isMe = false;

    explicit InfoMemList(int32_t memberId) : id(memberId) {}

    // A new plain figure dressed with head, hair, the worn part of kind 4,
    // body, leg and weapon.
    void updateChar(int16_t head, int16_t hair, int16_t extra, int16_t body, int16_t leg, int16_t weapon);
    // The same, dressing the figure it already has.
    void updateCharFullPart(int16_t head, int16_t hair, int16_t extra, int16_t body, int16_t leg, int16_t weapon);
    void updateMemClan(const std::string& name, int16_t level, int8_t rank, int16_t numdo, int16_t numq,
                       int16_t numruby, int32_t congHien);

    // The first row of the list with that id; none when nothing matches.
    static std::shared_ptr<InfoMemList> getMem(int32_t id, const List& list);
    // The first inbox row with exactly that name and kind.
    static std::shared_ptr<InfoMemList> getEvent(const std::string& name, int8_t kind);
    static std::string getCaptionClan(int8_t rank);

    // Posts an invitation to the inbox: the row of the same name and kind
    // is refreshed and unread again in its place, else a new row is
    // appended. Nothing is stored when the chat filter refuses it.
    static void setTypeEvent(int32_t id, int8_t kind, const std::string& name, const std::string& info,
                             int32_t value, int32_t option);
    // True when the chat filter refuses this kind of invitation; the system
    // tab then has its line already.
    static bool checkReturnEvent(int8_t kind, const std::string& name);
    // Opens the invitation: read, then its dialog with its answers, or for
    // a private message the chat window on the sender's tab.
    void setAction();
    // Clears the unread flag (and the HUD's summary box when it shows this
    // row).
    void markRead();
    // Takes a row out of the inbox (its summary box with it).
    static void removeEvent(const std::shared_ptr<InfoMemList>& row);
    // The chat window on the private tab of that name, over the current
    // screen; nothing while the chat window is the current screen.
    static void openChatOf(const std::string& name);
    // The text the invitation's dialog shows.
    std::string openingText() const;
};
