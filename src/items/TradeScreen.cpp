// The trade window's model: layout, the commands by the own state, the
// requests they send, the selection in the bag and the offer slots, and what
// the trade message applies.
#include "items/TradeScreen.h"

#include <algorithm>
#include <utility>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "messages/GlobalService.h"
#include "platform/ParseInt.h"
#include "platform/T.h"
#include "platform/Utf8Text.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/PopupChat.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kMenuLayout = 2;
constexpr int32_t kNameColour = 7;
constexpr int32_t kTalkPicture = 1;
constexpr int32_t kTalkFrames = 2;
// Slots of both sides share one index: the first kSlotsPerSide belong to side 0, the rest to side
// 1.
constexpr int32_t kSlotCount = 2 * TradeScreen::kSlotsPerSide;

// A replaced screen lives on until the next replacement.
std::shared_ptr<TradeScreen> retired;

GlobalService& service() { return GlobalService::gI(); }

// For requests that carry nothing but their action; item, kind, amount and text stay empty.
void send(int8_t action) { service().Trade(action, 0, 0, 0, ""); }

// Directions of GameCanvas::keyMove.
constexpr int32_t kLeftKey = 0, kUpKey = 1, kRightKey = 2, kDownKey = 3;

// The first direction held (left, right, up, down), cleared; -1 for none.
int32_t takeDirection() {
    // One direction is taken per call; a second one held at the same time is left for a later
    // call.
    for (int32_t direction : {kLeftKey, kRightKey, kUpKey, kDownKey}) {
        if (!GameCanvas::keyMove(direction)) continue;
        GameCanvas::ClearkeyMove(direction);
        return direction;
    }
    return -1;
}

// The id alone does not identify an item; the kind has to agree as well, and the put requests send
// both.
bool sameItem(const MainItem& a, const MainItem& b) { return a.itemId == b.itemId && a.typeObject == b.typeObject; }
}  // namespace

// Builds the screen on first use. ItemCommands::trade is set along with instance here and in
// replace, so item commands and this window work on the same trade.
TradeScreen& TradeScreen::gI() {
    if (!instance) {
        instance = std::make_shared<TradeScreen>();
        ItemCommands::trade = instance;
    }
    return *instance;
}

TradeScreen& TradeScreen::replace() {
    // The commands hold a plain pointer to their screen, so a replacement made from within one of
    // them must not destroy it yet. Moving it here frees the screen retired before it instead.
    retired = std::move(instance);
    instance = std::make_shared<TradeScreen>();
    ItemCommands::trade = instance;
    return *instance;
}

// Leaves no current trade, so the next gI builds a new screen. The old one is retired and not
// destroyed at once, as in replace.
void TradeScreen::clearInstance() {
    retired = std::move(instance);
    ItemCommands::trade.reset();
}

TradeScreen::TradeScreen() : ScreenUpgrade(kTrade, 1, DeferStart{}) {
    // A virtual call made inside the base constructor would not reach this class's overrides, so
    // the start is deferred and run from here.
    finishStart(kTrade, 1);
}

// Counts characters, not bytes, so a name with accented letters is neither shortened too early nor
// cut inside a letter. A name of exactly kMaxNameLength stays whole.
std::string TradeScreen::shortName(const std::string& name) {
    if (Utf8Text::length(name) <= kMaxNameLength) return name;
    return Utf8Text::prefix(name, kShortNameLength) + "...";
}

// Text that does not parse, zero and negative numbers all give 0, so the result is never below
// zero.
int32_t TradeScreen::amountFromText(const std::string& text) {
    const std::optional<int32_t> value = parseInt32(text);
    return value && *value > 0 ? *value : 0;
}

// --- layout ---

void TradeScreen::setStart(int8_t /*mode*/, int8_t /*subMode*/) {
    // Shrinks the cells until eight fit beside a 30 pixel border: width 200 allows at most 170 / 8
    // = 21. The floor of 1 keeps the divisions below valid.
    if (width - 30 < 8 * cellSize) cellSize = std::max(1, (width - 30) / 8);
    const int32_t c = cellSize;
    // Cuts the grid to whole cells: 100 pixels with cells of 21 become 84, which is 4 columns.
    gridWidth = gridWidth / c * c;
    columns = std::max(1, gridWidth / c);
    // The offer block starts about two cells left of the middle of the space beside the bag.
    tradeX = x + gridWidth + (width - gridWidth) / 2 - 2 * c + 1;
    tradeY = gridY;
    labelPos = {{{tradeX, tradeY}, {tradeX, tradeY + c + 19}, {tradeX, tradeY + c + 31}, {tradeX, tradeY + 2 * c + 51}}};
    slotPositions.clear();
    // The remainder gives the column and the quotient the side. With cells of 24, side 0 lies 15
    // below tradeY and side 1 another 54 lower.
    for (int32_t i = 0; i < kSlotCount; ++i)
        slotPositions.push_back({tradeX + (i % kSlotsPerSide) * (c + 2), tradeY + (i / kSlotsPerSide) * (c + 30) + 15});
    const int32_t capacity = std::max<int32_t>(Player::bagCapacity, 1);
    // Rows are rounded up: 42 cells in 5 columns are 41 / 5 + 1 = 9 rows, which at cell size 24 in
    // a 168 pixel grid scroll by 216 - 168 = 48.
    bagScroll = ListNew(gridX, gridY, gridWidth, gridHeight, c, c,
                        std::max(0, c * ((capacity - 1) / columns + 1) - gridHeight));
    // Has to be set before placeCommands, which measures this name to place the talk button.
    own().name = shortName(GameScreen::player ? GameScreen::player->name : "");
    partner() = Side{};
    placeCommands();
    upgradeSlots.assign(kSlotCount, nullptr);
    title = T::tradeCaption;
}

void TradeScreen::placeCommands() {
    putCmd = std::make_shared<iCommand>(T::putCaption, kPut, -1, this);
    lockCommand = std::make_shared<iCommand>(T::lockCaption, kLock, -1, this);
    moneyCommand = std::make_shared<iCommand>(T::enterMoneyCaption, kMoney, -1, this);
    tradeCommand = std::make_shared<iCommand>(T::tradeCaption, kConfirmTrade, -1, this);
    cancelCommand = std::make_shared<iCommand>(T::cancelCaption, kCancel, -1, this);
    talkCommand = std::make_shared<iCommand>(T::conversationCaption, kTalk, -1, this);
    chatCommand = std::make_shared<iCommand>(T::chatCaption, kChat, -1, this);
    tradeMenuCommand = std::make_shared<iCommand>(T::menuCaption, kMenuCommand, -1, this);

    closeCommand->setPos(x + width - 15, y + 3, MainTabImages::closetab, "");
    const int32_t cx = x + gridWidth + (width - gridWidth) / 2;
    const int32_t bw = iCommand::buttonWidth;
    const int32_t by = y + height - iCommand::buttonHeight / 2 - 5;
    // Lock and money share this row with trade and cancel. They may overlap because the state
    // lists one pair at a time.
    lockCommand->setPos(cx + bw / 2 + 3, by, nullptr, lockCommand->caption);
    moneyCommand->setPos(cx - bw / 2 + 11, by, nullptr, moneyCommand->caption);
    cancelCommand->setPos(cx + bw / 2 - 4, by, nullptr, cancelCommand->caption);
    tradeCommand->setPos(cx - bw / 2 + 9, by, nullptr, tradeCommand->caption);
    mFont* font = AvMain::setTextColorName(kNameColour);
    // Without a font the width counts as 0 and the talk button moves to where the name begins.
    const int32_t nameWidth = font ? font->getWidthExactOf(own().name) : 0;
    const auto& pictures = Interface_Game::otherImages;
    const Picture picture = size_t(kTalkPicture) < pictures.size() ? pictures[kTalkPicture] : nullptr;
    talkCommand->setPos(tradeX + 13 + nameWidth, tradeY + 4, picture, "", kTalkFrames);
    // On the window the talk button is a picture without text; openMenu lends it a caption while
    // the menu is shown.
    talkCommand->caption.clear();

    commandList.removeAllElements();
    // These are the buttons of an open offer, the same set addStateCommands gives for kOpen.
    for (const auto& command : {closeCommand, lockCommand, moneyCommand, talkCommand}) commandList.addElement(command);
    setSmallCmd();
    keyboardLeftCommand = putCmd;
    keyboardEnterCommand = tradeMenuCommand;
    keyboardRightCommand = closeCommand;
}

void TradeScreen::setSmallCmd() {
    // Runs again after the list is rebuilt, because commands that come from an item may be new to
    // it.
    for (const auto& command : commandList.list)
        if (command) command->narrowSteps = 1;
}

// --- what the trade message applies ---

void TradeScreen::setNameObjTrade(const std::string& name) {
    partner().name = name;
    focusArea = 0;
    // Key users start on the first bag cell; on touch nothing is selected until a tap.
    selectedCell = GameCanvas::isTouchNoOrPC() ? 0 : -1;
    if (selectedCell >= 0) getItemCurNew();
}

// Action 1 adds to a side's offer and 0 takes out; other actions, a side other than 0 or 1 and a
// null item change nothing.
void TradeScreen::setItem(int32_t side, int32_t action, std::shared_ptr<MainItem> item) {
    if (side < 0 || side > 1 || !item) return;
    auto& items = sides[size_t(side)].items;
    if (action == 1) {
        // A full side ignores further items, which keeps the offer within its slots.
        if (items.size() >= kMaxOffered) return;
        items.addElement(std::move(item));
    } else if (action == 0) {
        // Removes each entry of the same id and kind, whatever its amount.
        std::erase_if(items.list, [&](const auto& offered) { return offered && sameItem(*offered, *item); });
    } else {
        return;
    }
    // Only side 0 decides whether the put button offers to take an item back, so a change on the
    // partner's side needs no refresh of the commands.
    if (side != 0) return;
    infoShown = false;
    getItemCurNew();
}

void TradeScreen::keepOnlyClose() {
    commandList.removeAllElements();
    commandList.addElement(closeCommand);
}

// Changes the buttons alone. The state that addStateCommands reads at the next pick has to be set
// by the caller, or that pick brings the old buttons back.
void TradeScreen::setLock() {
    keepOnlyClose();
    for (const auto& command : {tradeCommand, cancelCommand, talkCommand}) commandList.addElement(command);
    setSmallCmd();
}

void TradeScreen::setTrade() {
    keepOnlyClose();
    // With the trade button gone, cancel moves to the middle of the row.
    cancelCommand->setPos(x + gridWidth + (width - gridWidth) / 2, cancelCommand->y, nullptr, cancelCommand->caption);
    commandList.addElement(cancelCommand);
    commandList.addElement(talkCommand);
    setSmallCmd();
}

// Looks at side 0 alone; the same item offered by the partner does not count.
bool TradeScreen::setCurrentInTrade(const MainItem& item) const {
    return std::any_of(sides[0].items.list.begin(), sides[0].items.list.end(),
                       [&](const auto& offered) { return offered && sameItem(*offered, item); });
}

std::shared_ptr<MainItem> TradeScreen::slotOffer(int32_t slot) const {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    // With n slots per side, slot n + 1 is the second item of side 1.
    return sides[size_t(slot / kSlotsPerSide)].items.elementAt(slot % kSlotsPerSide);
}

void TradeScreen::addChat(const std::string& text, int32_t side) {
    // The side is used as an index without a check, so callers must pass 0 or 1.
    Side& s = sides[size_t(side)];
    if (!s.bubble) s.bubble = std::make_shared<PopupChat>();
    s.bubble->setChat(text, true);
    s.bubble->x = tradeX + s.bubble->width / 2;
    // Entries 0 and 2 of labelPos are the upper labels of the two sides; the bubble goes 5 pixels
    // above.
    s.bubble->y = labelPos[size_t(side * 2)][1] - 5;
}

void TradeScreen::updateChatPopup(int32_t side) {
    Side& s = sides[size_t(side)];
    // Text is left in pendingChat and becomes a bubble in the next update, so whoever sets it need
    // not touch the popup.
    if (s.pendingChat) {
        addChat(*s.pendingChat, side);
        s.pendingChat.reset();
    }
    if (s.bubble && s.bubble->setOff()) s.bubble.reset();
}

// --- selection and its commands ---

void TradeScreen::getItemCurNew() {
    infoShown = false;
    if (focusArea == 0) {
        const int32_t count = bag().size();
        // The bag may have shrunk since the pick: cell 9 with 6 items left becomes 5, and an empty
        // bag gives -1. With items in it, -1 becomes the first cell.
        selectedCell = count == 0 ? -1 : std::clamp(selectedCell, 0, count - 1);
    }
    if (selectedCell >= 0) setPosCmd(getMenuActionItem());
}

ScreenUpgrade::Commands TradeScreen::getMenuActionItem() {
    // Offered items can be looked at but have no commands of their own; taking one back goes
    // through the bag.
    if (focusArea != 0) {
        focusItem = slotOffer(selectedCell);
        return {};
    }
    // A cell without an item leaves the earlier focusItem in place.
    if (auto item = bag().elementAt(selectedCell)) focusItem = std::move(item);
    if (!focusItem) return {};
    // One put button serves all items, so its caption is set anew at each pick.
    putCmd->caption = setCurrentInTrade(*focusItem) ? T::getCaption : T::putCaption;
    return focusItem->getActionTrade();
}

void TradeScreen::addStateCommands(Commands& list) {
    switch (own().state) {
        case kOpen:
            list.addElement(lockCommand);
            list.addElement(moneyCommand);
            break;
        case kLocked:
            list.addElement(tradeCommand);
            list.addElement(cancelCommand);
            break;
        // Any state past the lock leaves cancel as the sole choice.
        default: list.addElement(cancelCommand); break;
    }
}

void TradeScreen::setPosCmd(const Commands& commands) {
    leftCommand.reset();
    centerCommand.reset();
    // Works on a copy, so the buttons added below do not end up in the item's own list. Up to two
    // item commands get a fixed place; close, talk and the state's buttons follow.
    commandList = commands;
    if (auto first = commands.elementAt(0)) setPosCMD(first, 1);
    if (auto second = commands.elementAt(1)) setPosCMD(second, 2);
    commandList.addElement(closeCommand);
    commandList.addElement(talkCommand);
    addStateCommands(commandList);
    setSmallCmd();
}

void TradeScreen::updateNewUpgrade() {
    infoShown = false;
    getItemCurNew();
}

void TradeScreen::setPosInfo(const MainItem* item, int32_t px, int32_t py) {
    if (focusArea == 0) return ScreenUpgrade::setPosInfo(item, px, py);
    const int32_t w = item ? item->infoWidth : 100;
    const int32_t row = std::max(selectedCell, 0) / kSlotsPerSide;
    // For an offered item the box ends at the bag's right edge, leaving the slots visible. The row
    // is the side, so with cells of 24 the partner's box sits 54 pixels lower.
    ScreenUpgrade::setPosInfo(item, gridX + gridWidth - w,
                              gridY + row * (cellSize + 30) - bagScroll.shownOffset + 19);
}

// --- frames, keys and taps ---

void TradeScreen::update() {
    ScreenUpgrade::update();
    updateChatPopup(0);
    updateChatPopup(1);
    const bool menuShowing = GameCanvas::menu && GameCanvas::menu->showing;
    // Takes back the caption that openMenu gave the talk button, once the menu has closed.
    if (!menuShowing && !talkCommand->caption.empty()) talkCommand->caption.clear();
}

void TradeScreen::moveOnGrid() {
    const int32_t count = bag().size();
    switch (takeDirection()) {
        // From cell 0 this gives -1, which getItemCurNew brings back to 0.
        case kLeftKey: selectedCell -= 1; break;
        case kRightKey:
            // The end of a row and the last item lead over to the offer slots: with 5 columns and
            // 12 items, that is from cells 4, 9 and 11. An empty bag leads there at once.
            if (selectedCell % columns == columns - 1 || selectedCell >= count - 1) {
                focusArea = 1;
                selectedCell = 0;
            } else {
                selectedCell += 1;
            }
            break;
        case kUpKey:
            if (selectedCell >= columns) selectedCell -= columns;
            break;
        case kDownKey:
            // Moves only onto a cell that holds an item: with 12 items in 5 columns, cell 6 goes
            // to 11 and cell 7 stays.
            if (selectedCell < count - columns) selectedCell += columns;
            break;
        // Without a key the refresh is skipped; it would hide the info box in every frame.
        default: return;
    }
    getItemCurNew();
}

void TradeScreen::moveOnSlots() {
    const int32_t column = selectedCell % kSlotsPerSide;
    switch (takeDirection()) {
        case kLeftKey:
            // Left from the first column goes back to the first bag cell, not to the cell that was
            // left.
            if (column == 0) {
                focusArea = 0;
                selectedCell = 0;
            } else {
                selectedCell -= 1;
            }
            break;
        case kRightKey:
            if (column == kSlotsPerSide - 1) return;
            selectedCell += 1;
            break;
        case kUpKey:
            // Up and down change between the two sides and keep the column.
            if (selectedCell >= kSlotsPerSide) selectedCell -= kSlotsPerSide;
            break;
        case kDownKey:
            if (selectedCell < kSlotsPerSide) selectedCell += kSlotsPerSide;
            break;
        default: return;
    }
    getItemCurNew();
}

void TradeScreen::updatekey() {
    if (focusArea == 0) {
        moveOnGrid();
    } else {
        moveOnSlots();
    }
    AvMain::updatekey();
    updatekeyPC();
}

void TradeScreen::updatePointer() {
    // The focused area is settled before the base class handles the same tap below.
    if (GameCanvas::isPointSelect(gridX, gridY, gridWidth, gridHeight)) {
        focusArea = 0;
    } else {
        for (int32_t i = 0; i < kSlotCount; ++i) {
            const auto [sx, sy] = slotPositions[size_t(i)];
            if (!GameCanvas::isPointSelect(sx, sy, cellSize, cellSize)) continue;
            focusArea = 1;
            selectedCell = i;
            getItemCurNew();
            break;
        }
    }
    ScreenUpgrade::updatePointer();
}

// --- commands ---

void TradeScreen::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
        case kPut:
            if (!focusItem) return;
            // Equipment goes out at once as one piece, and so does an item already offered, whose
            // button then reads as taking it back. Other items ask for an amount first and are
            // sent by confirmInput.
            if (focusItem->typeObject != MainItem::kEquipment && !setCurrentInTrade(*focusItem)) {
                askInput(T::tradeQuantityPrompt, T::itemsWord, true, kConfirmInput, kQuantityInput, T::confirmCaption);
                return;
            }
            service().Trade(kPutRequest, focusItem->itemId, focusItem->typeObject, 1, "");
            return;
        case kLock: send(kLockRequest); return;
        case kMoney:
            askInput(T::tradeMoneyPrompt, T::enterMoneyCaption, true, kConfirmInput, kMoneyInput, T::confirmCaption);
            return;
        case kConfirmInput: confirmInput(subId); return;
        case kConfirmTrade: send(kConfirmRequest); return;
        case kCancel:
            send(kCancelRequest);
            closeScreen();
            return;
        // The dialog's button carries kChat, so the text typed here arrives in sendChat.
        case kTalk: askInput(T::contentLabel, T::conversationCaption, false, kChat, -1, T::chatCaption); return;
        case kChat: sendChat(); return;
        case kMenuCommand: openMenu(); return;
        case kClose:
            // Closing by this button also cancels the trade at the server, as the cancel button
            // does.
            closeScreen();
            send(kCancelRequest);
            return;
        default: return;
    }
}

void TradeScreen::askInput(const std::string& prompt, const std::string& dialogTitle, bool numeric, int32_t okId,
                           int32_t okSubId, const std::string& okCaption) {
    if (!inputDialog) inputDialog = std::make_shared<InputDialog>();
    // The button comes back to commandPointer with okId and okSubId; the sub id tells confirmInput
    // whether money or a quantity was asked for.
    inputDialog->setinfo(prompt, std::make_shared<iCommand>(okCaption, okId, okSubId, this), numeric, dialogTitle);
    GameCanvas::currentDialog = inputDialog;
}

void TradeScreen::finishInput() {
    GameCanvas::end_Dialog();
    // The next question gets a new dialog and so does not show the old text. Callers must read the
    // text before this.
    inputDialog = std::make_shared<InputDialog>();
}

void TradeScreen::confirmInput(int32_t subId) {
    const int32_t amount = amountFromText(dialogText(inputDialog));
    // A dialog still open after the lock, the confirmation or the end of the
    // trade only closes.
    if (offerOpen() && subId == kMoneyInput) {
        // Money uses the same put request as items, with id 0 and its own kind.
        service().Trade(kPutRequest, 0, kMoneyKind, amount, "");
    } else if (offerOpen() && focusItem) {
        // The item is the one focused when the dialog is confirmed.
        service().Trade(kPutRequest, focusItem->itemId, focusItem->typeObject, amount, "");
    }
    finishInput();
}

void TradeScreen::sendChat() {
    const std::string text = dialogText(inputDialog);
    // Empty text is not sent, but the dialog still closes.
    if (!text.empty()) {
        service().Trade(kChatRequest, 0, 0, 0, text);
        // The player's own line is shown from here without waiting for the server.
        own().pendingChat = text;
    }
    finishInput();
}

void TradeScreen::openMenu() {
    if (!GameCanvas::menu) return;
    // A menu row needs text, which this button lacks on the window; update clears it again.
    talkCommand->caption = T::conversationCaption;
    auto rows = std::make_shared<Menu::Commands>();
    rows->addElement(talkCommand);
    // The menu offers Enter money before Lock; the buttons on the screen
    // stand the other way round.
    if (own().state == kOpen) {
        rows->addElement(moneyCommand);
        rows->addElement(lockCommand);
    } else {
        addStateCommands(*rows);
    }
    GameCanvas::menu->startAt(rows, kMenuLayout, T::functionsCaption);
}
