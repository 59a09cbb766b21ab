#pragma once
#include <memory>

#include "platform/T.h"
#include "social/NameListScreen.h"
#include "world/Player.h"

// The friend list: shows the own player's friend list as the server keeps
// it (message -29). Made on first use.
class FriendList : public NameListScreen {
public:
    FriendList() : NameListScreen(0, {}, T::friendListCaption) {}
    static FriendList& gI() {
        static FriendList* list = new FriendList();
        return *list;
    }
    const Rows& listRows() const override { return Player::vecFriend; }
};
