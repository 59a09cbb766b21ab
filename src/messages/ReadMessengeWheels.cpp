// The prize wheels (the lucky wheel 54, the second wheel 82, the shell
// wheel 77), the dice game and the cake catch (80), the journey stones on
// the split screen and the journey board (79).
// Results, prize lists and histories are read whole before a screen
// changes, so a cut message leaves the screen as it was.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "events/HanhTrinhScreen.h"
#include "events/LuckyScreen.h"
#include "events/QuayGoalScreen.h"
#include "events/QuayOcSenScreen.h"
#include "events/TaiXiuScreen.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "items/SplitScreen.h"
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
#include "world/Player.h"

namespace {
// Smallest wire sizes of one entry.
constexpr int32_t kResultBytes = 10;  // category, name, template, amount, type
constexpr int32_t kPrizeBytes = 3;    // kind, icon
// Sent once a lucky wheel opens; luckyFamily also reads the prize list under action 3.
constexpr int8_t kAskPrizes = 3;
constexpr int32_t kHistoryLineBytes = 2;
// History lines are shown only: the handler's command table ignores it.
constexpr int32_t kHistoryLine = 100;
// The event numbers are the first byte of message 80. The dice game then reads a second byte for
// its own action, so the two sets of numbers may overlap.
constexpr int8_t kDiceGame = 0;
constexpr int8_t kJourneyBoard = 4;
constexpr int32_t kStationBytes = 4;  // name, item id
constexpr int8_t kCakeEvent = 1;
// The shell wheel asks with 1, and Quay_oc_sen reads its prize list under action 1, unlike the 3
// of the other two wheels.
constexpr int8_t kAskShellPrizes = 1;
constexpr int32_t kShellPrizeBytes = 9;  // id, kind, icon, value, flag
// Two empty strings take four bytes, the kind one, the id and icon two each. Stones with the extra
// byte take at least ten, so nine is a valid lower bound for both forms.
constexpr int32_t kStoneBytes = 9;       // name, kind, id, icon, description

// The first result on the wire is revealed last.
std::shared_ptr<LuckyScreen::Gifts> readResults(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kResultBytes);
    // Sized up front because the slots are filled from the back.
    std::vector<std::shared_ptr<Item_Drop>> results(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int8_t category = r.readSByte();
        std::string name = PlainText::name(r.readStringUTF());
        const int16_t templateId = r.readShort();
        const int32_t amount = r.readInt();
        const int8_t itemType = r.readSByte();
        auto result = std::make_shared<Item_Drop>(int16_t(i), category, std::move(name), 0, 0, templateId, itemType);
        result->amount = amount;
        // With three results, wire entry 0 lands at index 2 and entry 2 at index 0. The drop
        // itself keeps its wire index as its id.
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
        // The wire gives no id for a prize, so its position in the list serves as one; the shell
        // wheel sends real ids instead.
        auto prize = std::make_shared<MainItem>(kind, icon, int16_t(i));
        prize->quantity = 0;
        prizes.addElement(std::move(prize));
    }
    return prizes;
}

// Opening any of the three wheels: shown before it takes its slot (the
// wheel it replaces may be the current screen until then), then the
// prize list is asked for and starts empty.
template <class Wheel>
void showWheel(std::shared_ptr<Wheel> wheel) {
    wheel->Show(GameCanvas::gameScreen.get());
    wheel->resultList.reset();
    // The pointer is moved away here, so anything done to the new wheel through it has to come
    // before.
    Wheel::instance = std::move(wheel);
    // The list is shared by the wheels, so it is emptied to keep one wheel from showing the prizes
    // of another.
    LuckyScreen::prizeList = {};
}

// 54 and 82: open, spin (1 and 2), set out the prizes (3).
template <class Wheel>
void luckyFamily(myReader& r, int8_t action, void (GlobalService::*ask)(int8_t)) {
    // Wheel selects whose instance is used and ask selects which request goes out, so both
    // messages run through the same steps. Unknown actions do nothing.
    switch (action) {
        case 0:
            showWheel(std::make_shared<Wheel>());
            return (GlobalService::gI().*ask)(kAskPrizes);
        case 1:
        case 2: {
            // The results are read whether or not a wheel is open; without one they are simply
            // dropped.
            auto results = readResults(r);
            if (Wheel::instance) Wheel::instance->startSpin(std::move(results));
            return;
        }
        case 3: {
            auto prizes = readPrizes(r);
            // Without an open wheel of this type the shared list stays untouched, as another wheel
            // may be using it.
            if (!Wheel::instance) return;
            LuckyScreen::prizeList = std::move(prizes);
            // Runs after the new prizes are in place, so the positions are not worked out from the
            // old list.
            return Wheel::instance->setPosPotion();
        }
        default: return;
    }
}

void goalTickets(myReader& r) {
    const int16_t icon = r.readShort();
    const int16_t count = r.readShort();
    const int16_t cost = r.readShort();
    // All three values are held in locals first, so a message cut after the icon does not leave a
    // new icon beside an old cost.
    QuayGoalScreen* wheel = QuayGoalScreen::instance.get();
    if (!wheel) return;
    wheel->ticketIconId = icon;
    wheel->ticketCount = count;
    wheel->spinCost = cost;
}

// --- 77: the shell wheel ---

void openShell(myReader& r) {
    // The title is read before the screen is built, so a cut message opens nothing and sends no
    // request.
    std::string title = PlainText::name(r.readStringUTF());
    auto wheel = std::make_shared<QuayOcSenScreen>();
    wheel->title = std::move(title);
    showWheel(std::move(wheel));
    GlobalService::gI().Quay_oc_sen(kAskShellPrizes);
}

void fillShell(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kShellPrizeBytes);
    mVector<std::shared_ptr<MainItem>> prizes;
    std::vector<int8_t> flags;
    for (int32_t i = 0; i < count; ++i) {
        const int8_t id = r.readSByte();
        const int8_t kind = r.readSByte();
        const int16_t icon = r.readShort();
        const int32_t value = r.readInt();
        // Flags are kept apart from the prizes but in the same order: flag i belongs to prize i,
        // so both lists must grow together.
        flags.push_back(r.readSByte());
        auto prize = std::make_shared<MainItem>(kind, icon, int16_t(id), value);
        prize->quantity = 0;
        prizes.addElement(std::move(prize));
    }
    QuayOcSenScreen* wheel = QuayOcSenScreen::instance.get();
    if (!wheel) return;
    LuckyScreen::prizeList = std::move(prizes);
    // Prizes and flags are both replaced before the positions are set, so the wheel does not mix
    // two lists.
    wheel->SetmNhan(std::move(flags));
    wheel->setPosPotion();
}

void shellTarget(myReader& r) {
    const int8_t slot = r.readSByte();
    if (QuayOcSenScreen::instance) QuayOcSenScreen::instance->SetIndexQuaySo(slot);
}

// --- 80: the dice game ---

std::array<int8_t, 3> readDice(myReader& r) {
    // Three dice, one byte each, in wire order; the opening and the rolling message share this
    // layout.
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
    // The under total comes first on the wire, but the over total is passed first here. Both are
    // int32_t, so swapping them would compile without a word and show the totals on the wrong
    // sides.
    auto game = std::make_shared<TaiXiuScreen>(std::move(title), over, under, stake, side, seconds);
    // The roll is set before the screen is shown, and the pointer is moved into the instance last
    // because both calls still need it.
    game->setRoll(resultSide, dice);
    game->Show(GameCanvas::gameScreen.get());
    TaiXiuScreen::instance = std::move(game);
}

// Carries the player's own stake and side besides the totals; updateDiceTotals has the totals
// alone and leaves the own bet as it was.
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
    // The result side precedes the dice, as in the opening message.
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
    // The lines are read before the menu is looked for, so a cut history never opens a partly
    // filled menu.
    for (auto& line : lines) line = PlainText::line(r.readStringUTF());
    if (!GameCanvas::menu) return;
    auto rows = std::make_shared<Menu::Commands>();
    // Each line becomes a menu command carrying the number that is ignored when chosen.
    for (auto& line : lines) rows->addElement(std::make_shared<iCommand>(std::move(line), kHistoryLine, -1, owner));
    GameCanvas::menu->startAt(rows, 2, T::betHistoryTitle);
}

// The cake catch: the catch command takes the centre soft key and the
// player's gauge starts rising.
void startCakeCatch() {
    // The command is set even when there is no player; the gauge below needs one.
    if (GameCanvas::gameScreen) GameCanvas::gameScreen->centerCommand = GameScreen::cakeCommand;
    const auto& player = GameScreen::player;
    if (!player) return;
    player->isEventPending = true;
    // The count goes back to zero so that a new catch does not start from the previous one's
    // value.
    player->eventCount = 0;
}

void diceGame(myReader& r, AvMain* owner) {
    // This is the second byte of the message; the first has already chosen the dice game.
    switch (r.readSByte()) {
        case 0: return openDice(r);
        case 1: return updateDiceStakes(r);
        case 2: return rollDice(r);
        case 3: return updateDiceTotals(r);
        case 4: return showBetHistory(r, owner);
        default: return;
    }
}

// --- 79: the journey stones and the journey board ---

// A stone of the journey; the opening and returned stones carry one more
// byte, unused.
std::shared_ptr<MainItem> readStone(myReader& r, bool reserved) {
    std::string name = PlainText::name(r.readStringUTF());
    const int8_t kind = r.readSByte();
    const int16_t id = r.readShort();
    // The extra byte sits between the id and the icon. A wrong flag from the caller shifts the
    // icon and the description length by one byte and spoils every stone after it.
    if (reserved) r.readSByte();
    const int16_t icon = r.readShort();
    std::string description = PlainText::line(r.readStringUTF());
    auto stone = std::make_shared<Potion>(kind, id, int16_t(1), false);
    stone->iconId = icon;
    stone->displayName.clear();
    stone->name = std::move(name);
    stone->infoText = description;
    stone->setInfoPotion(description);
    return stone;
}

mVector<std::shared_ptr<MainItem>> readStones(myReader& r, bool reserved) {
    const int32_t count = MessageLimits::readByteCount(r, kStoneBytes);
    mVector<std::shared_ptr<MainItem>> stones;
    for (int32_t i = 0; i < count; ++i) stones.addElement(readStone(r, reserved));
    return stones;
}

// The journey screen in use: the split screen while it is in journey mode.
SplitScreen* journeyScreen() {
    SplitScreen* screen = SplitScreen::instance.get();
    // Gives null for a missing screen and for a split screen in another mode, so callers need a
    // single test to drop stones that no longer have a place.
    return screen && screen->mode == SplitScreen::kJourneyInlay ? screen : nullptr;
}

void openJourneyStones(myReader& r) {
    const int16_t picture = r.readShort();
    std::string mapName = PlainText::name(r.readStringUTF());
    // Opening stones carry the extra byte, hence true. The screen is replaced after this read, so
    // a cut message keeps the current one.
    auto stones = readStones(r, true);
    SplitScreen& screen = SplitScreen::replace(SplitScreen::kJourneyInlay);
    screen.journeyStones = std::move(stones);
    // Called once the new stones are stored, so it does not work on an empty fresh screen.
    screen.ScreenUpgrade::getItemCurNew();
    screen.journeyImageId = picture;
    screen.journeyText = std::move(mapName);
    screen.Show(GameCanvas::gameScreen.get());
}

void setInlaidStones(myReader& r) {
    // Inlaid stones come without the extra byte, unlike the opening and returned ones.
    auto stones = readStones(r, false);
    SplitScreen* screen = journeyScreen();
    if (!screen) return;
    screen->journeyInlaid = std::move(stones);
    // The slot is set from the list just stored, and the commands are refreshed after both have
    // changed.
    ScreenUpgrade::setSlot(0, screen->journeyInlaid.elementAt(0));
    screen->ChangeCmd();
}

void spendStone(myReader& r) {
    const int16_t id = r.readShort();
    if (SplitScreen* screen = journeyScreen()) screen->XoaDa(id);
}

void returnStone(myReader& r) {
    auto stone = readStone(r, true);
    // One stone is added to those present, while the opening message replaces the whole list.
    if (SplitScreen* screen = journeyScreen()) screen->journeyStones.addElement(std::move(stone));
}


void openJourney(myReader& r) {
    std::string title = PlainText::name(r.readStringUTF());
    const int32_t count = MessageLimits::readByteCount(r, kStationBytes);
    // Names and items are parallel lists: index i in both describes station i, so they share one
    // count.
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
    luckyFamily<LuckyScreen>(r, r.readSByte(), &GlobalService::Quayso);
}

void ReadMessenge::Quay_Goal(Message& m) {
    myReader& r = *m.reader;
    const int8_t action = r.readSByte();
    // Ticket news exists for this wheel alone and is taken out first; luckyFamily would ignore
    // action 4.
    if (action == 4) return goalTickets(r);
    luckyFamily<QuayGoalScreen>(r, action, &GlobalService::QuayGoal);
}

void ReadMessenge::Quay_oc_sen(Message& m) {
    myReader& r = *m.reader;
    switch (r.readSByte()) {
        case 0: return openShell(r);
        case 1: return fillShell(r);
        case 2: return shellTarget(r);
        default: return;
    }
}

void ReadMessenge::Event(Message& m) {
    myReader& r = *m.reader;
    const int8_t event = r.readSByte();
    // The handler passes itself along as the owner of the history menu's commands.
    if (event == kDiceGame) return diceGame(r, this);
    // The second byte is read just for the cake event, and a value other than 0 starts nothing.
    if (event == kCakeEvent && r.readSByte() == 0) startCakeCatch();
}

void ReadMessenge::Hanh_Trinh(Message& m) {
    myReader& r = *m.reader;
    // Actions 0 to 3 work on the split screen's stones, while 4 opens the separate journey board.
    switch (r.readSByte()) {
        case 0: return openJourneyStones(r);
        case 1: return setInlaidStones(r);
        case 2: return spendStone(r);
        case 3: return returnStone(r);
        case kJourneyBoard: return openJourney(r);
        default: return;
    }
}
