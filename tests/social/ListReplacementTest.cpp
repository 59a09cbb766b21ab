// A server list replaced by the crew-war line-up while something still
// refers to it: a chat opened from one of its rows closes to the game
// screen, never to the freed list, and its row menu closes. scripts/fuzz also runs these cases under
// AddressSanitizer (the sanitized_social_lists program), where touching the
// old list after it was freed ends the run.
#include <gtest/gtest.h>

#include <memory>

#include "CrewFixture.h"
#include "social/PlayerListServer.h"

using crewtest::Crew;
using msgtest::Payload;

namespace {

// A player list of -30 (type 4) holding Lan, online.
Payload playerList() {
    Payload p;
    p.b(4).utf("Top").b(0).b(1).i(8).utf("Lan").s(30).s(1).s(2).s(3).b(1).utf("").s(0);
    return p;
}

// The crew-war line-up of 101 action 6: An and Bo.
Payload lineUp() {
    Payload p;
    p.b(6).b(2).s(5).utf("An").s(10).s(6).utf("Bo").s(11);
    return p;
}

class ListReplacement : public Crew {
protected:
    void TearDown() override {
        GameCanvas::menu->showing = false;
        // The lists go: none of them may stay the current screen.
        GameCanvas::gameScreen->Show();
        PlayerListServer::instance.reset();
        Crew::TearDown();
    }
};

TEST_F(ListReplacement, AChatOpenedFromARowClosesToTheGameScreenOnceTheLineUpFreedTheList) {
    handle(-30, playerList());
    const std::weak_ptr<PlayerListServer> before = PlayerListServer::instance;
    PlayerListServer& list = *PlayerListServer::instance;
    list.selectedRow = 0;
    list.doMenuTouchPlayer();
    GameCanvas::menu->showing = false;
    list.commandPointer(PaintListScreen::kChat, 0);
    ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::chatTabScreen.get());

    // Two line-ups: the second frees the list the chat was opened from.
    handle(101, lineUp());
    handle(101, lineUp());
    ASSERT_NE(PlayerListServer::instance, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, PlayerListServer::instance.get());
    EXPECT_TRUE(before.expired());

    // The chat closes to the game screen: touching the freed list would end
    // the sanitized run here.
    chat().commandPointer(ChatTabScreen::kCloseChat, 0);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

TEST_F(ListReplacement, TheOldListsRowMenuCloses) {
    handle(-30, playerList());
    PlayerListServer& list = *PlayerListServer::instance;
    list.selectedRow = 0;
    list.doMenuTouchPlayer();
    ASSERT_TRUE(GameCanvas::menu->showing);
    handle(101, lineUp());
    EXPECT_FALSE(GameCanvas::menu->showing);
}

}  // namespace
