// Milestone reward lists: top-up (-90), spending (-96) and stacking (-97).
// A list is read whole into records before any screen is built, so a cut
// or malformed list opens nothing and leaves the list before it in place.
#include <memory>
#include <string>
#include <vector>

#include "events/NapTheScreen.h"
#include "events/QuaNapThe.h"
#include "events/TichLuyCongDonScr.h"
#include "events/TichTieuScreen.h"
#include "items/ItemQuaNT.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/PlainText.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace {
// Smallest wire sizes of one entry.
constexpr int32_t kRewardBytes = 8;         // name, kind, icon, quantity, colour
// One byte for the id, 4 for the milestone, 1 for the state and 2 for the count make 8.
constexpr int32_t kTopUpRowBytes = 8;       // row id, milestone, state, reward count
// Two bytes for the milestone, 4 for the amount and 1 for the count make 7.
constexpr int32_t kStackingRowBytes = 7;    // milestone, amount, reward count

struct Reward {
    std::string name;
    int8_t kind = 0;
    int16_t icon = 0;
    int16_t quantity = 0;
    int8_t colour = 0;
};

// One shape for both kinds of list, so makeRow need not know which it came from. Top-up rows leave
// amount at 0.
struct RewardRow {
    int32_t id = 0;
    int32_t milestone = 0;
    int32_t amount = 0;
    int8_t state = QuaNapThe::kViewOnly;
    std::vector<Reward> rewards;
};

// Makes all the entries at once and fills them in place. The count must therefore already have
// passed a MessageLimits check, as it has in both callers.
std::vector<Reward> readRewards(myReader& r, int32_t count) {
    std::vector<Reward> rewards(static_cast<size_t>(count));
    for (Reward& reward : rewards) {
        reward.name = PlainText::name(r.readStringUTF());
        reward.kind = r.readSByte();
        reward.icon = r.readShort();
        reward.quantity = r.readShort();
        reward.colour = r.readSByte();
    }
    return rewards;
}

std::vector<RewardRow> readTopUpRows(myReader& r) {
    std::vector<RewardRow> rows(static_cast<size_t>(MessageLimits::readByteCount(r, kTopUpRowBytes)));
    for (RewardRow& row : rows) {
        row.id = r.readSByte();
        row.milestone = r.readInt();
        row.state = r.readSByte();
        // The reward count is a short here but a single byte in the stacking list.
        row.rewards = readRewards(r, MessageLimits::readShortCount(r, kRewardBytes));
    }
    return rows;
}

// Stacking rows carry no id or state: they are numbered in order and all
// claimable.
std::vector<RewardRow> readStackingRows(myReader& r) {
    std::vector<RewardRow> rows(static_cast<size_t>(MessageLimits::readByteCount(r, kStackingRowBytes)));
    int32_t index = 0;
    for (RewardRow& row : rows) {
        row.id = index++;
        // The milestone is a short in this list; the top-up list sends it as an int.
        row.milestone = r.readShort();
        row.amount = r.readInt();
        row.state = QuaNapThe::kClaimable;
        row.rewards = readRewards(r, MessageLimits::readByteCount(r, kRewardBytes));
    }
    return rows;
}

// Turns a record into what the list draws: a row that owns a cell, which owns the reward items.
// Nothing is read here, so it cannot stop halfway through a message.
std::shared_ptr<InfoMemList> makeRow(const RewardRow& record) {
    auto row = std::make_shared<InfoMemList>(record.id);
    auto cell = std::make_shared<QuaNapThe>(record.milestone, record.state, int16_t(record.rewards.size()));
    cell->amount = record.amount;
    for (const Reward& reward : record.rewards) {
        auto item = std::make_shared<ItemQuaNT>(reward.kind, reward.icon, int16_t(0));
        item->name = reward.name;
        item->quantity = reward.quantity;
        item->color = reward.colour;
        cell->items.addElement(std::move(item));
    }
    // Handed over last, because cell is empty after the move.
    row->rewardCell = std::move(cell);
    return row;
}

PaintListScreen::Rows makeRows(const std::vector<RewardRow>& records) {
    PaintListScreen::Rows rows;
    for (const RewardRow& record : records) rows.addElement(makeRow(record));
    return rows;
}

// Shown before it takes the slot: the list it replaces may be the current
// screen until then.
template <class Screen>
void showInSlot(std::shared_ptr<Screen> screen) {
    screen->Show(GameCanvas::gameScreen.get());
    Screen::instance = std::move(screen);
}

template <class Screen>
void openTotalList(myReader& r) {
    // The total comes ahead of the rows on the wire, though the screen takes it as its second
    // argument.
    const int32_t total = r.readInt();
    const std::vector<RewardRow> records = readTopUpRows(r);
    showInSlot(std::make_shared<Screen>(makeRows(records), total));
}

template <class Screen>
void markClaimed(myReader& r) {
    const int8_t row = r.readSByte();
    // A mark for a list that is not open is dropped, and the next full list brings its own states.
    if (Screen::instance) Screen::instance->setCmdDaNhanIndex(row);
}

template <class Screen>
void totalList(Message& m) {
    // The top-up and spending messages have the same layout, so Screen decides just which class is
    // built and whose instance is marked. Byte 0 brings a full list, 2 marks a row, and others are
    // ignored.
    myReader& r = *m.reader;
    switch (r.readSByte()) {
        case 0: return openTotalList<Screen>(r);
        case 2: return markClaimed<Screen>(r);
        default: return;
    }
}

void openStackingList(myReader& r) {
    const std::vector<RewardRow> records = readStackingRows(r);
    showInSlot(std::make_shared<TichLuyCongDonScr>(makeRows(records)));
}

void updateStackingAmount(myReader& r) {
    // The amount is addressed by milestone and not by row number, and is dropped when no stacking
    // list is open.
    const int16_t milestone = r.readShort();
    const int32_t amount = r.readInt();
    if (TichLuyCongDonScr::instance) TichLuyCongDonScr::instance->setUpdateCostRuby(milestone, amount);
}
}  // namespace

void ReadMessenge::ListTichNapThe(Message& m) { totalList<NapTheScreen>(m); }

void ReadMessenge::ListTichTieu(Message& m) { totalList<TichTieuScreen>(m); }

void ReadMessenge::ListTichCongDon(Message& m) {
    myReader& r = *m.reader;
    // This has a switch of its own because byte 2 means something else here: a new amount, not a
    // claimed row.
    switch (r.readSByte()) {
        case 0: return openStackingList(r);
        case 2: return updateStackingAmount(r);
        default: return;
    }
}
