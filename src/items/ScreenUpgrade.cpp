// The upgrade screen's model: layout of the slots, the commands and the
// requests they send, the selection in the bag and the shared slot rules.
#include "items/ScreenUpgrade.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "effects/Effect_End.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "messages/GlobalService.h"
#include "messages/MainDataUpgrade.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kPanelWidth = 290;
constexpr int32_t kPanelHeight = 185;
constexpr int32_t kCircleSlots = 5;
constexpr int32_t kFirstCircleAngle = 270;
constexpr int32_t kFashionCircleAngle = 180;
// Sines and cosines come as whole numbers scaled by 1000, so the radius is multiplied first and
// divided afterwards.
constexpr int32_t kSineScale = 1000;
// The largest count an int8_t can carry in a request.
constexpr int32_t kMaxCount = 127;
constexpr int32_t kRequirementFirstSlot = 3;
constexpr int32_t kSpecialSlot = 3;
constexpr int32_t kTopLevelDrop = 80;
constexpr int32_t kTopSafeLevel = 10;
constexpr int32_t kStoneDrop = 15;
constexpr int32_t kSpecialDrop = 20;
constexpr int32_t kMenuLayout = 2;
// Colours of a requirement: the bag holds enough, or too few.
constexpr int8_t kEnoughColour = 5;
constexpr int8_t kShortColour = 6;
constexpr int8_t kAnyColour = -1;
// Potions a second tap puts.
constexpr int16_t kPuttablePotions[] = {323, 339, 457};

// Slot count, title, put and main command ids of a circle layout.
struct CircleMode {
    int8_t mode;
    int32_t slots;
    // A pointer, so the table can be constexpr and the text is read when a screen is set up.
    const std::string* title;
    int32_t putId;
    int32_t mainId;
};

constexpr CircleMode kCircleModes[] = {
    {ScreenUpgrade::kSuper, 6, &T::superEnhanceTitle, ScreenUpgrade::kPutSuper, ScreenUpgrade::kUpgradeSuper},
    {ScreenUpgrade::kInsured, 7, &T::insuredEnhanceTitle, ScreenUpgrade::kPutInsured,
     ScreenUpgrade::kUpgradeInsured},
    {ScreenUpgrade::kFashion, 6, &T::fashionUpgradeTitle, ScreenUpgrade::kPutFashion,
     ScreenUpgrade::kUpgradeFashion},
};
constexpr CircleMode kEnhanceCircle{ScreenUpgrade::kEnhance, kCircleSlots, &T::enhanceTitle,
                                    ScreenUpgrade::kPutEnhance, ScreenUpgrade::kUpgradeEnhance};

// A mode without a row of its own gets the plain enhance layout with five slots.
const CircleMode& circleMode(int8_t mode) {
    for (const CircleMode& row : kCircleModes)
        if (row.mode == mode) return row;
    return kEnhanceCircle;
}

bool onSine(int8_t mode) { return mode == ScreenUpgrade::kInsured || mode == ScreenUpgrade::kFashion; }
bool lowered(int8_t mode) {
    return mode == ScreenUpgrade::kSuper || mode == ScreenUpgrade::kInsured || mode == ScreenUpgrade::kFashion;
}
// In these modes the main command sits on the right soft key, so the constructor leaves out the
// shop command and setStart does not place the main command under the slots.
bool mainOnSoftKey(int8_t mode) { return mode == ScreenUpgrade::kInsured || mode == ScreenUpgrade::kFashion; }

// What a bag item is to the put commands.
enum class Piece { None, Equipment, Luck, Counted, Special };

Piece pieceOf(const MainItem& item) {
    if (item.typeObject == MainItem::kEquipment) return Piece::Equipment;
    if (item.typeObject != MainItem::kMaterialKind) return Piece::None;
    switch (item.materialKind) {
        case MainMaterial::kHalfRateStone:
        case MainMaterial::kFullRateStone: return Piece::Luck;
        case MainMaterial::kInsurance: return Piece::Counted;
        case MainMaterial::kUpgradeMaterial: return Piece::Special;
        default: return Piece::None;
    }
}

// The request a put command sends for a piece: its action, the count
// dialog's OK id when a put asks for the count first (0 none), and the last
// byte of the four-byte requests.
struct PutRule {
    int32_t commandId;
    Piece piece;
    int8_t action;
    int32_t countOkId;
    int8_t value;
};

// putFocus looks up the pair of command and piece; a pair without a row sends nothing. The enhance
// screen, for instance, has no row for a special piece, so putting one there has no effect.
constexpr PutRule kPutRules[] = {
    {ScreenUpgrade::kPutEnhance, Piece::Equipment, 4, 0, 0},
    {ScreenUpgrade::kPutEnhance, Piece::Luck, 5, 0, 0},
    {ScreenUpgrade::kPutEnhance, Piece::Counted, 6, 0, 0},
    {ScreenUpgrade::kPutSuper, Piece::Equipment, 4, 0, 0},
    {ScreenUpgrade::kPutSuper, Piece::Luck, 5, 0, 1},
    {ScreenUpgrade::kPutSuper, Piece::Counted, 6, ScreenUpgrade::kCountSuperStone, 0},
    {ScreenUpgrade::kPutSuper, Piece::Special, 14, 0, 1},
    {ScreenUpgrade::kPutInsured, Piece::Equipment, 4, 0, 0},
    {ScreenUpgrade::kPutInsured, Piece::Luck, 5, ScreenUpgrade::kCountInsuredLuck, 0},
    {ScreenUpgrade::kPutInsured, Piece::Counted, 6, ScreenUpgrade::kCountInsuredStone, 0},
    {ScreenUpgrade::kPutInsured, Piece::Special, 14, 0, 1},
};

// The command id picks the request: enhance, super, or, for the remaining ids, the rune request.
// Only the last two carry the value byte, so a value given for enhance is dropped.
void sendUpgrade(int32_t commandId, int8_t action, int16_t itemId, int8_t option, int8_t value) {
    GlobalService& service = GlobalService::gI();
    switch (commandId) {
        case ScreenUpgrade::kPutEnhance:
        case ScreenUpgrade::kUpgradeEnhance: service.Upgrade_Item(action, itemId, option); break;
        case ScreenUpgrade::kPutSuper:
        case ScreenUpgrade::kUpgradeSuper:
        case ScreenUpgrade::kCountSuperStone: service.Upgrade_Super_Item(action, itemId, option, value); break;
        default: service.Upgrade_Rune(action, itemId, option, value); break;
    }
}

// What a second tap on the selected cell puts.
bool canBePut(const MainItem& item) {
    switch (item.typeObject) {
        case MainItem::kEquipment: return true;
        case MainItem::kMaterialKind:
            // Follows pieceOf, so a material kind added there can also be put by a second tap. The
            // put still needs a row in kPutRules.
            return pieceOf(item) != Piece::None;
        case MainItem::kPotionKind:
            return std::find(std::begin(kPuttablePotions), std::end(kPuttablePotions), item.itemId) !=
                   std::end(kPuttablePotions);
        default: return false;
    }
}
}  // namespace

// --- the shared slots ---

std::shared_ptr<MainItem> ScreenUpgrade::slotItem(int32_t index) {
    // Null means either an empty slot or an index outside the slots, so callers can pass
    // slotCount() - 1 even when there are no slots.
    if (index < 0 || index >= slotCount()) return nullptr;
    return upgradeSlots[static_cast<size_t>(index)];
}

bool ScreenUpgrade::setSlot(int32_t index, std::shared_ptr<MainItem> item) {
    if (index < 0 || index >= slotCount()) return false;
    upgradeSlots[static_cast<size_t>(index)] = std::move(item);
    return true;
}

void ScreenUpgrade::clearSlots() { std::fill(upgradeSlots.begin(), upgradeSlots.end(), nullptr); }

void ScreenUpgrade::setUpgradeScreen(std::shared_ptr<ScreenUpgrade> screen) {
    upgradeScreen = std::move(screen);
    // Copied from the member, because the parameter has been moved from and is empty by now. Both
    // pointers have to name the same screen.
    ItemCommands::upgrade = upgradeScreen;
}

// Reads a typed count. Text that is not a whole number, or is negative, counts as 1, while a
// number above 127 gives no value so the caller can refuse it. "12" gives 12, "0" gives 0, "12a"
// and "" give 1, "200" gives none.
std::optional<int8_t> ScreenUpgrade::countFromText(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const bool number = stop == end && !text.empty();
    // On overflow from_chars still consumes all the digits, so a huge number reaches this test and
    // is refused as too large. A huge negative one goes on to the next line and becomes 1.
    if (number && error == std::errc::result_out_of_range && text.front() != '-') return std::nullopt;
    if (!number || error != std::errc{} || value < 0) return 1;
    if (value > kMaxCount) return std::nullopt;
    return static_cast<int8_t>(value);
}

std::string ScreenUpgrade::dialogText(const std::shared_ptr<InputDialog>& dialog) {
    if (!dialog) return "";
    const auto texts = dialog->texts();
    return texts.empty() ? "" : texts.front();
}

// --- construction and layout ---

ScreenUpgrade::ScreenUpgrade() = default;

ScreenUpgrade::~ScreenUpgrade() = default;

// Splits construction in two: the delegated constructor sets up the panel, the grid and the shared
// commands, then finishStart lays out the slots from those sizes. Whoever uses the DeferStart
// constructor has to call finishStart afterwards.
ScreenUpgrade::ScreenUpgrade(int8_t screenMode, int8_t subMode) : ScreenUpgrade(screenMode, subMode, DeferStart{}) {
    finishStart(screenMode, subMode);
}

ScreenUpgrade::ScreenUpgrade(int8_t screenMode, int8_t /*subMode*/, DeferStart) {
    mode = screenMode;
    currentUpgradeMode = screenMode;
    // Points at the player's inventory instead of copying it, so changes to the bag show here at
    // once.
    bagList = &Player::vecInventory;
    const int32_t w = GameCanvas::canvasWidth;
    const int32_t h = GameCanvas::canvasHeight;
    width = std::min(kPanelWidth, w);
    height = std::min(kPanelHeight, h - 2 * GameCanvas::softKeyHeight);
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHalfHeight - height / 2 + 5;
    cellSize = GameCanvas::touchMode ? 28 : 24;
    // Rounds half the panel down to whole cells: 290 / 2 = 145 holds five 28-px cells, so the grid
    // is 140 wide with 5 columns.
    gridWidth = (width / 2) / cellSize * cellSize;
    columns = std::max(1, gridWidth / cellSize);
    gridHeight = height - 3 * margin - 5;
    gridX = x + width / 4 - gridWidth / 2 + 15;
    gridY = y + height / 2 - gridHeight / 2;
    const int32_t capacity = std::max<int32_t>(Player::bagCapacity, 1);
    // Rounds up to whole rows: 42 places in 5 columns give 41 / 5 + 1 = 9 rows. Capacity is raised
    // to at least 1 above, so there is at least one row.
    const int32_t rows = (capacity - 1) / columns + 1;
    bagScroll = ListNew(gridX, gridY, gridWidth, gridHeight, cellSize, cellSize,
                        std::max(0, rows * cellSize - gridHeight));
    rateX = gridX + gridWidth + 4;

    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    shopCommand = std::make_shared<iCommand>(T::shopCaption, kShop, -1, this);
    menuCommand = std::make_shared<iCommand>(T::menuCaption, kMenu, -1, this);
    closeCommand->setPos(x + width / 2 + 60, y + 3, MainTabImages::closetab, "");
    commandList.addElement(closeCommand);
    if (!mainOnSoftKey(mode)) {
        setPosCMD(shopCommand, 2);
        if (mode != kTrade && mode != kJourney) commandList.addElement(shopCommand);
    }
    keyboardRightCommand = closeCommand;
}

void ScreenUpgrade::finishStart(int8_t screenMode, int8_t subMode) {
    setStart(screenMode, subMode);
    // Runs after setStart, which creates the action command with the upgrade caption.
    if (screenMode == kCombine && actionCommand) actionCommand->caption = T::combineCaption;
}

// A negative subMode picks a circle layout by mode; otherwise subMode is the number of ingredient
// slots in a grid. The order matters: the layout fills slotPositions, the slots take their count
// from it, and the commands must exist before getItemCurNew arranges them.
void ScreenUpgrade::setStart(int8_t screenMode, int8_t subMode) {
    int32_t putId = kPutEnhance;
    int32_t mainId = kUpgradeGrid;
    if (subMode < 0) {
        const CircleMode& row = circleMode(screenMode);
        title = *row.title;
        putId = row.putId;
        mainId = row.mainId;
        layoutCircle(row.slots, screenMode);
    } else {
        layoutGrid(subMode);
    }
    lockFilter = screenMode == kFashion ? kFashionLock : kNoLock;
    putCmd = std::make_shared<iCommand>(T::putCaption, putId, 1, this);
    actionCommand = std::make_shared<iCommand>(T::upgradeCaption, mainId, -1, this);
    // Starting a screen empties all slots and leaves one for each position.
    upgradeSlots.assign(slotPositions.size(), nullptr);
    if (!mainOnSoftKey(screenMode) && !slotPositions.empty()) {
        actionCommand->setPos(slotPositions[0][0] + cellSize / 2, y + height - iCommand::buttonHeight / 2 - 10,
                              nullptr, actionCommand->caption);
        commandList.addElement(actionCommand);
    }
    if (selectedCell >= 0) getItemCurNew();
}

// Puts slot 0 in the centre and spreads the others evenly around it. Five slots leave four on the
// circle, 90 degrees apart, at 270, 0, 90 and 180.
void ScreenUpgrade::layoutCircle(int32_t count, int8_t screenMode) {
    const int32_t right = rightWidth();
    const int32_t r = std::max(cellSize, right / 2 - 20);
    const int32_t cx = x + gridWidth + right / 2 + 10;
    const int32_t cy = y + height / 2 - cellSize / 2 - 10 + (lowered(screenMode) ? cellSize / 4 : 0);
    const int32_t start = screenMode == kFashion ? kFashionCircleAngle : kFirstCircleAngle;
    slotPositions.assign(static_cast<size_t>(count), {cx, cy});
    for (int32_t i = 1; i < count; ++i) {
        const int32_t a = CRes::fixangle(start + (i - 1) * (360 / (count - 1)));
        const int32_t cosine = r * CRes::getcos(a) / kSineScale;
        const int32_t sine = r * CRes::getsin(a) / kSineScale;
        // Swapping sine and cosine changes where the circle begins. At 270 the plain form puts
        // slot 1 above the centre and the swapped form puts it to the left; fashion swaps too but
        // starts at 180, which is above again.
        slotPositions[size_t(i)] = onSine(screenMode) ? std::array{cx + sine, cy + cosine}
                                                       : std::array{cx + cosine, cy + sine};
    }
}

// Places n ingredients in columns of three, filled downwards, and the product to their right. With
// 28-px cells the step is 28 + 7 = 35 px; five ingredients fill one column and two places of the
// next.
void ScreenUpgrade::layoutGrid(int32_t n) {
    const int32_t right = rightWidth();
    const int32_t g = cellSize + cellSize / 4;
    const int32_t c0 = y + height / 2 - cellSize / 2;
    const int32_t x0 = x + gridWidth + right / 6 + 5;
    // Up to three ingredients are centred on the panel's middle: an odd count puts a cell on it,
    // while two cells sit on either side. From four on, the columns start where a column of three
    // does.
    const int32_t ty = n < 4 ? (n % 2 == 1 ? c0 : y + height / 2) - (n / 2) * g - 5 : c0 - g - 5;
    slotPositions.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i <= n; ++i) slotPositions[size_t(i)] = {x0 + g * (i / 3), ty + g * (i % 3)};
    // Replaces the position the loop gave the last entry. The product has to stay last, because
    // upgradeGrid reads it from the last slot.
    slotPositions.back() = {(right / 6) * 4 + x0, c0 - 5};
}

std::array<int32_t, 2> ScreenUpgrade::slotCentre(int32_t index) const {
    // Positions are top-left corners, so half a cell is added below; an index without a position
    // gives the origin.
    if (index < 0 || size_t(index) >= slotPositions.size()) return {0, 0};
    const auto& p = slotPositions[size_t(index)];
    return {p[0] + cellSize / 2, p[1] + cellSize / 2};
}

// --- commands ---

void ScreenUpgrade::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
        case kClose: closeScreen(); break;
        case kPutEnhance:
        case kPutSuper:
        case kPutInsured: putFocus(id, subId); break;
        case kUpgradeEnhance:
        case kUpgradeSuper:
        case kUpgradeInsured: askUpgrade(id); break;
        case kShop: GlobalService::gI().Upgrade_Item(8, 0, 0); break;
        case kMenu: getMenushop(); break;
        case kCountSuperStone:
        case kCountInsuredLuck:
        case kCountInsuredStone: sendCount(id); break;
        case kUpgradeGrid: upgradeGrid(); break;
        default: break;
    }
}

void ScreenUpgrade::closeScreen() {
    if (backScreen) {
        // Hands the previous screen the back screen it already had, so closing it later still
        // leads to the same place.
        backScreen->Show(backScreen->backScreen);
    } else if (GameCanvas::gameScreen) {
        GameCanvas::gameScreen->Show();
    }
}

// Sends the request that puts the focused bag item in or takes it out. subId is 1 for a put and 0
// for a take-out, as getMenuActionItem sets it on the put command.
void ScreenUpgrade::putFocus(int32_t commandId, int32_t subId) {
    if (!focusItem) return;
    const Piece piece = pieceOf(*focusItem);
    const auto rule = std::find_if(std::begin(kPutRules), std::end(kPutRules), [&](const PutRule& r) {
        return r.commandId == commandId && r.piece == piece;
    });
    if (rule == std::end(kPutRules)) return;
    // Only a put asks for a count. A luck stone on the insured screen opens the dialog with subId
    // 1, but with subId 0 it sends action 5 with option 0 at once.
    if (rule->countOkId != 0 && subId != 0) {
        askCount(rule->countOkId);
        return;
    }
    const int8_t option = piece == Piece::Equipment ? 0 : static_cast<int8_t>(subId);
    sendUpgrade(commandId, rule->action, focusItem->itemId, option, rule->value);
}

void ScreenUpgrade::askCount(int32_t okId) {
    // Kept in a member because the OK command only brings back an id; sendCount then reads the
    // typed text from this dialog.
    countDialog = std::make_shared<InputDialog>();
    auto ok = std::make_shared<iCommand>(T::putCaption, okId, -1, this);
    countDialog->setinfo(focusItem ? focusItem->displayName : "", ok, true, T::amountTitle);
    GameCanvas::currentDialog = countDialog;
}

void ScreenUpgrade::sendCount(int32_t commandId) {
    // The text is taken before the dialog is closed and released in the next two lines.
    const std::string text = dialogText(countDialog);
    GameCanvas::end_Cur_Dialog();
    countDialog.reset();
    if (!focusItem) return;
    const std::optional<int8_t> count = countFromText(text);
    if (!count) {
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::amountTooLargeText);
        return;
    }
    // The same actions as in kPutRules, 5 for luck pieces and 6 for counted ones. Option 1 below
    // marks a put, as only puts open the dialog.
    const int8_t action = commandId == kCountInsuredLuck ? 5 : 6;
    sendUpgrade(commandId, action, focusItem->itemId, 1, *count);
}

void ScreenUpgrade::askUpgrade(int32_t commandId) {
    // Slot 0 holds the item to be upgraded; without it a message is shown and no request goes out.
    const std::shared_ptr<MainItem> item = slotItem(0);
    if (!item) {
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::noUpgradeItemText);
        return;
    }
    sendUpgrade(commandId, 1, item->itemId, 0, 0);
}

void ScreenUpgrade::upgradeGrid() {
    const std::shared_ptr<MainItem> product = slotItem(slotCount() - 1);
    if (product) GlobalService::gI().Mystic_Upgrade(kCombine, product->itemId, product->typeObject, 0);
}

void ScreenUpgrade::getMenushop() {
    if (!GameCanvas::menu) return;
    auto rows = std::make_shared<Menu::Commands>();
    rows->addElement(shopCommand);
    rows->addElement(closeCommand);
    GameCanvas::menu->startAt(rows, kMenuLayout, T::upgradeCaption);
}

// --- selection and the commands it offers ---

bool ScreenUpgrade::isGetItemUpgrade(int16_t id, int8_t kind) const {
    // Starts at 1, so an item lying only in slot 0 does not count as put in and keeps the put
    // caption.
    for (int32_t i = 1; i < slotCount(); ++i) {
        const auto& item = upgradeSlots[size_t(i)];
        if (item && item->itemId == id && item->typeObject == kind) return true;
    }
    return false;
}

ScreenUpgrade::Commands ScreenUpgrade::getMenuActionItem() {
    if (auto item = bag().elementAt(selectedCell)) focusItem = std::move(item);
    // While combining, a bag item still becomes the focus but offers no commands.
    if (mode == kCombine) return {};
    Commands commands;
    if (focusItem) {
        const bool takeOut = isGetItemUpgrade(focusItem->itemId, focusItem->typeObject);
        // One command serves both ways: its caption and subId flip together, so the text shown
        // matches what putFocus will send.
        if (putCmd) {
            putCmd->caption = takeOut ? T::getCaption : T::putCaption;
            putCmd->subId = takeOut ? 0 : 1;
        }
        commands = focusItem->getActionUpgrade();
    }
    // Refreshes the drop chance shown for these two modes whenever the selection is read again.
    if (mode == kSuper || mode == kInsured) setRotCap();
    return commands;
}

// Rebuilds the whole command list for a selection: the item's first two commands get the button
// places, then close is added. The main command goes to the right soft key for insured and
// fashion, to the left for combine, and otherwise into the list with the shop command if there is
// one.
void ScreenUpgrade::setPosCmd(const Commands& commands) {
    leftCommand.reset();
    centerCommand.reset();
    commandList = commands;
    if (auto first = commands.elementAt(0)) {
        setPosCMD(first, 1);
        keyboardLeftCommand = first;
    }
    if (auto second = commands.elementAt(1)) {
        setPosCMD(second, 2);
        keyboardRightCommand = second;
    }
    commandList.addElement(closeCommand);
    if (mainOnSoftKey(mode)) {
        rightCommand = setPosCMD(actionCommand, 2);
    } else if (mode == kCombine) {
        leftCommand = setPosCMD(actionCommand, 1);
    } else {
        commandList.addElement(actionCommand);
        if (auto shop = getCmdShopMore()) commandList.addElement(shop);
    }
    keyboardRightCommand = closeCommand;
    keyboardEnterCommand = actionCommand;
}

void ScreenUpgrade::getItemCurNew() {
    infoShown = false;
    const int32_t count = bag().size();
    // An empty bag gives -1 and ends below, leaving the commands as they were. Otherwise the index
    // is pulled back into the bag, which also catches a left or right step past an end.
    selectedCell = count == 0 ? -1 : std::clamp(selectedCell, 0, count - 1);
    if (selectedCell < 0) return;
    const int32_t row = selectedCell / columns;
    // Scrolls the selected row towards the middle. Cell 22 in 5 columns is row 4; with 28-px cells
    // and height 185 the target is 140 - 92 = 48, limited to the scroll range.
    bagScroll.targetOffset = std::clamp((row + 1) * cellSize - height / 2, 0, bagScroll.maxOffset);
    setPosCmd(getMenuActionItem());
}

void ScreenUpgrade::updatekey() {
    // Keys are ignored until the result sequence is back at idle; updatePointer does the same for
    // touches.
    if (resultStep != kIdle) return;
    constexpr int32_t kLeft = 0, kUp = 1, kRight = 2, kDown = 3;
    const int32_t count = bag().size();
    bool moved = true;
    if (GameCanvas::keyMove(kLeft)) {
        GameCanvas::ClearkeyMove(kLeft);
        selectedCell -= 1;
    } else if (GameCanvas::keyMove(kRight)) {
        GameCanvas::ClearkeyMove(kRight);
        selectedCell += 1;
    } else if (GameCanvas::keyMove(kUp)) {
        GameCanvas::ClearkeyMove(kUp);
        if (selectedCell >= columns) selectedCell -= columns;
    } else if (GameCanvas::keyMove(kDown)) {
        GameCanvas::ClearkeyMove(kDown);
        // Up and down move only when the target cell exists: from cell 8 of 12 in 5 columns, down
        // would reach 13, so the selection stays.
        if (selectedCell + columns < count) selectedCell += columns;
    } else {
        moved = false;
    }
    if (moved) getItemCurNew();
    AvMain::updatekey();
    updatekeyPC();
}

// Turns a screen point into a bag index, which may lie past the last item, so the caller compares
// it with the bag's size. With 28-px cells, 5 columns and 28 px scrolled, a point 60 right and 30
// down gives column 2, row 2, index 12.
int32_t ScreenUpgrade::cellAt(int32_t px, int32_t py) const {
    // A point just left of the grid would otherwise truncate to column 0.
    if (cellSize <= 0 || px < gridX) return -1;
    const int32_t column = (px - gridX) / cellSize;
    if (column >= columns) return -1;
    return column + ((py + bagScroll.shownOffset - gridY) / cellSize) * columns;
}

void ScreenUpgrade::updatePointer() {
    if (resultStep != kIdle) return;
    updateBagPointer();
    updateButtons();
}

void ScreenUpgrade::updateBagPointer() {
    if (bagScroll.maxOffset > 0) bagScroll.update_Pos_UP_DOWN();
    if (!GameCanvas::isPointSelect(gridX, gridY, gridWidth, gridHeight)) return;
    const int32_t cell = cellAt(GameCanvas::pointerX, GameCanvas::pointerY);
    // A tap on a cell without an item clears the selection and leaves only the screen's own
    // commands.
    if (cell < 0 || cell >= bag().size()) {
        infoShown = false;
        selectedCell = -1;
        setPosCmd({});
        return;
    }
    if (cell != selectedCell) {
        selectedCell = cell;
        infoShown = false;
        setPosCmd(getMenuActionItem());
        return;
    }
    // The first tap on a cell selects it and the second lands here. The tap ends before the put
    // command runs, as updateButtons still follows in the same call.
    GameCanvas::pointerTap = false;
    if (focusItem && canBePut(*focusItem) && putCmd) putCmd->perform();
}

void ScreenUpgrade::updateButtons() {
    // A command may change the list it sits in.
    const Commands buttons = commandList;
    for (const auto& button : buttons.list)
        if (button) button->updatePointer();
    AvMain::updatePointer();
}

// --- shared slot rules ---

bool ScreenUpgrade::setDataUpgrade() {
    const std::shared_ptr<MainItem> item = slotItem(0);
    if (!item) return true;
    const auto& table = ObjectData::upgradeLevels;
    if (item->upgradeLevel < 0 || size_t(item->upgradeLevel) >= table.size()) return false;
    // Old requirements go only after the level has passed the range check, so a level outside the
    // table leaves them in place.
    for (int32_t i = kRequirementFirstSlot; i < slotCount(); ++i) setSlot(i, nullptr);
    const auto& level = table[size_t(item->upgradeLevel)];
    if (!level) return true;
    int32_t next = kRequirementFirstSlot;
    for (const auto& row : level->materials) {
        const int16_t filter = row[MainDataUpgrade::kColorFilter];
        // A row applies to items of its own colour, or to all items when its filter is -1.
        if (filter != item->color && filter != kAnyColour) continue;
        const int16_t id = row[MainDataUpgrade::kMaterialId];
        const auto templ = ObjectData::materialTemplates.get(std::to_string(id));
        if (!templ) return false;
        const int16_t needed = row[MainDataUpgrade::kQuantity];
        const auto owned = MainItem::getItemVec(MainItem::kMaterialKind, id, bag());
        const int8_t colour = owned && owned->quantity >= needed ? kEnoughColour : kShortColour;
        // The slot shows the amount needed, not the amount owned, and the colour tells whether the
        // bag covers it: needing 10 and owning 7 gives the short colour, owning 10 gives the
        // other.
        setSlot(next++, std::make_shared<MainItem>(MainItem::kMaterialKind, templ->itemId, templ->iconId,
                                                  needed, colour, 0));
    }
    return true;
}

// Works out the chance of losing a level. It is 0 at level 10, and on the insured screen also at
// level 0; with no item the level counts as -1 and the normal sums apply.
void ScreenUpgrade::setRotCap() {
    const std::shared_ptr<MainItem> item = slotItem(0);
    const int32_t level = item ? item->upgradeLevel : -1;
    if (level == kTopSafeLevel || (mode == kInsured && level == 0)) {
        levelDropPercent = 0;
        return;
    }
    const bool special = slotItem(kSpecialSlot) != nullptr;
    if (mode == kInsured) {
        levelDropPercent = baseLevelDrop - insuranceValue - (special ? kSpecialDrop : 0);
        return;
    }
    const std::shared_ptr<MainItem> stones = slotItem(2);
    // Each stone takes off 15 points and a special piece 20, from 80. Three stones and a special
    // piece make 65, leaving 15; the min stops further stones from pushing the result below 0.
    const int32_t a = kStoneDrop * (stones ? stones->quantity : 0) + (special ? kSpecialDrop : 0);
    levelDropPercent = kTopLevelDrop - std::min(a, kTopLevelDrop);
}

// Selects afresh, then asks to put the stones of slots 1 and 2 in again, with the same actions as
// a put, as long as the bag still holds some.
void ScreenUpgrade::updateNewUpgrade() {
    infoShown = false;
    getItemCurNew();
    constexpr std::pair<int32_t, int8_t> kStoneSlots[] = {{1, 5}, {2, 6}};
    for (const auto& [index, action] : kStoneSlots) {
        const std::shared_ptr<MainItem> item = slotItem(index);
        if (!item) continue;
        const auto owned = MainItem::getItemVec(MainItem::kMaterialKind, item->itemId, bag());
        if (owned && owned->quantity > 0) GlobalService::gI().Upgrade_Item(action, item->itemId, 1);
    }
}

bool ScreenUpgrade::passesLockFilter(const MainItem& item) const {
    struct Range {
        int16_t first, last;
    };
    constexpr int8_t kPartKind = -8;
    // Both ends of a range count, and ids are compared for potions alone. Under filter 1, potion
    // 79 passes and potion 80 does not.
    const auto potionIn = [&](std::initializer_list<Range> ranges) {
        if (item.typeObject != MainItem::kPotionKind) return false;
        return std::any_of(ranges.begin(), ranges.end(),
                           [&](Range r) { return item.itemId >= r.first && item.itemId <= r.last; });
    };
    const bool equipment = item.typeObject == MainItem::kEquipment;
    const bool part = item.typeObject == kPartKind;
    switch (lockFilter) {
        case 0: return true;
        case 1: return part || potionIn({{44, 79}, {221, 226}, {241, 270}, {362, 373}, {493, 517}});
        case 2: return equipment || part || potionIn({{44, 79}, {221, 226}, {241, 270}, {324, 326}, {362, 373}});
        case 3: return equipment || part;
        // Filters 4 and 5 together let through the same three potions as kPuttablePotions, so
        // those lists need to stay in step.
        case 4: return equipment || potionIn({{323, 323}, {339, 339}});
        case 5: return equipment || potionIn({{457, 457}});
        default: return true;
    }
}

void ScreenUpgrade::setPosInfo(const MainItem* item, int32_t px, int32_t py) {
    const int32_t w = item ? item->infoWidth : 100;
    const int32_t h = item ? item->infoHeight - item->infoOverflow : 50;
    const int32_t bottom = GameCanvas::canvasHeight - GameCanvas::softKeyHeight - 8;
    // Centres the box on px and keeps it 8 px from the edges: on a 240-px canvas a 100-px box at
    // px 20 would start at -30 and is moved to 8. The inner max keeps the clamp bounds in order
    // when the box is wider than the canvas.
    infoX = std::clamp(px - w / 2, 8, std::max(8, GameCanvas::canvasWidth - 8 - w));
    infoY = std::clamp(py, 8, std::max(8, bottom - h));
}

// This form takes a start and an end point. The one below takes a single point and a duration, and
// the number of arguments alone tells them apart.
void ScreenUpgrade::createEff(int32_t type, int32_t subType, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    effectList.add(std::make_shared<Effect_End>(type, subType, fromX, fromY, toX, toY, 0, nullptr));
}

void ScreenUpgrade::createEff(int32_t type, int32_t subType, int32_t atX, int32_t atY, int32_t duration) {
    effectList.add(std::make_shared<Effect_End>(type, subType, atX, atY, duration, 0, nullptr));
}
