// Bounty messages: the player's bounty and the bounty duel room (-85), the
// bounty chests won there (-86), and the order lists and posters (-89).
// Each message is read whole before anything changes, so a cut one, a
// chest slot outside the room's two, or a poster without its six part ids
// changes nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/Item.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "messages/ScreenSlot.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/PlainText.h"
#include "social/InfoMemList.h"
#include "social/RoomWantedScreen.h"
#include "social/WantedList.h"
#include "social/WantedPoster.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
using Row = std::shared_ptr<InfoMemList>;

// Action numbers belong to their own message: 4 is the own bounty in -85 but an accepted poster in
// -89, so these constants must not be mixed between the readers.
constexpr int8_t kOwnBounty = 4;
constexpr int8_t kSearchCooldown = 5;
constexpr int8_t kPutChest = 0;
constexpr int8_t kTakeChest = 1;
constexpr int8_t kOrderList = 0;
constexpr int8_t kPostedList = 3;
constexpr int8_t kOpenPoster = 1;
constexpr int8_t kAcceptedPoster = 4;
constexpr int8_t kPostedPoster = 5;
constexpr int32_t kSecondsPerMinute = 60;
// The poster dresses its figure from the first six part ids.
constexpr int32_t kPosterParts = 6;
// Smallest wire sizes: a warrant with empty names, then the list extras.
constexpr int32_t kWarrantBytes = 18;
// The extra byte is the row's status, giving at least 19 bytes per order row.
constexpr int32_t kOrderRowBytes = kWarrantBytes + 1;
// The extra four are a two-byte length for an empty text and two flag bytes, giving at least 22
// bytes per posted row.
constexpr int32_t kPostedRowBytes = kWarrantBytes + 4;
constexpr int32_t kPartBytes = 2;

// Gives an empty name while there is no player, so rows can be read without a null check at the
// comparison.
std::string ownName() { return GameScreen::player ? GameScreen::player->name : std::string(); }

// --- -85: the own bounty and the duel room ---

struct RoomStep {
    int8_t action = 0;
    int32_t value = 0;
};

RoomStep readRoomStep(myReader& r) {
    RoomStep s;
    s.action = r.readSByte();
    // Just these two actions carry a number. Reading one for another action would run past its
    // single byte and spoil a valid message.
    if (s.action == kOwnBounty || s.action == kSearchCooldown) s.value = r.readInt();
    return s;
}

void applyRoomStep(const RoomStep& s) {
    // The bounty belongs to the player, so this case returns before the room screen is fetched.
    if (s.action == kOwnBounty) {
        if (GameScreen::player) GameScreen::player->bounty = s.value;
        return;
    }
    RoomWantedScreen& room = RoomWantedScreen::gI();
    if (s.action != kSearchCooldown) return room.setAction(s.action);
    // A cooldown of zero or less leaves the countdown as it is.
    if (s.value > 0) room.searchCommand->countdown.start(s.value);
}

// --- -86: the bounty chests ---

struct ChestStep {
    int8_t action = 0;
    int8_t slot = 0;
    std::shared_ptr<Item> chest;
};

std::shared_ptr<Item> readChest(myReader& r) {
    auto chest = std::make_shared<Item>();
    chest->itemId = r.readShort();
    chest->iconId = r.readShort();
    chest->typeObject = r.readSByte();
    chest->name = PlainText::name(r.readStringUTF());
    chest->durationMinutes = r.readShort();
    const int16_t minutesLeft = r.readShort();
    chest->priceRuby = r.readShort();
    chest->lockState = 0;
    chest->timeRemain = 0;
    if (minutesLeft > 0) {
        // The wire counts minutes and the countdown seconds: 90 minutes left become 5400. Even the
        // largest short, 32767, gives 1966020, which fits an int32_t. With nothing left, the
        // remaining time stays 0 and no countdown starts.
        chest->timeRemain = minutesLeft * kSecondsPerMinute;
        chest->countdown.start(chest->timeRemain);
    }
    return chest;
}

ChestStep readChestStep(myReader& r) {
    ChestStep s;
    s.action = r.readSByte();
    // An unknown action carries no slot here and is ignored again when applied.
    if (s.action != kPutChest && s.action != kTakeChest) return s;
    s.slot = r.readSByte();
    // The negative test comes first because the cast would turn -1 into a huge number.
    // applyChestStep indexes the array without checking again, so it relies on this line.
    if (s.slot < 0 || size_t(s.slot) >= Player::kWantedChestSlots) throw MessageLimits::Refused();
    if (s.action == kPutChest) s.chest = readChest(r);
    return s;
}

void applyChestStep(const ChestStep& s) {
    if (s.action != kPutChest && s.action != kTakeChest) return;
    // Taking a chest reads no item, so the pointer is null and this same assignment empties the
    // slot.
    Player::wantedChests[size_t(s.slot)] = s.chest;
}

// --- -89: order lists and posters ---

struct WantedStep {
    int8_t action = 0;
    // The list actions fill the rows and the poster actions fill the poster. An unknown action
    // leaves both empty, which applyWantedStep treats as nothing to do.
    InfoMemList::List rows;
    Row poster;
};

}  // namespace

// Reads the part shared by both list kinds, in wire order; the caller must read its own extras
// straight afterwards. The row's own name is the one compared with the player's, while the second
// name, the bounty and the level go to the preview figure.
Row ReadMessenge::ReadInfoMemWantedWarrant(myReader& r) {
    auto row = std::make_shared<InfoMemList>(r.readShort());
    row->name = PlainText::name(r.readStringUTF());
    row->isMe = row->name == ownName();
    const int32_t bounty = r.readInt();
    std::string wanted = PlainText::name(r.readStringUTF());
    const int16_t level = r.readShort();
    const int16_t head = r.readShort();
    const int16_t hair = r.readShort();
    const int16_t worn = r.readShort();
    // A warrant brings three part ids, so the remaining three places are given as -1.
    row->updateChar(head, hair, worn, -1, -1, -1);
    row->preview->bounty = bounty;
    row->preview->name = std::move(wanted);
    row->preview->level = level;
    return row;
}

// A poster has its own layout, with the wanted name before the bounty and a counted list of part
// ids, so it cannot share the warrant reader. The action decides how many flags follow the parts.
Row ReadMessenge::ListWantedServerTypeViewInfo(myReader& r, int8_t action) {
    auto row = std::make_shared<InfoMemList>(r.readShort());
    std::string wanted = PlainText::name(r.readStringUTF());
    const int32_t bounty = r.readInt();
    const int16_t level = r.readShort();
    const int16_t head = r.readShort();
    const int16_t hair = r.readShort();
    const int8_t announced = r.readSByte();
    // Refused before the parts are read, because index 5 is used below.
    if (announced < kPosterParts) throw MessageLimits::Refused();
    const int32_t count = MessageLimits::count(announced, r, kPartBytes);
    std::vector<int16_t> parts;
    parts.reserve(size_t(count));
    // Ids beyond the sixth are read although unused: with 8 announced, 16 bytes must go by before
    // the flags are reached.
    for (int32_t i = 0; i < count; ++i) parts.push_back(r.readShort());
    // Action 1 carries no flag, action 4 one and action 5 two.
    if (action == kAcceptedPoster || action == kPostedPoster) row->wantedFlagA = r.readSByte();
    if (action == kPostedPoster) row->wantedFlagB = r.readSByte();
    // Parts 2 and 4 are left out, and part 0 goes last; this order differs from the wire order.
    row->updateChar(head, hair, parts[1], parts[3], parts[5], parts[0]);
    row->preview->name = std::move(wanted);
    row->preview->bounty = bounty;
    row->preview->level = level;
    return row;
}

namespace {

WantedStep readWantedStep(myReader& r) {
    WantedStep s;
    s.action = r.readSByte();
    switch (s.action) {
    case kOrderList: {
        const int32_t count = MessageLimits::readShortCount(r, kOrderRowBytes);
        for (int32_t i = 0; i < count; ++i) {
            Row row = ReadMessenge::ReadInfoMemWantedWarrant(r);
            // The status follows each warrant, so it must be read before the next row starts.
            row->status = r.readSByte();
            s.rows.addElement(std::move(row));
        }
        return s;
    }
    case kPostedList: {
        const int32_t count = MessageLimits::readShortCount(r, kPostedRowBytes);
        for (int32_t i = 0; i < count; ++i) {
            Row row = ReadMessenge::ReadInfoMemWantedWarrant(r);
            row->wantedText = PlainText::name(r.readStringUTF());
            row->wantedFlagA = r.readSByte();
            row->wantedFlagB = r.readSByte();
            s.rows.addElement(std::move(row));
        }
        return s;
    }
    case kOpenPoster:
    case kAcceptedPoster:
    case kPostedPoster:
        s.poster = ReadMessenge::ListWantedServerTypeViewInfo(r, s.action);
        return s;
    default:
        return s;
    }
}

void showOverGameScreen(MainScreen& screen) { screen.Show(GameCanvas::gameScreen.get()); }

// Takes the step by non-const reference because the rows are moved out of it; the step must not be
// used for its rows afterwards.
void applyWantedStep(WantedStep& s) {
    if (s.action == kOrderList || s.action == kPostedList) {
        // A list with no rows still opens its screen, since the action alone decides this branch.
        auto next = std::make_shared<WantedList>(s.action, std::move(s.rows));
        WantedList& list = replaceScreen(WantedList::instance, std::move(next));
        list.loading = false;
        return showOverGameScreen(list);
    }
    // Reached with no poster when the action was unknown, and then no screen is opened.
    if (!s.poster) return;
    showOverGameScreen(replaceScreen(WantedPoster::instance, std::make_shared<WantedPoster>(s.action, s.poster)));
}
}  // namespace

void ReadMessenge::Wanted(Message& m) {
    if (const auto step = readWhole(m, readRoomStep)) applyRoomStep(*step);
}

void ReadMessenge::ChestWanted(Message& m) {
    if (const auto step = readWhole(m, readChestStep)) applyChestStep(*step);
}

void ReadMessenge::ListWantedServer(Message& m) {
    if (auto step = readWhole(m, readWantedStep)) applyWantedStep(*step);
}
