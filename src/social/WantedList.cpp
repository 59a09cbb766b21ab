/*
 * Shows bounty orders of one kind a page at a time and sends requests for another list or for the
 * selected order. `type` decides the title, the marked tab and what the order command sends.
 * selectedRow counts within the page, so entryAt adds the page's start to reach `rows`. Drawing,
 * selecting and page turning rely on rowsOnPage and pageCount, so SetListSize must run after
 * `page` or `rows` changes. The tabs are side buttons or menu entries as tabsAreButtons tells,
 * which also changes the layout and the pointer handling.
 */
#include "social/WantedList.h"

#include <algorithm>
#include <vector>

#include "hud/Interface_Game.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/SocialRows.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"

namespace {
constexpr int32_t kSelectColour = 0xB62322;
constexpr int8_t kListRequest = 0;
constexpr int8_t kOrderRequest = 1;
constexpr int8_t kPostedRequest = 3;
constexpr int8_t kAcceptedRequest = 4;
constexpr int8_t kPostedOrderRequest = 5;
constexpr int16_t kNoOrder = -1;
constexpr int32_t kPanelType = 1;
constexpr int32_t kTabStep = 30;
constexpr size_t kStatusPicture = 3;
constexpr int32_t kLevelIconY = 22;

mFont* rowTitleFont() { return mFont::fontBrown.get(); }
mFont* rowTextFont() { return mFont::fontBlack.get(); }

// The wanted player's name comes from the preview figure; a row without one gives an empty name.
std::string wantedName(const InfoMemList& row) { return row.preview ? row.preview->name : std::string(); }
}  // namespace

WantedList::WantedList(int8_t kind, Rows entries)
    : PaintListScreen(kind, std::move(entries), "", kWidth, kHeight) {
    title = kind == kPostedOrders ? T::wantedSentTitle : T::wantedListTitle;
    rowHeight = kRowStep;
    emptyText = T::wantedEmptyText;
    SetListSize();
    SetIdListCmdSelect();
    auto command = [this](const std::string& caption, int32_t id) {
        return std::make_shared<iCommand>(caption, id, 0, this);
    };
    nextPageCommand = command(T::nextPageCaption, kNextPage);
    prevPageCommand = command(T::previousPageCaption, kPrevPage);
    tabCommands = {command(T::listCaption, kOpenTab), command(T::wantedSentTab, kPostedTab),
                   command(T::claimedCaption, kAcceptedTab)};
    // Renumbering the info command routes it to the kOrderInfo case of commandPointer.
    infoCommand->id = kOrderInfo;
    if (tabsAreButtons()) {
        // The list moves right by half the side strip, so list and strip together stay centred.
        // The tabs are placed from the x before the move, which is also where paintBg starts the
        // panel.
        const int32_t oldX = x;
        sideWidth = kSideWidth;
        x += kSideWidth / 2;
        setPosDsCmd(oldX - 31, y + 17);
        setDsCmdSelected();
    }
    if (GameCanvas::touchMode) {
        closeCommand->setPos(x + width - 14, y - 10, MainTabImages::closetab, "");
        rightCommand = closeCommand;
    }
    setPosVecMenu(&commands);
    // paintInfo takes its status mark from this shared set, so it is loaded here unless an earlier
    // screen already did.
    if (Interface_Game::pvpMatchImages.empty()) Interface_Game::loadImgPvPNew();
}

bool WantedList::tabsAreButtons() const { return GameMidlet::deviceType != 0; }

void WantedList::SetListSize() {
    const int32_t count = rows.size();
    // With 5 rows to a page, 12 rows make 3 pages, and page 2 holds 12 - 10 = 2. An empty list has
    // no rows on the page but still counts one page, which keeps the page label at 1/1 and the
    // clamp in turnPage valid.
    rowsOnPage = std::clamp(count - kRowsPerPage * page, 0, kRowsPerPage);
    pageCount = std::max(1, count / kRowsPerPage + (count % kRowsPerPage != 0 ? 1 : 0));
}

void WantedList::SetIdListCmdSelect() {
    // The numbers follow the order of tabCommands; a kind that is neither open nor posted marks
    // the third tab.
    if (type == kOpenOrders) currentTab = 0;
    else if (type == kPostedOrders) currentTab = 1;
    else currentTab = 2;
}

void WantedList::setPosDsCmd(int32_t tabX, int32_t tabY) {
    for (size_t i = 0; i < tabCommands.size(); ++i) {
        const auto& tab = tabCommands[i];
        const int32_t tx = tabX + 39;
        const int32_t ty = tabY + 11 + kTabStep * int32_t(i);
        // Without a usable plate picture the tab is still placed, with an empty sheet and its
        // caption.
        const Picture plate = pieces::at(AvMainImages::khung, 0);
        if (pieces::usable(plate)) {
            tab->setPos(tx, ty, plate, tab->caption, 2);
        } else {
            tab->setPos(tx, ty, Sheet(), tab->caption);
        }
    }
}

void WantedList::setDsCmdSelected() {
    for (size_t i = 0; i < tabCommands.size(); ++i) {
        const bool selected = int32_t(i) == currentTab;
        tabCommands[i]->pressedLook = selected;
        tabCommands[i]->hoverFrame = selected ? 1 : 0;
    }
}

void WantedList::setPosCmdNew(int32_t dy, const Commands* shown) {
    // The base lays the commands out from x, so x goes back to the left edge of the whole panel
    // for the call and is restored afterwards.
    x -= sideWidth / 2;
    PaintListScreen::setPosCmdNew(dy, shown);
    x += sideWidth / 2;
}

void WantedList::setCamera() {
    const int32_t limit = std::max(0, rowsOnPage * kRowStep + 10 - listHeight);
    scroller.emplace(x, y + 25, width, listHeight, width, kRowStep, limit);
    // Brings the selected row near the middle, within the range. With a step of 40, a height of
    // 200 and 8 rows the limit is 130, so row 5 asks for 240 - 100 = 140 and gets 130. Target and
    // shown offset are set together, so the view jumps there without gliding.
    const int32_t offset = std::clamp((selectedRow + 1) * kRowStep - listHeight / 2, 0, limit);
    scroller->targetOffset = scroller->shownOffset = offset;
}

std::shared_ptr<InfoMemList> WantedList::entryAt(int32_t row) const {
    // The bound is the page's own row count, so a short last page gives none below its last row.
    // With 5 to a page, row 2 of page 1 is element 7.
    if (row < 0 || row >= rowsOnPage) return nullptr;
    return rows.elementAt(row + kRowsPerPage * page);
}

std::string WantedList::pageText() const {
    return T::pageLabel + std::to_string(page + 1) + "/" + std::to_string(pageCount);
}

void WantedList::turnPage(int32_t by) {
    const int32_t next = std::clamp(page + by, 0, pageCount - 1);
    // The clamp left the page unchanged, so this is the first or last page: a dialog says so and
    // the selection stays. A single page answers this way in both directions.
    if (next == page) {
        GameCanvas::Start_Normal_DiaLog(by > 0 ? T::lastPageText : T::firstPageText, Commands{}, true);
        return;
    }
    page = int8_t(next);
    selectedRow = 0;
    // Runs after `page` is set because it reads it, and before updateInfo so that the row count
    // already fits the new page.
    SetListSize();
    updateInfo();
}

void WantedList::commandPointer(int32_t id, int32_t subId) {
    GlobalService& service = GlobalService::gI();
    switch (id) {
    case kNextPage:
        return turnPage(1);
    case kPrevPage:
        return turnPage(-1);
    case kOpenTab:
        // A tab command only sends its request; neither the rows nor currentTab change here.
        return service.Send_Wanted_Poster(kListRequest, kNoOrder);
    case kPostedTab:
        return service.Send_Wanted_Poster(kPostedRequest, kNoOrder);
    case kAcceptedTab:
        return service.Send_Wanted_Poster_Action(kAcceptedRequest, kNoOrder, 0);
    case kOrderInfo: {
        const auto entry = entryAt(selectedRow);
        // Nothing is selected on an empty page, so nothing is sent. Below, the open and posted
        // lists send different requests with the order's id, and the accepted list sends none.
        if (!entry) return;
        if (type == kOpenOrders) return service.Send_Wanted_Poster_Action(kOrderRequest, int16_t(entry->id), 0);
        if (type == kPostedOrders) {
            service.Send_Wanted_Poster_Action(kPostedOrderRequest, int16_t(entry->id), 0);
        }
        return;
    }
    default:
        return PaintListScreen::commandPointer(id, subId);
    }
}

void WantedList::doMenuTouchPlayer() {
    const auto entry = entryAt(selectedRow);
    if (!entry) return;
    rowObject = entry;
    socialrows::openMenu({infoCommand}, wantedName(*entry));
}

void WantedList::doMenu() {
    const auto entry = entryAt(selectedRow);
    const bool tabsInMenu = !tabsAreButtons();
    // openMenu drops the null that stands for the info command when the tabs are buttons, leaving
    // the two page commands. Otherwise the menu has five rows: info, both page commands and the
    // two tabs not current.
    std::vector<std::shared_ptr<iCommand>> shown{tabsInMenu ? infoCommand : nullptr, nextPageCommand,
                                                 prevPageCommand};
    for (size_t i = 0; tabsInMenu && i < tabCommands.size(); ++i) {
        if (int32_t(i) != currentTab) shown.push_back(tabCommands[i]);
    }
    // An empty page still gets its menu, under the general caption, so the other lists stay within
    // reach.
    socialrows::openMenu(shown, entry ? wantedName(*entry) : T::menuCaption);
}

void WantedList::paintBg(mGraphics& g) {
    if (tabsAreButtons()) {
        AvMain::paintBg_WantedList(g, x - kSideWidth / 2, y - 20, width, height + 20, kPanelType, kSideWidth);
    } else {
        AvMain::paintBG_AChi(g, x, y - 20, width, height + 20, kPanelType);
    }
    if (mFont::fontRed) mFont::fontRed->setTypePaint(g, title, x + width / 2, y + 15, 2, 0);
    if (mFont* font = rowTitleFont()) font->setTypePaint(g, pageText(), x + width / 2, y + height - 32, 2, 0);
}

void WantedList::paintSelect(mGraphics& g, int32_t, int32_t, int32_t) {
    g.setColor(kSelectColour);
    // The frame begins one pixel left of and above the row's plate, x + 30 and y + 34 against x +
    // 31 and y + 35, so the plate painted over it later leaves the edge visible.
    g.drawRect(x + 30, y + 34 + kRowStep * selectedRow, width - 60, 40);
}

void WantedList::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t a, int32_t b,
                           int32_t /*index*/, int32_t w) {
    if (!row) return;
    AvMain::paintBgMemListPhatLenh(g, a + 1, b, w - 61, 39);
    if (mFont* font = rowTitleFont()) font->setTypePaint(g, wantedName(*row), a + 42, b + 1, 0, 0);
    mFont* text = rowTextFont();
    // The title above names the wanted player; this line shows what the order pays on the posted
    // list and the row's own name on the other lists.
    const std::string second = type == kPostedOrders ? T::receiveCaption + ": " + row->wantedText
                                                     : T::wantedByLabel + ": " + row->name;
    if (text) text->setTypePaint(g, second, a + 42, b + 13, 0, 0);
    if (const Sheet& money = AvMainImages::money) money->drawFrame(0, float(a + 41), float(b + 24), 0, 0, g);
    const MainObject* figure = row->preview.get();
    if (text && figure) text->setTypePaint(g, AvMain::getDotNumber(figure->bounty), a + 54, b + 25, 0, 0);
    if (type == kPostedOrders && row->wantedFlagA == 1) {
        pieces::image(g, AvMainImages::complete, a + (w - 60) / 2 - 7, b + 1, 0);
    }
    if (type == kOpenOrders) {
        const Picture status = pieces::at(Interface_Game::pvpMatchImages, kStatusPicture);
        // The mark is a 7 by 7 piece of the status picture, cut at height 7 for a status other
        // than zero and at 14 for zero.
        pieces::region(g, status, 0, row->status != 0 ? 7 : 14, 7, 7, 0, a + w - 71, b + 27, 0);
    }
    // Without a preview figure the row keeps its plate, second line and marks, but has no bounty
    // figure, head or level.
    if (!figure) return;
    MainObject::paintHeadEveryWhere(g, figure->head, figure->hair, figure->facePart, a + 21, b + 52, 0);
    pieces::region(g, Interface_GameImages::iconmphp, 0, kLevelIconY, 10, 11, 0, a + 11, b + 27, 0);
    if (text) text->setTypePaint(g, std::to_string(figure->level), a + 24, b + 25, 0, 0);
}

void WantedList::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    // While the chat tab screen is current, only the back screen is painted.
    if (GameCanvas::chatTabScreen && GameCanvas::currentScreen == GameCanvas::chatTabScreen.get()) return;
    GameCanvas::resetTrans(g);
    paintBg(g);
    g.setClip(x, y + 30, width, listHeight - 5);
    // Set after paintBg, so the panel and title stay still while the rows move inside the clip.
    g.translate(0, -shownOffset());
    const int32_t ry = y + 35;
    if (loading) {
        const auto& strip = MsgDialogImages::waiting2;
        if (strip && strip->frameCount > 0) {
            // Each frame is held for six counts: count 20 with 4 frames gives 20 / 6 = 3, frame 3.
            // The frameCount check above keeps the remainder from dividing by zero.
            const int32_t frame = (GameCanvas::canvasFrameCounter / 6) % strip->frameCount;
            strip->drawFrame(frame, float(x + width / 2), float(ry + kRowStep), 0,
                             mGraphics::VCENTER | mGraphics::HCENTER, g);
        }
    } else if (rowsOnPage > 0) {
        if (selectedRow >= 0) paintSelect(g, x, y, width);
        for (int32_t i = 0; i < rowsOnPage; ++i) paintInfo(g, entryAt(i), x + 30, ry + kRowStep * i, i, width);
    } else if (mFont* font = rowTextFont()) {
        font->setTypePaint(g, emptyText, x + width / 2, y + (height - 20) / 2, 2, 0);
    }
    // Undoes the scroll shift before the commands and tabs, which are painted at their own fixed
    // positions.
    GameCanvas::resetTrans(g);
    for (const auto& each : commands.list) {
        if (each) each->paint(g, each->x, each->y);
    }
    if (tabsAreButtons()) {
        for (const auto& tab : tabCommands) tab->paint(g, tab->x, tab->y);
    }
    if (rightCommand) rightCommand->paint(g, rightCommand->x, rightCommand->y);
}

void WantedList::updatekey() {
    PaintListScreen::updatekey();
    // An empty page needs its own case: the clamp below would get an upper bound of -1 under a
    // lower bound of 0, which std::clamp does not allow.
    if (rowsOnPage == 0) {
        selectedRow = -1;
        return;
    }
    selectedRow = std::clamp(selectedRow, 0, rowsOnPage - 1);
}

void WantedList::updatePointer() {
    PaintListScreen::updatePointer();
    // A tap below the page's last row selects nothing beyond it.
    if (selectedRow >= rowsOnPage) selectedRow = rowsOnPage - 1;
    if (!tabsAreButtons()) return;
    for (size_t i = 0; i < tabCommands.size(); ++i) {
        // The current tab gets no pointer input, so tapping it does not ask for the list already
        // shown.
        if (int32_t(i) != currentTab) tabCommands[i]->updatePointer();
    }
}
