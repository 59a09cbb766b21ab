// The handler object as the target of its menus' and dialogs' commands, and
// as the dispatcher's one receiver: a failed handler drops only its message.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "MessageTestSupport.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"

using msgtest::Bytes;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {

// One command and what it has to do. The name becomes part of the test's name, so it must be
// unique and use only letters, digits and underscores.
struct CommandRow {
    const char* name;
    int32_t id;
    int32_t subId;
    // The complete list in order of sending; an empty one means that nothing may be sent.
    std::vector<Sent> requests;
    bool closesDialogs;
};
// Makes a failed test print the row's name instead of its raw bytes.
void PrintTo(const CommandRow& row, std::ostream* os) { *os << row.name; }

class HandlerCommand : public GameTestWithParam<CommandRow> {};

TEST_P(HandlerCommand, SendsItsRequestAndClosesTheDialogs) {
    ReadMessenge handler;
    // The values are set for each row, though a row uses only some of them. Their bytes differ, so
    // a wrong field or swapped bytes would show in the hex payload.
    ReadMessenge::serverDialogId = 0x0102;
    ReadMessenge::pendingUpgradeItemId = 0x0304;
    ReadMessenge::transferFirstItemId = 5;
    ReadMessenge::transferSecondItemId = 6;
    // A dialog has to be open beforehand, or closing it could not be told from doing nothing.
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog("confirm");
    handler.commandPointer(GetParam().id, GetParam().subId);
    EXPECT_EQ(sent(), GetParam().requests);
    EXPECT_EQ(!GameCanvas::currentDialog, GetParam().closesDialogs);
}

// Payloads are hex. In server_dialog_row, 0102 is the dialog id and the final 02 the chosen row;
// in crew_war_target, 4d is the sub id 77. An unknown id sends nothing and leaves the dialog open.
INSTANTIATE_TEST_SUITE_P(
    Ids, HandlerCommand,
    ::testing::Values(CommandRow{"server_dialog_row", 0, 2, {{-11, "010202"}}, true},
                      CommandRow{"enhance_cancel", 1, 0, {}, true},
                      CommandRow{"enhance_ruby", 1, 2, {{-48, "02030402"}}, true},
                      CommandRow{"transfer_fee", 4, 0, {{-77, "0300050006"}}, true},
                      CommandRow{"crew_war_target", 11, 77, {{101, "05004d00"}}, false},
                      CommandRow{"market_page_elsewhere", 6, 3, {{44, "01ff0003000001"}}, false},
                      CommandRow{"super_enhance_cancel", 12, 0, {}, true},
                      CommandRow{"super_enhance_xu", 12, 1, {{66, "0203040100"}}, true},
                      CommandRow{"super_enhance_plain", 13, 0, {{66, "0203040000"}}, true},
                      CommandRow{"insured_enhance", 18, 0, {{-94, "0203040000"}}, true},
                      CommandRow{"unknown_id", 7, 1, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class HandlerMarketPage : public GameTest {};

// Away from the market the page request names no tab; on the market screen
// it names the type of the market's current tab, whichever part has the keys.
TEST_F(HandlerMarketPage, NamesTheMarketsTabWhileTheMarketIsCurrent) {
    ReadMessenge handler;
    TabScreen market;
    auto tab = std::make_shared<MainTab>();
    tab->type = 5;
    market.currentTab = tab;
    // Moves the focus off the tabs, to show that the tab's type is used regardless.
    market.tabFocus = 1;
    GameCanvas::marketTabScreen = &market;
    GameCanvas::currentScreen = &market;
    handler.commandPointer(6, 0x0105);
    // The second byte is the tab type 5, where the request from elsewhere has ff. The page 0x0105
    // follows it. The two adjacent literals form one string.
    EXPECT_EQ(sent(), (std::vector<Sent>{{44, "0105010500" "0001"}}));
    // The market lives on this test's stack, so the static pointers are cleared before it goes
    // away.
    GameCanvas::currentScreen = nullptr;
    GameCanvas::marketTabScreen = nullptr;
}

// Joins the lines without a separator, which suits the one-word pages used here.
std::string shownText() {
    std::string text;
    for (const auto& line : GameCanvas::menu->talkLines) text += line;
    return text;
}

class HandlerHelpPages : public GameTest {};

TEST_F(HandlerHelpPages, NextGoesThroughThePagesAndTheLastHasNoNext) {
    T::loadT();
    ReadMessenge handler;
    // The menu's commands are given this handler as their target, which is checked below.
    GameCanvas::readMessenge = &handler;
    GameCanvas::menu = std::make_unique<Menu>();
    MainObject::helpPages = {"một", "hai", "ba"};
    MainObject::helpPageIndex = 0;

    // Sub id 44 names the owner of the talk. It is passed on to the menu and to the next command,
    // so that each further page keeps it.
    handler.commandPointer(3, 44);
    EXPECT_EQ(MainObject::helpPageIndex, 1);
    EXPECT_EQ(shownText(), "hai");
    // The page's own command, then the menu's close.
    ASSERT_EQ(GameCanvas::menu->rowCount(), 2);
    const auto next = GameCanvas::menu->rowAt(0);
    EXPECT_EQ(next->caption, "Tiếp");
    EXPECT_EQ(next->id, 3);
    EXPECT_EQ(next->subId, 44);
    EXPECT_EQ(next->target, &handler);
    EXPECT_EQ(GameCanvas::menu->ownerId, 44);

    handler.commandPointer(3, 44);
    EXPECT_EQ(MainObject::helpPageIndex, 2);
    EXPECT_EQ(shownText(), "ba");
    // On the last page only the menu's close is left, so the index cannot run past the list.
    ASSERT_EQ(GameCanvas::menu->rowCount(), 1);
    EXPECT_NE(GameCanvas::menu->rowAt(0)->id, 3);
}

TEST_F(HandlerHelpPages, WithoutPagesNothingIsShown) {
    ReadMessenge handler;
    GameCanvas::menu = std::make_unique<Menu>();
    // The pages are static and may still be there from another test.
    MainObject::helpPages.clear();
    handler.commandPointer(3, 1);
    EXPECT_FALSE(GameCanvas::menu->showing);
}

class HandlerFrame : public GameTest {};

// Every handler built here, fed an empty payload and random-length garbage:
// each stops quietly and the next message is still handled.
TEST_F(HandlerFrame, BadPayloadsOfEveryBuiltHandlerAreDroppedQuietly) {
    ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    const int8_t built[] = {-4, -37, -26, -2, -57, -59, -58, -81, -103, -84, -100, -7, 48, -105, -82, -33, -6};
    // Bytes of -1 read as a count of -1 or as the largest unsigned one, and 127s as a large count
    // with no rows behind it.
    const std::vector<Bytes> payloads = {{}, {-1}, {-1, -1, -1}, {127, 127, 127, 127}, Bytes(7, -128)};
    for (int8_t command : built) {
        for (const Bytes& payload : payloads) {
            Message message = msgtest::received(command, payload);
            EXPECT_NO_THROW(GlobalMessageHandler::gI().onMessage(message)) << int(command);
        }
    }
    // A valid message after the damaged ones: its text has to arrive as the disconnect reason.
    Message reason = msgtest::received(-84, Payload().utf("Máy chủ bảo trì lúc 12h"));
    GlobalMessageHandler::gI().onMessage(reason);
    EXPECT_EQ(GameCanvas::disconnectReason(), "Máy chủ bảo trì lúc 12h");
}

TEST_F(HandlerFrame, HandlersCalledDirectlyCatchTheirOwnErrors) {
    ReadMessenge handler;
    // Called without the dispatcher, so the handler itself has to catch the error when the data
    // ends after the id 7.
    Message cut = msgtest::received(-4, Payload().b(1).s(7));
    EXPECT_NO_THROW(handler.ListChar(cut));
    // Built from a command alone, like a message to be sent, so it holds no received payload to
    // read.
    Message outgoing(-4);
    EXPECT_NO_THROW(handler.ListChar(outgoing));
}

}  // namespace
