// The trade message (-49): an action byte and a side byte (0 the own offer,
// 1 the partner's), then the action's fields. The whole message is read
// into a record first; a message cut short changes nothing.
#include <memory>
#include <optional>
#include <string>

#include "items/MainItem.h"
#include "items/TradeScreen.h"
#include "messages/ItemRecords.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/T.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace {
// Values of the action byte. Lock and confirm have no fields after the side byte.
constexpr int8_t kStart = 0;
constexpr int8_t kPut = 1;
constexpr int8_t kChat = 2;
constexpr int8_t kLock = 3;
constexpr int8_t kConfirm = 4;
constexpr int8_t kEnd = 5;
constexpr int8_t kInvite = 6;
// These two belong to the operation byte of a put, not to the action byte, so kAdd and kPut may
// both be 1.
constexpr int8_t kAdd = 1;
constexpr int8_t kRemove = 0;
constexpr int8_t kTradeInvitation = 4;

// Filled by readTrade without touching a screen, then used by applyTrade. A field the action does
// not send keeps its default; a null item tells applyPut that there is nothing to place.
struct TradeMessage {
    int8_t action = 0;
    int8_t side = 0;
    std::string text;
    int8_t kind = 0;
    int32_t amount = 0;
    int8_t operation = -1;
    std::shared_ptr<MainItem> item;
    int16_t playerId = 0;
};

std::optional<ItemRecord> readOffer(myReader& r, int8_t kind) {
    switch (kind) {
        case MainItem::kEquipment: return ReadMessenge::readUpdateItem(r);
        case MainItem::kMaterialKind: return ReadMessenge::readUpdateMaterial(r, false);
        case MainItem::kPotionKind: return ReadMessenge::readUpdatePotion(r, kind, false);
        // An unknown kind reads nothing further and leaves the item null, so the put has no
        // effect.
        default: return std::nullopt;
    }
}

void readPut(myReader& r, TradeMessage& m) {
    m.kind = r.readSByte();
    // Money has no operation byte: the amount follows the kind directly, and it replaces the old
    // sum instead of adding to it.
    if (m.kind == TradeScreen::kMoneyKind) {
        m.amount = r.readInt();
        return;
    }
    m.operation = r.readSByte();
    if (m.operation == kAdd) {
        if (const auto record = readOffer(r, m.kind)) m.item = record->make();
    } else if (m.operation == kRemove) {
        const int16_t id = r.readShort();
        // A removal names only kind and id. The rest is filler: icon 0, quantity 1, colour 0,
        // level 0.
        m.item = std::make_shared<MainItem>(m.kind, id, int16_t(0), int16_t(1), int8_t(0), int8_t(0));
    }
}

TradeMessage readTrade(myReader& r) {
    TradeMessage m;
    m.action = r.readSByte();
    m.side = r.readSByte();
    switch (m.action) {
        case kStart:
        case kChat:
        case kEnd: m.text = r.readStringUTF(); break;
        case kPut: readPut(r, m); break;
        case kInvite:
            m.playerId = r.readShort();
            m.text = r.readStringUTF();
            break;
        default: break;
    }
    return m;
}

// Must pass before a side is used as an index: cast to size_t, -1 would become a huge number.
bool knownSide(int8_t side) { return side == 0 || side == 1; }

void applyState(TradeScreen& screen, int8_t side, int8_t state) {
    if (!knownSide(side)) return;
    screen.sides[size_t(side)].state = state;
    // The partner's state is only recorded; setLock and setTrade run for side 0 alone.
    if (side != 0) return;
    if (state == TradeScreen::kLocked) screen.setLock();
    if (state == TradeScreen::kConfirmed) screen.setTrade();
}

void applyPut(TradeScreen& screen, const TradeMessage& m) {
    if (!knownSide(m.side)) return;
    if (m.kind == TradeScreen::kMoneyKind) {
        screen.sides[size_t(m.side)].money = m.amount;
        return;
    }
    if (m.item) screen.setItem(m.side, m.operation, m.item);
}

void applyTrade(const TradeMessage& m) {
    if (m.action == kStart) {
        // A start makes a fresh screen, so offers and states of an earlier trade do not carry
        // over.
        TradeScreen& screen = TradeScreen::replace();
        screen.setNameObjTrade(m.text);
        screen.Show(GameCanvas::gameScreen.get());
        return;
    }
    // Handled before gI below, so an invitation does not touch the trade screen.
    if (m.action == kInvite) {
        InfoMemList::setTypeEvent(m.playerId, kTradeInvitation, m.text, T::tradeInviteText, 0, 0);
        return;
    }
    TradeScreen& screen = TradeScreen::gI();
    switch (m.action) {
        case kPut: applyPut(screen, m); return;
        case kChat:
            if (knownSide(m.side)) screen.sides[size_t(m.side)].pendingChat = m.text;
            return;
        case kLock: applyState(screen, m.side, TradeScreen::kLocked); return;
        case kConfirm: applyState(screen, m.side, TradeScreen::kConfirmed); return;
        case kEnd:
            screen.ended = true;
            // The game screen comes first and the closing text is opened after it.
            if (GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
            GameCanvas::Start_Normal_Only_CmdClose_DiaLog(m.text);
            return;
        default: return;
    }
}
}  // namespace

void ReadMessenge::Trade(Message& m) {
    // An empty result means the message could not be read whole, and applyTrade is not called.
    if (const auto trade = readWhole(m, readTrade)) applyTrade(*trade);
}
