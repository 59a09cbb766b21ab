// The split screen's model: the mode table (title, main command, slots,
// lock kind), the layout, the put rules by mode and the main commands with
// their slot checks and requests.
#include "items/SplitScreen.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "items/MainItem.h"
#include "messages/GlobalService.h"
#include "platform/ParseInt.h"
#include "platform/T.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace {
constexpr int32_t kMenuLayout = 2;
constexpr int8_t kPotion = MainItem::kPotionKind;
constexpr int8_t kRuneKind = -8;
// Sent as the second item's id when a punch request has none.
constexpr int16_t kNoSecond = -1;
constexpr int16_t kDrillCharm = 339;
constexpr int16_t kDrillStone = 323;
constexpr int16_t kCharmStone = 457;
constexpr int8_t kDrillCharmAction = 33;
constexpr int8_t kDrillStoneAction = 34;
constexpr int32_t kSoundInlay = 26;
constexpr float kVolume = 0.7f;
constexpr int32_t kSparkle = 53;

// Where the slots go, and so how many there are: setStart sizes upgradeSlots from the positions
// the layout gives.
enum class Layout { Two, TwoLowered, OneCentred, OneJourney };

// title and caption are pointers, so the table holds addresses only and the text is read when
// setStart runs. mainId has to be an id that commandPointer handles.
struct ModeRow {
    int8_t mode;
    const std::string* title;
    const std::string* caption;
    int32_t mainId;
    Layout layout;
    int8_t lockKind;
};

// Rows are found by their mode value, so their order is free; if a mode stood twice, the first row
// would win.
const ModeRow kModes[] = {
    {SplitScreen::kSplit, &T::splitTitle, &T::destroyCaption, SplitScreen::kDestroy, Layout::Two, 0},
    {SplitScreen::kInlay, &T::inlayTitle, &T::inlayCaption, SplitScreen::kInlayStone, Layout::Two, 2},
    {SplitScreen::kSocket, &T::socketTitle, &T::socketCaption, SplitScreen::kPunch, Layout::Two, 4},
    {SplitScreen::kTakeStone, &T::takeStoneTitle, &T::separateStoneCaption, SplitScreen::kSeparate, Layout::Two, 2},
    {SplitScreen::kCombineStone, &T::combineStoneTitle, &T::combineStoneCaption, SplitScreen::kCombine, Layout::Two, 1},
    {SplitScreen::kTransfer, &T::transferTitle, &T::transferCaption, SplitScreen::kTransferLevel, Layout::Two, 3},
    {SplitScreen::kMysticUpgrade, &T::mysticUpgradeTitle, &T::upgradeCaption, SplitScreen::kMystic, Layout::Two, 0},
    {SplitScreen::kPerfect, &T::perfectTitle, &T::perfectCaption, SplitScreen::kPerfectItem, Layout::Two, 2},
    {SplitScreen::kHiddenLine, &T::hiddenLineTitle, &T::activateCaption, SplitScreen::kActivateLine, Layout::Two, 2},
    {SplitScreen::kCraftPoints, &T::craftPointsTitle, &T::strikeCaption, SplitScreen::kCraft, Layout::OneCentred, 3},
    {SplitScreen::kSuperStone, &T::superStoneTitle, &T::strikeCaption, SplitScreen::kSuperStart, Layout::Two, 1},
    {SplitScreen::kCombineEquipment, &T::combineEquipmentTitle, &T::combineEquipmentCaption,
     SplitScreen::kCombineItems, Layout::Two, 0},
    {SplitScreen::kRuneSocket, &T::socketTitle, &T::socketCaption, SplitScreen::kRunePunch, Layout::Two, 5},
    {SplitScreen::kCharmSocket, &T::socketTitle, &T::socketCaption, SplitScreen::kPunch, Layout::TwoLowered, 5},
    {SplitScreen::kJourneyInlay, &T::inlayTitle, &T::inlayCaption, SplitScreen::kJourneyInlayStone,
     Layout::OneJourney, 1},
};
// Used for a mode with no row in the table, which then looks and acts like the plain split screen.
const ModeRow kOtherMode{-1, &T::splitTitle, &T::destroyCaption, SplitScreen::kDestroy, Layout::Two, 0};

const ModeRow& modeRow(int8_t mode) {
    const auto row = std::find_if(std::begin(kModes), std::end(kModes), [&](const ModeRow& r) { return r.mode == mode; });
    return row == std::end(kModes) ? kOtherMode : *row;
}

bool noMenu(int8_t mode) { return mode == SplitScreen::kCharmSocket || mode == SplitScreen::kJourneyInlay; }

// Keeps the last replaced or cleared screen alive, because commands are built with a bare this
// pointer and one of them may still be running when its screen is swapped out. It holds one
// screen: the next swap releases the one before.
std::shared_ptr<SplitScreen> retired;

GlobalService& service() { return GlobalService::gI(); }

void refuse(const std::string& text) { GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text); }
}  // namespace

// The mode counts only when no screen exists yet; an open screen is returned in the mode it has.
// Changing mode takes replace().
SplitScreen& SplitScreen::gI(int8_t mode) {
    if (!instance) {
        instance = std::make_shared<SplitScreen>(mode);
        ItemCommands::split = instance;
    }
    return *instance;
}

// The old screen is moved to retired before the new one is built, and ItemCommands::split is
// pointed at the new one so that item commands do not reach the old.
SplitScreen& SplitScreen::replace(int8_t mode) {
    retired = std::move(instance);
    instance = std::make_shared<SplitScreen>(mode);
    ItemCommands::split = instance;
    return *instance;
}

void SplitScreen::clearInstance() {
    // The move leaves instance empty, so the next gI() builds a new screen.
    retired = std::move(instance);
    ItemCommands::split.reset();
}

// Text that is no number, or a negative one, counts as 1, while zero is kept: "12" gives 12, "abc"
// and "-3" give 1, "0" gives 0.
int32_t SplitScreen::amountFromText(const std::string& text) {
    const std::optional<int32_t> value = parseInt32(text);
    return value && *value >= 0 ? *value : 1;
}

// Starting is put off from the base constructor to this body, where virtual calls reach this
// class's overrides; inside the base constructor they would not.
SplitScreen::SplitScreen(int8_t screenMode) : ScreenUpgrade(screenMode, -1, DeferStart{}) {
    finishStart(screenMode, -1);
}

// --- layout ---

void SplitScreen::setStart(int8_t screenMode, int8_t /*subMode*/) {
    mode = screenMode;
    extraItem.reset();
    extraReady = false;
    const ModeRow& row = modeRow(mode);
    layoutSlots();
    columns = std::max(1, gridWidth / cellSize);
    // The scroll range follows the bag's capacity, not the items in it, so empty cells can be
    // scrolled to. A capacity of 42 in 6 columns is 7 rows; with 24-pixel cells and a 150-pixel
    // grid the range is 168 - 150 = 18. The minimum of 1 keeps a zero capacity from giving a
    // negative row count.
    const int32_t capacity = std::max<int32_t>(Player::bagCapacity, 1);
    bagScroll = ListNew(gridX, gridY, gridWidth, gridHeight, cellSize, cellSize,
                        std::max(0, cellSize * ((capacity - 1) / columns + 1) - gridHeight));
    putCmd = std::make_shared<iCommand>(T::putCaption, kPut, 1, this);
    actionCommand = std::make_shared<iCommand>(*row.caption, row.mainId, -1, this);
    screenMenuCommand = std::make_shared<iCommand>(T::menuCaption, kScreenMenu, -1, this);
    menuCommand = screenMenuCommand;
    title = *row.title;
    lockFilter = row.lockKind;
    // The charm mode starts with the extra place ready even though no main item is in yet;
    // setSetItem later ties it to slot 0.
    extraReady = mode == kCharmSocket;
    if (mode == kJourneyInlay) showList(journeyStones);
    commandList.removeAllElements();
    commandList.addElement(closeCommand);
    if (!noMenu(mode)) {
        setPosCMD(screenMenuCommand, 2);
        commandList.addElement(screenMenuCommand);
    }
    actionCommand->setPos(x + gridWidth + (width - 30 - gridWidth) / 2 + 3 * cellSize / 4,
                          y + height - iCommand::buttonHeight / 2 - 10, nullptr, actionCommand->caption);
    commandList.addElement(actionCommand);
    upgradeSlots.assign(slotPositions.size(), nullptr);
    keyboardRightCommand = closeCommand;
    // The same command object serves the button and the enter key, so when ChangeCmd alters it
    // both follow.
    keyboardEnterCommand = actionCommand;
    if (mode != kJourneyInlay && selectedCell >= 0) ScreenUpgrade::getItemCurNew();
}

// Places slots in the space right of the grid. With width 300 and gridWidth 150, gap is 120 / 6 =
// 20, so the first slot starts at x + 174 and the second 80 pixels further on.
void SplitScreen::layoutSlots() {
    const int32_t c = cellSize;
    const int32_t gap = (width - 30 - gridWidth) / 6;
    const int32_t sx = x + gridWidth + gap + 4;
    const int32_t sy = y + height / 2 - c / 2;
    switch (modeRow(mode).layout) {
        case Layout::OneJourney: slotPositions = {{sx + 3 * c / 2, sy + 2 * c / 3}}; return;
        case Layout::OneCentred: slotPositions = {{x + gridWidth + (width - 30 - gridWidth) / 2, sy}}; return;
        case Layout::TwoLowered: slotPositions = {{sx, sy + c - 5}, {sx + 4 * gap, sy}}; return;
        case Layout::Two: slotPositions = {{sx, sy}, {sx + 4 * gap, sy}}; return;
    }
}

// --- selection ---

ScreenUpgrade::Commands SplitScreen::getMenuActionItem() {
    // An empty cell does not clear focusItem: the item chosen before stays the target of put and
    // its actions.
    if (auto item = bag().elementAt(selectedCell)) focusItem = std::move(item);
    if (!focusItem) return {};
    putCmd->caption = T::putCaption;
    putCmd->subId = 1;
    return focusItem->getActionSplit();
}

std::shared_ptr<iCommand> SplitScreen::getCmdShopMore() { return noMenu(mode) ? nullptr : screenMenuCommand; }

void SplitScreen::updateNewUpgrade() {
    infoShown = false;
    ScreenUpgrade::getItemCurNew();
}

// --- what the handlers call ---

void SplitScreen::setSetItem() {
    const std::shared_ptr<MainItem> main = slotItem(0);
    switch (mode) {
        case kSocket:
            extraReady = main && main->socketCount >= 4;
            if (!extraReady) extraItem.reset();
            return;
        case kRuneSocket:
        case kCharmSocket: extraReady = main != nullptr; return;
        default: return;
    }
}

void SplitScreen::XoaDa(int16_t itemId) {
    auto& stones = journeyStones.list;
    // Removes the first stone with that id and skips null entries; an id that is not there changes
    // nothing.
    const auto stone = std::find_if(stones.begin(), stones.end(), [&](const auto& s) { return s && s->itemId == itemId; });
    if (stone != stones.end()) stones.erase(stone);
}

// The journey screen has one button for two jobs: inlay while slot 0 is empty, separate once it is
// filled. Caption and id change together so that the label matches what commandPointer will do.
void SplitScreen::ChangeCmd() {
    if (mode != kJourneyInlay) return;
    const bool filled = slotItem(0) != nullptr;
    actionCommand->caption = filled ? T::separateStoneCaption : T::inlayCaption;
    actionCommand->id = filled ? kJourneySeparate : kJourneyInlayStone;
}

void SplitScreen::sendUpgradeDa(int32_t amount) {
    if (!focusItem) return;
    // The amount is capped by what the bag holds now, not by the focused item's own count: asking
    // for 10 with 6 owned sends 6. If the item has left the bag, nothing is sent.
    const auto owned = MainItem::getItemVec(focusItem->typeObject, focusItem->itemId, bag());
    if (!owned) return;
    const int32_t sent = std::min<int32_t>(owned->quantity, amount);
    service().rebuild_Item(mode, 1, focusItem->itemId, focusItem->typeObject, static_cast<int16_t>(sent));
}

// --- commands ---

void SplitScreen::commandPointer(int32_t id, int32_t subId) {
    const std::shared_ptr<MainItem> first = slotItem(0);
    const std::shared_ptr<MainItem> second = slotItem(1);
    switch (id) {
        case kClose: closeScreen(); return;
        case kPut: put(subId); return;
        case kDestroy:
            if (!first) return refuse(T::noUpgradeItemText);
            service().Split_Item(0, 1, first->itemId, first->typeObject, 1);
            return;
        case kInlayStone:
            if (!first) return refuse(T::noItemPutText);
            if (!second) return refuse(T::noInlayStoneText);
            service().rebuild_Item(mode, 4, 0, 0, 0);
            return;
        case kPunch: punch(); return;
        case kSeparate:
        case kCombine:
            if (!first) return refuse(T::noItemPutText);
            // Empties slot 1 before the request, so that what an earlier run left there is not
            // shown beside the new one.
            setSlot(1, nullptr);
            // The two commands share this path: separating sends action 6 with a count of 1,
            // combining sends action 5 with the whole stack in slot 0.
            service().rebuild_Item(mode, id == kSeparate ? 6 : 5, first->itemId, first->typeObject,
                                   id == kSeparate ? 1 : first->quantity);
            return;
        case kAmountOk:
            // The typed text is read before end_Dialog closes the dialog that holds it.
            sendUpgradeDa(amountFromText(dialogText(amountDialog)));
            GameCanvas::end_Dialog();
            return;
        case kTransferLevel:
            if (first && second) service().ChuyenHoa(2, first->itemId, second->itemId);
            return;
        case kAll:
            if (focusItem) sendUpgradeDa(focusItem->quantity);
            GameCanvas::end_Dialog();
            return;
        case kAmount:
            // The choice dialog is closed first; in the other order end_Dialog would run with the
            // new input dialog already up.
            GameCanvas::end_Dialog();
            askAmount();
            return;
        case kScreenMenu: openScreenMenu(); return;
        // subId is the request code of the chosen menu entry, set in openScreenMenu.
        case kMenuEntry: service().Upgrade_Item(static_cast<int8_t>(subId), 0, 0); return;
        case kMystic:
            if (first && second) service().Mystic_Upgrade(17, first->itemId, first->typeObject, first->quantity);
            return;
        case kPerfectItem:
        case kActivateLine:
            if (!first) return refuse(T::noItemPutText);
            if (!second) return refuse(T::noRefiningStoneText);
            service().rebuild_Item(mode, id == kPerfectItem ? 20 : 22, 0, 0, 0);
            return;
        case kCraft:
            if (!first) return refuse(T::noItemPutText);
            service().rebuild_Item(mode, 24, 0, 0, 0);
            return;
        case kSuperStoneChoice:
            // subId is the action code, 28 or 29, given to the entry in openSuperStoneMenu.
            if (focusItem) service().rebuild_Item(mode, static_cast<int8_t>(subId), focusItem->itemId, focusItem->typeObject, 0);
            return;
        case kSuperStart:
            if (!first || !second) return refuse(T::superStonesNeededText);
            service().rebuild_Item(mode, 26, 0, 0, 0);
            return;
        case kCombineItems:
            if (!first) return refuse(T::superStonesNeededText);
            // The second item is optional here; if present it is marked as removed before the
            // request goes out.
            if (second) second->removed = true;
            service().rebuild_Item(mode, 31, 0, 0, 0);
            return;
        case kRunePunch: runePunch(); return;
        case kJourneyInlayStone: inlayJourney(); return;
        case kJourneySeparate:
            if (mode == kJourneyInlay && first) service().Hanh_Trinh(3, first->itemId);
            return;
        default: return;
    }
}

// The extra item chosen in put decides the request. With none it is action 7; the drill charm
// turns it into 33 and the drill stone into 34.
void SplitScreen::punch() {
    const std::shared_ptr<MainItem> first = slotItem(0);
    if (!first) return refuse(T::noItemPutText);
    setSlot(1, nullptr);
    int8_t action = 7;
    int16_t closing = kNoSecond;
    if (extraItem) {
        switch (extraItem->itemId) {
            case kDrillCharm: action = kDrillCharmAction; break;
            case kDrillStone: action = kDrillStoneAction; break;
            default:
                // Another extra item counts only in the charm mode, where the action stays 7 and
                // its id goes along as the last argument: item 457 sends 7 and 457. In other modes
                // nothing is sent.
                if (mode != kCharmSocket) return;
                closing = extraItem->itemId;
                break;
        }
    }
    service().rebuild_Item(mode, action, first->itemId, first->typeObject, 1, closing);
}

void SplitScreen::runePunch() {
    const std::shared_ptr<MainItem> first = slotItem(0);
    if (!first) return refuse(T::noItemPutText);
    setSlot(1, nullptr);
    // The rune travels as a second id beside the same action 7, or as -1 when none is chosen.
    service().rebuild_Item_Rune(mode, 7, first->itemId, first->typeObject, 1, extraItem ? extraItem->itemId : kNoSecond);
}

void SplitScreen::inlayJourney() {
    const std::shared_ptr<MainItem> first = slotItem(0);
    if (!first) return refuse(T::noItemPutText);
    if (mode != kJourneyInlay) return;
    service().Hanh_Trinh(2, first->itemId);
    // Sound and sparkle start as soon as the request is sent, without waiting for an answer. The
    // effect begins and ends at the slot's centre, so it plays in place.
    mSound::playSound(kSoundInlay, kVolume);
    const auto c = slotCentre(0);
    createEff(kSparkle, 0, c[0], c[1], c[0], c[1]);
}

// Choosing the extra item again takes it back; choosing one that is not accepted leaves the
// current one. The caller has to make sure focusItem is set, as put does at its start.
void SplitScreen::toggleExtra(bool accepted) {
    if (extraItem && extraItem->itemId == focusItem->itemId) {
        extraItem.reset();
    } else if (accepted) {
        extraItem = focusItem;
    }
}

void SplitScreen::put(int32_t subId) {
    if (!focusItem) return;
    const MainItem& item = *focusItem;
    const bool equipment = item.typeObject == MainItem::kEquipment;
    // Asks for the focused item as the main one, with the command's subId, normally 1, sent as the
    // count.
    const auto putMain = [&] { service().rebuild_Item(mode, 1, item.itemId, item.typeObject, static_cast<int16_t>(subId)); };
    switch (mode) {
        case kSplit: service().Split_Item(0, 0, item.itemId, item.typeObject, 1); return;
        case kSocket:
            if (equipment) return putMain();
            // A potion is not sent when it is chosen: it is only remembered in extraItem, and
            // punch reads it later.
            if (item.typeObject == kPotion) toggleExtra(item.itemId == kDrillStone || item.itemId == kDrillCharm);
            return;
        case kCombineStone: askAmountChoice(); return;
        case kTransfer: service().ChuyenHoa(1, item.itemId, 0); return;
        case kMysticUpgrade: service().Mystic_Upgrade(14, item.itemId, item.typeObject, 1); return;
        case kSuperStone: openSuperStoneMenu(); return;
        case kRuneSocket:
            if (equipment) return putMain();
            if (item.typeObject == kRuneKind) toggleExtra(true);
            return;
        case kCharmSocket:
            if (equipment) return putMain();
            if (item.typeObject == kPotion) toggleExtra(item.itemId == kCharmStone);
            return;
        // The journey stone goes into the slot at once, with no request; the server hears of it
        // when the inlay command runs.
        case kJourneyInlay: setSlot(0, focusItem); return;
        default:
            putMain();
            // Taking stones out also empties slot 1, so an earlier result does not stay beside the
            // new item.
            if (mode == kTakeStone) setSlot(1, nullptr);
            return;
    }
}

// Offers the whole stack or a typed amount. Both answers come back through commandPointer, as kAll
// and kAmount, and end in sendUpgradeDa.
void SplitScreen::askAmountChoice() {
    GameCanvas::Commands commands;
    commands.addElement(std::make_shared<iCommand>(T::allCaption, kAll, -1, this));
    commands.addElement(std::make_shared<iCommand>(T::amountCaption, kAmount, -1, this));
    GameCanvas::Start_Normal_DiaLog(T::enterAmountText, std::move(commands), true);
}

void SplitScreen::askAmount() {
    // Kept in a member because the kAmountOk command reads the typed text from it later.
    amountDialog = std::make_shared<InputDialog>();
    amountDialog->setinfo(T::enterAmountText, std::make_shared<iCommand>(T::confirmCaption, kAmountOk, 0, this), true,
                          T::combineStoneTitle);
    GameCanvas::overlayDialog = amountDialog;
}

void SplitScreen::openScreenMenu() {
    if (!GameCanvas::menu) return;
    struct Entry {
        const std::string* caption;
        int32_t subId;
        bool shown;
    };
    // The three socket modes count as one for the menu, so none of them offers the socket entry:
    // in kRuneSocket the other four entries are shown.
    const bool socketing = mode == kSocket || mode == kRuneSocket || mode == kCharmSocket;
    const Entry entries[] = {
        {&T::inlayTitle, 9, mode != kInlay},     {&T::combineStoneTitle, 12, mode != kCombineStone},
        {&T::socketTitle, 10, !socketing},       {&T::takeStoneTitle, 13, mode != kTakeStone},
        {&T::shopCaption, 11, mode != kTrade},
    };
    auto rows = std::make_shared<Menu::Commands>();
    // The entry's number travels as subId, so one command id, kMenuEntry, serves every row.
    for (const Entry& e : entries)
        if (e.shown) rows->addElement(std::make_shared<iCommand>(*e.caption, kMenuEntry, e.subId, this));
    GameCanvas::menu->startAt(rows, kMenuLayout, T::menuCaption);
}

void SplitScreen::openSuperStoneMenu() {
    if (!GameCanvas::menu) return;
    auto rows = std::make_shared<Menu::Commands>();
    // 28 and 29 become the rebuild_Item action for the focused item, so this menu decides how that
    // item is put in.
    rows->addElement(std::make_shared<iCommand>(T::superStoneCaption, kSuperStoneChoice, 28, this));
    rows->addElement(std::make_shared<iCommand>(T::materialStoneCaption, kSuperStoneChoice, 29, this));
    GameCanvas::menu->startAt(rows, kMenuLayout, T::superStoneTitle);
}
