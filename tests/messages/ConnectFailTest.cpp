// What the failed-connection reaction shows, without a server.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>

#include "messages/GlobalMessageHandler.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"

namespace {
void failOnce() {
    GlobalMessageHandler::gI().onConnectionFail();
    GameCanvas::showDeferredDialogs();
}

class ConnectFail : public GameTest {};

TEST_F(ConnectFail, TheDownloadScreenHandlesItsOwnFailures) {
    GameCanvas::currentScreenKind = GameCanvas::ScreenKind::UpdateImage;
    failOnce();
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
}

// The server's reason replaces the standard text only when it is longer than
// 10 characters (not bytes), and only once.
TEST_F(ConnectFail, AReasonOfMoreThanTenCharactersIsShownOnce) {
    GameCanvas::worldIndex = 1;
    const std::string ten = "Bảo trì 5p";  // 10 characters, more bytes
    const std::string eleven = "Bảo trì 15p";
    GameCanvas::setDisconnectReason(ten);
    failOnce();
    ASSERT_TRUE(GameCanvas::currentDialog.has_value());
    EXPECT_NE(GameCanvas::currentDialog->text, ten);
    EXPECT_EQ(GameCanvas::disconnectReason(), ten);

    GameCanvas::setDisconnectReason(eleven);
    failOnce();
    EXPECT_EQ(GameCanvas::currentDialog->text, eleven);
    failOnce();
    EXPECT_NE(GameCanvas::currentDialog->text, eleven);
}

TEST_F(ConnectFail, TheTextFollowsTheWorldsLanguage) {
    GameCanvas::worldIndex = 1;
    T::loadByWorld(GameCanvas::worldIndex);
    failOnce();
    EXPECT_EQ(GameCanvas::currentDialog->text,
              "Can not connect to the server. Please check your GPRS/3G/Wifi connection and start the game again");
    EXPECT_TRUE(GameCanvas::currentDialog->closeCommand);
}
}  // namespace
