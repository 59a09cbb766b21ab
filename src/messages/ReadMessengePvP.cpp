// PvP, arena and world-war messages: players' PK modes and look switches
// (14), the own PK target list (15), PK points (-45), PvP points and record
// (-66), the HUD's PvP banner (36), the PvP lobby (-63), the arena match
// table (38), arena points with
// their name colour (39) and world-war figures (53). Each message is read
// whole before anything changes, so a cut one changes nothing.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/MsgTableMatch.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/PlainText.h"
#include "platform/T.h"
#include "social/PvPScreen.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int8_t kPlayerCategory = 0;
// Mode 0 is the one treated as PK being on; the other values count as off for the caption and the
// notices.
constexpr int8_t kPkOnMode = 0;
constexpr int32_t kPkCommandId = 8;
constexpr int8_t kAnswerMapType = 1;
constexpr int8_t kAnswerFlag = 1;
constexpr int32_t kPkIdBytes = 2;
constexpr int32_t kMatchRowBytes = 2;  // kind, result

// Gives null both for an id that is not on the map and for a player whom returnAction reports, so
// callers need a single test.
std::shared_ptr<MainObject> livePlayer(int16_t id) {
    auto object = MainObject::get_Object(id, kPlayerCategory);
    return object && !MainObject::returnAction(object.get()) ? object : nullptr;
}

MainObject* ownPlayer() { return GameScreen::player.get(); }

// --- 14: a player's PK mode ---

struct PkChange {
    int16_t id = 0;
    int8_t mode = 0;
    int8_t camp = 0;
    int8_t hideFace = 0;
    int8_t weaponMode = 0;
    int8_t hideName = 0;
};

// Runs for the player's own change alone. Going from mode 0 to 2 shows the off notice, from 2 to 0
// the on notice, and from 2 to 3 none.
void tellOwnPkChange(int8_t previous, int8_t mode) {
    if (GameCanvas::gameScreen) {
        // The caption names what the command would do next: in mode 0 it offers to turn PK off,
        // otherwise to turn it on.
        GameCanvas::gameScreen->screenCommand(kPkCommandId)->caption = mode == kPkOnMode ? T::pkOffCaption : T::pkCaption;
    }
    // On maps of type 1 the new mode is also sent back to the server, with flag 1.
    if (LoadMap::mapType == kAnswerMapType) GlobalService::gI().Set_PK(mode, kAnswerFlag);
    if (previous == kPkOnMode) return Interface_Game::addInfoPlayerNormal(T::pkOffNotice, nullptr);
    if (mode == kPkOnMode) Interface_Game::addInfoPlayerNormal(T::pkOnNotice, nullptr);
}

void readPkChange(myReader& r) {
    PkChange c;
    c.id = r.readShort();
    c.mode = r.readSByte();
    c.camp = r.readSByte();
    c.hideFace = r.readSByte();
    // The player is looked up in the middle of the read. When there is none, the rest of the
    // message is left unread, as nothing could use it.
    const auto player = livePlayer(c.id);
    if (!player) return;
    // This short is not used, but it has to be consumed or the two bytes after it would be read
    // from the wrong place.
    r.readShort();
    c.weaponMode = r.readSByte();
    c.hideName = r.readSByte();
    // Saved before the mode is overwritten, since the notice depends on both the old and the new
    // mode.
    const int8_t previous = player->pkType;
    player->pkType = c.mode;
    player->pkFlag = c.camp;
    player->hideFace = c.hideFace;
    player->weaponMode = c.weaponMode;
    player->hideName = c.hideName;
    if (player.get() == ownPlayer()) tellOwnPkChange(previous, c.mode);
}

// --- 15, -45, -66, 36 ---

void readPkTargets(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kPkIdBytes);
    std::vector<int16_t> ids;
    ids.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) ids.push_back(r.readShort());
    // The new list replaces the old one whole and is not merged with it, so a count of 0 leaves no
    // targets.
    Player::pkTargetIdsNew = std::move(ids);
}

void readPkPoints(myReader& r) {
    const int32_t points = r.readInt();
    // The points are consumed even when there is no own player yet to hold them.
    if (MainObject* me = ownPlayer()) me->pkPoint = points;
}

void readPvpPoints(myReader& r) {
    const int32_t points = r.readInt();
    const int32_t wins = r.readInt();
    const int32_t losses = r.readInt();
    MainObject* me = ownPlayer();
    if (!me) return;
    me->pvpPoint = points;
    me->pvpWins = wins;
    me->pvpLosses = losses;
}

void readPvpBanner(myReader& r) { Interface_Game::setTypePvP(r.readSByte()); }

// --- -63: the PvP lobby ---

struct LobbyStep {
    int8_t action = 0;
    std::optional<int16_t> waiting;
    std::optional<std::string> opponentName;
    int8_t opponentClass = 0;
    std::optional<int8_t> readySide;
    std::optional<std::string> text;
};

LobbyStep readLobbyStep(myReader& r) {
    LobbyStep s;
    s.action = r.readSByte();
    // The action decides which fields follow. One without a case here, such as 1 or 2, is the
    // action byte alone and still reaches setAction.
    switch (s.action) {
    case 0:
        s.waiting = r.readShort();
        break;
    case 3:
        s.opponentName = PlainText::name(r.readStringUTF());
        s.opponentClass = r.readSByte();
        break;
    case 4:
        s.readySide = r.readSByte();
        break;
    case 6:
        s.text = PlainText::line(r.readStringUTF());
        break;
    default:
        break;
    }
    return s;
}

void readLobby(myReader& r) {
    const LobbyStep s = readLobbyStep(r);
    PvPScreen& lobby = PvPScreen::gI();
    if (s.waiting) lobby.waitingCount = *s.waiting;
    if (s.opponentName) lobby.setOpponent(*s.opponentName, s.opponentClass);
    // Side 0 marks the player and any other value the opponent. The flags are only raised here,
    // not cleared.
    if (s.readySide) (*s.readySide == 0 ? lobby.selfReady : lobby.opponentReady) = true;
    if (s.text) lobby.setMessage(*s.text);
    // Comes last, so that the values sent with the action are already in the lobby when it takes
    // effect.
    lobby.setAction(s.action);
}

// --- 38: the arena match table ---

int32_t namesOfKind(int8_t kind) {
    if (kind == 0 || kind == 2) return 2;
    return kind == 1 ? 4 : 0;
}

void readMatchTable(myReader& r) {
    // A row is counted at its smallest, with no names. The real size depends on its kind.
    const int32_t count = MessageLimits::readByteCount(r, kMatchRowBytes);
    std::vector<MatchRow> rows;
    rows.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        MatchRow row;
        row.matchKind = r.readSByte();
        // A row of kind 1 is therefore the kind byte, four names and the result byte.
        for (int32_t j = namesOfKind(row.matchKind); j > 0; --j) row.names.push_back(PlainText::name(r.readStringUTF()));
        row.result = r.readSByte();
        rows.push_back(std::move(row));
    }
    // An empty table opens nothing and leaves the overlay that is already up.
    if (rows.empty()) return;
    auto table = std::make_shared<MsgTableMatch>();
    table->setinfo(std::move(rows));
    GameCanvas::overlayDialog = table;
}

// --- 39: arena points; 53: world-war figures ---

int8_t arenaColourOf(int8_t rank) {
    if (rank == 1) return 6;
    if (rank == 2 || rank == 3) return 1;
    return rank <= 10 ? 4 : 0;
}

void readArenaPoints(myReader& r) {
    // Uses the plain lookup and not livePlayer, so a player whom returnAction reports still gets
    // the new figures.
    const auto player = MainObject::get_Object(r.readShort(), kPlayerCategory);
    if (!player) return;
    const int32_t points = r.readInt();
    const int8_t rank = r.readSByte();
    player->arenaPoint = points;
    player->arenaColour = arenaColourOf(rank);
}

void readWorldWar(myReader& r) {
    const auto player = MainObject::get_Object(r.readShort(), kPlayerCategory);
    if (!player) return;
    // The three values are read into locals first, so a cut message cannot leave a new team beside
    // old points.
    const int8_t side = r.readSByte();
    const int16_t first = r.readShort();
    const int16_t second = r.readShort();
    player->worldWarTeam = side;
    player->worldWarPoint = first;
    player->worldWarKills = second;
}
}  // namespace

// In this and the wrappers below, the reader function does the work and guarded runs it on the
// message.
void ReadMessenge::update_PK(Message& m) { guarded(m, readPkChange); }
void ReadMessenge::update_List_Pk(Message& m) { guarded(m, readPkTargets); }
void ReadMessenge::update_Pk_Point(Message& m) { guarded(m, readPkPoints); }
void ReadMessenge::UpdatePvpPoint(Message& m) { guarded(m, readPvpPoints); }
void ReadMessenge::PvP_Thong_Bao(Message& m) { guarded(m, readPvpBanner); }
void ReadMessenge::PvP(Message& m) { guarded(m, readLobby); }
void ReadMessenge::Table_Match(Message& m) { guarded(m, readMatchTable); }
void ReadMessenge::updateXP_Arena(Message& m) { guarded(m, readArenaPoints); }
void ReadMessenge::updatePoint_WorldWar(Message& m) { guarded(m, readWorldWar); }
