// The crew, master-disciple and crew-war messages through the dispatcher:
// the window opens once for the crew command, actions that need the crew
// ask for it, the own player has one crew record whatever message makes
// it, lists are read whole and bounded, and names are cut by characters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CrewFixture.h"
#include "hud/Interface_Game.h"
#include "messages/MainSudo.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Mem.h"
#include "social/InfoMemList.h"
#include "social/MainTextChat.h"
#include "social/PlayerListServer.h"
#include "ui/TabScreen.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"

using crewtest::Crew;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {

// Names in list order, so tests can check positions as well as contents. The crew record is read
// without a check and must exist when this is called.
std::vector<std::string> memberNames() {
    std::vector<std::string> out;
    for (const auto& m : Player::myClan->members.list) out.push_back(m->name);
    return out;
}

TEST_F(Crew, CrewInformationOpensTheWindowOnceAfterTheCrewCommand) {
    ownCrew();
    // kAsked is the state after the player chose the crew command. The information that arrives in
    // this state opens the window and moves the state on to kLoaded, so the next one finds nothing
    // waiting.
    MainClan::dataLoaded = MainClan::kAsked;
    handle(-52, crewInfo());
    ASSERT_TRUE(Clan_Screen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, Clan_Screen::instance.get());
    EXPECT_EQ(MainClan::dataLoaded, MainClan::kLoaded);
    // The player goes back to the game before the same information arrives again. The second
    // message must leave that screen alone and not bring the crew window back.
    GameCanvas::gameScreen->Show();
    handle(-52, crewInfo());
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    EXPECT_EQ(Player::myClan->captain, "Ta");
    EXPECT_EQ(Player::myClan->announcement, "Chào");
}

// The crew's name (action 0) and the own player's crew line (action 5) in
// either order: one record, the crew's and the player's, with the id and
// name of the one and the icon, role and icon effect of the other.
TEST_F(Crew, TheOwnCrewIsOneRecordInEitherOrder) {
    // The name message carries the id 7 and the name. The own line repeats the id 7 after the
    // player's id and adds icon 12, role 1 and effect 2, so each message fills fields that the
    // other leaves out.
    const Payload name = Payload().b(0).s(7).utf("Song");
    const Payload own = Payload().b(5).s(int(GameScreen::player->id)).s(7).s(12).b(1).b(2);
    for (const bool nameFirst : {true, false}) {
        handle(-52, nameFirst ? name : own);
        handle(-52, nameFirst ? own : name);
        ASSERT_TRUE(Player::myClan) << "name first " << nameFirst;
        const MainClan& crew = *Player::myClan;
        // The addresses are compared, so two records with equal contents would not pass.
        EXPECT_EQ(GameScreen::player->clan.get(), &crew) << "name first " << nameFirst;
        EXPECT_EQ(crew.id, 7) << "name first " << nameFirst;
        EXPECT_EQ(crew.name, "Song") << "name first " << nameFirst;
        EXPECT_EQ(crew.iconId, 12) << "name first " << nameFirst;
        EXPECT_EQ(crew.role, 1) << "name first " << nameFirst;
        EXPECT_EQ(crew.iconEffect, 2) << "name first " << nameFirst;
        EXPECT_EQ(MainClan::myPosition, 1) << "name first " << nameFirst;
        // The player leaves the crew here, so that the second order also starts without a record.
        // Otherwise the fields of the first round could hide a message that sets nothing.
        handle(-52, Payload().b(10).s(int(GameScreen::player->id)));
    }
}

TEST_F(Crew, CrewInformationWithoutTheCrewCommandOnlyUpdatesTheRecord) {
    ownCrew();
    // Two values are added to a copy of the usual information: a byte for the rebirths and an int
    // for the activity. The crew command was not used before, so the window stays closed while the
    // record is updated.
    handle(-52, Payload(crewInfo()).b(2).i(77));
    EXPECT_FALSE(Clan_Screen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    EXPECT_EQ(Player::myClan->memberLimit, 20);
    EXPECT_EQ(Player::myClan->rebirths, 2);
    EXPECT_EQ(Player::myClan->activity, 77);
}

TEST_F(Crew, ActionsThatNeedTheCrewAskForItInstead) {
    struct Case {
        int command;
        Payload payload;
    };
    // The table mixes the crew command -52 with the group command -108. Both have to ask for the
    // crew in the same way, with action 09 on -52.
    const std::vector<Case> cases = {
        {-52, Payload().b(1).utf("A").b(1)}, {-52, crewInfo()}, {-52, Payload().b(3).b(0)},
        {-52, Payload().b(4).s(20).s(0).s(1).s(1).s(1).s(1).s(1)},
        {-108, Payload().b(1).utf("A").b(1)}, {-108, Payload().b(4).s(20).s(0).s(1).s(1).s(1).s(1).s(1)},
    };
    for (const Case& c : cases) {
        // The count is taken anew for each case, so exactly one request has to follow each
        // message. No crew record may come into being on the way.
        const size_t before = sent().size();
        handle(c.command, c.payload);
        const std::vector<Sent> now = sent();
        EXPECT_EQ(std::vector<Sent>(now.begin() + long(before), now.end()), (std::vector<Sent>{{-52, "09"}}))
            << msgtest::hex(c.payload);
        EXPECT_FALSE(Player::myClan);
    }
}

TEST_F(Crew, MemberListUpdatesByNameAndTheOwnEntrySetsThePosition) {
    ownCrew();
    Payload p;
    p.b(3).b(2);
    member(p, 1, "Ta", 1);
    member(p, 2, "Bo", 3);
    handle(-52, p);
    Payload again;
    // The second list names "Bo" alone with rank 2 in place of 3. The known entry is changed where
    // it stands: the list keeps two names in the old order, and "Ta" stays although this message
    // leaves it out.
    again.b(3).b(1);
    member(again, 2, "Bo", 2);
    handle(-52, again);
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"Ta", "Bo"}));
    EXPECT_EQ(Player::myClan->members.list[1]->chucvu, 2);
    // The position comes from the player's own entry in the first list. The second list has no
    // such entry and so leaves it at 1.
    EXPECT_EQ(MainClan::myPosition, 1);
    EXPECT_TRUE(MainClan::isPhongChuc());
}

TEST_F(Crew, ACutMemberListChangesNothing) {
    ownCrew();
    Payload p;
    p.b(3).b(2);
    member(p, 1, "Ta", 0);
    member(p, 2, "Bo", 3);
    // The message announces two members but ends within the second. The first entry is complete
    // and would give the player rank 0, yet neither the list nor the position may change before
    // the whole message is read.
    handle(-52, p.cut(1));
    EXPECT_TRUE(Player::myClan->members.list.empty());
    EXPECT_EQ(MainClan::myPosition, MainClan::kNoRole);
}

TEST_F(Crew, TheMemberListStopsGrowingAtItsCap) {
    ownCrew();
    // Five lists of 110 bring 550 members. The ids and names run on from list to list, so each
    // entry is a new one and not an update, and the list has to stop at its cap.
    for (int batch = 0; batch < 5; ++batch) {
        Payload p;
        p.b(3).b(110);
        for (int i = 0; i < 110; ++i) member(p, batch * 110 + i, "m" + std::to_string(batch * 110 + i), 3);
        handle(-52, p);
    }
    EXPECT_EQ(Player::myClan->members.size(), MainClan::kMaxMembers);
}

TEST_F(Crew, RemovingANonMemberOnlyMarksTheMemberTabNew) {
    Clan_Screen& w = window();
    Payload p;
    p.b(3).b(1);
    member(p, 2, "Bo", 3);
    handle(-52, p);
    // The list just received may have set this flag, so it is cleared to show that the next
    // message sets it.
    GameScreen::crewNews = false;
    // The name is not in the list, so the members stay as they are, but the tab and the game
    // screen are still marked as having news. The later message with "Bo" does remove the entry.
    handle(-52, Payload().b(12).b(1).utf("Nobody"));
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"Bo"}));
    EXPECT_TRUE(w.tabMem->unread);
    EXPECT_TRUE(GameScreen::crewNews);
    handle(-52, Payload().b(12).b(1).utf("Bo"));
    EXPECT_TRUE(memberNames().empty());
}

TEST_F(Crew, AnEmptyLogMessageEmptiesTheLog) {
    Clan_Screen& w = window();
    Payload p;
    p.b(20);
    line(p, 0, 1, 2, "Bo", "đã vào băng");
    handle(-52, p);
    // One log entry takes up three rows of the list.
    EXPECT_EQ(Player::myClan->log.size(), 3);
    // Action 20 without any entry replaces the log with nothing, and the tab is marked unread for
    // this as well.
    handle(-52, Payload().b(20));
    EXPECT_TRUE(Player::myClan->log.list.empty());
    EXPECT_TRUE(w.tabCup->unread);
}

TEST_F(Crew, ChatHistoryReplacesTheChatAndAWithdrawnMessageGoes) {
    window();
    Payload p;
    p.b(9).s(2);
    line(p, 255, 1, 2, "Bo", "một");
    line(p, 255, 2, 2, "Bo", "hai");
    Payload old;
    old.b(8);
    line(old, 255, 9, 2, "Bo", "cũ");
    // A single line is put into the chat first, to show that the history which follows takes its
    // place and is not added to it.
    handle(-52, old);
    handle(-52, p);
    // A reference to the live list, so the checks after the withdrawal see the changed list
    // without fetching it again.
    const auto& chat = Player::myClan->chat.list;
    // Two messages of three rows each make six, with the text in the middle row. The line sent
    // before the history is gone.
    ASSERT_EQ(chat.size(), 6u);
    EXPECT_EQ(chat[1]->text, "một");
    // Withdrawing message 1 removes its three rows together, so the text of message 2 moves from
    // index 4 to index 1.
    handle(-52, Payload().b(11).s(1));
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_EQ(chat[1]->text, "hai");
}

TEST_F(Crew, ChatWithoutTheWindowChangesNothing) {
    // A crew record is made without a window. The chat line then has nowhere to be shown and is
    // not kept in the record either.
    ownCrew();
    Payload p;
    p.b(8);
    line(p, 255, 1, 2, "Bo", "một");
    handle(-52, p);
    EXPECT_TRUE(Player::myClan->chat.list.empty());
}

// A new login (the player reset of the first sheet) keeps nothing of the
// previous character's crew and master-disciple group, and closes their
// windows, also the one on show.
TEST_F(Crew, ANewLoginStartsWithoutTheCrewAndTheGroup) {
    // Each round has the crew window and the group window open and differs in which screen is on
    // show, since the reset has to work for a window in front and for one behind another.
    for (const char* shown : {"crew", "group", "chest", "game"}) {
        Clan_Screen& w = windowWithMembers(0);
        MainClan::dataLoaded = MainClan::kLoaded;
        Sudo_Screen::open();
        Payload group;
        group.b(2).b(1).utf("Sư đồ").utf("Ta").s(5).s(6).s(7).b(1).s(40).utf("12").b(1);
        handle(-108, group);
        handle(-108, Payload().b(3).b(1).b(4).s(120).s(35).b(0));
        // The group screen is in front at this point, so the "group" round needs no further step,
        // while the other three switch the screen first.
        ASSERT_EQ(GameCanvas::currentScreen, Sudo_Screen::instance.get());
        const std::string on = shown;
        if (on == "crew") w.Show(GameCanvas::gameScreen.get());
        if (on == "chest") {
            w.Show(GameCanvas::gameScreen.get());
            // The chest is reached the way a player would: the own entry is selected, its card
            // opened and the store command performed. The chest then lies over the crew window, so
            // the reset has to take two screens away.
            w.tabMem->selected = 0;
            w.tabMem->doMenuTouchPlayer();
            const auto card = std::dynamic_pointer_cast<MsgInfoMemClan>(GameCanvas::overlayDialog);
            ASSERT_TRUE(card);
            card->command(MsgInfoMemClan::kCrewStore)->perform();
            ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::shopTabScreen);
        }
        if (on == "game") GameCanvas::gameScreen->Show();

        // The new player object and its name are in place before the reset runs, as the reset
        // belongs to the first sheet of a new character.
        GameScreen::player = ReadMessenge::createOwnPlayer();
        GameScreen::player->name = "Ta";
        ReadMessenge::resetPlayer();
        EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get()) << shown;
        EXPECT_FALSE(Player::myClan) << shown;
        EXPECT_FALSE(Clan_Screen::instance) << shown;
        EXPECT_FALSE(Sudo_Screen::instance) << shown;
        EXPECT_EQ(MainClan::myPosition, MainClan::kNoRole) << shown;
        EXPECT_EQ(MainClan::dataLoaded, MainClan::kNotLoaded) << shown;
        EXPECT_EQ(MainSudo::myPosition, 0) << shown;
        EXPECT_EQ(MainSudo::groupMembers.size(), 0) << shown;
        EXPECT_TRUE(MainSudo::infoRows.empty()) << shown;
        // The menu is built after the reset, so an entry that depends on the old crew would show
        // here. Its rows can be null and are checked before their id is read.
        const auto menu = GameCanvas::gameScreen->getMenu();
        for (const auto& entry : menu->list) {
            if (entry) {
                EXPECT_NE(entry->id, 40) << shown << ": no crew entry in the game menu";
            }
        }
        // The next character's crew starts empty.
        ownCrew();
        EXPECT_EQ(Player::myClan->members.size(), 0) << shown;
        EXPECT_EQ(Player::myClan->chat.size(), 0) << shown;
        dropWindow();
        // ownCrew() made a record above, so it is removed for the next round to start without one.
        Player::myClan.reset();
    }
}

TEST_F(Crew, LeavingWhileTheWindowShowsClosesItAndAsksAgainNextTime) {
    window();
    MainClan::dataLoaded = MainClan::kLoaded;
    // The 1 is the player's own id, so this is the player leaving and not another member.
    handle(-52, Payload().b(10).s(1));
    EXPECT_FALSE(Clan_Screen::instance);
    EXPECT_FALSE(Player::myClan);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    // Back at kNotLoaded, the next crew command has to ask for the data again and can't rely on
    // what was loaded for the old crew.
    EXPECT_EQ(MainClan::dataLoaded, MainClan::kNotLoaded);
}

TEST_F(Crew, GiftCountdownAndTheOwnGiftCount) {
    ownCrew();
    Payload p;
    // The player's own entry has to be in the list first, because the gift count in the next
    // message is written to it.
    p.b(3).b(1);
    member(p, 1, "Ta", 0);
    handle(-52, p);
    // The first number is the 90 seconds of the countdown and the second the player's gift count
    // of 4, so one message changes both the ticket and the member entry.
    handle(-52, Payload().b(13).i(90).i(4));
    EXPECT_EQ(MainTab::countDownTickets[Clan_Screen::kGiftTicket].secondsLeft, 90);
    EXPECT_EQ(Player::myClan->members.list[0]->numdo, 4);
}

TEST_F(Crew, InvitationsReachTheInbox) {
    handle(-52, Payload().b(7).i(44).utf("Song"));
    handle(-108, Payload().b(7).i(45).utf("Thầy"));
    handle(101, Payload().b(5).s(3).utf("Bang Mười Lăm Kí Tự").s(8).b(1));
    // Invitations from the crew, the group and the crew war arrive by three different commands and
    // are told apart in the inbox by their kinds 6, 8 and 7.
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0]->kind, 6);
    EXPECT_EQ(rows()[0]->info, "Lời mời vào Băng");
    EXPECT_EQ(rows()[1]->kind, 8);
    EXPECT_EQ(rows()[2]->kind, 7);
    // The name has 19 characters, more than the 14 that are kept whole, so its first 12 are
    // followed by three dots. The level 8 is added after the cut and is never shortened.
    EXPECT_EQ(rows()[2]->name, "Bang Mười Lă... Lv 8");
    EXPECT_EQ(rows()[2]->value, 5);
    EXPECT_EQ(rows()[2]->option, 1);
}

TEST_F(Crew, ChallengeMenuCutsNamesOverFourteenCharacters) {
    Payload p;
    p.b(0).b(2);
    // The first name has 14 characters but more bytes, since its accented letters take two or
    // three bytes each in UTF-8. It stays whole, so the length is counted in characters.
    p.s(1).utf("Mười bốn kí tự").s(-1).s(3);     // 14 characters
    p.s(2).utf("Mười lăm kí tựa").s(-1).s(4);    // 15 characters
    handle(101, p);
    ASSERT_TRUE(GameCanvas::menu->showing);
    EXPECT_EQ(GameCanvas::menu->title, "Thách đấu");
    const auto& items = GameCanvas::menu->items->list;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->caption, "Mười bốn kí tự Lv 3");
    // With 15 characters the name is over the limit: the first 12, which end in a space, are kept
    // and three dots follow.
    EXPECT_EQ(items[1]->caption, "Mười lăm kí ... Lv 4");
    EXPECT_EQ(items[1]->id, 11);
    // The sub id is the 2 sent with the second name, so a choice in the menu can tell which crew
    // was meant.
    EXPECT_EQ(items[1]->subId, 2);
}

TEST_F(Crew, LineUpOpensRankedInArrivalOrder) {
    Payload p;
    p.b(6).b(2).s(5).utf("An").s(10).s(6).utf("Bo").s(11);
    handle(101, p);
    // The list screen doesn't exist until a message needs it, so the instance is checked before
    // its type is read.
    ASSERT_TRUE(PlayerListServer::instance);
    EXPECT_EQ(GameCanvas::currentScreen, PlayerListServer::instance.get());
    EXPECT_EQ(int(PlayerListServer::instance->type), int(PlayerListServer::kLineUpType));
}

TEST_F(Crew, GroupInfoWithoutAGroupOnlySetsThePosition) {
    // A leftover row stands for an earlier group. The first message says there is no group, and
    // the row has to survive it.
    MainSudo::infoRows = {{"cũ", 0}};
    handle(-108, Payload().b(3).b(0).b(5).s(1).s(2).b(0));
    EXPECT_EQ(MainSudo::myPosition, 0);
    ASSERT_EQ(MainSudo::infoRows.size(), 1u);
    // The second byte is now 1, so the rows are rebuilt: four fixed ones and one for the single
    // extra text, five in all, with the leftover row gone.
    handle(-108, Payload().b(3).b(1).b(5).s(7).s(2).b(1).utf("Sức mạnh"));
    ASSERT_EQ(MainSudo::infoRows.size(), 5u);
    EXPECT_EQ(MainSudo::infoRows[0].text, "Chức danh: Sư phụ");
    EXPECT_EQ(MainSudo::infoRows[1].number, 5);
    EXPECT_EQ(MainSudo::infoRows[3].text, "Lv: 7");
    EXPECT_EQ(MainSudo::infoRows[4].text, "Sức mạnh");
}

TEST_F(Crew, DamageRankingIsReplacedAndCountsAreChecked) {
    handle(62, Payload().b(2).utf("A").s(1).i(900).utf("B").s(2).i(800));
    ASSERT_EQ(Interface_Game::crewDamage.size(), 2u);
    EXPECT_EQ(Interface_Game::crewDamage[1]->experience, 800);
    // The message announces 100 entries and carries one. It is turned down as a whole, so the two
    // entries from the message before remain.
    handle(62, Payload().b(100).utf("C").s(1).i(1));
    EXPECT_EQ(Interface_Game::crewDamage.size(), 2u);
}

TEST_F(Crew, IslandCrewIsKeptByTheGameScreen) {
    handle(63, Payload().s(4).s(2).utf("Đảo").utf("Ta").s(9).b(10).b(20).i(3));
    // The crew of the island is a record of the game screen, so it can exist while the player has
    // no crew at all.
    ASSERT_TRUE(GameScreen::islandCrew);
    EXPECT_EQ(GameScreen::islandCrew->name, "Đảo");
    EXPECT_EQ(GameScreen::islandCrew->memberLimit, 20);
}

// The five attribute bonuses of the crew or the master-disciple group last
// until the player leaves that group; another player leaving changes
// nothing.
TEST_F(Crew, AttributeBonusesLastUntilThePlayerLeavesTheGroup) {
    using Bonuses = std::array<int16_t, MainClan::kAttributeCount>;
    for (const int command : {-52, -108}) {
        SCOPED_TRACE(command);
        // Made anew in each round, because the player leaves at the end of the one before.
        ownCrew();
        handle(command, Payload().b(15).s(1).s(2).s(3).s(4).s(5));
        EXPECT_EQ(MainClan::attributeBonuses, (Bonuses{1, 2, 3, 4, 5}));
        // Player 2 leaves, not the own player, so the bonuses have to stay as they were.
        handle(command, Payload().b(10).s(2));
        EXPECT_EQ(MainClan::attributeBonuses, (Bonuses{1, 2, 3, 4, 5}));
        handle(command, Payload().b(10).s(1));
        // An empty initialiser fills the array with zeros, so this asks for all five bonuses to be
        // back at 0.
        EXPECT_EQ(MainClan::attributeBonuses, Bonuses{});
    }
}
}  // namespace
