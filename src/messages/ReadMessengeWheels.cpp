// The prize wheels (the lucky wheel, 54), the dice game (80, event 0) and
// the journey board (79, action 4).
// Results, prize lists and histories are read whole before a screen
// changes, so a cut message leaves the screen as it was.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "events/HanhTrinhScreen.h"
#include "events/LuckyScreen.h"
#include "events/TaiXiuScreen.h"
#include "items/MainItem.h"
#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/PlainText.h"
#include "platform/T.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"

namespace {
// Smallest wire sizes of one entry.
constexpr int32_t kResultBytes = 10;  // category, name, template, amount, type
constexpr int32_t kPrizeBytes = 3;    // kind, icon
constexpr int8_t kAskPrizes = 3;
constexpr int32_t kHistoryLineBytes = 2;
// History lines are shown only: the handler's command table ignores it.
constexpr int32_t kHistoryLine = 100;
constexpr int8_t kDiceGame = 0;
constexpr int8_t kJourneyBoard = 4;
constexpr int32_t kStationBytes = 4;  // name, item id

// The first result on the wire is revealed last.
std::shared_ptr<LuckyScreen::Gifts> readResults(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kResultBytes);
    std::vector<std::shared_ptr<Item_Drop>> results(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int8_t category = r.readSByte();
        std::string name = PlainText::name(r.readStringUTF());
        const int16_t templateId = r.readShort();
        const int32_t amount = r.readInt();
        const int8_t itemType = r.readSByte();
        auto result = std::make_shared<Item_Drop>(int16_t(i), category, std::move(name), 0, 0, templateId, itemType);
        result->amount = amount;
        results[size_t(count - 1 - i)] = std::move(result);
    }
    auto list = std::make_shared<LuckyScreen::Gifts>();
    for (auto& result : results) list->addElement(std::move(result));
    return list;
}

mVector<std::shared_ptr<MainItem>> readPrizes(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kPrizeBytes);
    mVector<std::shared_ptr<MainItem>> prizes;
    for (int32_t i = 0; i < count; ++i) {
        const int8_t kind = r.readSByte();
        const int16_t icon = r.readShort();
        auto prize = std::make_shared<MainItem>(kind, icon, int16_t(i));
        prize->quantity = 0;
        prizes.addElement(std::move(prize));
    }
    return prizes;
}

void openLucky() {
    // Shown before it takes the slot: the wheel it replaces may be the
    // current screen until then.
    auto wheel = std::make_shared<LuckyScreen>();
    wheel->Show(GameCanvas::gameScreen.get());
    wheel->resultList.reset();
    LuckyScreen::instance = std::move(wheel);
    GlobalService::gI().Quayso(kAskPrizes);
    LuckyScreen::prizeList = {};
}

void spinLucky(myReader& r) {
    auto results = readResults(r);
    if (LuckyScreen::instance) LuckyScreen::instance->startSpin(std::move(results));
}

void fillLucky(myReader& r) {
    auto prizes = readPrizes(r);
    if (!LuckyScreen::instance) return;
    LuckyScreen::prizeList = std::move(prizes);
    LuckyScreen::instance->setPosPotion();
}

// --- 80: the dice game ---

std::array<int8_t, 3> readDice(myReader& r) {
    std::array<int8_t, 3> dice{};
    for (auto& die : dice) die = r.readSByte();
    return dice;
}

void openDice(myReader& r) {
    std::string title = PlainText::name(r.readStringUTF());
    const int16_t seconds = r.readShort();
    const int32_t under = r.readInt();
    const int32_t over = r.readInt();
    const int32_t stake = r.readInt();
    const int8_t side = r.readSByte();
    const int8_t resultSide = r.readSByte();
    const auto dice = readDice(r);
    auto game = std::make_shared<TaiXiuScreen>(std::move(title), over, under, stake, side, seconds);
    game->setRoll(resultSide, dice);
    game->Show(GameCanvas::gameScreen.get());
    TaiXiuScreen::instance = std::move(game);
}

void updateDiceStakes(myReader& r) {
    const int32_t under = r.readInt();
    const int32_t over = r.readInt();
    const int32_t stake = r.readInt();
    const int8_t side = r.readSByte();
    TaiXiuScreen* game = TaiXiuScreen::instance.get();
    if (!game) return;
    game->totalUnder = under;
    game->totalOver = over;
    game->ownStake = stake;
    game->ownSide = side;
}

void rollDice(myReader& r) {
    const int8_t side = r.readSByte();
    const auto dice = readDice(r);
    if (TaiXiuScreen::instance) TaiXiuScreen::instance->startRoll(side, dice);
}

void updateDiceTotals(myReader& r) {
    const int32_t under = r.readInt();
    const int32_t over = r.readInt();
    TaiXiuScreen* game = TaiXiuScreen::instance.get();
    if (!game) return;
    game->totalUnder = under;
    game->totalOver = over;
}

void showBetHistory(myReader& r, AvMain* owner) {
    const int32_t count = MessageLimits::readByteCount(r, kHistoryLineBytes);
    std::vector<std::string> lines(static_cast<size_t>(count));
    for (auto& line : lines) line = PlainText::line(r.readStringUTF());
    if (!GameCanvas::menu) return;
    auto rows = std::make_shared<Menu::Commands>();
    for (auto& line : lines) rows->addElement(std::make_shared<iCommand>(std::move(line), kHistoryLine, -1, owner));
    GameCanvas::menu->startAt(rows, 2, T::betHistoryTitle);
}

void diceGame(myReader& r, AvMain* owner) {
    switch (r.readSByte()) {
        case 0: return openDice(r);
        case 1: return updateDiceStakes(r);
        case 2: return rollDice(r);
        case 3: return updateDiceTotals(r);
        case 4: return showBetHistory(r, owner);
        default: return;
    }
}

// --- 79: the journey board ---

void openJourney(myReader& r) {
    std::string title = PlainText::name(r.readStringUTF());
    const int32_t count = MessageLimits::readByteCount(r, kStationBytes);
    std::vector<std::string> names(static_cast<size_t>(count));
    std::vector<int16_t> items(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        names[size_t(i)] = PlainText::name(r.readStringUTF());
        items[size_t(i)] = r.readShort();
    }
    auto board = std::make_shared<HanhTrinhScreen>();
    board->title = std::move(title);
    board->setStations(names, items);
    board->Show(GameCanvas::gameScreen.get());
    HanhTrinhScreen::instance = std::move(board);
}
}  // namespace

void ReadMessenge::Quay_So(Message& m) {
    myReader& r = *m.reader;
    switch (r.readSByte()) {
        case 0: return openLucky();
        case 1:
        case 2: return spinLucky(r);
        case 3: return fillLucky(r);
        default: return;
    }
}

void ReadMessenge::Event(Message& m) {
    myReader& r = *m.reader;
    if (r.readSByte() == kDiceGame) diceGame(r, this);
}

void ReadMessenge::Hanh_Trinh(Message& m) {
    myReader& r = *m.reader;
    if (r.readSByte() == kJourneyBoard) openJourney(r);
}
