/*
 * Shows the black list on top of PaintListScreen and adds a refresh command, a menu for the
 * selected row and the row painting. A refresh goes through commandPointer to askAgain, which
 * passes the request to the game screen and marks the list as loading.
 */
#include "social/BlackList.h"

#include "platform/T.h"
#include "social/InfoMemList.h"
#include "social/SocialRows.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

BlackList::BlackList(int8_t type, Rows rows, std::string title, int8_t listPage)
    : PaintListScreen(type, std::move(rows), std::move(title), kWidth, kHeight), page(listPage) {
    cmdRefresh = std::make_shared<iCommand>(T::updateCaption, kRefresh, 0, this);
    commands.addElement(cmdRefresh);
    setPosCmdNew(0, &commands);
}

// Takes the base type, so it works on any PaintListScreen. The list is marked as loading even when
// there is no game screen to ask.
void BlackList::askAgain(PaintListScreen& list) {
    if (GameCanvas::gameScreen) GameCanvas::gameScreen->commandPointer(kGameScreenBlackList, 0);
    list.loading = true;
}

void BlackList::commandPointer(int32_t id, int32_t subId) {
    if (id != kRefresh) return PaintListScreen::commandPointer(id, subId);
    askAgain(*this);
}

void BlackList::doMenuTouchPlayer() {
    const auto row = socialrows::selectedRow(*this);
    // No menu opens without a selection or on the player's own row.
    if (!row || socialrows::isOwn(row)) return;
    rowObject = row;
    socialrows::openMenu({infoCommand, moveCommand}, row->name);
}

void BlackList::doMenu() { socialrows::openMenu({cmdRefresh}, T::menuCaption); }

void BlackList::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y,
                          int32_t /*index*/, int32_t /*width*/) {
    if (row) socialrows::paintStatusRow(g, *row, x, y);
}
