/*
 * Lays out the auction box, keeps the lots' values current and turns taps into server requests.
 * The constructor makes one entry per row in three button lists and in nameLines, and the other
 * methods rely on the row number being the index into all of them. A tap reaches commandPointer()
 * with the row as subId, which looks up the lot and sends its id. The server's answer comes in
 * through SetNewValueDauGia(), and update() counts the seconds down between answers. Whether a lot
 * is open, closed or not yet open is read from secondsLeft whenever it is needed.
 */
#include "items/AuctionScreen.h"

#include <algorithm>
#include <utility>

#include "hud/Interface_Game.h"
#include "items/ItemInfo.h"
#include "items/MainItem.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 200;
constexpr int32_t kMinWidth = 250;
constexpr int32_t kSideRoom = 188;
constexpr int32_t kButtonDrop = 26;
constexpr int32_t kButtonDx = 36;
constexpr int32_t kNameIndent = 35;
constexpr int32_t kNameStep = 12;
constexpr int32_t kBand = 0xF3B74E;
constexpr int32_t kSelection = 0xB62222;
constexpr int32_t kPriceFrame = 8;
constexpr int32_t kPriceColour = 5;
constexpr int32_t kMenuLayout = 2;
// A secondsLeft of -1 makes a lot neither open nor closed: it has no active buttons, and a text
// stands in place of its time.
constexpr int32_t kNotOpen = -1;
constexpr int32_t kStepMs = 1000;
constexpr int8_t kCloseAction = 4;
constexpr int8_t kBidAction = 1;
constexpr int8_t kReceiveAction = 2;
constexpr int8_t kBuyAction = 3;
constexpr int8_t kPlainStyle = 0;

// The lot's request for each row button.
struct ButtonRow {
    int32_t id;
    int8_t action;
};
constexpr ButtonRow kButtons[] = {
    {AuctionScreen::kBid, kBidAction}, {AuctionScreen::kBuy, kBuyAction}, {AuctionScreen::kReceive, kReceiveAction}};

// Null for an id outside the table, which is how commandPointer() tells the row buttons from other
// commands.
const ButtonRow* buttonOf(int32_t id) {
    const auto found = std::ranges::find(kButtons, id, &ButtonRow::id);
    return found == std::end(kButtons) ? nullptr : found;
}
}  // namespace

AuctionScreen::AuctionScreen(Rows lots) : PaintListScreen(0, std::move(lots), "", kWidth, kHeight) {
    // A narrow screen keeps the whole box on it.
    width = std::min(GameCanvas::canvasWidth, std::max(kMinWidth, GameCanvas::canvasWidth - kSideRoom));
    x = std::max(0, GameCanvas::canvasHalfWidth - width / 2);
    const int32_t w9 = width / 9;
    // Left edges of item, bid, buy-out and time, relative to the box. A width of 292 gives w9 = 32
    // and the edges 0, 96, 160 and 224.
    columnX = {0, w9 * 3, w9 * 5, w9 * 2 + w9 * 5};
    rowHeight = kRowHeight;
    listTop = kHeader;
    listHeight = height - kHeader - 10;
    emptyText = T::auctionEmptyText;
    // Counting starts now; left at 0, the first updates would take off a second each until
    // lastTick had caught up with the clock.
    lastTick = GameCanvas::clockMs;
    infoCommand->id = kItemInfo;
    commands.removeAllElements();
    closeCommand->setPos(x + width, y + 19, MainTabImages::closetab, "");
    rightCommand = closeCommand;
    setPosVecMenu(&commands);
    // Must come after x and columnX are set, because the buttons get their positions from them.
    for (int32_t row = 0; row < rows.size(); ++row) makeRowButtons(row);
}

// Appends to all four lists even when the row has no lot or item; skipping one would shift the
// index of every later row.
void AuctionScreen::makeRowButtons(int32_t row) {
    const auto lot = lotAt(row);
    // Position in the unscrolled list: row 2 gets y + 35 + 80 + 26. Pointer checks have to add the
    // scroll offset themselves.
    const int32_t buttonY = rowTop(row) + kButtonDrop;
    const auto make = [&](const std::string& caption, int32_t id, int32_t column, int8_t style) {
        auto button = std::make_shared<iCommand>(caption, id, row, this);
        button->setPos(x + columnX[size_t(column)] + kButtonDx, buttonY, MainTabImages::cmd_mo, caption);
        button->kind = style;
        return button;
    };
    bidButtons.addElement(make(T::auctionCaption, kBid, 1, lot && leads(*lot) ? kLeadingStyle : kPlainStyle));
    buyButtons.addElement(make(T::buyCaption, kBuy, 2, kPlainStyle));
    // Receive shares column 1 with Bid, since shownButtons() picks one of the two.
    receiveButtons.addElement(make(T::receiveCaption, kReceive, 1, kReceiveStyle));
    const MainItem* item = lot ? itemOf(*lot) : nullptr;
    const int32_t nameWidth = columnX[1] - iconSize - 5;
    // The name is split once here, not in each frame. Without an item or a font the row gets an
    // empty entry.
    nameLines.push_back(item && mFont::smallWhite ? mFont::smallWhite->splitFontArray(item->name, nameWidth)
                                                  : std::vector<std::string>{});
}

// --- a lot's state ---

MainItem* AuctionScreen::itemOf(const InfoMemList& lot) { return lot.auctionItem.get(); }

bool AuctionScreen::isOpen(const InfoMemList& lot) {
    const MainItem* item = itemOf(lot);
    return item && item->secondsLeft > 0;
}

// Zero seconds means closed; the -1 of a lot not yet open has to be excluded because it is below
// zero too.
bool AuctionScreen::isClosed(const InfoMemList& lot) {
    const MainItem* item = itemOf(lot);
    return item && item->secondsLeft <= 0 && item->secondsLeft != kNotOpen;
}

bool AuctionScreen::leads(const InfoMemList& lot) { return lot.auctionState == 1; }

bool AuctionScreen::hasBuyout(const InfoMemList& lot) {
    const MainItem* item = itemOf(lot);
    return item && item->buyoutPrice > 0;
}

// Wider than activeButtons(): a closed lot that the player doesn't lead still shows Bid, and Buy
// stays visible on any lot with a buy-out price, though neither reacts to taps then.
std::vector<std::shared_ptr<iCommand>> AuctionScreen::shownButtons(int32_t row) const {
    const auto lot = lotAt(row);
    if (!lot) return {};
    std::vector<std::shared_ptr<iCommand>> shown;
    shown.push_back(isOpen(*lot) || !leads(*lot) ? bidButtons.elementAt(row) : receiveButtons.elementAt(row));
    if (hasBuyout(*lot)) shown.push_back(buyButtons.elementAt(row));
    return shown;
}

std::vector<std::shared_ptr<iCommand>> AuctionScreen::activeButtons(int32_t row) const {
    const auto lot = lotAt(row);
    if (!lot) return {};
    if (isOpen(*lot)) {
        std::vector<std::shared_ptr<iCommand>> active{bidButtons.elementAt(row)};
        if (hasBuyout(*lot)) active.push_back(buyButtons.elementAt(row));
        return active;
    }
    // A closed lot offers Receive to its leader; other closed lots and those not yet open fall
    // through to the empty list.
    if (isClosed(*lot) && leads(*lot)) return {receiveButtons.elementAt(row)};
    return {};
}

void AuctionScreen::SetNewValueDauGia(int8_t lotId, int16_t bidderId, int32_t bid, int32_t seconds) {
    for (int32_t row = 0; row < rows.size(); ++row) {
        const auto lot = lotAt(row);
        MainItem* item = lot ? itemOf(*lot) : nullptr;
        // The id is narrowed to eight bits as in commandPointer(), so both directions agree: a lot
        // id of 200 is sent and matched as -56.
        if (!item || int8_t(lot->id) != lotId) continue;
        const bool leading = GameScreen::player && GameScreen::player->id == bidderId;
        lot->auctionState = leading ? 1 : 0;
        // The style was chosen when the button was made, so it has to follow auctionState here or
        // the row would keep showing the old lead.
        if (const auto bidButton = bidButtons.elementAt(row)) bidButton->kind = leading ? kLeadingStyle : kPlainStyle;
        item->bidPrice = bid;
        item->secondsLeft = seconds;
        return;
    }
}

void AuctionScreen::addEffectNumImage(const std::string& text, int32_t x, int32_t y, int8_t kind,
                                      std::shared_ptr<FrameImage> icon, int32_t frame) {
    // The effect list is static, so this works without an auction object.
    numberEffects.place(TabScreen::numberEffect(text, x, y, kind, std::move(icon), frame));
}

// --- commands ---

void AuctionScreen::commandPointer(int32_t id, int32_t subId) {
    if (id == kClose) {
        GlobalService::gI().Send_Type(kAuctionCommand, kCloseAction);
    } else if (id == kItemInfo) {
        openInfo();
    } else if (const ButtonRow* button = buttonOf(id)) {
        // The lot is looked up at the moment of the tap, and a row without one sends nothing.
        if (const auto lot = lotAt(subId))
            GlobalService::gI().Send_Type_ID(kAuctionCommand, button->action, int8_t(lot->id));
    }
    // Handled ids go on to the base class as well, including close after its request has been
    // sent.
    PaintListScreen::commandPointer(id, subId);
}

void AuctionScreen::openInfo() {
    const auto lot = lotAt(selectedRow);
    if (!lot || !itemOf(*lot)) return;
    // The popup keeps the auction it returns to alive.
    auto popup = std::make_shared<ItemInfo>(type, lot, instance.get() == this ? instance : nullptr);
    popup->Show(this);
    ItemInfo::instance = std::move(popup);
}

void AuctionScreen::selectForMenu() { rowObject = lotAt(selectedRow); }

void AuctionScreen::doMenuTouchPlayer() {
    if (rows.size() == 0 || !GameCanvas::menu) return;
    selectForMenu();
    auto entries = std::make_shared<Menu::Commands>();
    entries->addElement(infoCommand);
    GameCanvas::menu->startAt(std::move(entries), kMenuLayout, T::infoCaption);
}

void AuctionScreen::doMenu() {
    if (rows.size() == 0 || !GameCanvas::menu) return;
    selectForMenu();
    GameCanvas::menu->startAt(std::make_shared<Menu::Commands>(), kMenuLayout, T::menuCaption);
}

void AuctionScreen::setCamera() {
    // How far the rows exceed the visible height. A short list gives a negative number, which
    // becomes a scroll limit of 0 below.
    const int32_t content = 2 * margin + rows.size() * kRowStep - listHeight;
    scroller.emplace(x + 10, y + kHeader, width - 20, listHeight, width, kRowStep, std::max(0, content));
    // Aims to put the lower edge of the selected row at mid-list: row 5 with a listHeight of 155
    // gives 6 * 40 - 77 = 163. The clamp holds it within the scroll range at both ends.
    const int32_t target = (selectedRow + 1) * kRowStep - listHeight / 2;
    scroller->targetOffset = std::clamp(target, 0, scroller->maxOffset);
}

// --- frame ---

void AuctionScreen::update() {
    PaintListScreen::update();
    // One step per update: after a stall the seconds catch up one by one.
    if (GameCanvas::clockMs - lastTick >= kStepMs) {
        // Adding the step instead of copying the clock keeps the remainder: after 1030 ms, 30 ms
        // already count towards the next second.
        lastTick += kStepMs;
        for (const auto& lot : rows.list) {
            MainItem* item = lot ? itemOf(*lot) : nullptr;
            // Stops at 0. One step further would reach -1 and turn a closed lot into one that is
            // not yet open.
            if (item && item->secondsLeft > 0) item->secondsLeft -= 1;
        }
    }
    numberEffects.update();
}

int32_t AuctionScreen::lotRowAt(int32_t pointerY) const {
    // A pointer 90 px below the box top with the list scrolled by 30 gives 90 + 30 - 35 = 85,
    // which is row 2.
    const int32_t offset = pointerY + shownOffset() - y - kHeader;
    // Needed before the division, which rounds towards zero: -5 / 40 would come out as row 0.
    if (offset < 0) return -1;
    const int32_t row = offset / kRowStep;
    return row < rows.size() ? row : -1;
}

void AuctionScreen::updatePointer() {
    if (scroller) scroller->update_Pos_UP_DOWN();
    AvMain::updatePointer();
    for (const auto& each : commands.list)
        if (each) each->updatePointer();
    for (int32_t row = 0; row < rows.size(); ++row) {
        // The buttons keep their unscrolled positions, so the scroll offset is passed along.
        for (const auto& button : activeButtons(row))
            if (button) button->updatePointerInList(shownOffset());
    }
    if (rows.size() == 0 || !GameCanvas::isPointSelect(x, y + kHeader, width, listHeight)) return;
    // The tap counts as used even if it lands below the last row.
    GameCanvas::pointerTap = false;
    const int32_t row = lotRowAt(GameCanvas::pointerY);
    if (row < 0) return;
    // The first tap on a row selects it, and a second one opens its menu.
    if (row == selectedRow) return doMenuTouchPlayer();
    selectedRow = row;
}

// --- painting ---

void AuctionScreen::paintBg(mGraphics& g) {
    AvMain::paintPaper(g, x, y, width, height, width, 0);
    g.setColor(kBand);
    g.fillRect(x + 5, y + 12, width - 10, 16);
    const auto& titles = T::auctionColumnTitles;
    for (size_t i = 0; i < titles.size() && i < columnX.size(); ++i) {
        // A title is centred between its column's edge and the next; the last column ends 5 px
        // inside the box.
        const int32_t right = i + 1 < columnX.size() ? columnX[i + 1] : width - 5;
        AvMain::FontBorderColor(g, titles[i], x + (columnX[i] + right) / 2, y + 14, 2, 6, 5);
    }
}

void AuctionScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    paintBg(g);
    closeCommand->paint(g, closeCommand->x, closeCommand->y);
    setClip(g);
    if (rows.size() > 0) {
        if (selectedRow >= 0) {
            g.setColor(kSelection);
            g.drawRect(x + 9, y + kHeader - 1 + selectedRow * kRowStep, width - 19, kRowStep - 1);
        }
        for (int32_t row = 0; row < rows.size(); ++row) {
            // The scrolled position serves just the visibility test; paintInfo() gets the
            // unscrolled rowTop().
            const int32_t top = rowTop(row) - shownOffset();
            // The margin of a row height at both ends keeps partly visible rows painted.
            if (top < y + kHeader - kRowHeight || top > y + kHeader + listHeight + kRowHeight) continue;
            paintInfo(g, lotAt(row), x + 10, rowTop(row), row, width - 20);
        }
    } else if (mFont* font = AvMain::setTextColor(0)) {
        font->setTypePaint(g, emptyText, x + width / 2, y + (height - 20) / 2, 2, 0);
    }
    // Ends the list's clipping, so that the commands, the money and the floating numbers can be
    // drawn outside it.
    GameCanvas::resetTrans(g);
    for (const auto& each : commands.list)
        if (each) each->paint(g, each->x, each->y);
    MainTab::paintMoney(g, GameCanvas::canvasWidth - 78, GameScreen::hudTopOffset + 4);
    numberEffects.paint(g);
}

void AuctionScreen::paintPrice(mGraphics& g, int32_t price, int32_t px, int32_t py) {
    if (AvMainImages::money) AvMainImages::money->drawFrame(kPriceFrame, float(px + 2), float(py + 2), 0, 0, g);
    // The auction's prices are plain numbers, without dot groups.
    AvMain::Font3dColor(g, std::to_string(price), px + 15, py + 3, 0, kPriceColour);
}

void AuctionScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& lot, int32_t rowX, int32_t rowY,
                              int32_t index, int32_t rowWidth) {
    MainItem* item = lot ? itemOf(*lot) : nullptr;
    // A lot without an item leaves its row blank, buttons included.
    if (!item) return;
    AvMain::paintBgMemListPhatLenh(g, rowX, rowY, rowWidth, kRowHeight);
    item->paint(g, rowX + 18, rowY + 18, iconSize);
    if (size_t(index) < nameLines.size()) {
        const auto& lines = nameLines[size_t(index)];
        for (size_t i = 0; i < lines.size(); ++i)
            if (mFont* font = AvMain::setTextColor(item->color))
                font->setTypePaint(g, lines[i], rowX + kNameIndent, rowY + 5 + int32_t(i) * kNameStep, 0, 0);
    }
    paintPrice(g, item->bidPrice, rowX + columnX[1], rowY);
    // The -1 is a marker, not a time, so it must not reach the conversion.
    const std::string time =
        item->secondsLeft == kNotOpen ? T::auctionNotOpenText : Interface_Game::ConvertTimeToStr(item->secondsLeft);
    AvMain::Font3dColor(g, time, rowX + columnX[3] + (rowWidth - columnX[3]) / 2, rowY + 13, 2, 0);
    if (hasBuyout(*lot)) {
        paintPrice(g, item->buyoutPrice, rowX + columnX[2], rowY);
    } else {
        AvMain::Font3dColor(g, "---", rowX + columnX[2] + 26, rowY + 13, 2, 0);
    }
    for (const auto& button : shownButtons(index))
        if (button) button->paint(g, button->x, button->y);
    // Painted last to lie over the row, for every closed lot whether the player leads or not.
    if (isClosed(*lot) && AvMainImages::complete) g.drawImage(AvMainImages::complete, rowX + 37, rowY + 1, 0);
}
