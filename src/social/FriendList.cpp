/*
 * Shows the live friend list as rows and sends removal and refresh requests to the server. Opening
 * a row's menu stores the row in rowObject before the commands show, so that a later choice has
 * its row.
 */
#include "social/FriendList.h"

#include "messages/GlobalService.h"
#include "platform/T.h"
#include "social/InfoMemList.h"
#include "social/SocialRows.h"
#include "ui/iCommand.h"
#include "world/Player.h"

FriendList::FriendList(int8_t type) : PaintListScreen(type, {}, T::friendListCaption, kWidth, kHeight) {
    cmdRemoveFriend = std::make_shared<iCommand>(T::removeFriendCaption, kRemoveFriend, 0, this);
    cmdRefresh = std::make_shared<iCommand>(T::updateCaption, kRefresh, 0, this);
    // Replaces whatever the base constructor listed; refresh must be in place before the commands
    // are positioned below.
    commands.removeAllElements();
    commands.addElement(cmdRefresh);
    rightCommand = closeCommand;
    keyboardRightCommand = closeCommand;
    keyboardLeftCommand = menuCommand;
    keyboardEnterCommand = menuCommand;
    setPosCmdNew(0, &commands);
}

FriendList& FriendList::gI() {
    // Never deleted, so the pointers its commands hold to it stay valid.
    static FriendList* list = new FriendList(kListType);
    return *list;
}

const PaintListScreen::Rows& FriendList::listRows() const { return Player::vecFriend; }

void FriendList::commandPointer(int32_t id, int32_t subId) {
    if (id == kRemoveFriend) {
        if (const auto row = socialrows::actedOn(*this)) GlobalService::gI().Friend(1, row->id);
        return;
    }
    if (id == kRefresh) return GlobalService::gI().Friend(2, 0);
    // The info, chat and move commands of the row menus are not handled here and go on to the base
    // class.
    PaintListScreen::commandPointer(id, subId);
}

void FriendList::doMenuTouchPlayer() {
    const auto row = socialrows::selectedRow(*this);
    // The player's own row opens no menu on touch.
    if (!row || socialrows::isOwn(row)) return;
    rowObject = row;
    socialrows::openMenu({infoCommand, chatCommand, cmdRemoveFriend, moveCommand}, row->name);
}

void FriendList::doMenu() {
    const auto row = socialrows::selectedRow(*this);
    // With no row selected, as in an empty list, refresh is still on offer.
    if (!row) return socialrows::openMenu({cmdRefresh}, T::menuCaption);
    rowObject = row;
    socialrows::openMenu({infoCommand, chatCommand, cmdRemoveFriend, moveCommand, cmdRefresh}, row->name);
}

void FriendList::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y,
                           int32_t /*index*/, int32_t /*width*/) {
    if (row) socialrows::paintStatusRow(g, *row, x, y);
}
