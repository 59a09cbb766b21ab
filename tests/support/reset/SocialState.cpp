// The static state of the game's social folder, as a process starts.
#include "support/ResetState.h"

#include "social/BlackList.h"
#include "social/Clan_Info.h"
#include "social/Clan_Mem.h"
#include "social/Clan_Screen.h"
#include "social/ListDungeon.h"
#include "social/MainEvent.h"
#include "social/MsgOtherCharInfo.h"
#include "social/MsgSpamSetup.h"
#include "social/PlayerListServer.h"
#include "social/PvPScreen.h"
#include "social/RoomWantedScreen.h"
#include "social/Sudo_Mem.h"
#include "social/Sudo_Screen.h"
#include "social/WantedList.h"
#include "social/WantedPoster.h"
#include "social/WantedScreen.h"

// Empties the static holders of the social screens and lists and zeroes their few counters and
// flags. Clearing an `instance` does not touch the other statics of its class, which is why
// ListDungeon and PlayerListServer need further lines.
void resetSocialState() {
    Clan_Info::levelUpSign = {};
    // ListDungeon
    ListDungeon::checkListId = -1;
    ListDungeon::vecList = {};
    // Static, so it would survive the emptied instance below and carry the leader role into the
    // next test's list.
    ListDungeon::isLeader = false;
    ListDungeon::instance = {};
    // PlayerListServer
    PlayerListServer::instance = {};
    // Separate from the instance above: a new PlayerListServer would otherwise still find the icon
    // of the previous one.
    PlayerListServer::iconTop = {};
    // WantedScreen
    WantedScreen::instance = {};
    // WantedPoster
    WantedPoster::instance = {};
    // WantedList
    WantedList::instance = {};
    // Sudo_Screen
    Sudo_Screen::instance = {};
    // Sudo_Mem
    Sudo_Mem::reloadCount = 0;
    // RoomWantedScreen
    RoomWantedScreen::instance = {};
    // PvPScreen
    PvPScreen::instance = {};
    // MsgSpamSetup
    MsgSpamSetup::switches = {};
    // MsgOtherCharInfo
    MsgOtherCharInfo::pendingDuel = {};
    // MainEvent
    MainEvent::cmdAcceptDuel = {};
    // Clan_Screen
    Clan_Screen::instance = {};
    // Clan_Mem
    Clan_Mem::reloadCount = 0;
    // BlackList
    BlackList::instance = {};
}
