#pragma once

#include "platform/T.h"
#include "social/NameListScreen.h"
#include "world/Player.h"

// The party list: shows the own player's party members (message -25).
// Made on first use.
class PartyScreen : public NameListScreen {
public:
    PartyScreen() : NameListScreen(1, {}, T::groupCaption) {}
    static PartyScreen& gI() {
        static PartyScreen* screen = new PartyScreen();
        return *screen;
    }
    const Rows& listRows() const override { return Player::vecPartyMember; }
};
