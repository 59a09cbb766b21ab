/*
 * Shows a list sent by the server as ranked rows of crews or players, or as the crew-fight line-up
 * whose positions can be rearranged. The list type decides nearly everything: which commands are
 * placed, which menu opens and which row painter runs. Paging only sends a request with the
 * neighbouring page number; page itself is set by the constructor. For the line-up, a menu stores
 * the row in rowObject, a picked position swaps orders in setPosition, and sendLineUp sorts, sends
 * and closes. The medal sheet is shared by all instances.
 */
#include "social/PlayerListServer.h"

#include <algorithm>
#include <vector>

#include "messages/GlobalService.h"
#include "messages/FrameImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "social/BlackList.h"
#include "social/InfoMemList.h"
#include "social/SocialRows.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kCentreAlign = 2;
constexpr int32_t kOuterCell = 0xB4956A;
constexpr int32_t kInnerCell = 0x8F7C5C;
constexpr int32_t kSelectColour = 0xB62222;
constexpr int32_t kMedals = 3;
constexpr int32_t kFirstNumbered = 10;
constexpr int8_t kListRequest = 3;
constexpr int32_t kTextColour = 7;
constexpr int32_t kBorderColour = 0;
constexpr int32_t kPanelStyle = 1;

const int8_t kPagedTypes[] = {4, 6, 7, 11, 12, 13, 14, 16, 17};

void name(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y, int32_t align) {
    // The own row is drawn with a bordered font so it stands out, one pixel further right than the
    // plain names.
    if (row.isMe) return AvMain::FontBorderColor(g, row.name, x + 1, y, align, kTextColour, kBorderColour);
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, row.name, x, y, align, 0);
}

void secondLine(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y, int32_t align) {
    if (mFont* text = AvMain::setTextColor(kTextColour)) text->setTypePaint(g, row.info, x, y, align, 0);
}
}  // namespace

PlayerListServer::PlayerListServer(int8_t type, Rows rows, std::string title, int8_t listPage)
    : PaintListScreen(type, std::move(rows), std::move(title), kWidth, kHeight), page(listPage) {
    auto command = [this](const std::string& caption, int32_t id) {
        return std::make_shared<iCommand>(caption, id, 0, this);
    };
    cmdNextPage = command(T::nextPageCaption, kNextPage);
    cmdPrevPage = command(T::previousPageCaption, kPrevPage);
    cmdRefresh = command(T::updateCaption, kRefresh);
    cmdArrange = command(T::arrangeCaption, kArrange);
    cmdDone = command(T::doneCaption, kDone);
    // The close button sits in the panel's upper right corner for each type; the code below
    // decides whether it shares the command list with others.
    closeCommand->setPos(x + width - 14, y - 10, MainTabImages::closetab, "");
    rightCommand = closeCommand;
    if (type != kLineUpType) {
        setPosCmdNew(GameCanvas::softKeyHeight + 12, &commands);
        return;
    }
    // Only the line-up gets here: arrange takes the centre key and done the left one, and the list
    // is rebuilt so that it holds just close and done.
    centerCommand = AvMain::setPosCMD(cmdArrange, 0);
    leftCommand = AvMain::setPosCMD(cmdDone, 1);
    commands.removeAllElements();
    commands.addElement(closeCommand);
    commands.addElement(cmdDone);
}

bool PlayerListServer::typePaged(int8_t type) {
    return std::find(std::begin(kPagedTypes), std::end(kPagedTypes), type) != std::end(kPagedTypes);
}

void PlayerListServer::getMenuSetPos() {
    // The selected row, whether a tap, the fire key or the arrows chose it;
    // the position picked in the menu goes to it.
    const auto row = socialrows::selectedRow(*this);
    if (!row) return;
    rowObject = row;
    std::vector<std::shared_ptr<iCommand>> positions;
    for (int32_t i = 0; i < listRows().size(); ++i) {
        // The caption counts from one but the sub id from zero: picking position 3 calls
        // setPosition(2).
        positions.push_back(
            std::make_shared<iCommand>(T::positionPrefix + std::to_string(i + 1), kPosition, i, this));
    }
    socialrows::openMenu(positions, T::arrangeCaption);
}

void PlayerListServer::setPosition(int32_t position) {
    // The row comes from what the menu stored earlier, not from the current selection, so a
    // selection that moves while the menu is open does not change the target.
    const auto row = socialrows::actedOn(*this);
    // Valid positions run from 0 to rows.size() - 1, matching the entries that the menu offers.
    if (!row || position < 0 || position >= rows.size()) return;
    const int32_t old = row->order;
    // The present holder gets the old order before the row takes the new one. If a row with order
    // 4 moves to 1, the row at 1 becomes 4 and then this one becomes 1. Assigning row->order first
    // would make the loop match the row itself and put its old order back.
    for (const auto& each : rows.list) {
        if (each && each->order == position) each->order = old;
    }
    row->order = position;
}

void PlayerListServer::sendLineUp() {
    // Equal positions keep their list order.
    std::stable_sort(rows.list.begin(), rows.list.end(), [](const auto& a, const auto& b) {
        // An empty entry compares as order 0, so the sort never reads through a null pointer.
        return (a ? a->order : 0) < (b ? b->order : 0);
    });
    Rows sent;
    for (const auto& row : rows.list) {
        // Empty entries are skipped and do not count towards the limit; after sorting, it is the
        // highest positions that are dropped.
        if (row && sent.size() < kMaxLineUp) sent.addElement(row);
    }
    GlobalService::gI().Clan_Fight_List_Mem(6, sent);
    closeCommand->perform();
}

void PlayerListServer::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
        case kNextPage:
            // The page member stays unchanged here, so the label keeps showing the page that is
            // actually on screen.
            return GlobalService::gI().ListFromServer(kListRequest, type, int8_t(page + 1));
        case kPrevPage:
            return GlobalService::gI().ListFromServer(kListRequest, type, int8_t(page - 1));
        case kRefresh:
            return BlackList::askAgain(*this);
        case kArrange:
            return getMenuSetPos();
        case kPosition:
            return setPosition(subId);
        case kDone:
            return sendLineUp();
        default:
            return PaintListScreen::commandPointer(id, subId);
    }
}

void PlayerListServer::doMenuTouchPlayer() {
    const auto row = socialrows::selectedRow(*this);
    if (!row) return;
    rowObject = row;
    // This test comes before the own-row test, so in a line-up the own row can be given a position
    // too.
    if (type == kLineUpType) return getMenuSetPos();
    if (socialrows::isOwn(row)) return;
    // Information is offered only for a row whose status is online, and the move command only in
    // the black list type.
    socialrows::openMenu({row->status == kOnline ? infoCommand : nullptr,
                          type == BlackList::kListType ? moveCommand : nullptr},
                         row->name);
}

void PlayerListServer::doMenu() {
    const bool paged = typePaged(type);
    socialrows::openMenu({paged ? cmdNextPage : nullptr, paged ? cmdPrevPage : nullptr,
                          type == BlackList::kListType ? cmdRefresh : nullptr, type == kLineUpType ? cmdArrange : nullptr},
                         T::menuCaption);
}

PlayerListServer::IconTop PlayerListServer::iconTopOf(int8_t type, int32_t order) {
    // A negative order from the server has no medal either.
    if (type == kLineUpType || order >= kFirstNumbered || order < 0) return {-1, order + 1};
    // Frames 0 to 3 exist for use here: order 1 takes frame 1, while order 7 is capped to frame 3.
    return {std::min(order, kMedals), order + 1};
}

void PlayerListServer::paintIconTop(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y) {
    const IconTop shown = iconTopOf(type, row.order);
    if (shown.frame < 0) {
        if (mFont::fontWhite) mFont::fontWhite->setTypePaint(g, std::to_string(shown.number), x + 14, y + 8, 2, 0);
        return;
    }
    // The first row that needs a medal only loads the sheet and draws nothing; later calls find it
    // loaded and draw.
    if (!iconTop) {
        iconTop = std::make_shared<FrameImage>(mImage::createImage("/interface/icontop.png"), 24, 24);
        return;
    }
    iconTop->drawFrame(shown.frame, float(x + 14), float(y + 14), 0, kCentre, g);
}

void PlayerListServer::paintBg(mGraphics& g) {
    const int32_t softKey = GameCanvas::softKeyHeight;
    AvMain::paintBG_AChi(g, x, y - 20, width, height + 20, kPanelStyle);
    if (mFont::fontBrown) mFont::fontBrown->setTypePaint(g, title, x + width / 2, y + softKey / 2 + 3, 2, 0);
    // A line-up has no pages, so it leaves before the page label.
    if (type == kLineUpType || !mFont::fontBlack) return;
    mFont::fontBlack->setTypePaint(g, T::pageLabel + std::to_string(page + 1), x + width / 2,
                                   y + height - softKey / 2 - 20, 2, 0);
}

void PlayerListServer::paintSelect(mGraphics& g, int32_t rowX, int32_t rowY, int32_t /*rowWidth*/) {
    // The highlight is placed from the top of the list, so the selected row's offset is added
    // here.
    const int32_t top = rowY + selectedRow * rowHeight;
    g.setColor(kSelectColour);
    g.fillRect(rowX, top, 29, 30);
    // The highlight covers the rank cell and the body separately, leaving a two-pixel gap. At the
    // width of 200 the body part is 109 wide.
    g.fillRect(rowX + 31, top, width - 91, 30);
}

void PlayerListServer::paintCrew(mGraphics& g, const InfoMemList& row, int32_t rowX, int32_t rowY) {
    // In crew rows the mapId field is what selects the crew's icon, not a map.
    crewIcon.paint(g, row.mapId, rowX + 42, rowY + 8);
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, row.name, rowX + 52, rowY + 2, 0, 0);
    secondLine(g, row, rowX + 34, rowY + GameCanvas::textLineHeight + 1, 0);
}

void PlayerListServer::paintLineUp(mGraphics& g, const InfoMemList& row, int32_t rowX, int32_t rowY) {
    name(g, row, rowX + 82, rowY, kCentreAlign);
    secondLine(g, row, rowX + 82, rowY + GameCanvas::textLineHeight, kCentreAlign);
}

void PlayerListServer::paintPlayer(mGraphics& g, const InfoMemList& row, int32_t rowX, int32_t rowY) {
    // The status mark is left out while its sheet is not loaded; the name and the rest of the row
    // are still drawn.
    if (const Sheet& marks = AvMainImages::statusonline) {
        marks->drawFrame(row.status, float(rowX + 57), float(rowY + 5), 0, kCentre, g);
    }
    name(g, row, rowX + 62, rowY, 0);
    secondLine(g, row, rowX + 57, rowY + GameCanvas::textLineHeight, 0);
    socialrows::paintPortrait(g, row, rowX + 42, rowY + 49);
}

void PlayerListServer::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t rowX, int32_t rowY,
                                 int32_t /*index*/, int32_t /*rowWidth*/) {
    if (!row) return;
    g.setColor(kOuterCell);
    g.fillRect(rowX, rowY - 1, 28, 29);
    g.fillRect(rowX + 32, rowY - 1, width - 92, 29);
    g.setColor(kInnerCell);
    // Each inner cell starts one pixel in and is two smaller in both directions, so the outer
    // colour remains as a one-pixel border.
    g.fillRect(rowX + 1, rowY, 26, 27);
    g.fillRect(rowX + 33, rowY, width - 94, 27);
    paintIconTop(g, *row, rowX, rowY);
    // The background and rank are common to all types; from here exactly one painter draws the
    // row's content.
    if (typeClan(type)) return paintCrew(g, *row, rowX, rowY);
    if (type == kLineUpType) return paintLineUp(g, *row, rowX, rowY);
    paintPlayer(g, *row, rowX, rowY);
}
