// Crew messages (-52), master-disciple messages (-108), the crew war (101),
// the crew damage ranking (62) and the island-owning crew (63). Lists are
// read whole before anything changes, so a cut message leaves the crew as
// it was; counts pass MessageLimits before anything is allocated.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hud/Interface_Game.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "messages/MainSudo.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "messages/ScreenSlot.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/PlainText.h"
#include "platform/T.h"
#include "platform/Utf8Text.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Info.h"
#include "social/Clan_Mem.h"
#include "social/Clan_Screen.h"
#include "social/InfoMemList.h"
#include "social/PlayerListServer.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Screen.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

constexpr int8_t kPlayerCategory = 0;
constexpr int8_t kAskCrew = 9;
constexpr int8_t kCrewInvitation = 6;
constexpr int8_t kCrewChallenge = 7;
constexpr int8_t kDiscipleRequest = 8;
constexpr int32_t kChallengeValue = 5;
constexpr int32_t kCrewWarTarget = 11;
constexpr int32_t kMembersArriving = 10;
constexpr size_t kLongestCrewName = 14;
constexpr size_t kShortCrewName = 12;
constexpr int8_t kMaster = 1, kDisciple = 2;
// Smallest wire sizes of one entry.
constexpr int32_t kMemberEntryBytes = 26;
// The fixed fields take 1 + 2 + 2 + 8 = 13 bytes, which leaves 2 for each of the two strings when
// they are empty. readLinesToEnd also uses this number as its stop test, so it has to follow
// readChatLine when a field changes.
constexpr int32_t kChatLineBytes = 17;
constexpr int32_t kCrewRowBytes = 6;
// Two bytes for an empty name, 2 for the icon and 4 for the number: 8, matching the reads in
// getDamList.
constexpr int32_t kDamageRowBytes = 8;
constexpr int32_t kGroupMemberBytes = 19;
constexpr int32_t kLineUpRowBytes = 6;

std::string readName(myReader& r) { return PlainText::name(r.readStringUTF()); }
std::string readLine(myReader& r) { return PlainText::line(r.readStringUTF()); }
std::string ownName() { return GameScreen::player ? GameScreen::player->name : std::string(); }

template <class Read>
auto readEntries(myReader& r, int32_t count, Read read) {
    std::vector<decltype(read(r))> out;
    // The count must already have passed MessageLimits, because a negative one would turn into a
    // huge size_t here. If a read throws halfway, the partial vector dies with the exception and
    // the caller gets no list at all.
    out.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) out.push_back(read(r));
    return out;
}

// False while there is no player yet, so handlers that test this before touching
// GameScreen::player need no null check of their own.
bool isOwn(int16_t playerId) { return GameScreen::player && GameScreen::player->id == playerId; }

// A player on the map, the own one included.
std::shared_ptr<MainObject> worldPlayer(int16_t playerId) {
    // The own player is answered from GameScreen directly, so the result does not depend on the
    // object lookup knowing it. Null means that no such player was found, and callers then skip
    // the update.
    if (isOwn(playerId)) return GameScreen::player;
    return MainObject::get_Object(playerId, kPlayerCategory);
}

// "needs the crew": without a crew record the crew is asked for instead.
bool needsCrew() {
    if (Player::myClan) return true;
    // Asking does not save the message at hand: callers return on false and leave the rest of it
    // unread. The handlers that must not trigger a request test Player::myClan or crewWindow
    // instead.
    GlobalService::gI().Clan_CMD(kAskCrew, "", 0, 0);
    return false;
}

// "with a crew and the window".
Clan_Screen* crewWindow() { return Player::myClan ? Clan_Screen::instance.get() : nullptr; }

// --- the wire records ---

struct MemberEntry {
    int16_t id = 0;
    std::string name;
    int16_t level = 0;
    int8_t position = 0;
    int16_t numdo = 0, numruby = 0, numq = 0;
    int32_t congHien = 0;
    int16_t head = 0, hair = 0, part = 0;
    int8_t status = 0;
};

MemberEntry readMember(myReader& r) {
    MemberEntry e;
    e.id = r.readShort();
    e.name = readName(r);
    e.level = r.readShort();
    e.position = r.readSByte();
    e.numdo = r.readShort();
    e.numruby = r.readShort();
    e.numq = r.readShort();
    e.congHien = r.readInt();
    e.head = r.readShort();
    e.hair = r.readShort();
    e.part = r.readShort();
    e.status = r.readSByte();
    return e;
}

// Updates the member of that name in place, or appends it while the list
// has room.
std::shared_ptr<InfoMemList> applyMember(const MemberEntry& e) {
    // Members are matched by name, not by id, so an entry whose name is already listed changes
    // that record and keeps its position in the list. Player::myClan must be set before this is
    // called, since the member list is reached through it below.
    std::shared_ptr<InfoMemList> member = Clan_Screen::getMemInCLan(e.name);
    const bool added = !member;
    if (added) member = std::make_shared<InfoMemList>(e.id);
    member->updateMemClan(e.name, e.level, e.position, e.numdo, e.numq, e.numruby, e.congHien);
    member->head = e.head;
    member->hair = e.hair;
    member->extraPart = e.part;
    member->status = e.status;
    // The own entry is also the source of MainClan::myPosition, so a member update can change the
    // own rank without a separate position message.
    member->isMe = e.name == ownName();
    if (member->isMe) MainClan::myPosition = e.position;
    MainClan::Members& members = Player::myClan->members;
    // With kMaxMembers already listed, a new member is filled in and returned but not stored.
    // Updates to members already in the list still go through when it is full.
    if (added && members.size() < MainClan::kMaxMembers) members.addElement(member);
    if (Clan_Screen* window = crewWindow()) window->tabMem->updateLimCam();
    return member;
}

struct ChatLine {
    int8_t type = 0;
    int16_t messageId = 0;
    int16_t senderId = 0;
    std::string name;
    std::string text;
    int64_t localTime = 0;
};

ChatLine readChatLine(myReader& r) {
    ChatLine l;
    l.type = r.readSByte();
    l.messageId = r.readShort();
    l.senderId = r.readShort();
    l.name = readName(r);
    l.text = readLine(r);
    // The wire carries server time; subtracting the offset moves it to the local clock. With an
    // offset of 500, a stamp of 10500 becomes 10000.
    l.localTime = r.readLong() - ObjectData::serverTimeOffset;
    return l;
}

void applyChatLine(Clan_Screen& window, const ChatLine& l) {
    // The type is signed on the wire but handed on as unsigned, so a byte read as -1 arrives as
    // 255.
    window.tabChat->addOneChat(l.messageId, l.senderId, l.name, l.text, uint8_t(l.type), l.localTime);
}

void applyLogLine(Clan_Screen& window, const ChatLine& l) {
    window.tabCup->addStringClan(l.text, l.name, Clan_Cup::kLogEntry, l.localTime);
}

// --- -52: the crew ---

// The own player's one crew record, which the crew messages and the
// player's name line share, whichever of actions 0 and 5 came first; made
// by `make` when there is none yet.
template <class Make>
MainClan& ownCrewRecord(Make make) {
    // The crew's record is looked for in two places, because either the crew messages or the
    // player's name line may have met the crew first. Both pointers are then set to the same
    // object, so a change made through one shows in the other.
    std::shared_ptr<MainClan> crew = Player::myClan;
    if (!crew && GameScreen::player) crew = GameScreen::player->clan;
    if (!crew) crew = make();
    Player::myClan = crew;
    if (GameScreen::player) GameScreen::player->clan = crew;
    return *crew;
}

void crewName(myReader& r) {
    const int16_t id = r.readShort();
    std::string name = readName(r);
    MainClan& crew = ownCrewRecord([&] { return std::make_shared<MainClan>(id, name); });
    // These are set even when the record was just made from the same values, because action 5 may
    // have created it earlier without a name. The move comes last, after `make` has had its chance
    // to use the string.
    crew.id = id;
    crew.name = std::move(name);
}

void memberPosition(myReader& r) {
    if (!needsCrew()) return;
    const std::string name = readName(r);
    const int8_t position = r.readSByte();
    // A name that is not in the list is ignored here, while the own position below is updated
    // whether or not the own player is listed.
    if (const auto member = Clan_Screen::getMemInCLan(name)) member->chucvu = position;
    if (name == ownName()) MainClan::myPosition = position;
}

void crewInformation(myReader& r) {
    if (!needsCrew()) return;
    MainClan& c = *Player::myClan;
    c.iconId = r.readShort();
    c.captain = readName(r);
    c.level = r.readShort();
    c.experience = r.readInt();
    c.experienceNeeded = r.readInt();
    c.memberCount = r.readSByte();
    c.memberLimit = r.readSByte();
    c.rank = r.readInt();
    c.announcement = readLine(r);
    // The window opens by itself only when the data had been asked for. Moving on to kLoaded makes
    // this happen once per request, so later updates refresh the record without bringing the
    // window up again.
    if (MainClan::dataLoaded == MainClan::kAsked) {
        Clan_Screen::showOverGame();
        MainClan::dataLoaded = MainClan::kLoaded;
    }
    // The last two fields are optional. A message that ends here is complete, and rebirths and
    // activity keep the values they had.
    if (r.available() <= 0) return;
    c.rebirths = r.readSByte();
    c.activity = r.readInt();
}

void memberList(myReader& r) {
    if (!needsCrew()) return;
    const int32_t count = MessageLimits::readByteCount(r, kMemberEntryBytes);
    // The entries are merged into the list and nobody is removed, so a member absent from this
    // message stays. Removal comes through action 12 with kind 1.
    for (const MemberEntry& e : readEntries(r, count, readMember)) applyMember(e);
    Clan_Mem::reloadCount = kMembersArriving;
}

void attributes(myReader& r) {
    if (!needsCrew()) return;
    const int16_t maximum = r.readShort();
    const int16_t points = r.readShort();
    // Gathered in a local array so that the crew gets the maximum, the points and the values
    // together, after the last read has succeeded.
    std::array<int16_t, MainClan::kAttributeCount> values{};
    for (int16_t& v : values) v = r.readShort();
    MainClan& c = *Player::myClan;
    c.attributeMaximum = maximum;
    c.potentialPoints = points;
    c.attributes = values;
}

void playerCrew(myReader& r) {
    const int16_t playerId = r.readShort();
    const auto object = worldPlayer(playerId);
    // A player who is not on the map has nowhere to keep the crew, so the rest of the message is
    // left unread.
    if (!object) return;
    const int16_t crewId = r.readShort();
    const int16_t icon = r.readShort();
    const int8_t role = r.readSByte();
    const int8_t effect = r.readSByte();
    // Called only when the player has no record yet. An existing one is kept and overwritten
    // below, so a name already stored by action 0 survives.
    const auto make = [&] { return std::make_shared<MainClan>(crewId, icon, role); };
    if (isOwn(playerId)) {
        // The object is GameScreen::player in this branch, so this call also fills object->clan,
        // and the dereference after the branches holds for both paths.
        ownCrewRecord(make);
    } else if (!object->clan) {
        object->clan = make();
    }
    MainClan& crew = *object->clan;
    crew.id = crewId;
    crew.iconId = icon;
    crew.role = role;
    crew.iconEffect = effect;
    if (isOwn(playerId)) MainClan::myPosition = role;
    // Done after iconId is stored, so the boat is refreshed when the new icon is already in the
    // record.
    if (object->boat) object->boat->setIconClan();
}

void crewInvitation(myReader& r) {
    const int32_t id = r.readInt();
    const std::string name = readName(r);
    InfoMemList::setTypeEvent(id, kCrewInvitation, name, T::crewInvitationText, 0, 0);
}

void oneChatLine(myReader& r) {
    Clan_Screen* window = crewWindow();
    if (!window) return;
    applyChatLine(*window, readChatLine(r));
    window->setIsNewTab(window->tabChat);
}

// Lines while bytes remain; each is a whole line or the list ends there.
std::vector<ChatLine> readLinesToEnd(myReader& r) {
    std::vector<ChatLine> lines;
    while (r.available() >= kChatLineBytes) lines.push_back(readChatLine(r));
    return lines;
}

void chatHistory(myReader& r) {
    Clan_Screen* window = crewWindow();
    if (!window) return;
    const int32_t count = MessageLimits::readShortCount(r, kChatLineBytes);
    const std::vector<ChatLine> lines = readEntries(r, count, readChatLine);
    // The old lines go only after the whole history has been read. The new ones are then added
    // through the chat tab, which is why the handler needs the window and not just the crew.
    Player::myClan->chat.list.clear();
    for (const ChatLine& l : lines) applyChatLine(*window, l);
}

void playerLeft(myReader& r) {
    const int16_t playerId = r.readShort();
    // For the own player this drops one of two references to the crew; Player::myClan below is the
    // other. Both must go, or ownCrewRecord would find the old record again and reuse it for the
    // next crew.
    if (const auto object = worldPlayer(playerId)) object->clan.reset();
    if (!isOwn(playerId)) return;
    Player::myClan.reset();
    MainClan::attributeBonuses = {};
    // Nothing of the crew chest is left to use.
    Player::vecGroupChest.removeAllElements();
    Clan_Screen::dropWhenShown();
}

void chatWithdrawn(myReader& r) {
    Clan_Screen* window = crewWindow();
    if (!window) return;
    window->tabChat->RemoveChat(r.readShort());
}

void memberChanged(myReader& r) {
    Clan_Screen* window = crewWindow();
    if (!window) return;
    const int8_t kind = r.readSByte();
    // Kind 0 adds or updates a member and kind 1 removes one by name. Another kind changes no
    // member, yet the tab is still marked as new.
    if (kind == 0) applyMember(readMember(r));
    if (kind == 1) Clan_Screen::getRemoveMemInCLan(readName(r));
    window->setIsNewTab(window->tabMem);
}

void giftCountdown(myReader& r) {
    const int32_t seconds = r.readInt();
    const int32_t gifts = r.readInt();
    // The countdown starts before the member lookup, so it runs even when the own player is not in
    // the list.
    MainTab::countDownTickets[Clan_Screen::kGiftTicket].start(seconds);
    const auto self = GameScreen::player ? Clan_Screen::getMemInCLan(GameScreen::player->id) : nullptr;
    if (self) self->numdo = gifts;
}

void announcement(myReader& r) {
    Clan_Screen* window = crewWindow();
    if (!window) return;
    Player::myClan->announcement = readLine(r);
    window->tabInfo->wrapAnnouncement();
    window->setIsNewTab(window->tabInfo);
}

void attributeBonuses(myReader& r) {
    std::array<int16_t, MainClan::kAttributeCount> values{};
    for (int16_t& v : values) v = r.readShort();
    MainClan::attributeBonuses = values;
}

void crewState(myReader& r) {
    if (!Player::myClan) return;
    const int8_t state = r.readSByte();
    Player::myClan->experience = r.readInt();
    // The state comes first on the wire but is stored last, so a message cut before the experience
    // changes neither field.
    Player::myClan->state = state;
}

void crewMoney(myReader& r) {
    if (!Player::myClan) return;
    // Held back until the second number has been read, so that both amounts change or neither
    // does.
    const int32_t ruby = r.readInt();
    Player::myClan->xu = r.readInt();
    Player::myClan->ruby = ruby;
}

void crewInventory(myReader& r) {
    ReadMessenge::update_InVen_Or_Chest(r, Player::vecGroupChest, ReadMessenge::kGroupChestContext);
}

void logHistory(myReader& r) {
    Clan_Screen* window = crewWindow();
    if (!window) return;
    // Unlike the chat history, the log has no count and runs to the end of the message. If its
    // last line is cut inside a string, the read throws and the old log stays as it was.
    const std::vector<ChatLine> lines = readLinesToEnd(r);
    Player::myClan->log.list.clear();
    for (const ChatLine& l : lines) applyLogLine(*window, l);
    window->setIsNewTab(window->tabCup);
}

void shopNotice(myReader& r) {
    const std::string text = readLine(r);
    // The shop is left only when it is the screen on show; on another screen the player stays
    // there and just gets the dialog. No crew is needed for this notice.
    if (GameCanvas::shopTabScreen && GameCanvas::currentScreen == GameCanvas::shopTabScreen && GameCanvas::gameScreen) {
        GameCanvas::gameScreen->Show();
    }
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text);
}

using Action = void (*)(myReader&);
struct ActionRow {
    int8_t action;
    Action run;
};

// The crew actions; the master-disciple message shares the ones it names.
constexpr ActionRow kCrewActions[] = {
    {0, crewName},      {1, memberPosition}, {2, crewInformation}, {3, memberList},     {4, attributes},
    {5, playerCrew},    {7, crewInvitation}, {8, oneChatLine},     {9, chatHistory},    {10, playerLeft},
    {11, chatWithdrawn}, {12, memberChanged}, {13, giftCountdown},  {14, announcement},  {15, attributeBonuses},
    {16, crewState},    {17, crewMoney},     {19, crewInventory},   {20, logHistory},    {21, shopNotice},
};

// Numbers without a row, such as 6 and 18, give null, which runAction skips.
Action crewAction(int8_t action) {
    for (const ActionRow& row : kCrewActions)
        if (row.action == action) return row.run;
    return nullptr;
}

// --- -108: master and disciples ---

constexpr int8_t kSharedSudoActions[] = {0, 1, 4, 8, 9, 11, 12, 14, 15, 16, 17, 19, 20, 21};

std::shared_ptr<InfoMemList> readGroupMember(myReader& r) {
    // The entry carries no id, hence -1; the own player is recognised by name in groupMembers.
    auto member = std::make_shared<InfoMemList>(-1);
    member->altName = readLine(r);
    member->name = readName(r);
    member->head = r.readShort();
    member->hair = r.readShort();
    member->extraPart = r.readShort();
    member->chucInSudo = r.readSByte();
    member->lv = r.readShort();
    member->groupText = readLine(r);
    member->status = r.readSByte();
    return member;
}

void groupMembers(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kGroupMemberBytes);
    const auto entries = readEntries(r, count, readGroupMember);
    MainClan::Members members;
    for (const auto& member : entries) {
        if (member->name == ownName()) MainSudo::myPosition = member->chucInSudo;
        members.addElement(member);
    }
    // The list is replaced as a whole, unlike the crew's, so anyone missing from the message is
    // gone afterwards.
    MainSudo::groupMembers = std::move(members);
}

void groupInfo(myReader& r) {
    const int8_t position = r.readSByte();
    MainSudo::myPosition = position;
    // Position 0 ends the message: there are no rows to read, and the stored rows and experience
    // are not touched.
    if (position == 0) return;
    MainSudo::InfoRows rows;
    const std::string role = position == kMaster ? T::masterLabel : position == kDisciple ? T::discipleLabel : "";
    // A position that is neither master nor disciple still gets a row, with empty text, so the
    // rows after it keep their places.
    rows.push_back({role.empty() ? std::string() : T::mdTitleLabel + role, 0});
    const int8_t level = r.readSByte();
    rows.push_back({T::mdLevelLabel, level});
    const int16_t levelPoints = r.readShort();
    const int16_t experience = r.readShort();
    rows.push_back({T::mdPersonalPointLabel, 0});
    rows.push_back({T::levelShort + ": " + std::to_string(levelPoints), 0});
    // Each line is a string, and an empty one takes 2 bytes, which bounds how many the remaining
    // bytes can hold.
    const int32_t count = MessageLimits::readByteCount(r, 2);
    for (const std::string& text : readEntries(r, count, readLine)) rows.push_back({text, 0});
    // The rows are stored before the window is looked for, so they are kept even when it does not
    // exist. When it does, setHplus runs with the new rows in place.
    MainSudo::infoRows = std::move(rows);
    MainSudo::experience = experience;
    if (!Sudo_Screen::instance) return;
    Sudo_Screen::instance->sudoInfo->setHplus();
    Sudo_Screen::showOverGame();
}

void discipleRequest(myReader& r) {
    const int32_t id = r.readInt();
    const std::string name = readName(r);
    InfoMemList::setTypeEvent(id, kDiscipleRequest, name, T::getMasterCaption, 0, 0);
}

void groupLeft(myReader& r) {
    const int16_t playerId = r.readShort();
    if (const auto object = worldPlayer(playerId)) object->sudo.reset();
    if (!isOwn(playerId)) return;
    // The bonuses are shared by crew and group, since action 15 fills the same array from either
    // message. Leaving either one clears them.
    MainClan::attributeBonuses = {};
    // Leaving with the window on show: the next crew command asks anew.
    if (Sudo_Screen::dropWhenShown()) MainClan::dataLoaded = MainClan::kNotLoaded;
}

void playerGroup(myReader& r) {
    const int16_t playerId = r.readShort();
    const auto object = worldPlayer(playerId);
    if (!object) return;
    const int16_t groupId = r.readShort();
    const int8_t position = r.readSByte();
    const int16_t value = r.readShort();
    std::string text = readLine(r);
    // Created only after the last read, so a cut message never leaves a half-filled group on the
    // player. An existing record is reused and overwritten.
    if (!object->sudo) object->sudo = std::make_shared<MainSudo>(groupId, position);
    object->sudo->groupId = groupId;
    object->sudo->position = position;
    object->sudo->value = value;
    object->sudo->text = std::move(text);
    if (isOwn(playerId)) MainClan::myPosition = position;
}

constexpr ActionRow kSudoActions[] = {
    {2, groupMembers}, {3, groupInfo}, {7, discipleRequest}, {10, groupLeft}, {13, playerGroup},
};

Action sudoAction(int8_t action) {
    // The shared list is tested first, so a number added to it would hide a row of the same number
    // in kSudoActions.
    if (std::find(std::begin(kSharedSudoActions), std::end(kSharedSudoActions), action) !=
        std::end(kSharedSudoActions)) {
        return crewAction(action);
    }
    for (const ActionRow& row : kSudoActions)
        if (row.action == action) return row.run;
    return nullptr;
}

// --- 101: the crew war ---

std::string cutCrewName(const std::string& name) {
    // A name of length 14 stays whole, while one of 15 becomes its first 12 plus three dots, again
    // 15 long. Cutting through Utf8Text keeps a multi-byte character from being split.
    if (Utf8Text::length(name) <= kLongestCrewName) return name;
    return Utf8Text::prefix(name, kShortCrewName) + "...";
}

std::string levelCaption(const std::string& name, int16_t level) {
    return name + " " + T::levelShort + " " + std::to_string(level);
}

struct CrewRow {
    int16_t id = 0;
    std::string name;
    int16_t icon = -1;
    int16_t level = 0;
};

void crewList(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kCrewRowBytes);
    const auto rows = readEntries(r, count, [](myReader& in) {
        CrewRow row;
        row.id = in.readShort();
        row.name = cutCrewName(readName(in));
        row.icon = in.readShort();
        row.level = in.readShort();
        return row;
    });
    auto entries = std::make_shared<Menu::Commands>();
    for (const CrewRow& row : rows) {
        // The entry carries the crew's id beside the command number, so the choice can be told
        // apart by id although the caption may hold a shortened name.
        auto entry = std::make_shared<iCommand>(levelCaption(row.name, row.level), kCrewWarTarget, row.id,
                                                GameCanvas::readMessenge);
        entry->setIdIconClan(row.icon);
        entries->addElement(entry);
    }
    // An empty list is passed on too, so the menu is started with no entries and just the title.
    if (GameCanvas::menu) GameCanvas::menu->startAt(entries, 2, T::crewChallengeTitle);
}

void warNotice(myReader& r) { GameCanvas::Start_Normal_Only_CmdClose_DiaLog(readLine(r)); }

void warInvitation(myReader& r) {
    const int16_t id = r.readShort();
    const std::string name = cutCrewName(readName(r));
    const int16_t level = r.readShort();
    const int8_t option = r.readSByte();
    // The level travels inside the caption, so the event needs no field for it. The option byte
    // from the server is handed on unchanged.
    InfoMemList::setTypeEvent(id, kCrewChallenge, levelCaption(name, level), T::crewChallengeText, kChallengeValue,
                              option);
}

void lineUp(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kLineUpRowBytes);
    const auto entries = readEntries(r, count, [](myReader& in) {
        auto row = std::make_shared<InfoMemList>(in.readShort());
        row->name = readName(in);
        row->lv = in.readShort();
        row->info = T::levelShort + std::to_string(row->lv);
        return row;
    });
    PlayerListServer::Rows rows;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Numbered from 0 in the order the server sent them, so the wire order is the display
        // rank.
        entries[i]->order = int32_t(i);
        rows.addElement(entries[i]);
    }
    replaceScreen(PlayerListServer::instance,
                  std::make_shared<PlayerListServer>(PlayerListServer::kLineUpType, rows, T::lineUpTitle, int8_t(0)))
        .Show(GameCanvas::gameScreen.get());
}

constexpr ActionRow kWarActions[] = {{0, crewList}, {4, warNotice}, {5, warInvitation}, {6, lineUp}};

// The first byte picks the handler through `find`, which is all that differs between the three
// messages. A missing reader or an unknown number does nothing. A failed read leaves the handler
// at once, so the steps after it do not run and the exception goes no further.
void runAction(Message& m, Action (*find)(int8_t)) {
    if (!m.reader) return;
    try {
        const Action run = find(m.reader->readSByte());
        if (run) run(*m.reader);
    } catch (const std::exception&) {
        // The rest of a cut message is dropped.
    }
}

Action warAction(int8_t action) {
    for (const ActionRow& row : kWarActions)
        if (row.action == action) return row.run;
    return nullptr;
}

}  // namespace

std::shared_ptr<InfoMemList> ReadMessenge::readMemInCLan(myReader& r) {
    // Without a crew this returns null and reads nothing, so the reader still stands before the
    // entry. Callers that go on reading must allow for that.
    if (!Player::myClan) return nullptr;
    return applyMember(readMember(r));
}

void ReadMessenge::read_Data_Chat(myReader& r, bool chat) {
    // Read before the window is tested, so the reader moves past the line even when there is
    // nowhere to show it and a caller can go on with the next one.
    const ChatLine line = readChatLine(r);
    Clan_Screen* window = crewWindow();
    if (!window) return;
    chat ? applyChatLine(*window, line) : applyLogLine(*window, line);
}

void ReadMessenge::forgetOwnGroups() {
    Clan_Screen* crew = Clan_Screen::instance.get();
    TabScreen* store = Clan_Screen::storeOverWindow();
    MainScreen* shown = GameCanvas::currentScreen;
    // Worked out while the windows still exist, because the resets below destroy what these
    // pointers are compared with. The test of `shown` matters: with no current screen and no crew
    // window, two null pointers would compare equal.
    const bool onShow = shown && (shown == crew || shown == store || shown == Sudo_Screen::instance.get());
    // The game screen must take over before the windows are released, or currentScreen would be
    // left pointing at a destroyed one.
    if (onShow && GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
    if (store) Clan_Screen::dropStore();
    Clan_Screen::instance.reset();
    Sudo_Screen::instance.reset();
    Player::myClan.reset();
    MainClan::resetOwnState();
    MainTab::countDownTickets[Clan_Screen::kGiftTicket].start(0);
    GameScreen::crewNews = false;
    MainSudo::myPosition = 0;
    MainSudo::groupMembers.removeAllElements();
    MainSudo::infoRows.clear();
    MainSudo::experience = 0;
    if (GameScreen::player) GameScreen::player->sudo.reset();
}

void ReadMessenge::Clan(Message& m) { runAction(m, crewAction); }

void ReadMessenge::Read_Sudo(Message& m) { runAction(m, sudoAction); }

void ReadMessenge::Clan_Fight(Message& m) { runAction(m, warAction); }

void ReadMessenge::getDamList(Message& m) {
    // readWhole gives a result only for a message read to the end of this function, so a cut one
    // keeps the previous ranking on show.
    const auto ranking = readWhole(m, [](myReader& r) {
        const int32_t count = MessageLimits::readByteCount(r, kDamageRowBytes);
        return readEntries(r, count, [](myReader& in) {
            auto crew = std::make_shared<MainClan>();
            crew->name = readName(in);
            crew->iconId = in.readShort();
            // The ranking borrows MainClan for its rows and keeps each row's number in the
            // experience field. These records are separate from Player::myClan.
            crew->experience = in.readInt();
            return crew;
        });
    });
    if (ranking) Interface_Game::crewDamage = *ranking;
}

void ReadMessenge::getInfoClanDao(Message& m) {
    const auto crew = readWhole(m, [](myReader& r) {
        auto c = std::make_shared<MainClan>();
        c->id = r.readShort();
        c->iconId = r.readShort();
        c->name = readName(r);
        c->captain = readName(r);
        c->level = r.readShort();
        c->memberCount = r.readSByte();
        c->memberLimit = r.readSByte();
        c->rank = r.readInt();
        return c;
    });
    // The island's crew is replaced by a fresh record, so fields this message does not carry go
    // back to their defaults instead of keeping the previous owner's values.
    if (crew) GameScreen::islandCrew = *crew;
}
