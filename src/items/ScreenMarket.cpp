/*
 * Runs one tab of market listings: it scrolls and selects rows, opens an info box for the selected
 * one and sends the market requests. The list comes with the constructor or later through setData;
 * while there is none, the tab offers only the update command. A new selection goes through
 * getItemCurNew, which sets infoItem from the cursor and refreshes the commands and info lines
 * that painting and commandPointer then use. Each frame, update runs the countdowns, turns
 * listings that ran out into expired ones and opens the info box after a short delay. The scroll
 * range depends on the number of listings, so layoutScroll must follow each change of the list.
 */
#include "items/ScreenMarket.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/TabEquip.h"
#include "items/TabInventory.h"
#include "items/TabKeys.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
using namespace tabkeys;
constexpr int32_t kPanelColourSet = 4;
constexpr int32_t kRowLineColour = 0xD6C7B8;
constexpr int32_t kSelectionColour = 0xFFFFFF;
constexpr int32_t kMoneyStripWidth = 145;
// Frames a row has to stay selected before its info box opens, so moving quickly through the list
// does not flash a box for each row.
constexpr int32_t kInfoDelayFrames = 5;
constexpr int32_t kTimeInset = 30;
constexpr int8_t kNoMarketTab = -1;
constexpr int8_t kSellAction = 11;
// A potion of id 0 is counted in millions.
constexpr int16_t kMillionsPotion = 0;
// Tab icons by market type 0 to 6.
constexpr std::array<int8_t, 7> kIcons{9, 10, 11, 7, 0, 12, 13};

// The requests of the tab's commands: the market action each sends, and
// whether it names the selected listing (else id and kind 0).
struct RequestRow {
    int32_t id;
    int8_t action;
    bool ofListing;
};
constexpr RequestRow kRequests[] = {
    {ScreenMarket::kBuy, 0, true},     {ScreenMarket::kPage, 8, false}, {ScreenMarket::kUpdate, 9, false},
    {ScreenMarket::kGet, 5, true},     {ScreenMarket::kOffer, 7, true}, {ScreenMarket::kStop, 6, true},
};

// Gives null for an id without a row. Selling and the plus button have none, so commandPointer
// handles them before it looks here.
const RequestRow* requestOf(int32_t id) {
    const auto found = std::ranges::find(kRequests, id, &RequestRow::id);
    return found == std::end(kRequests) ? nullptr : found;
}

// Equipment shows its name alone, other kinds their count as well. A count of 5 reads "5 x name",
// or "5M x name" for the potion counted in millions.
std::string rowName(const MainItem& listing) {
    if (listing.typeObject == MainItem::kEquipment) return listing.name;
    const bool millions = listing.typeObject == MainItem::kPotionKind && listing.itemId == kMillionsPotion;
    return std::to_string(listing.quantity) + (millions ? "M" : "") + " x " + listing.name;
}
}  // namespace

ScreenMarket::ScreenMarket(std::string title, std::optional<Items> pageListings, TabScreen* parent, uint8_t tabType)
    : MainTab(std::move(title)), listings(std::move(pageListings)), parentScreen(parent) {
    type = tabType;
    // A type beyond the table gets icon 0 instead of reading past its end.
    icon = tabType < kIcons.size() ? kIcons[tabType] : 0;
    itemSize = largeLayout ? 32 : 28;
    const auto make = [this](const std::string& caption, int32_t id) {
        return std::make_shared<iCommand>(caption, id, -1, this);
    };
    buyCommand = make(T::buyCaption, kBuy);
    pageCommand = make(T::pageCaption, kPage);
    sellCommand = make(T::sellCaption, kSell);
    getCommand = make(T::getBackCaption, kGet);
    updateCommand = make(T::updateCaption, kUpdate);
    stopCommand = make(T::stopSellingCaption, kStop);
    // Centres the list in the tab area, then shifts it 10 to the right. The order below matters:
    // layoutScroll needs contentX, and beginFocus needs the commands made above.
    contentX = tabAreaWidth / 2 + (parent ? parent->x : tabAreaX) - contentWidth / 2 + 10;
    layoutScroll();
    beginFocus();
}

int8_t ScreenMarket::currentTabType() {
    const TabScreen* market = GameCanvas::marketTabScreen;
    // The type counts only while the market is the screen being shown; a market left in the
    // background gives -1.
    if (!market || GameCanvas::currentScreen != market || !market->currentTab) return kNoMarketTab;
    return int8_t(market->currentTab->type);
}

std::shared_ptr<MainItem> ScreenMarket::listingAt(int32_t index) const {
    return listings ? listings->elementAt(index) : nullptr;
}

int32_t ScreenMarket::rowAt(int32_t pointerY) const {
    // Turns a screen height into a row by adding what is scrolled away. With contentY 50 and an
    // offset of 30, a tap at 70 lies 50 into the list. The result may lie past the last row, so
    // the caller limits it.
    return (pointerY + dragScroll.shownOffset - contentY) / kRowHeight;
}

bool ScreenMarket::showsTimeLeft(const MainItem& listing) const {
    // In the own tab only a listing still on sale has time left to show; paintRow writes the state
    // of the others instead.
    return !ownTab() || listing.marketState == kSelling;
}

bool ScreenMarket::bodyHasFocus() const { return MainScreen::setCurTypetab(1); }

void ScreenMarket::layoutScroll() {
    // This is how far the rows overrun the box. A list that fits gives a negative number, which
    // becomes a scroll range of 0.
    const int32_t content = listingCount() * kRowHeight + 3 * margin - contentHeight;
    dragScroll = ListNew(contentX, contentY, contentWidth, contentHeight, 0, 0, std::max(0, content));
}

void ScreenMarket::setData(const std::any& data) {
    // The cast gives null when the data holds any other type, and the tab then keeps its old list.
    const auto* page = std::any_cast<Items>(&data);
    if (!page) return;
    listings = *page;
    layoutScroll();
    setCreateCmd();
    // Only the tab in view starts again at the first row. Another tab takes the new list and
    // leaves its cursor alone.
    if (parentScreen && parentScreen->currentTab.get() == this) {
        beginFocus();
        // getItemCurNew returns before its own getCmd when the list is empty, so the commands are
        // brought up to date here as well.
        getCmd();
    }
}

void ScreenMarket::beginFocus() {
    setCreateCmd();
    // Set before getItemCurNew, which reads the selected listing from the cursor.
    cursor = 0;
    getItemCurNew();
}

void ScreenMarket::place(const std::shared_ptr<iCommand>& command, int32_t where, bool add) {
    AvMain::setPosCMD(command, where);
    if (add) commandButtons.addElement(command);
}

void ScreenMarket::setCreateCmd() {
    // A new button starts with sub id 0, so the choice made for an earlier listing is not carried
    // over.
    plusButton = std::make_shared<iCommand>(T::plusCaption, kPlus, 0, this);
    commandButtons.removeAllElements();
    keyboardLeftCommand.reset();
    keyboardEnterCommand.reset();
    if (!listings) {
        place(updateCommand, 0, true);
        keyboardEnterCommand = updateCommand;
        return;
    }
    // Here the commands only get their positions; getCmd adds the ones that fit the selected
    // listing. Sell and Stop can share a position because getCmd offers one or the other.
    if (ownTab()) {
        place(getCommand, 0, false);
        place(sellCommand, 1, false);
        place(stopCommand, 1, false);
        return;
    }
    place(buyCommand, 0, true);
    place(pageCommand, 1, true);
    keyboardLeftCommand = pageCommand;
    keyboardEnterCommand = buyCommand;
}

// Chooses the buttons of the own tab from the state of the selected listing, so it must run again
// when the selection or that state changes. Other tabs keep what setCreateCmd gave them.
void ScreenMarket::getCmd() {
    if (!ownTab()) return;
    commandButtons.removeAllElements();
    keyboardLeftCommand.reset();
    keyboardEnterCommand.reset();
    if (!infoItem) return;
    switch (infoItem->marketState) {
        case kSelling:
            commandButtons.addElement(stopCommand);
            keyboardLeftCommand = stopCommand;
            return;
        case kSold:
            commandButtons.addElement(getCommand);
            keyboardEnterCommand = getCommand;
            return;
        case kWaiting:
        case kExpired:
        case kBought:
            commandButtons.addElement(getCommand);
            // Only equipment can be put on sale from here; sell() answers other kinds with a hint.
            if (infoItem->typeObject == MainItem::kEquipment) {
                commandButtons.addElement(sellCommand);
                keyboardLeftCommand = sellCommand;
            }
            keyboardEnterCommand = getCommand;
            return;
        default: return;
    }
}

// Follows the cursor after it moved or the list changed. An empty list returns at once and leaves
// infoItem as it was, so a caller that wants it gone has to clear it first.
void ScreenMarket::getItemCurNew() {
    const int32_t count = listingCount();
    if (count == 0) return;
    // The new selection waits the full delay again before its box opens.
    infoShown = false;
    infoDelay = 0;
    cursor = AvMain::resetSelect(cursor, count - 1, false);
    infoItem = listingAt(cursor);
    getCmd();
    compareLines = infoItem ? MainItem::getInfoSS(*infoItem).value_or(mVector<infoShow>{}) : mVector<infoShow>{};
}

void ScreenMarket::updateInfo() {
    // Compares the objects, not their contents: a different listing now standing at the cursor
    // takes over and its box closes.
    const auto shown = listingAt(cursor);
    if (!infoItem || shown == infoItem) return;
    infoItem = shown;
    infoShown = false;
}

void ScreenMarket::setPosInfo() {
    MainTab::setPosInfo(infoItem.get(), contentX + tabAreaWidth + 24, contentY + 2);
    // The plus button is placed from infoX and infoY, so the box is positioned first.
    addButtonPlus();
}

void ScreenMarket::addButtonPlus() {
    TabInventory::placePlus(plusButton, infoItem.get(), infoX, infoY, kPlus, this);
}

void ScreenMarket::commandPointer(int32_t id, int32_t subId) {
    if (id == kSell) return sell();
    if (id == kPlus) return togglePlus(subId);
    const RequestRow* row = requestOf(id);
    // A request about a listing needs a selected one. Page and update requests go out without it,
    // with id and kind 0.
    if (!row || (row->ofListing && !infoItem)) return;
    const int16_t listingId = row->ofListing ? infoItem->sourceId : 0;
    const int8_t kind = row->ofListing ? infoItem->typeObject : 0;
    GlobalService::gI().Market(row->action, int8_t(type), listingId, kind, 1);
}

void ScreenMarket::sell() {
    if (!infoItem) return;
    if (infoItem->typeObject != MainItem::kEquipment)
        return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::marketSellHint);
    GlobalService::gI().Market(kSellAction, int8_t(type), infoItem->sourceId, infoItem->typeObject, 1);
}

void ScreenMarket::togglePlus(int32_t subId) {
    // The plus button compares with the item worn in the same slot; when nothing is worn there, it
    // does nothing.
    const auto worn = infoItem ? TabEquip::wornAt(infoItem->equipSlot) : nullptr;
    if (!worn || !plusButton) return;
    TabInventory::flipPlus(*plusButton, subId, *infoItem, *worn);
    // Sub id 0 asks for the info lines at the compare level, any other for the plain ones.
    const auto lines = subId == 0 ? MainItem::getInfoSS(*infoItem, TabInventory::compareLevel)
                                  : MainItem::getInfoSS(*infoItem);
    compareLines = lines.value_or(mVector<infoShow>{});
}

// --- frame ---

void ScreenMarket::update() {
    bool selectedExpired = false;
    if (listings) {
        for (const auto& listing : listings->list) {
            if (!listing) continue;
            listing->countdown.updateTimeCountDownTicket();
            // Only a listing on sale can expire, so the change happens once and sold or waiting
            // listings keep their state.
            if (listing->countdown.secondsLeft >= 1 || listing->marketState != kSelling) continue;
            listing->marketState = kExpired;
            selectedExpired = selectedExpired || listing == infoItem;
        }
    }
    // An expired listing of the own tab is taken back or sold again, no
    // longer stopped.
    if (selectedExpired) getCmd();
    dragScroll.moveCamera();
    if (!infoItem) return;
    if (infoShown) {
        // The fifth frame after a selection opens the box. While it is open the count stays at 0.
        infoDelay = 0;
    } else if (++infoDelay >= kInfoDelayFrames) {
        infoShown = true;
        setPosInfo();
    }
    if (infoItem->removed) {
        // Cleared first, because getItemCurNew would leave the removed listing selected if the
        // list were empty.
        infoItem.reset();
        getItemCurNew();
    }
}

void ScreenMarket::select(int32_t index) {
    const int32_t count = listingCount();
    if (count == 0) {
        // No row matches -1, so nothing is drawn as selected.
        cursor = -1;
        return;
    }
    const int32_t next = AvMain::resetSelect(index, count - 1, false);
    if (next == cursor || next < 0) return;
    cursor = next;
    // Scrolls the middle of the row to the middle of the box. If rows were 40 high and the box
    // 200, row 5 would give 200 - 100 + 20 = 120. Near either end the clamp stops the list at its
    // edge.
    const int32_t target = cursor * kRowHeight - contentHeight / 2 + (cursor > 0 ? kRowHeight / 2 : 0);
    dragScroll.targetOffset = std::clamp(target, 0, dragScroll.maxOffset);
    getItemCurNew();
    infoShown = false;
}

void ScreenMarket::updatekey() {
    // Left and right do not move within the list: they give the focus back to the tabs, after
    // which bodyHasFocus no longer holds.
    if (takeKey(kLeft) || takeKey(kRight)) {
        GameCanvas::ClearkeyMove(kLeft);
        GameCanvas::ClearkeyMove(kRight);
        MainScreen::setTypeTab(0);
    } else if (takeKey(kUp)) {
        select(cursor - 1);
    } else if (takeKey(kDown)) {
        select(cursor + 1);
    }
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void ScreenMarket::updatePointer() {
    dragScroll.update_Pos_UP_DOWN();
    const int32_t count = listingCount();
    if (count > 0 && GameCanvas::isPointSelect(contentX, contentY, contentWidth, listBoxHeight())) {
        // The tap is used up here, so the buttons handled below do not see it too.
        GameCanvas::pointerTap = false;
        // A tap in the free space under the rows picks the last one. Tapping the selected row
        // again changes nothing, so its open box stays.
        const int32_t row = std::min(rowAt(GameCanvas::pointerY), count - 1);
        if (row >= 0 && row != cursor) {
            cursor = row;
            getItemCurNew();
        }
    }
    for (const auto& button : commandButtons.list)
        if (button) button->updatePointer();
    // The plus button belongs to the info box and takes taps only while that is open.
    if (infoShown && plusButton) plusButton->updatePointer();
    AvMain::updatePointer();
}

// --- painting ---

void ScreenMarket::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    paintRect(g, contentX, contentY, contentWidth, listBoxHeight(), 0, kPanelColourSet);
    if (commandButtons.size() > 0 && GameCanvas::getShowCmd()) {
        for (const auto& button : commandButtons.list)
            if (button) button->paint(g, button->x, button->y);
    }
    if (listingCount() > 0) {
        paintRows(g);
    } else if (mFont* font = AvMain::setTextColor(0)) {
        // Centred in the list box, where the rows would stand.
        font->setTypePaint(g, T::marketNoDataText, contentX + contentWidth / 2,
                           contentY + listBoxHeight() / 2 - GameCanvas::textLineHeight / 2, 2, 0);
    }
    GameCanvas::resetTrans(g);
    Interface_Game::paintEffShowMoney(g, GameCanvas::canvasHalfWidth - kMoneyStripWidth / 2, GameScreen::hudTopOffset,
                                      true, 0);
}

void ScreenMarket::paintRows(mGraphics& g) {
    const bool focus = bodyHasFocus();
    g.setClip(contentX + 2, contentY + 1, contentWidth - 4, listBoxHeight() - 2);
    // From here rows are drawn in list coordinates, shifted up by the scroll offset.
    g.translate(contentX, contentY - dragScroll.shownOffset);
    // Starts one row early and ends late, so rows cut by the edges are still drawn. If rows were
    // 40 high, the box 200 and the offset 100, this would give rows 1 to 8, limited by the loop to
    // those that exist.
    const int32_t first = dragScroll.shownOffset / kRowHeight - 1;
    const int32_t last = first + contentHeight / kRowHeight + 2;
    for (int32_t i = std::max(0, first); i <= std::min(last, listingCount() - 1); ++i) {
        if (const auto listing = listingAt(i)) paintRow(g, *listing, margin + i * kRowHeight, focus && i == cursor);
    }
    // The info box uses screen coordinates and may reach beyond the list, so the shift and clip
    // end first.
    GameCanvas::resetTrans(g);
    if (!infoShown || !focus || !infoItem) return;
    MainTab::paintInfoEveryWhere(g, infoItem.get(), &compareLines, infoX, infoY, defaultInfoWidth, defaultInfoHeight,
                                 false, GameScreen::player.get(), TabInventory::compareLevel);
    if (plusButton) plusButton->paint(g, plusButton->x, plusButton->y);
}

void ScreenMarket::paintRow(mGraphics& g, MainItem& listing, int32_t rowY, bool selected) {
    const int32_t s = itemSize;
    g.setColor(kRowLineColour);
    g.drawRect(2, rowY + 1, contentWidth - 5, kRowHeight - 2);
    if (selected) {
        g.setColor(kSelectionColour);
        g.drawRect(3, rowY + 2, contentWidth - 7, kRowHeight - 4);
    }
    listing.paint(g, s / 2 + 2, rowY + s / 2 + 1, s);
    if (mFont* font = AvMain::setTextColorName(listing.color))
        font->setTypePaint(g, rowName(listing), s + 4, rowY + s / 2 - 3, 0, 0);
    mFont* small = AvMain::setTextColor(0);
    if (!small) return;
    small->setTypePaint(g, T::priceLabel + " " + AvMain::getDotNumber(listing.marketPrice), margin + 2, rowY + s, 0, 0);
    if (showsTimeLeft(listing)) {
        listing.countdown.paintCountDownTicketHour(g, *small, contentWidth - kTimeInset, rowY + s, 0);
        return;
    }
    // Passing through an unsigned byte makes a negative state large: -1 becomes 255. The size
    // check below then leaves the text out.
    const auto state = size_t(uint8_t(listing.marketState));
    if (state < T::marketStates.size())
        small->setTypePaint(g, T::marketStates[state], contentWidth - 4, rowY + s, 1, 0);
}
