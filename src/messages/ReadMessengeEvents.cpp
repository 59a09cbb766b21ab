// Event, timer and daily messages: countdowns (-61), the watch, event-bar
// and revive timers (-73), the giant bosses (-79), daily achievements (37),
// the exchange (47) and decoration (75) events, planted trees (71), the
// team battle (51), the daily login gift (60), achievement marks (65), item
// bubbles (64), the payment notice (99) and the life-and-death area (73).
// Messages with lists are read whole into a record first, so a cut or
// malformed one changes nothing.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/InfoArchi.h"
#include "events/MsgArchiDaily.h"
#include "events/MsgDialogEvent.h"
#include "events/MsgDialogTrangTri.h"
#include "events/MsgGiftLogin.h"
#include "hud/InfoShowNotify.h"
#include "hud/Interface_Game.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/PlainText.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "world/BigBossFeldmark.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"

namespace {
// Smallest wire sizes of one entry.
constexpr int32_t kAchievementBytes = 15;  // name, description, two ints, icon, state
// The sizes assume empty text, leaving two bytes for a string's length: 1 + 2 + 2 + 1 + 2 + 1 = 9.
// Adding a field to an entry's reader means raising its size here.
constexpr int32_t kGiftBytes = 9;          // category, name, template, type, amount, state
constexpr int32_t kBubbleBytes = 7;        // player, icon, kind, count
constexpr int32_t kSideBytes = 3;          // monster, side
// Covers just the row's own count, since a row may hold no values.
constexpr int32_t kPartRowBytes = 2;       // value count
constexpr int32_t kPartValueBytes = 2;
constexpr int32_t kPartCountBytes = 3;     // picture, count

// Screens at least this wide show the PvP match panel.
constexpr int32_t kMatchPanelWidth = 300;
// Further bosses are dropped once the list holds this many.
constexpr int32_t kMaxGiantBosses = 8;

std::string readName(myReader& r) { return PlainText::name(r.readStringUTF()); }
std::string readLine(myReader& r) { return PlainText::line(r.readStringUTF()); }

// --- -61: countdowns of the tab screens ---

// The countdown each kind sets; kinds 1 and 2 are crossed on the wire.
std::optional<size_t> countdownSlot(int8_t kind) {
    // Kind 1 starts slot 2 and kind 2 starts slot 1, while 0 and 3 map to themselves. Each entry
    // must be a valid index into MainTab::countDownTickets.
    static constexpr std::array<int8_t, 4> kSlots{0, 2, 1, 3};
    if (kind < 0 || size_t(kind) >= kSlots.size()) return std::nullopt;
    return size_t(kSlots[size_t(kind)]);
}

// A kind outside 0 to 3 has no slot and starts no countdown.
void readCountdown(myReader& r) {
    const int8_t kind = r.readSByte();
    const int32_t seconds = r.readInt();
    if (const auto slot = countdownSlot(kind)) MainTab::countDownTickets[*slot].start(seconds);
}

// --- -73: watch, event bar and revive timers ---

void startWatch(int8_t kind, int32_t seconds) {
    // One watch serves kinds 0, 2, 4 and 5, so a new message replaces whatever was running. The
    // kind is stored for telling them apart.
    auto& watch = Interface_Game::watchCountdown;
    watch.start(seconds);
    watch.kind = kind;
}

// Each case reads its fields into locals before touching the interface, so a read that fails
// partway leaves the previous timer and texts in place.
void readTimeShow(myReader& r) {
    const int8_t kind = r.readSByte();
    switch (kind) {
    case 0:
    case 2: {
        const int16_t seconds = r.readShort();
        const std::string text = readLine(r);
        startWatch(kind, seconds);
        Interface_Game::watchCountdown.text = text;
        return;
    }
    case 1: {
        const int32_t maximum = r.readInt();
        const int32_t value = r.readInt();
        Interface_Game::eventBarMax = maximum;
        Interface_Game::eventBarValue = value;
        return;
    }
    // The revive timer has its own countdown, so it can run beside the watch without replacing it.
    case 3: {
        const int16_t seconds = r.readShort();
        const std::string text = readLine(r);
        Interface_Game::reviveCountdown.start(seconds);
        Interface_Game::reviveCountdown.text = text;
        return;
    }
    case 4:
    case 5: {
        const int16_t seconds = r.readShort();
        const int8_t first = r.readSByte();
        const int8_t second = r.readSByte();
        // Only kind 5 carries this last byte. Reading it for kind 4 would run past that message's
        // fields.
        const std::optional<int8_t> pips = kind == 5 ? std::optional<int8_t>(r.readSByte()) : std::nullopt;
        // The panel needs both kind 5 and enough width: at 320 the watch becomes kind 5 and
        // pvpMatch is set, at 240 the same message runs the watch as kind 4. A later kind 4 does
        // not clear pvpMatch.
        const bool panel = kind == 5 && GameCanvas::canvasWidth >= kMatchPanelWidth;
        if (panel) GameScreen::pvpMatch = true;
        startWatch(panel ? 5 : 4, seconds);
        Interface_Game::watchCountdown.firstScore = first;
        Interface_Game::watchCountdown.secondScore = second;
        // Stored on narrow screens too, since it depends on the message kind and not on the panel.
        if (pips) Interface_Game::pvpWinPips = *pips;
        return;
    }
    default:
        return;
    }
}

// --- -79: giant bosses ---

std::shared_ptr<BigBossFeldmark> firstBossOfKind(int8_t kind) {
    // Bosses are told apart by kind alone. With two of the same kind in the list, updates reach
    // the earlier one.
    for (const auto& boss : GameScreen::vecBigBoss.list) {
        if (boss && boss->kind == kind) return boss;
    }
    return nullptr;
}

// Action 0 adds a boss with two maximums, 1 sets both current values, 2 carries damage and starts
// the attack, and 3 carries no numbers and marks defeat.
void readGiantBoss(myReader& r) {
    const int8_t action = r.readSByte();
    if (action < 0 || action > 3) return;
    const int8_t kind = r.readSByte();
    if (action == 0) {
        const int32_t maximum = r.readInt();
        const int32_t secondMaximum = r.readInt();
        // With eight bosses listed, a ninth is ignored. There is no test for a kind already
        // present, so repeating action 0 adds another entry.
        if (GameScreen::vecBigBoss.size() >= kMaxGiantBosses) return;
        auto boss = std::make_shared<BigBossFeldmark>(kind);
        boss->max1 = maximum;
        boss->max2 = secondMaximum;
        GameScreen::vecBigBoss.addElement(std::move(boss));
        return;
    }
    // The two reads must stay in this order, since action 1 sends value first and second after it.
    // Action 3 sends neither, so nothing may be read for it.
    const int32_t value = action == 3 ? 0 : r.readInt();
    const int32_t second = action == 1 ? r.readInt() : 0;
    const auto boss = firstBossOfKind(kind);
    if (!boss) return;
    switch (action) {
    case 1:
        boss->value1 = value;
        boss->value2 = second;
        return;
    case 2:
        boss->damage = value;
        boss->setActionBigBoss(BigBossFeldmark::kAttack);
        return;
    // Only action 3 can arrive here: the range test above stops unknown actions and action 0 has
    // already returned.
    default:
        boss->setActionBigBoss(BigBossFeldmark::kDefeated);
        return;
    }
}

// --- 37: daily achievements ---

struct Achievements {
    std::string title;
    MsgArchiDaily::Entries entries;
};

Achievements readAchievements(myReader& r) {
    Achievements list;
    list.title = readName(r);
    const int32_t count = MessageLimits::readByteCount(r, kAchievementBytes);
    for (int32_t i = 0; i < count; ++i) {
        // Each field goes into its own local because C++ does not fix the order in which function
        // arguments are evaluated. Reading inside the make_shared call could swap fields.
        std::string name = readName(r);
        std::string description = readLine(r);
        const int32_t progress = r.readInt();
        const int32_t target = r.readInt();
        const int16_t icon = r.readShort();
        const int8_t state = r.readSByte();
        list.entries.push_back(std::make_shared<InfoArchi>(std::move(name), std::move(description), progress, target,
                                                           icon, state));
    }
    return list;
}

// Takes the list by value so the entries can be moved into the dialog, which then replaces any
// overlay dialog already up.
void showAchievements(Achievements list) {
    auto dialog = std::make_shared<MsgArchiDaily>();
    dialog->setinfo(list.title, std::move(list.entries));
    GameCanvas::overlayDialog = std::move(dialog);
}

// Changes one entry of the list held by the MsgArchiDaily class, without needing the dialog
// object. An index that is negative, past the end or on an empty entry is ignored before the state
// is read.
void readAchievementState(myReader& r) {
    const int8_t index = r.readSByte();
    auto& entries = MsgArchiDaily::entries;
    if (index < 0 || size_t(index) >= entries.size() || !entries[size_t(index)]) return;
    entries[size_t(index)]->state = r.readSByte();
}

// --- 47: the exchange event ---

MsgDialogEvent& eventDialog() {
    // Created on first use and then kept, so a states message can arrive before the dialog has
    // ever been opened.
    if (!GameCanvas::eventDialog) {
        GameCanvas::eventDialog = std::make_shared<MsgDialogEvent>();
        GameCanvas::eventDialog->setInfoKestrinCM();
    }
    return *GameCanvas::eventDialog;
}

void readEventStates(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, 1);
    std::vector<int8_t> states;
    for (int32_t i = 0; i < count; ++i) states.push_back(r.readSByte());
    // The states are collected first, so the dialog is neither created nor updated from a partly
    // read list.
    eventDialog().updateDataCM(states);
}

// --- 75: the decoration event ---

MsgDialogTrangTri& decorationDialog(int8_t event) {
    // A new dialog starts with no rows, which lets a counts message come before the rows. The
    // event id is set on every call because the same dialog is reused when a different event
    // arrives.
    if (!GameCanvas::decorationDialog) {
        GameCanvas::decorationDialog = std::make_shared<MsgDialogTrangTri>(event);
        GameCanvas::decorationDialog->setInfoTrangTri({});
    }
    GameCanvas::decorationDialog->eventId = event;
    return *GameCanvas::decorationDialog;
}

// Rows may differ in length, each bringing its own count. Counts of 2, then 3 and 0, give one row
// of three values and one empty row.
std::vector<std::vector<int16_t>> readPartRows(myReader& r) {
    std::vector<std::vector<int16_t>> rows;
    const int32_t count = MessageLimits::readShortCount(r, kPartRowBytes);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t values = MessageLimits::readShortCount(r, kPartValueBytes);
        std::vector<int16_t> row;
        for (int32_t v = 0; v < values; ++v) row.push_back(r.readShort());
        rows.push_back(std::move(row));
    }
    return rows;
}

// Parallel lists: counts[i] belongs to ids[i], so both must grow together.
struct PartCounts {
    std::vector<int16_t> ids;
    std::vector<int8_t> counts;
};

PartCounts readPartCounts(myReader& r) {
    PartCounts read;
    const int32_t count = MessageLimits::readByteCount(r, kPartCountBytes);
    for (int32_t i = 0; i < count; ++i) {
        read.ids.push_back(r.readShort());
        read.counts.push_back(r.readSByte());
    }
    return read;
}

// The event id comes before the action for every action, even for closing, which does not use it.
void readDecoration(myReader& r) {
    const int8_t event = r.readSByte();
    const int8_t action = r.readSByte();
    switch (action) {
    case 1:
        return GameCanvas::end_Dialog();
    case 2: {
        // Updates the counts without putting the dialog on screen; that is left to action 3.
        const PartCounts read = readPartCounts(r);
        decorationDialog(event).updateDataTrangTri(read.ids, read.counts);
        return;
    }
    case 3: {
        // Rows are read before decorationDialog runs, so a failed read neither creates the dialog
        // nor changes its event id.
        const auto rows = readPartRows(r);
        MsgDialogTrangTri& dialog = decorationDialog(event);
        dialog.setInfoTrangTri(rows);
        GameCanvas::overlayDialog = GameCanvas::decorationDialog;
        return;
    }
    default:
        return;
    }
}

// --- 71: a planted tree ---

void readTree(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const auto object = MainObject::get_Object(id, category);
    if (!object) return;
    const int16_t growth = r.readShort();
    const int8_t state = r.readSByte();
    object->growthSeconds = growth;
    // The start is the client's clock at arrival, so growth is timed from when the message came.
    // It must be renewed together with growthSeconds, or the new duration would be measured from
    // an old start.
    object->growthStart = GameCanvas::clockMs;
    object->decoration = state;
}

// --- 51: team battle ---

void readArenaIcons(myReader& r) {
    auto& icons = Interface_Game::arenaIcons;
    // The cap keeps the writes below inside the icon array, and frames beyond it are left unread.
    // A negative count passes through min, but then neither loop runs.
    const int32_t count = std::min<int32_t>(r.readSByte(), int32_t(icons.size()));
    std::vector<int8_t> frames;
    for (int32_t i = 0; i < count; ++i) frames.push_back(r.readSByte());
    // Fewer frames than icons leaves the remaining icons as they were.
    for (size_t i = 0; i < frames.size(); ++i) icons[i].frame = frames[i];
}

void readMonsterSides(myReader& r) {
    struct Side {
        int16_t id;
        int8_t side;
    };
    std::vector<Side> sides;
    const int32_t count = MessageLimits::readByteCount(r, kSideBytes);
    for (int32_t i = 0; i < count; ++i) {
        const int16_t id = r.readShort();
        // Braces evaluate their items left to right, though the id is read beforehand in any case.
        // The side must be read even for a monster that is absent, to stay aligned with the next
        // entry.
        sides.push_back({id, r.readSByte()});
    }
    for (const Side& s : sides) {
        // Sides are applied only after the whole list is read, and monsters not found are skipped.
        if (const auto monster = MainObject::get_Object(s.id, MainObject::kMonster)) monster->pkType = s.side;
    }
}

// The message carries a phrase number, not text, and the line is built from the client's own
// phrase table. A number outside the table shows nothing.
void readQuickChat(myReader& r) {
    const int8_t phrase = r.readSByte();
    const int8_t type = r.readSByte();
    const std::string name = readName(r);
    const auto& phrases = T::arenaQuickChat;
    if (phrase < 0 || size_t(phrase) >= phrases.size()) return;
    auto line = std::make_shared<InfoShowNotify>(name + ": " + phrases[size_t(phrase)], type);
    line->setFont(Interface_Game::noticeFont());
    Interface_Game::addQuickChat(std::move(line));
}

void readTeamBattle(myReader& r) {
    switch (r.readSByte()) {
    case 0:
        return readArenaIcons(r);
    case 1:
        return readMonsterSides(r);
    case 2:
        return readQuickChat(r);
    case 3: {
        // Filled aside and assigned in one go, so the shown counters never mix old and new values.
        std::array<int32_t, 4> counters{};
        for (int32_t& counter : counters) counter = r.readShort();
        Interface_Game::arenaCounters = counters;
        return;
    }
    case 4:
        Interface_Game::arenaFlag = r.readSByte();
        return;
    default:
        return;
    }
}

// --- 60: the daily login gift ---

struct LoginGift {
    std::string title;
    std::string caption;
    // Each LoginGift gets its own new list, so a later message does not alter the gifts of a
    // dialog still open.
    std::shared_ptr<MsgGiftLogin::Gifts> gifts = std::make_shared<MsgGiftLogin::Gifts>();
};

LoginGift readLoginGift(myReader& r) {
    LoginGift gift;
    gift.title = readName(r);
    gift.caption = readName(r);
    const int32_t count = MessageLimits::readByteCount(r, kGiftBytes);
    for (int32_t i = 0; i < count; ++i) {
        const int8_t category = r.readSByte();
        std::string name = readName(r);
        const int16_t templateId = r.readShort();
        const int8_t itemType = r.readSByte();
        // The entry's position serves as its id. It fits the cast because the count comes from a
        // single byte.
        auto cell = std::make_shared<Item_Drop>(int16_t(i), category, std::move(name), 0, 0, templateId, itemType);
        cell->amount = r.readShort();
        cell->giftState = r.readSByte();
        gift.gifts->addElement(std::move(cell));
    }
    return gift;
}

// Sets the current dialog, not the overlay used by the achievement and event dialogs. A list with
// no gifts still opens it.
void showLoginGift(LoginGift gift) {
    auto dialog = std::make_shared<MsgGiftLogin>();
    dialog->setinfoShow_GiftLogin(MsgGiftLogin::kDailyGift, gift.title, "", gift.gifts, 0, gift.caption, nullptr);
    GameCanvas::currentDialog = std::move(dialog);
}

// --- 65: achievement marks ---

void readMarks(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const auto object = MainObject::get_Object(id, category);
    // The writes below have no null test of their own, so they depend on returnAction stopping a
    // missing object.
    if (MainObject::returnAction(object.get())) return;
    const int8_t first = r.readSByte();
    const int8_t second = r.readSByte();
    const int8_t third = r.readSByte();
    // All three marks are read before the first is stored, so the object never keeps a partly
    // updated set.
    object->badgeA = first;
    object->badgeB = second;
    object->badgeC = third;
}

// --- 64: item bubbles ---

struct Bubble {
    // Fields follow wire order: 2 + 2 + 1 + 2 bytes, the 7 of kBubbleBytes.
    int16_t playerId;
    int16_t icon;
    int8_t kind;
    int16_t count;
};

std::vector<Bubble> readBubbles(myReader& r) {
    std::vector<Bubble> bubbles;
    const int32_t count = MessageLimits::readByteCount(r, kBubbleBytes);
    for (int32_t i = 0; i < count; ++i) {
        Bubble b{};
        b.playerId = r.readShort();
        b.icon = r.readShort();
        b.kind = r.readSByte();
        b.count = r.readShort();
        bubbles.push_back(b);
    }
    return bubbles;
}

// Works in message order, so a player listed twice gets two items. Entries for players not found
// are skipped without stopping the rest.
void showBubbles(const std::vector<Bubble>& bubbles) {
    for (const Bubble& b : bubbles) {
        if (const auto player = MainObject::get_Object(b.playerId, MainObject::kPlayer)) {
            player->addChatItem(b.icon, b.kind, b.count);
        }
    }
}

// --- 73: the life-and-death area ---

void readArea(myReader& r) {
    // Any other first byte ends the message here, leaving the previous area as it was.
    if (r.readSByte() != 0) return;
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    const int16_t w = r.readShort();
    const int16_t h = r.readShort();
    const int32_t colour = r.readInt();
    GameScreen* screen = GameCanvas::gameScreen.get();
    if (!screen) return;
    screen->recAlphaX = x;
    screen->recAlphaY = y;
    screen->recAlphaW = w;
    screen->recAlphaH = h;
    screen->recAlphaColour = colour;
    // Needs both sizes to be zero: 0 by 0 sets it, 0 by 50 clears it. It is recomputed on each
    // area message, so a later sized area turns it off.
    screen->darkMap = w == 0 && h == 0;
}
}  // namespace

void ReadMessenge::CountDown_Ticket(Message& m) { guarded(m, readCountdown); }

void ReadMessenge::TimeShow(Message& m) { guarded(m, readTimeShow); }

void ReadMessenge::feld_Mark(Message& m) { guarded(m, readGiantBoss); }

// Action 0 reads the full list before the dialog is built, while action 1 changes a single state
// and opens nothing.
void ReadMessenge::Archi_Daily(Message& m) {
    guarded(m, [](myReader& r) {
        const int8_t action = r.readSByte();
        if (action == 1) return readAchievementState(r);
        if (action != 0) return;
        showAchievements(readAchievements(r));
    });
}

void ReadMessenge::cmdEvent(Message& m) {
    guarded(m, [](myReader& r) {
        switch (r.readSByte()) {
        case 1:
            return GameCanvas::end_Dialog();
        // Only refreshes the states; action 3 is what brings the dialog up as the overlay.
        case 2:
            return readEventStates(r);
        case 3:
            eventDialog().setInfoKestrinCM();
            GameCanvas::overlayDialog = GameCanvas::eventDialog;
            return;
        default:
            return;
        }
    });
}

void ReadMessenge::ReadEventTrangTri(Message& m) { guarded(m, readDecoration); }

void ReadMessenge::ReadTrongCay(Message& m) { guarded(m, readTree); }

void ReadMessenge::UpdateTeamBattle(Message& m) { guarded(m, readTeamBattle); }

// The dialog is built only when readWhole yields a gift, so a failed read leaves the current
// dialog in place.
void ReadMessenge::daily_Bonus(Message& m) {
    if (auto gift = readWhole(m, readLoginGift)) showLoginGift(std::move(*gift));
}

void ReadMessenge::getThanhTich(Message& m) { guarded(m, readMarks); }

void ReadMessenge::listGiftArea(Message& m) {
    if (const auto bubbles = readWhole(m, readBubbles)) showBubbles(*bubbles);
}

// The payment notice carries only a text the client does not show.
void ReadMessenge::Thanh_Toan(Message& m) {
    // The text is read and dropped, and no state changes.
    guarded(m, [](myReader& r) { r.readStringUTF(); });
}

void ReadMessenge::vongsinhtu(Message& m) { guarded(m, readArea); }
